// The Portuguese row of the text table.
#include "TextRows.h"

// Holds the Portuguese strings of the text table in one constant row, listed in the same fixed key
// order as the other language rows, with each key named in a comment. Initialisation is
// positional, so the order of entries, not those comments, decides which key each string lands on;
// a missing or extra entry shifts every later one. Multi-line messages are adjacent literals that
// the compiler joins into one string. The title fragments keep their spaces, so they read as
// "Avaliação da <start> até <end>. (<n> dados encontrados)". Entries with %1, %2 or %3 must keep
// those numbered placeholders.
const TTextRowData PortugueseTexts = {
    /* TxtFile */ "Ficheiro",
    /* TxtOpen */ "Abrir",
    /* TxtMultiDayAnalysis */ "Avaliação de vários dias",
    /* TxtClose */ "Fechar",
    /* TxtSave */ "Guardar",
    /* TxtPrint */ "Imprimir",
    /* TxtExit */ "Sair",
    /* TxtSettings */ "Definições",
    /* TxtNewWindows */ "Novas janelas",
    /* TxtCurrentWindow */ "Janela atual",
    /* TxtLanguageSelection */ "Seleção de idioma",
    /* TxtWindow */ "Janela",
    /* TxtCascade */ "Em cascata",
    /* TxtTileHorizontal */ "Mosaico horizontal",
    /* TxtMinimizeAll */ "Minimizar tudo",
    /* TxtInfo */ "Info",
    /* TxtNew */ "Novo",
    /* TxtAnalysisFrom */ "Avaliação da ",
    /* TxtAnalysisFromRange */ "Avaliação da ",
    /* TxtTo */ " até ",
    /* TxtFilesFoundOpen */ ". (",
    /* TxtFilesFoundClose */ " dados encontrados)",
    /* TxtDisplayedTimeWindow */ "Intervalo de tempo apresentado",
    /* TxtScrollBar */ "Barra de deslocamento",
    /* TxtOpenInExcel */ "Abrir na folha de cálculo",
    /* TxtSpan1Hour */ "1 hora",
    /* TxtSpan3Hours */ "3 horas",
    /* TxtSpan8Hours */ "8 horas",
    /* TxtSpan1Day */ "1 dia",
    /* TxtSpan1Month */ "1 mês",
    /* TxtGraphicOptions */ "Opções gráficas e de apresentação",
    /* TxtLineWidth */ "Espessura da linha",
    /* TxtScaleYAxis */ "Escala do eixo Y",
    /* TxtDynamic */ "dinâmica",
    /* TxtFixed */ "fixa",
    /* TxtMin */ "Mín",
    /* TxtMax */ "Máx",
    /* TxtDisplayOutputsAs */ "Apresentar saídas como:",
    /* TxtDisplayAs */ "Apresentar como:",
    /* TxtBars */ "Barras",
    /* TxtLines */ "Linhas",
    /* TxtDiagramHeading */ "Título do diagrama",
    /* TxtOutputHeading */ "Título da saída",
    /* TxtDefault */ "Predefinição",
    /* TxtCancel */ "Cancelar",
    /* TxtOk */ "OK",
    /* TxtSelectableValues */ "Valores medidos selecionáveis",
    /* TxtInputs */ "Entradas",
    /* TxtOtherValues */ "Outros valores medidos",
    /* TxtOutputs */ "Saídas",
    /* TxtQuestion */ "Pergunta",
    /* TxtError */ "Erro",
    /* TxtWarning */ "Aviso",
    /* TxtInformation */ "Informação",
    /* TxtDate */ "Data",
    /* TxtCompany */ "Empresa",
    /* TxtSensorT1 */ "Sensor de temperatura 1",
    /* TxtSensorT2 */ "Sensor de temperatura 2",
    /* TxtSensorT3 */ "Sensor de temperatura 3",
    /* TxtSensorT4 */ "Sensor de temperatura 4",
    /* TxtSensorT5 */ "Sensor de temperatura 5",
    /* TxtSensorT6 */ "Sensor de temperatura 6",
    /* TxtSensorTD */ "Sensor de temperatura direto",
    /* TxtFlow */ "Caudal",
    /* TxtPower */ "Potência térmica",
    /* TxtVolume */ "Soma do caudal",
    /* TxtEnergy */ "Soma da energia",
    /* TxtOutputR1 */ "Saída 1",
    /* TxtOutputR2 */ "Saída 2",
    /* TxtOutputR3 */ "Saída 3",
    /* TxtOutputRError */ "Saída de sinalização de avaria",
    /* TxtVersion */ "Versão",
    /* TxtLogFiles */ "Ficheiros de registo",
    /* TxtImageFiles */ "Ficheiros de imagem",
    /* TxtAllFiles */ "Todos os ficheiros",
    /* TxtFromDate */ "Data inicial",
    /* TxtToDate */ "Data final",
    /* TxtBrowse */ "Procurar...",
    /* TxtAnalyse */ "Avaliar",
    /* TxtPressEscToCancel */ "Prima a tecla Esc para cancelar.",
    /* TxtAbortedByUser */ "Cancelado pelo utilizador.",
    /* TxtMsgSaveForFuture */
    "As definições foram aplicadas. Pretende guardar estas definições também para avaliações futuras?",
    /* TxtMsgApplyToOpen */
    "As definições foram guardadas. Pretende aplicar estas definições a todas as avaliações atualmente abertas?",
    /* TxtMsgOpenLogFirst */ "Abra primeiro um ficheiro de registo (*.csv).",
    /* TxtMsgOpenFileError */ "Erro ao abrir o ficheiro.",
    /* TxtMsgNoMeasuredValues */ "O ficheiro indicado não contém valores medidos.",
    /* TxtMsgInvalidLogFile */ "O ficheiro indicado não é um ficheiro de registo válido.",
    /* TxtMsgNoFilesFound */ "Não foram encontrados ficheiros, verifique o caminho e tente novamente.",
    /* TxtMsgNoDateInFileNames */ "Os nomes de ficheiro indicados não contêm uma data válida.",
    /* TxtMsgCsvOnly */ "Para ficheiros de registo só é permitida a extensão '.csv'.",
    /* TxtMsgStartFileNoDate */ "O ficheiro inicial selecionado não pode ser associado a uma data.",
    /* TxtMsgEndFileNoDate */ "O ficheiro final selecionado não pode ser associado a uma data.",
    /* TxtMsgEndBeforeStart */ "A data do ficheiro final é anterior à data do ficheiro inicial.",
    /* TxtMsgOnlyOneDay */ "Selecionou apenas 1 dia. Foi iniciada uma avaliação simples.",
    /* TxtMsgDataIncomplete */ "Conjunto de dados incompleto.",
    /* TxtMsgIniAccessFailed */ "Falha no acesso ao ficheiro INI. Não é possível guardar as definições.",
    /* TxtMsgMaxAnalyses */
    "Já abriu o número máximo de avaliações. Pretende abrir uma nova avaliação? Nota: a avaliação atual será perdida.",
    /* TxtMsgNoMoreWindows */
    "Não foi possível abrir outra janela de avaliação. É possível que não haja memória suficiente disponível. Feche as "
    "aplicações não utilizadas e tente novamente.",
    /* TxtMsgDataStructureError */
    "Erro ao criar a estrutura de dados. A causa é provavelmente memória insuficiente. Feche as aplicações não "
    "utilizadas e tente novamente.",
    /* TxtMsgExcelNotFound */
    "Não foi possível encontrar um programa de folha de cálculo, selecione manualmente o programa.",
    /* TxtMsgExcelStartFailed */ "Falha ao iniciar a folha de cálculo. O ficheiro tem de ser aberto manualmente.",
    /* TxtMsgPrintFailed */ "Não é possível imprimir.",
    /* TxtMsgNoData */ "Não existem dados disponíveis.",
    /* TxtMsgEnterIdentifier */ "Introduza um identificador.",
    /* TxtMsgYAxisNumbersOnly */ "Introduza apenas números para os valores do eixo Y.",
    /* TxtMsgInvalidLineWidth */ "Espessura da linha inválida. Introduza um número entre 1 e 99.",
    /* TxtDisclaimer */
    "Este programa é software livre: pode redistribuí-lo e/ou modificá-lo nos termos da GNU General Public License, "
    "tal como publicada pela Free Software Foundation, na versão 3 da licença ou (à sua escolha) em qualquer versão "
    "posterior. É distribuído na esperança de que seja útil, mas SEM QUALQUER GARANTIA, nem mesmo a garantia implícita "
    "de COMERCIALIZAÇÃO ou de ADEQUAÇÃO A UM FIM ESPECÍFICO. A utilização é feita por conta e risco do utilizador. "
    "Para mais pormenores, consulte a GNU General Public License, da qual deverá ter recebido uma cópia juntamente com "
    "este programa; caso contrário, consulte https://www.gnu.org/licenses/. Caso detete algum erro, pedimos-lhe que "
    "nos informe, para que o possamos corrigir numa versão futura.",
    /* TxtDisclaimerMore */ "",
    /* TxtByOrderOf */ "Por encomenda de:",
    /* TxtCountry */ "Alemanha",
    /* TxtHintJumpBack */ "Voltar ao dia anterior; na vista mensal, ao primeiro mês (Page Up)",
    /* TxtHintJumpForward */ "Avançar para o dia seguinte; na vista mensal, para o último mês (Page Down)",
    /* TxtHintScrollBack */ "Manter premido para recuar; na vista mensal, um mês para trás (seta esquerda)",
    /* TxtHintScrollForward */ "Manter premido para avançar; na vista mensal, um mês para a frente (seta direita)",
    /* TxtHintChart */
    "Arraste um retângulo da esquerda para a direita para ampliar. Da direita para a esquerda ou duplo clique para "
    "anular a ampliação. Nos intervalos de horas, arraste lateralmente para deslocar. Roda do rato e teclas de seta: "
    "deslocar.",
    /* TxtEdit */ "Editar",
    /* TxtCopy */ "Copiar",
    /* TxtPrintPreview */ "Pré-visualizar impressão",
    /* TxtMsgUnknownPictureType */
    "As imagens só podem ser guardadas como .bmp, .png, .pdf ou .svg. Escolha uma destas extensões.",
    /* TxtMsgFolderNotWritable */ "Não é possível criar ficheiros nesta pasta. Escolha uma pasta onde possa escrever.",
    /* TxtMsgWriteFailed */
    "Não foi possível escrever o ficheiro por completo; o disco pode estar cheio. Um ficheiro existente com este nome "
    "ficou inalterado.",
    /* TxtMsgUnknownChannel */ "Canal desconhecido. Os canais são:",
    /* TxtMsgSpanNeedsRange */ "A vista mensal só existe numa análise de vários dias.",
    /* TxtMsgTotalsNeedMonth */ "As somas diárias (volume e energia) só podem ser mostradas nas vistas mensal e anual.",
    /* TxtMsgTimeOutsideData */ "O momento indicado está fora dos dados carregados.",
    /* TxtOutputOn */ "ligado",
    /* TxtOutputOff */ "desligado",
    /* TxtRecentFiles */ "Ficheiros recentes",
    /* TxtMsgFileTooLarge */
    "O ficheiro tem mais de 16 MB, mais do que um registador escreve num dia (um dia com um registo por segundo fica "
    "abaixo de 10 MB), e não foi lido.",
    /* TxtMsgFileOfOtherMonth */
    "Os registos deste ficheiro têm a data de outro mês que não o indicado no seu nome; o ficheiro foi ignorado.",
    /* TxtMsgDayAlreadyLoaded */
    "Os registos deste ficheiro têm a data de um dia que outro ficheiro do período já contém; o ficheiro foi ignorado.",
    /* TxtMsgReadingStopped */ "%1, linha %2: o valor de «%3» não é um número. O ficheiro só foi lido até aí.",
    /* TxtMoreReadNotices */ "Outros ficheiros com este aviso: %1",
    /* TxtMsgUnexpectedError */
    "Ocorreu um erro inesperado; a ação não foi concluída.",
    /* TxtMsgRangeWithoutValues */
    "Nenhum ficheiro do período contém valores medidos; nada foi carregado.",
    /* TxtLicence */ "Licença",
    /* TxtMsgPictureNotMade */
    "Não foi possível criar a imagem; pode ser demasiado grande para a memória disponível.",
    /* TxtMsgNotSettingsFile */
    "O ficheiro não é um ficheiro de definições: não contém nenhuma secção [Child] com as definições de uma "
    "janela de análise.",
    /* TxtSpan1Year */ "1 ano",
    /* TxtCompareYearBefore */ "Comparar com o ano anterior",
    /* TxtMsgYearSpanNeedsMonths */ "A vista anual só existe para uma análise que abrange dois meses.",
    /* TxtStatistics */ "Estatísticas",
    /* TxtChannel */ "Medição",
    /* TxtMinimum */ "Mínimo",
    /* TxtMinimumAt */ "Mínimo às",
    /* TxtMaximum */ "Máximo",
    /* TxtMaximumAt */ "Máximo às",
    /* TxtMean */ "Média",
    /* TxtTimeOn */ "Tempo ligado",
    /* TxtStarts */ "Arranques",
    /* TxtMonth */ "Mês",
    /* TxtYear */ "Ano",
    /* TxtDays */ "Dias",
    /* TxtGoToDate */ "Ir para a data…",
    /* TxtFollowLive */ "Acompanhar em direto",
    /* TxtLiveLastRecord */ "Em direto – último registo %1",
    /* TxtLiveFileGone */
    "Em direto – %1 desapareceu; o que foi lido fica, e o acompanhamento continua quando o ficheiro voltar",
    /* TxtMsgFollowTooLarge */
    "O ficheiro ultrapassou 16 MB, mais do que um registador escreve num dia; o acompanhamento em direto parou. O que "
    "foi lido fica.",
    /* TxtMsgFollowedDayMoved */
    "O ficheiro contém agora os registos de outro dia; o acompanhamento em direto parou. O que foi lido fica.",
    /* TxtMsgNoLogInFolder */
    "Não há nenhum ficheiro de registo (aaaammdd.csv) nesta pasta nem nas suas pastas de anos e meses.",
    /* TxtMsgReportNotWritten */ "O relatório não pôde ser escrito por completo; o disco pode estar cheio.",
    /* TxtMsgNoYearBefore */ "O ano mostrado não tem dias carregados no ano anterior com que o comparar.",
    /* TxtMsgFollowNextDayMisdated */
    "Os registos deste ficheiro do dia seguinte têm outra data do que a que o seu nome indica; o acompanhamento em "
    "direto parou. O que foi lido fica.",
    /* TxtLiveDayLastRecord */ "Em direto – %1, último registo %2",
    /* TxtLiveFileEmpty */
    "Em direto – %1 já não contém registos; o que foi lido fica, e o acompanhamento continua quando voltarem a "
    "chegar",
    /* TxtLiveFileReadAnew */ "%1 foi substituído ou reescrito e foi lido de novo.",
    /* TxtLiveEnded */ "Acompanhamento em direto de %1 parado",
    /* TxtHelp */ "Ajuda",
    /* TxtMsgGuideMissing */
    "O guia do utilizador não está instalado. O pacote coloca-o em /usr/share/doc/quellix/guide; uma instalação sem "
    "documentação omite-o.",
    /* TxtMsgGuideNotOpened */
    "Não foi possível iniciar nenhum programa para mostrar o guia do utilizador (xdg-open). O guia está aqui:",
};
