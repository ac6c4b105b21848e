// The German row of the text table.
#include "TextRows.h"

// Row 0, and so the language of a default-constructed TLanguage and of settings code 0. The
// entries are matched by position to TTextEntry under the same rule as every row: one literal per
// entry, in enum order, with the entry's name in the comment before it. Here the whole licence
// notice sits in TxtDisclaimer and TxtDisclaimerMore is an empty string. Markers such as %1, %2
// and %3 in TxtMsgReadingStopped are filled by number. Literals split over lines join into one
// string.
const TTextRowData GermanTexts = {
    /* TxtFile */ "Datei",
    /* TxtOpen */ "Öffnen",
    /* TxtMultiDayAnalysis */ "Mehrtägige Auswertung",
    /* TxtClose */ "Schließen",
    /* TxtSave */ "Speichern",
    /* TxtPrint */ "Drucken",
    /* TxtExit */ "Beenden",
    /* TxtSettings */ "Einstellungen",
    /* TxtNewWindows */ "Neue Fenster",
    /* TxtCurrentWindow */ "Aktuelles Fenster",
    /* TxtLanguageSelection */ "Sprachauswahl",
    /* TxtWindow */ "Fenster",
    /* TxtCascade */ "Überlappend",
    /* TxtTileHorizontal */ "Übereinander",
    /* TxtMinimizeAll */ "Alle minimieren",
    /* TxtInfo */ "Info",
    /* TxtNew */ "Neu",
    /* TxtAnalysisFrom */ "Auswertung vom ",
    /* TxtAnalysisFromRange */ "Auswertung vom ",
    /* TxtTo */ " bis ",
    /* TxtFilesFoundOpen */ ". (",
    /* TxtFilesFoundClose */ " Dateien gefunden)",
    /* TxtDisplayedTimeWindow */ "Angezeigtes Zeitfenster",
    /* TxtScrollBar */ "Bildlaufleiste",
    /* TxtOpenInExcel */ "In Tabellenkalkulation öffnen",
    /* TxtSpan1Hour */ "1 Stunde",
    /* TxtSpan3Hours */ "3 Stunden",
    /* TxtSpan8Hours */ "8 Stunden",
    /* TxtSpan1Day */ "1 Tag",
    /* TxtSpan1Month */ "1 Monat",
    /* TxtGraphicOptions */ "Graphik- und Anzeigeoptionen",
    /* TxtLineWidth */ "Linienbreite",
    /* TxtScaleYAxis */ "Skalierung Y-Achse",
    /* TxtDynamic */ "dynamisch",
    /* TxtFixed */ "fixiert",
    /* TxtMin */ "Min",
    /* TxtMax */ "Max",
    /* TxtDisplayOutputsAs */ "Ausgänge anzeigen als:",
    /* TxtDisplayAs */ "Anzeigen als:",
    /* TxtBars */ "Balken",
    /* TxtLines */ "Linien",
    /* TxtDiagramHeading */ "Diagramm Überschrift",
    /* TxtOutputHeading */ "Ausgabe Überschrift",
    /* TxtDefault */ "Standard",
    /* TxtCancel */ "Abbrechen",
    /* TxtOk */ "OK",
    /* TxtSelectableValues */ "Auswählbare Messwerte",
    /* TxtInputs */ "Eingänge",
    /* TxtOtherValues */ "Weitere Messwerte",
    /* TxtOutputs */ "Ausgänge",
    /* TxtQuestion */ "Frage",
    /* TxtError */ "Fehler",
    /* TxtWarning */ "Warnung",
    /* TxtInformation */ "Information",
    /* TxtDate */ "Datum",
    /* TxtCompany */ "Firma",
    /* TxtSensorT1 */ "Temperatur Sensor 1",
    /* TxtSensorT2 */ "Temperatur Sensor 2",
    /* TxtSensorT3 */ "Temperatur Sensor 3",
    /* TxtSensorT4 */ "Temperatur Sensor 4",
    /* TxtSensorT5 */ "Temperatur Sensor 5",
    /* TxtSensorT6 */ "Temperatur Sensor 6",
    /* TxtSensorTD */ "Temperatur Direct Sensor",
    /* TxtFlow */ "Durchfluss",
    /* TxtPower */ "Thermische Leistung",
    /* TxtVolume */ "Summe Durchfluss",
    /* TxtEnergy */ "Summe Energie",
    /* TxtOutputR1 */ "Ausgang 1",
    /* TxtOutputR2 */ "Ausgang 2",
    /* TxtOutputR3 */ "Ausgang 3",
    /* TxtOutputRError */ "Störmelde Ausgang",
    /* TxtVersion */ "Version",
    /* TxtLogFiles */ "Log-Dateien",
    /* TxtImageFiles */ "Bild-Dateien",
    /* TxtAllFiles */ "Alle Dateien",
    /* TxtFromDate */ "Von Datum",
    /* TxtToDate */ "Bis Datum",
    /* TxtBrowse */ "Durchsuchen...",
    /* TxtAnalyse */ "Auswerten",
    /* TxtPressEscToCancel */ "Drücken Sie die Esc-Taste zum Abbrechen.",
    /* TxtAbortedByUser */ "Abbruch durch Benutzer.",
    /* TxtMsgSaveForFuture */
    "Einstellungen wurden übernommen. Sollen diese Einstellungen auch für zukünftige Auswertungen gespeichert werden?",
    /* TxtMsgApplyToOpen */
    "Einstellungen wurden gespeichert. Sollen diese Einstellungen für alle aktuell geöffneten Auswertungen übernommen "
    "werden?",
    /* TxtMsgOpenLogFirst */ "Bitte öffnen Sie zuerst eine Log-Datei (*.csv).",
    /* TxtMsgOpenFileError */ "Fehler beim Öffnen der Datei.",
    /* TxtMsgNoMeasuredValues */ "Die angegebene Datei enthält keine Messwerte.",
    /* TxtMsgInvalidLogFile */ "Die angegebene Datei ist keine gültige Log-Datei.",
    /* TxtMsgNoFilesFound */
    "Es wurden keine Dateien gefunden, bitte überprüfen Sie ihre Pfadangaben und versuchen Sie es erneut.",
    /* TxtMsgNoDateInFileNames */ "Die angegebenen Dateinamen beinhalten keine gültige Datums-Angabe.",
    /* TxtMsgCsvOnly */ "Für Log-Dateien ist nur die Endung '.csv' zugelassen.",
    /* TxtMsgStartFileNoDate */ "Die ausgewählte Anfangs-Datei lässt sich keinem Datum zuordnen.",
    /* TxtMsgEndFileNoDate */ "Die ausgewählte End-Datei lässt sich keinem Datum zuordnen.",
    /* TxtMsgEndBeforeStart */ "Datum der End-Datei liegt vor dem Datum der Anfangs-Datei.",
    /* TxtMsgOnlyOneDay */ "Sie haben nur 1 Tag ausgewählt. Einfache Auswertung gestartet.",
    /* TxtMsgDataIncomplete */ "Datensatz unvollständig.",
    /* TxtMsgIniAccessFailed */ "Zugriff auf Ini-Datei fehlgeschlagen. Einstellungen können nicht gespeichert werden.",
    /* TxtMsgMaxAnalyses */
    "Sie haben bereits die maximale Anzahl Auswertungen geöffnet. Soll eine neue Auswertung geöffnet werden? Hinweis: "
    "Die aktuelle Auswertung geht dabei verloren.",
    /* TxtMsgNoMoreWindows */
    "Es konnte kein weiteres Auswertungs-Fenster erzeugt werden. Möglicherweise steht nicht genügend Arbeitsspeicher "
    "zur Verfügung. Bitte schließen Sie unbenutzte Anwendungen und versuchen Sie es erneut.",
    /* TxtMsgDataStructureError */
    "Fehler beim Erzeugen der Datenstruktur. Ursache ist vermutlich ein zu geringer Arbeitsspeicher. Bitte schließen "
    "Sie unbenutzte Anwendungen und versuchen Sie es erneut.",
    /* TxtMsgExcelNotFound */
    "Es wurde kein Tabellenkalkulationsprogramm gefunden, bitte wählen Sie das Programm manuell aus.",
    /* TxtMsgExcelStartFailed */ "Starten der Tabellenkalkulation fehlgeschlagen. Datei muss manuell geöffnet werden.",
    /* TxtMsgPrintFailed */ "Drucken nicht möglich.",
    /* TxtMsgNoData */ "Keine Daten vorhanden.",
    /* TxtMsgEnterIdentifier */ "Bitte geben Sie einen Bezeichner ein.",
    /* TxtMsgYAxisNumbersOnly */ "Bitte geben Sie für die Werte der Y-Achse nur Zahlen an.",
    /* TxtMsgInvalidLineWidth */ "Ungültige Linienbreite. Bitte geben Sie eine Zahl zwischen 1 und 99 ein.",
    /* TxtDisclaimer */
    "Dieses Programm ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von "
    "der Free Software Foundation veröffentlicht, weitergeben und/oder ändern, entweder gemäß Version 3 der Lizenz "
    "oder (nach Ihrer Wahl) jeder späteren Version. Es wird in der Hoffnung verbreitet, dass es nützlich ist, aber "
    "OHNE JEDE GEWÄHRLEISTUNG, sogar ohne die implizite Gewährleistung der MARKTGÄNGIGKEIT oder der EIGNUNG FÜR EINEN "
    "BESTIMMTEN ZWECK. Die Benutzung erfolgt auf eigenes Risiko des Anwenders. Einzelheiten stehen in der GNU General "
    "Public License, die Sie mit diesem Programm erhalten haben sollten; wenn nicht, siehe "
    "https://www.gnu.org/licenses/. Sollten Sie Fehler feststellen, bitten wir Sie, uns diese mitzuteilen, damit wir "
    "sie in einer künftigen Version beheben können.",
    /* TxtDisclaimerMore */ "",
    /* TxtByOrderOf */ "Im Auftrag von:",
    /* TxtCountry */ "Germany",
    /* TxtHintJumpBack */ "Zurück zum vorigen Tag; in der Monatsansicht zum ersten Monat (Bild auf)",
    /* TxtHintJumpForward */ "Weiter zum nächsten Tag; in der Monatsansicht zum letzten Monat (Bild ab)",
    /* TxtHintScrollBack */
    "Gedrückt halten, um zurückzublättern; in der Monatsansicht einen Monat zurück (Pfeil links)",
    /* TxtHintScrollForward */
    "Gedrückt halten, um vorzublättern; in der Monatsansicht einen Monat weiter (Pfeil rechts)",
    /* TxtHintChart */
    "Ein Rechteck von links nach rechts ziehen: vergrößern. Von rechts nach links ziehen oder Doppelklick: "
    "Vergrößerung zurücknehmen. In den Stundenbereichen seitlich ziehen: verschieben. Mausrad und Pfeiltasten: "
    "blättern.",
    /* TxtEdit */ "Bearbeiten",
    /* TxtCopy */ "Kopieren",
    /* TxtPrintPreview */ "Druckvorschau",
    /* TxtMsgUnknownPictureType */
    "Bilder lassen sich nur als .bmp, .png, .pdf oder .svg speichern. Bitte wählen Sie eine dieser Endungen.",
    /* TxtMsgFolderNotWritable */
    "In diesem Ordner kann keine Datei angelegt werden. Bitte wählen Sie einen Ordner, in den Sie schreiben dürfen.",
    /* TxtMsgWriteFailed */
    "Die Datei konnte nicht vollständig geschrieben werden, vielleicht ist der Datenträger voll. Eine vorhandene Datei "
    "dieses Namens ist unverändert geblieben.",
    /* TxtMsgUnknownChannel */ "Unbekannter Kanal. Möglich sind:",
    /* TxtMsgSpanNeedsRange */ "Die Monatsansicht gibt es nur bei einer mehrtägigen Auswertung.",
    /* TxtMsgTotalsNeedMonth */
    "Die Tagessummen (Volumen und Energie) lassen sich nur in der Monats- und der Jahresansicht zeigen.",
    /* TxtMsgTimeOutsideData */ "Der angegebene Zeitpunkt liegt außerhalb der geladenen Daten.",
    /* TxtOutputOn */ "ein",
    /* TxtOutputOff */ "aus",
    /* TxtRecentFiles */ "Zuletzt geöffnet",
    /* TxtMsgFileTooLarge */
    "Die Datei ist größer als 16 MB, mehr als ein Datenlogger an einem Tag schreibt (ein Tag mit einem Messwert je "
    "Sekunde bleibt unter 10 MB), und wurde nicht gelesen.",
    /* TxtMsgFileOfOtherMonth */
    "Die Messwerte dieser Datei tragen das Datum eines anderen Monats, als ihr Name angibt; die Datei wurde "
    "übergangen.",
    /* TxtMsgDayAlreadyLoaded */
    "Die Messwerte dieser Datei tragen das Datum eines Tages, den schon eine andere Datei des Zeitraums enthält; die "
    "Datei wurde übergangen.",
    /* TxtMsgReadingStopped */
    "%1, Zeile %2: Der Wert von „%3“ ist keine Zahl. Die Datei wurde nur bis dorthin gelesen.",
    /* TxtMoreReadNotices */ "Weitere Dateien mit diesem Hinweis: %1",
    /* TxtMsgUnexpectedError */
    "Ein unerwarteter Fehler ist aufgetreten; die Aktion wurde nicht abgeschlossen.",
    /* TxtMsgRangeWithoutValues */
    "Keine Datei des Zeitraums enthält Messwerte; es wurde nichts geladen.",
    /* TxtLicence */ "Lizenz",
    /* TxtMsgPictureNotMade */
    "Das Bild konnte nicht erstellt werden, vielleicht ist es zu groß für den verfügbaren Speicher.",
    /* TxtMsgNotSettingsFile */
    "Die Datei ist keine Einstellungsdatei: Sie enthält keinen Abschnitt [Child] mit den Einstellungen eines "
    "Auswertungsfensters.",
    /* TxtSpan1Year */ "1 Jahr",
    /* TxtCompareYearBefore */ "Mit dem Vorjahr vergleichen",
    /* TxtMsgYearSpanNeedsMonths */ "Die Jahresansicht gibt es nur für eine Auswertung, die in zwei Monate reicht.",
    /* TxtStatistics */ "Statistik",
    /* TxtChannel */ "Messwert",
    /* TxtMinimum */ "Minimum",
    /* TxtMinimumAt */ "Minimum um",
    /* TxtMaximum */ "Maximum",
    /* TxtMaximumAt */ "Maximum um",
    /* TxtMean */ "Mittelwert",
    /* TxtTimeOn */ "Laufzeit",
    /* TxtStarts */ "Starts",
    /* TxtMonth */ "Monat",
    /* TxtYear */ "Jahr",
    /* TxtDays */ "Tage",
    /* TxtGoToDate */ "Gehe zu Datum…",
    /* TxtFollowLive */ "Live verfolgen",
    /* TxtLiveLastRecord */ "Live – letzter Datensatz %1",
    /* TxtLiveFileGone */
    "Live – %1 ist verschwunden; das Gelesene bleibt, und es geht weiter, sobald die Datei wieder da ist",
    /* TxtMsgFollowTooLarge */
    "Die Datei ist über 16 MB gewachsen, mehr als ein Datenlogger an einem Tag schreibt; das Live-Verfolgen wurde "
    "beendet. Was gelesen wurde, bleibt.",
    /* TxtMsgFollowedDayMoved */
    "Die Datei enthält jetzt die Messwerte eines anderen Tages; das Live-Verfolgen wurde beendet. Was gelesen wurde, "
    "bleibt.",
    /* TxtMsgNoLogInFolder */
    "In diesem Ordner und seinen Jahres- und Monatsordnern ist keine Log-Datei (jjjjmmtt.csv).",
    /* TxtMsgReportNotWritten */
    "Der Bericht konnte nicht vollständig geschrieben werden, vielleicht ist der Datenträger voll.",
    /* TxtMsgNoYearBefore */
    "Das angezeigte Jahr hat im Jahr davor keine geladenen Tage, mit denen es verglichen werden könnte.",
    /* TxtMsgFollowNextDayMisdated */
    "Die Messwerte dieser Datei des nächsten Tages tragen ein anderes Datum, als ihr Name angibt; das Live-Verfolgen "
    "wurde beendet. Was gelesen wurde, bleibt.",
    /* TxtLiveDayLastRecord */ "Live – %1, letzter Datensatz %2",
    /* TxtLiveFileEmpty */
    "Live – %1 enthält keine Datensätze mehr; das Gelesene bleibt, und es geht weiter, sobald wieder welche kommen",
    /* TxtLiveFileReadAnew */ "%1 wurde ersetzt oder neu geschrieben und neu gelesen.",
    /* TxtLiveEnded */ "Live-Verfolgen von %1 beendet",
    /* TxtHelp */ "Hilfe",
    /* TxtMsgGuideMissing */
    "Das Benutzerhandbuch ist nicht installiert. Das Paket legt es unter /usr/share/doc/quellix/guide ab; eine "
    "Installation ohne Dokumentation lässt es weg.",
    /* TxtMsgGuideNotOpened */
    "Kein Programm zum Anzeigen des Benutzerhandbuchs ließ sich starten (xdg-open). Das Handbuch liegt hier:",
};
