// The Spanish row of the text table.
#include "TextRows.h"

// Supplies every Spanish caption, hint and message as one TTextRowData aggregate that is filled by
// position: each string lands in the member at its place in the list, so the member-name labels
// before the strings only aid reading, and an entry added, dropped or moved shifts every later one
// onto the wrong text. Several entries are fragments joined at run time with dates and counts,
// such as the window-title pieces around the dates and the file count, so their leading and
// trailing spaces must stay. Entries holding %1, %2 or %3 are templates whose numbered markers are
// replaced by the caller. Long messages are split into adjacent literals, which the language joins
// into one string.
const TTextRowData SpanishTexts = {
    /* TxtFile */ "Archivo",
    /* TxtOpen */ "Abrir",
    /* TxtMultiDayAnalysis */ "Evaluación de varios días",
    /* TxtClose */ "Cerrar",
    /* TxtSave */ "Guardar",
    /* TxtPrint */ "Imprimir",
    /* TxtExit */ "Salir",
    /* TxtSettings */ "Configuración",
    /* TxtNewWindows */ "Ventanas nuevas",
    /* TxtCurrentWindow */ "Ventana actual",
    /* TxtLanguageSelection */ "Selección de idioma",
    /* TxtWindow */ "Ventana",
    /* TxtCascade */ "Cascada",
    /* TxtTileHorizontal */ "Mosaico horizontal",
    /* TxtMinimizeAll */ "Minimizar todo",
    /* TxtInfo */ "Info",
    /* TxtNew */ "Nuevo",
    /* TxtAnalysisFrom */ "Evaluación del ",
    /* TxtAnalysisFromRange */ "Evaluación del ",
    /* TxtTo */ " al ",
    /* TxtFilesFoundOpen */ ". (",
    /* TxtFilesFoundClose */ " ficheros encontrados)",
    /* TxtDisplayedTimeWindow */ "Intervalo de tiempo mostrado",
    /* TxtScrollBar */ "Barra de desplazamiento",
    /* TxtOpenInExcel */ "Abrir en hoja de cálculo",
    /* TxtSpan1Hour */ "1 hora",
    /* TxtSpan3Hours */ "3 horas",
    /* TxtSpan8Hours */ "8 horas",
    /* TxtSpan1Day */ "1 día",
    /* TxtSpan1Month */ "1 mes",
    /* TxtGraphicOptions */ "Opciones gráficas y de visualización",
    /* TxtLineWidth */ "Grosor de línea",
    /* TxtScaleYAxis */ "Escala del eje Y",
    /* TxtDynamic */ "dinámica",
    /* TxtFixed */ "fija",
    /* TxtMin */ "Mín",
    /* TxtMax */ "Máx",
    /* TxtDisplayOutputsAs */ "Mostrar salidas como:",
    /* TxtDisplayAs */ "Mostrar como:",
    /* TxtBars */ "Barras",
    /* TxtLines */ "Líneas",
    /* TxtDiagramHeading */ "Título del diagrama",
    /* TxtOutputHeading */ "Título de la salida",
    /* TxtDefault */ "Predeterminado",
    /* TxtCancel */ "Cancelar",
    /* TxtOk */ "OK",
    /* TxtSelectableValues */ "Valores medidos seleccionables",
    /* TxtInputs */ "Entradas",
    /* TxtOtherValues */ "Otros valores medidos",
    /* TxtOutputs */ "Salidas",
    /* TxtQuestion */ "Pregunta",
    /* TxtError */ "Error",
    /* TxtWarning */ "Advertencia",
    /* TxtInformation */ "Información",
    /* TxtDate */ "Fecha",
    /* TxtCompany */ "Empresa",
    /* TxtSensorT1 */ "Sensor de temperatura 1",
    /* TxtSensorT2 */ "Sensor de temperatura 2",
    /* TxtSensorT3 */ "Sensor de temperatura 3",
    /* TxtSensorT4 */ "Sensor de temperatura 4",
    /* TxtSensorT5 */ "Sensor de temperatura 5",
    /* TxtSensorT6 */ "Sensor de temperatura 6",
    /* TxtSensorTD */ "Sensor de temperatura directo",
    /* TxtFlow */ "Caudal",
    /* TxtPower */ "Potencia térmica",
    /* TxtVolume */ "Suma del caudal",
    /* TxtEnergy */ "Suma de la energía",
    /* TxtOutputR1 */ "Salida 1",
    /* TxtOutputR2 */ "Salida 2",
    /* TxtOutputR3 */ "Salida 3",
    /* TxtOutputRError */ "Salida de aviso de avería",
    /* TxtVersion */ "Versión",
    /* TxtLogFiles */ "Ficheros de registro",
    /* TxtImageFiles */ "Ficheros de imagen",
    /* TxtAllFiles */ "Todos los ficheros",
    /* TxtFromDate */ "Fecha inicial",
    /* TxtToDate */ "Fecha final",
    /* TxtBrowse */ "Examinar...",
    /* TxtAnalyse */ "Evaluar",
    /* TxtPressEscToCancel */ "Pulse la tecla Esc para cancelar.",
    /* TxtAbortedByUser */ "Cancelado por el usuario.",
    /* TxtMsgSaveForFuture */
    "Se ha aplicado la configuración. ¿Desea guardar también esta configuración para futuras evaluaciones?",
    /* TxtMsgApplyToOpen */
    "Se ha guardado la configuración. ¿Desea aplicar esta configuración a todas las evaluaciones abiertas actualmente?",
    /* TxtMsgOpenLogFirst */ "Abra primero un fichero de registro (*.csv).",
    /* TxtMsgOpenFileError */ "Error al abrir el fichero.",
    /* TxtMsgNoMeasuredValues */ "El fichero indicado no contiene valores medidos.",
    /* TxtMsgInvalidLogFile */ "El fichero indicado no es un fichero de registro válido.",
    /* TxtMsgNoFilesFound */ "No se ha encontrado ningún fichero, compruebe la ruta de acceso e inténtelo de nuevo.",
    /* TxtMsgNoDateInFileNames */ "Los nombres de fichero indicados no contienen una fecha válida.",
    /* TxtMsgCsvOnly */ "Para los ficheros de registro solo se admite la extensión '.csv'.",
    /* TxtMsgStartFileNoDate */ "El fichero inicial seleccionado no se puede asignar a ninguna fecha.",
    /* TxtMsgEndFileNoDate */ "El fichero final seleccionado no se puede asignar a ninguna fecha.",
    /* TxtMsgEndBeforeStart */ "La fecha del fichero final es anterior a la fecha del fichero inicial.",
    /* TxtMsgOnlyOneDay */ "Solo ha seleccionado 1 día. Se ha iniciado una evaluación simple.",
    /* TxtMsgDataIncomplete */ "Conjunto de datos incompleto.",
    /* TxtMsgIniAccessFailed */ "Error al acceder al fichero INI. No se puede guardar la configuración.",
    /* TxtMsgMaxAnalyses */
    "Ya ha abierto el número máximo de evaluaciones. ¿Desea abrir una nueva evaluación? Nota: La evaluación actual se "
    "perderá.",
    /* TxtMsgNoMoreWindows */
    "No se ha podido abrir otra ventana de evaluación. Es posible que no haya suficiente memoria disponible. Cierre "
    "las aplicaciones que no utilice e inténtelo de nuevo.",
    /* TxtMsgDataStructureError */
    "Error al crear la estructura de datos. Probablemente se debe a que no hay suficiente memoria. Cierre las "
    "aplicaciones que no utilice e inténtelo de nuevo.",
    /* TxtMsgExcelNotFound */
    "No se ha encontrado ningún programa de hoja de cálculo, seleccione el programa manualmente.",
    /* TxtMsgExcelStartFailed */ "Error al iniciar la hoja de cálculo. El fichero debe abrirse manualmente.",
    /* TxtMsgPrintFailed */ "No es posible imprimir.",
    /* TxtMsgNoData */ "No hay datos disponibles.",
    /* TxtMsgEnterIdentifier */ "Introduzca un identificador.",
    /* TxtMsgYAxisNumbersOnly */ "Introduzca solo números para los valores del eje Y.",
    /* TxtMsgInvalidLineWidth */ "Grosor de línea no válido. Introduzca un número entre 1 y 99.",
    /* TxtDisclaimer */
    "Este programa es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública "
    "General de GNU (GNU General Public License) publicada por la Free Software Foundation, ya sea la versión 3 de la "
    "licencia o (a su elección) cualquier versión posterior. Se distribuye con la esperanza de que sea útil, pero SIN "
    "NINGUNA GARANTÍA, ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN FIN DETERMINADO. El "
    "uso del software se realiza por cuenta y riesgo del usuario. Para más detalles, consulte la Licencia Pública "
    "General de GNU, de la que debería haber recibido una copia junto con este programa; si no, véase "
    "https://www.gnu.org/licenses/.",
    /* TxtDisclaimerMore */ "Si detecta algún error, le rogamos que nos lo comunique para poder corregirlo.",
    /* TxtByOrderOf */ "Por encargo de:",
    /* TxtCountry */ "Alemania",
    /* TxtHintJumpBack */ "Volver al día anterior; en la vista mensual, al primer mes (Re Pág)",
    /* TxtHintJumpForward */ "Al día siguiente; en la vista mensual, al último mes (Av Pág)",
    /* TxtHintScrollBack */
    "Mantener pulsado para desplazarse hacia atrás; en la vista mensual, un mes atrás (flecha izquierda)",
    /* TxtHintScrollForward */
    "Mantener pulsado para desplazarse hacia delante; en la vista mensual, un mes adelante (flecha derecha)",
    /* TxtHintChart */
    "Arrastre un rectángulo de izquierda a derecha para ampliar. De derecha a izquierda o doble clic para deshacer la "
    "ampliación. En los intervalos de horas, arrastre lateralmente para desplazar. Rueda del ratón y teclas de flecha: "
    "desplazarse.",
    /* TxtEdit */ "Edición",
    /* TxtCopy */ "Copiar",
    /* TxtPrintPreview */ "Vista previa de impresión",
    /* TxtMsgUnknownPictureType */
    "Las imágenes solo se pueden guardar como .bmp, .png, .pdf o .svg. Elija una de estas extensiones.",
    /* TxtMsgFolderNotWritable */
    "No se puede crear ningún archivo en esta carpeta. Elija una carpeta en la que pueda escribir.",
    /* TxtMsgWriteFailed */
    "No se pudo escribir el archivo completo; puede que el disco esté lleno. Un archivo existente con este nombre no "
    "se ha modificado.",
    /* TxtMsgUnknownChannel */ "Canal desconocido. Los canales son:",
    /* TxtMsgSpanNeedsRange */ "La vista mensual solo existe en un análisis de varios días.",
    /* TxtMsgTotalsNeedMonth */
    "Las sumas diarias (volumen y energía) solo se pueden mostrar en las vistas mensual y anual.",
    /* TxtMsgTimeOutsideData */ "El momento indicado está fuera de los datos cargados.",
    /* TxtOutputOn */ "encendido",
    /* TxtOutputOff */ "apagado",
    /* TxtRecentFiles */ "Archivos recientes",
    /* TxtMsgFileTooLarge */
    "El archivo supera los 16 MB, más de lo que un registrador escribe en un día (un día con un registro por segundo "
    "queda por debajo de 10 MB), y no se ha leído.",
    /* TxtMsgFileOfOtherMonth */
    "Los registros de este archivo están fechados en otro mes que el que indica su nombre; el archivo se ha omitido.",
    /* TxtMsgDayAlreadyLoaded */
    "Los registros de este archivo están fechados en un día que ya contiene otro archivo del periodo; el archivo se ha "
    "omitido.",
    /* TxtMsgReadingStopped */
    "%1, línea %2: el valor de «%3» no es un número. El archivo solo se ha leído hasta allí.",
    /* TxtMoreReadNotices */ "Otros archivos con este aviso: %1",
    /* TxtMsgUnexpectedError */
    "Se ha producido un error inesperado; la acción no se ha completado.",
    /* TxtMsgRangeWithoutValues */
    "Ningún archivo del periodo contiene valores medidos; no se ha cargado nada.",
    /* TxtLicence */ "Licencia",
    /* TxtMsgPictureNotMade */
    "No se pudo crear la imagen; puede que sea demasiado grande para la memoria disponible.",
    /* TxtMsgNotSettingsFile */
    "El archivo no es un archivo de configuración: no contiene ninguna sección [Child] con la configuración de "
    "una ventana de análisis.",
    /* TxtSpan1Year */ "1 año",
    /* TxtCompareYearBefore */ "Comparar con el año anterior",
    /* TxtMsgYearSpanNeedsMonths */ "La vista anual solo existe para un análisis que abarca dos meses.",
    /* TxtStatistics */ "Estadísticas",
    /* TxtChannel */ "Medición",
    /* TxtMinimum */ "Mínimo",
    /* TxtMinimumAt */ "Mínimo a las",
    /* TxtMaximum */ "Máximo",
    /* TxtMaximumAt */ "Máximo a las",
    /* TxtMean */ "Media",
    /* TxtTimeOn */ "Tiempo en marcha",
    /* TxtStarts */ "Arranques",
    /* TxtMonth */ "Mes",
    /* TxtYear */ "Año",
    /* TxtDays */ "Días",
    /* TxtGoToDate */ "Ir a la fecha…",
    /* TxtFollowLive */ "Seguir en directo",
    /* TxtLiveLastRecord */ "En directo – último registro %1",
    /* TxtLiveFileGone */
    "En directo – %1 ha desaparecido; lo leído se mantiene y el seguimiento continúa cuando el archivo vuelva",
    /* TxtMsgFollowTooLarge */
    "El archivo ha superado los 16 MB, más de lo que un registrador escribe en un día; el seguimiento en directo se ha "
    "detenido. Lo leído se mantiene.",
    /* TxtMsgFollowedDayMoved */
    "El archivo contiene ahora los registros de otro día; el seguimiento en directo se ha detenido. Lo leído se "
    "mantiene.",
    /* TxtMsgNoLogInFolder */
    "No hay ningún fichero de registro (aaaammdd.csv) en esta carpeta ni en sus carpetas de años y meses.",
    /* TxtMsgReportNotWritten */ "El informe no se ha podido escribir por completo; puede que el disco esté lleno.",
    /* TxtMsgNoYearBefore */ "El año mostrado no tiene días cargados en el año anterior con los que compararlo.",
    /* TxtMsgFollowNextDayMisdated */
    "Los registros de este archivo del día siguiente llevan otra fecha que la que indica su nombre; el seguimiento "
    "en directo se ha detenido. Lo leído se mantiene.",
    /* TxtLiveDayLastRecord */ "En directo – %1, último registro %2",
    /* TxtLiveFileEmpty */
    "En directo – %1 ya no contiene registros; lo leído se mantiene y el seguimiento continúa cuando vuelvan a "
    "llegar",
    /* TxtLiveFileReadAnew */ "%1 se ha sustituido o reescrito y se ha vuelto a leer.",
    /* TxtLiveEnded */ "Seguimiento en directo de %1 detenido",
    /* TxtHelp */ "Ayuda",
    /* TxtMsgGuideMissing */
    "La guía del usuario no está instalada. El paquete la coloca en /usr/share/doc/quellix/guide; una instalación "
    "sin documentación la omite.",
    /* TxtMsgGuideNotOpened */
    "No se pudo iniciar ningún programa para mostrar la guía del usuario (xdg-open). La guía está aquí:",
};
