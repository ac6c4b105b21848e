// The Italian row of the text table.
#include "TextRows.h"

// Holds the Italian strings of the text table in one constant row, listed in a fixed key order,
// with each entry's key name shown in a comment. The braces fill the row by position, so those key
// comments bind nothing: inserting, dropping or reordering one entry moves every later string onto
// the wrong key. Long messages are split over adjacent literals, which the compiler joins into one
// string. Some entries are fragments whose leading and trailing spaces are part of the text, so
// the pieces read as "Analisi dal <start> al <end>. (Trovati <n> file)". Entries containing %1, %2
// or %3 carry numbered placeholders that any edit must keep.
const TTextRowData ItalianTexts = {
    /* TxtFile */ "File",
    /* TxtOpen */ "Apri",
    /* TxtMultiDayAnalysis */ "Analisi di più giorni",
    /* TxtClose */ "Chiudi",
    /* TxtSave */ "Salva",
    /* TxtPrint */ "Stampa",
    /* TxtExit */ "Esci",
    /* TxtSettings */ "Impostazioni",
    /* TxtNewWindows */ "Nuove finestre",
    /* TxtCurrentWindow */ "Finestra attuale",
    /* TxtLanguageSelection */ "Selezione lingua",
    /* TxtWindow */ "Finestra",
    /* TxtCascade */ "Sovrapponi",
    /* TxtTileHorizontal */ "Affianca orizzontalmente",
    /* TxtMinimizeAll */ "Riduci tutto a icona",
    /* TxtInfo */ "Info",
    /* TxtNew */ "Nuovo",
    /* TxtAnalysisFrom */ "Analisi del ",
    /* TxtAnalysisFromRange */ "Analisi dal ",
    /* TxtTo */ " al ",
    /* TxtFilesFoundOpen */ ". (Trovati ",
    /* TxtFilesFoundClose */ " file)",
    /* TxtDisplayedTimeWindow */ "Intervallo di tempo visualizzato",
    /* TxtScrollBar */ "Barra di scorrimento",
    /* TxtOpenInExcel */ "Apri nel foglio di calcolo",
    /* TxtSpan1Hour */ "1 ora",
    /* TxtSpan3Hours */ "3 ore",
    /* TxtSpan8Hours */ "8 ore",
    /* TxtSpan1Day */ "1 giorno",
    /* TxtSpan1Month */ "1 mese",
    /* TxtGraphicOptions */ "Opzioni grafiche e di visualizzazione",
    /* TxtLineWidth */ "Spessore linea",
    /* TxtScaleYAxis */ "Scala asse Y",
    /* TxtDynamic */ "dinamica",
    /* TxtFixed */ "fissa",
    /* TxtMin */ "Min",
    /* TxtMax */ "Max",
    /* TxtDisplayOutputsAs */ "Visualizza uscite come:",
    /* TxtDisplayAs */ "Visualizza come:",
    /* TxtBars */ "Barre",
    /* TxtLines */ "Linee",
    /* TxtDiagramHeading */ "Titolo del diagramma",
    /* TxtOutputHeading */ "Titolo della stampa",
    /* TxtDefault */ "Predefinito",
    /* TxtCancel */ "Annulla",
    /* TxtOk */ "OK",
    /* TxtSelectableValues */ "Valori misurati selezionabili",
    /* TxtInputs */ "Ingressi",
    /* TxtOtherValues */ "Altri valori misurati",
    /* TxtOutputs */ "Uscite",
    /* TxtQuestion */ "Domanda",
    /* TxtError */ "Errore",
    /* TxtWarning */ "Avviso",
    /* TxtInformation */ "Informazione",
    /* TxtDate */ "Data",
    /* TxtCompany */ "Azienda",
    /* TxtSensorT1 */ "Sensore di temperatura 1",
    /* TxtSensorT2 */ "Sensore di temperatura 2",
    /* TxtSensorT3 */ "Sensore di temperatura 3",
    /* TxtSensorT4 */ "Sensore di temperatura 4",
    /* TxtSensorT5 */ "Sensore di temperatura 5",
    /* TxtSensorT6 */ "Sensore di temperatura 6",
    /* TxtSensorTD */ "Sensore di temperatura diretto",
    /* TxtFlow */ "Portata",
    /* TxtPower */ "Potenza termica",
    /* TxtVolume */ "Somma portata",
    /* TxtEnergy */ "Somma energia",
    /* TxtOutputR1 */ "Uscita 1",
    /* TxtOutputR2 */ "Uscita 2",
    /* TxtOutputR3 */ "Uscita 3",
    /* TxtOutputRError */ "Uscita segnalazione guasti",
    /* TxtVersion */ "Versione",
    /* TxtLogFiles */ "File di log",
    /* TxtImageFiles */ "File immagine",
    /* TxtAllFiles */ "Tutti i file",
    /* TxtFromDate */ "Dalla data",
    /* TxtToDate */ "Alla data",
    /* TxtBrowse */ "Sfoglia...",
    /* TxtAnalyse */ "Analizza",
    /* TxtPressEscToCancel */ "Premere il tasto Esc per annullare.",
    /* TxtAbortedByUser */ "Interrotto dall'utente.",
    /* TxtMsgSaveForFuture */
    "Le impostazioni sono state applicate. Salvare queste impostazioni anche per le analisi future?",
    /* TxtMsgApplyToOpen */
    "Le impostazioni sono state salvate. Applicare queste impostazioni a tutte le analisi attualmente aperte?",
    /* TxtMsgOpenLogFirst */ "Aprire prima un file di log (*.csv).",
    /* TxtMsgOpenFileError */ "Errore durante l'apertura del file.",
    /* TxtMsgNoMeasuredValues */ "Il file indicato non contiene valori misurati.",
    /* TxtMsgInvalidLogFile */ "Il file indicato non è un file di log valido.",
    /* TxtMsgNoFilesFound */ "Nessun file trovato, verificare il percorso e riprovare.",
    /* TxtMsgNoDateInFileNames */ "I nomi file indicati non contengono una data valida.",
    /* TxtMsgCsvOnly */ "Per i file di log è consentita solo l'estensione '.csv'.",
    /* TxtMsgStartFileNoDate */ "Il file iniziale selezionato non può essere associato a una data.",
    /* TxtMsgEndFileNoDate */ "Il file finale selezionato non può essere associato a una data.",
    /* TxtMsgEndBeforeStart */ "La data del file finale è precedente alla data del file iniziale.",
    /* TxtMsgOnlyOneDay */ "È stato selezionato solo 1 giorno. Avviata analisi semplice.",
    /* TxtMsgDataIncomplete */ "Set di dati incompleto.",
    /* TxtMsgIniAccessFailed */ "Accesso al file INI non riuscito. Impossibile salvare le impostazioni.",
    /* TxtMsgMaxAnalyses */
    "È già stato aperto il numero massimo di analisi. Aprire una nuova analisi? Nota: l'analisi attuale andrà persa.",
    /* TxtMsgNoMoreWindows */
    "Impossibile aprire un'altra finestra di analisi. La memoria disponibile potrebbe essere insufficiente. Chiudere "
    "le applicazioni non utilizzate e riprovare.",
    /* TxtMsgDataStructureError */
    "Errore durante la creazione della struttura dati. Probabilmente la memoria è insufficiente. Chiudere le "
    "applicazioni non utilizzate e riprovare.",
    /* TxtMsgExcelNotFound */
    "Impossibile trovare un programma di foglio di calcolo, selezionare manualmente il programma.",
    /* TxtMsgExcelStartFailed */ "Avvio del foglio di calcolo non riuscito. Il file deve essere aperto manualmente.",
    /* TxtMsgPrintFailed */ "Stampa non possibile.",
    /* TxtMsgNoData */ "Nessun dato disponibile.",
    /* TxtMsgEnterIdentifier */ "Inserire un identificativo.",
    /* TxtMsgYAxisNumbersOnly */ "Inserire solo numeri per i valori dell'asse Y.",
    /* TxtMsgInvalidLineWidth */ "Spessore linea non valido. Inserire un numero compreso tra 1 e 99.",
    /* TxtDisclaimer */
    "Questo programma è software libero: può essere ridistribuito e/o modificato secondo i termini della GNU General "
    "Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a propria scelta) in "
    "una qualsiasi versione successiva. È distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno "
    "la garanzia implicita di COMMERCIABILITÀ o di IDONEITÀ PER UNO SCOPO PARTICOLARE. L’utilizzo avviene a rischio e "
    "pericolo dell’utente. Per ulteriori dettagli si veda la GNU General Public License, di cui si dovrebbe aver "
    "ricevuto una copia insieme a questo programma; in caso contrario, si veda https://www.gnu.org/licenses/. Qualora "
    "riscontraste degli errori, vi preghiamo di comunicarceli, affinché possiamo correggerli in una versione futura.",
    /* TxtDisclaimerMore */ "",
    /* TxtByOrderOf */ "Per conto di:",
    /* TxtCountry */ "Germania",
    /* TxtHintJumpBack */ "Indietro al giorno precedente; nella vista mensile al primo mese (Pag Su)",
    /* TxtHintJumpForward */ "Avanti al giorno successivo; nella vista mensile all'ultimo mese (Pag Giù)",
    /* TxtHintScrollBack */
    "Tenere premuto per scorrere indietro; nella vista mensile un mese indietro (freccia sinistra)",
    /* TxtHintScrollForward */
    "Tenere premuto per scorrere avanti; nella vista mensile un mese avanti (freccia destra)",
    /* TxtHintChart */
    "Trascinare un rettangolo da sinistra a destra per ingrandire. Da destra a sinistra o doppio clic per annullare "
    "l'ingrandimento. Negli intervalli orari trascinare lateralmente per spostare. Rotellina e tasti freccia: "
    "scorrere.",
    /* TxtEdit */ "Modifica",
    /* TxtCopy */ "Copia",
    /* TxtPrintPreview */ "Anteprima di stampa",
    /* TxtMsgUnknownPictureType */
    "Le immagini possono essere salvate solo come .bmp, .png, .pdf o .svg. Scegliere una di queste estensioni.",
    /* TxtMsgFolderNotWritable */
    "In questa cartella non è possibile creare file. Scegliere una cartella in cui si può scrivere.",
    /* TxtMsgWriteFailed */
    "Non è stato possibile scrivere completamente il file; forse il disco è pieno. Un file esistente con questo nome è "
    "rimasto invariato.",
    /* TxtMsgUnknownChannel */ "Canale sconosciuto. I canali sono:",
    /* TxtMsgSpanNeedsRange */ "La vista mensile esiste solo per un'analisi di più giorni.",
    /* TxtMsgTotalsNeedMonth */
    "Le somme giornaliere (volume ed energia) possono essere mostrate solo nelle viste mensile e annuale.",
    /* TxtMsgTimeOutsideData */ "Il momento indicato è al di fuori dei dati caricati.",
    /* TxtOutputOn */ "acceso",
    /* TxtOutputOff */ "spento",
    /* TxtRecentFiles */ "File recenti",
    /* TxtMsgFileTooLarge */
    "Il file supera 16 MB, più di quanto un datalogger scriva in un giorno (un giorno con un dato al secondo resta "
    "sotto i 10 MB), e non è stato letto.",
    /* TxtMsgFileOfOtherMonth */
    "I dati di questo file sono datati in un mese diverso da quello indicato dal suo nome; il file è stato "
    "tralasciato.",
    /* TxtMsgDayAlreadyLoaded */
    "I dati di questo file sono datati in un giorno già contenuto in un altro file del periodo; il file è stato "
    "tralasciato.",
    /* TxtMsgReadingStopped */
    "%1, riga %2: il valore di «%3» non è un numero. Il file è stato letto solo fino a quel punto.",
    /* TxtMoreReadNotices */ "Altri file con questo avviso: %1",
    /* TxtMsgUnexpectedError */
    "Si è verificato un errore imprevisto; l’azione non è stata completata.",
    /* TxtMsgRangeWithoutValues */
    "Nessun file del periodo contiene valori misurati; non è stato caricato nulla.",
    /* TxtLicence */ "Licenza",
    /* TxtMsgPictureNotMade */
    "Non è stato possibile creare l’immagine; forse è troppo grande per la memoria disponibile.",
    /* TxtMsgNotSettingsFile */
    "Il file non è un file di impostazioni: non contiene alcuna sezione [Child] con le impostazioni di una "
    "finestra di analisi.",
    /* TxtSpan1Year */ "1 anno",
    /* TxtCompareYearBefore */ "Confronta con l’anno precedente",
    /* TxtMsgYearSpanNeedsMonths */ "La vista annuale esiste solo per un’analisi che si estende su due mesi.",
    /* TxtStatistics */ "Statistiche",
    /* TxtChannel */ "Misura",
    /* TxtMinimum */ "Minimo",
    /* TxtMinimumAt */ "Minimo alle",
    /* TxtMaximum */ "Massimo",
    /* TxtMaximumAt */ "Massimo alle",
    /* TxtMean */ "Media",
    /* TxtTimeOn */ "Tempo di funzionamento",
    /* TxtStarts */ "Avvii",
    /* TxtMonth */ "Mese",
    /* TxtYear */ "Anno",
    /* TxtDays */ "Giorni",
    /* TxtGoToDate */ "Vai alla data…",
    /* TxtFollowLive */ "Segui in diretta",
    /* TxtLiveLastRecord */ "In diretta – ultimo dato %1",
    /* TxtLiveFileGone */
    "In diretta – %1 è scomparso; quanto letto resta, e il monitoraggio riprende quando il file torna",
    /* TxtMsgFollowTooLarge */
    "Il file ha superato i 16 MB, più di quanto un datalogger scriva in un giorno; il monitoraggio in diretta è stato "
    "interrotto. Quanto letto resta.",
    /* TxtMsgFollowedDayMoved */
    "Il file contiene ora i dati di un altro giorno; il monitoraggio in diretta è stato interrotto. Quanto letto "
    "resta.",
    /* TxtMsgNoLogInFolder */
    "In questa cartella e nelle sue cartelle di anni e mesi non c’è alcun file di log (aaaammgg.csv).",
    /* TxtMsgReportNotWritten */ "Il rapporto non è stato scritto per intero; il disco potrebbe essere pieno.",
    /* TxtMsgNoYearBefore */ "L'anno mostrato non ha giorni caricati nell'anno precedente con cui confrontarlo.",
    /* TxtMsgFollowNextDayMisdated */
    "I dati di questo file del giorno successivo portano una data diversa da quella del suo nome; il monitoraggio in "
    "diretta è stato interrotto. Quanto letto resta.",
    /* TxtLiveDayLastRecord */ "In diretta – %1, ultimo dato %2",
    /* TxtLiveFileEmpty */
    "In diretta – %1 non contiene più dati; quanto letto resta, e il monitoraggio riprende quando ne arrivano di "
    "nuovo",
    /* TxtLiveFileReadAnew */ "%1 è stato sostituito o riscritto ed è stato riletto.",
    /* TxtLiveEnded */ "Monitoraggio in diretta di %1 interrotto",
    /* TxtHelp */ "Guida",
    /* TxtMsgGuideMissing */
    "La guida utente non è installata. Il pacchetto la mette in /usr/share/doc/quellix/guide; un'installazione senza "
    "documentazione la omette.",
    /* TxtMsgGuideNotOpened */
    "Non è stato possibile avviare alcun programma per mostrare la guida utente (xdg-open). La guida si trova qui:",
};
