// The French row of the text table.
#include "TextRows.h"

// Each literal fills the entry named in its comment by position alone, and the array holds
// TextEntryCount pointers. An omitted literal therefore shifts every later text one entry down and
// leaves the last pointer null, while a surplus literal fails to compile. Spaces and punctuation
// inside a literal belong to the text; for example, TxtTo is " au " with a space on each side. The
// markers %1, %2 and %3 are filled by number, so a translation may reorder them but must keep each
// one. Adjacent literals, as in TxtMsgDayAlreadyLoaded, join into one string.
const TTextRowData FrenchTexts = {
    /* TxtFile */ "Fichier",
    /* TxtOpen */ "Ouvrir",
    /* TxtMultiDayAnalysis */ "Analyse sur plusieurs jours",
    /* TxtClose */ "Fermer",
    /* TxtSave */ "Enregistrer",
    /* TxtPrint */ "Imprimer",
    /* TxtExit */ "Quitter",
    /* TxtSettings */ "Paramètres",
    /* TxtNewWindows */ "Nouvelles fenêtres",
    /* TxtCurrentWindow */ "Fenêtre active",
    /* TxtLanguageSelection */ "Choix de la langue",
    /* TxtWindow */ "Fenêtre",
    /* TxtCascade */ "Cascade",
    /* TxtTileHorizontal */ "Mosaïque horizontale",
    /* TxtMinimizeAll */ "Tout réduire",
    /* TxtInfo */ "Info",
    /* TxtNew */ "Nouveau",
    /* TxtAnalysisFrom */ "Analyse du ",
    /* TxtAnalysisFromRange */ "Analyse du ",
    /* TxtTo */ " au ",
    /* TxtFilesFoundOpen */ ". (",
    /* TxtFilesFoundClose */ " fichiers trouvés)",
    /* TxtDisplayedTimeWindow */ "Fenêtre temporelle affichée",
    /* TxtScrollBar */ "Barre de défilement",
    /* TxtOpenInExcel */ "Ouvrir dans le tableur",
    /* TxtSpan1Hour */ "1 heure",
    /* TxtSpan3Hours */ "3 heures",
    /* TxtSpan8Hours */ "8 heures",
    /* TxtSpan1Day */ "1 jour",
    /* TxtSpan1Month */ "1 mois",
    /* TxtGraphicOptions */ "Options graphiques et d'affichage",
    /* TxtLineWidth */ "Épaisseur de ligne",
    /* TxtScaleYAxis */ "Échelle de l'axe Y",
    /* TxtDynamic */ "dynamique",
    /* TxtFixed */ "fixe",
    /* TxtMin */ "Min",
    /* TxtMax */ "Max",
    /* TxtDisplayOutputsAs */ "Afficher les sorties sous forme de :",
    /* TxtDisplayAs */ "Afficher sous forme de :",
    /* TxtBars */ "Barres",
    /* TxtLines */ "Lignes",
    /* TxtDiagramHeading */ "Titre du diagramme",
    /* TxtOutputHeading */ "Titre de la sortie",
    /* TxtDefault */ "Par défaut",
    /* TxtCancel */ "Annuler",
    /* TxtOk */ "OK",
    /* TxtSelectableValues */ "Valeurs de mesure sélectionnables",
    /* TxtInputs */ "Entrées",
    /* TxtOtherValues */ "Autres valeurs de mesure",
    /* TxtOutputs */ "Sorties",
    /* TxtQuestion */ "Question",
    /* TxtError */ "Erreur",
    /* TxtWarning */ "Avertissement",
    /* TxtInformation */ "Information",
    /* TxtDate */ "Date",
    /* TxtCompany */ "Société",
    /* TxtSensorT1 */ "Sonde de température 1",
    /* TxtSensorT2 */ "Sonde de température 2",
    /* TxtSensorT3 */ "Sonde de température 3",
    /* TxtSensorT4 */ "Sonde de température 4",
    /* TxtSensorT5 */ "Sonde de température 5",
    /* TxtSensorT6 */ "Sonde de température 6",
    /* TxtSensorTD */ "Sonde de température directe",
    /* TxtFlow */ "Débit",
    /* TxtPower */ "Puissance thermique",
    /* TxtVolume */ "Somme du débit",
    /* TxtEnergy */ "Somme de l'énergie",
    /* TxtOutputR1 */ "Sortie 1",
    /* TxtOutputR2 */ "Sortie 2",
    /* TxtOutputR3 */ "Sortie 3",
    /* TxtOutputRError */ "Sortie de signalisation de défaut",
    /* TxtVersion */ "Version",
    /* TxtLogFiles */ "Fichiers journaux",
    /* TxtImageFiles */ "Fichiers image",
    /* TxtAllFiles */ "Tous les fichiers",
    /* TxtFromDate */ "Date de début",
    /* TxtToDate */ "Date de fin",
    /* TxtBrowse */ "Parcourir...",
    /* TxtAnalyse */ "Analyser",
    /* TxtPressEscToCancel */ "Appuyez sur la touche Échap pour annuler.",
    /* TxtAbortedByUser */ "Interrompu par l'utilisateur.",
    /* TxtMsgSaveForFuture */
    "Les paramètres ont été appliqués. Voulez-vous également enregistrer ces paramètres pour les analyses futures ?",
    /* TxtMsgApplyToOpen */
    "Les paramètres ont été enregistrés. Voulez-vous appliquer ces paramètres à toutes les analyses actuellement "
    "ouvertes ?",
    /* TxtMsgOpenLogFirst */ "Veuillez d'abord ouvrir un fichier journal (*.csv).",
    /* TxtMsgOpenFileError */ "Erreur lors de l'ouverture du fichier.",
    /* TxtMsgNoMeasuredValues */ "Le fichier indiqué ne contient aucune valeur de mesure.",
    /* TxtMsgInvalidLogFile */ "Le fichier indiqué n'est pas un fichier journal valide.",
    /* TxtMsgNoFilesFound */ "Aucun fichier n'a été trouvé, veuillez vérifier le chemin d'accès et réessayer.",
    /* TxtMsgNoDateInFileNames */ "Les noms de fichiers indiqués ne contiennent pas de date valide.",
    /* TxtMsgCsvOnly */ "Seule l'extension '.csv' est autorisée pour les fichiers journaux.",
    /* TxtMsgStartFileNoDate */ "Le fichier de début sélectionné ne peut être associé à aucune date.",
    /* TxtMsgEndFileNoDate */ "Le fichier de fin sélectionné ne peut être associé à aucune date.",
    /* TxtMsgEndBeforeStart */ "La date du fichier de fin est antérieure à la date du fichier de début.",
    /* TxtMsgOnlyOneDay */ "Vous n'avez sélectionné qu'un seul jour. Analyse simple lancée.",
    /* TxtMsgDataIncomplete */ "Jeu de données incomplet.",
    /* TxtMsgIniAccessFailed */ "L'accès au fichier INI a échoué. Les paramètres ne peuvent pas être enregistrés.",
    /* TxtMsgMaxAnalyses */
    "Vous avez déjà ouvert le nombre maximal d'analyses. Voulez-vous ouvrir une nouvelle analyse ? Remarque : "
    "l'analyse actuelle sera alors perdue.",
    /* TxtMsgNoMoreWindows */
    "Impossible d'ouvrir une autre fenêtre d'analyse. La mémoire disponible est peut-être insuffisante. Veuillez "
    "fermer les applications inutilisées et réessayer.",
    /* TxtMsgDataStructureError */
    "Erreur lors de la création de la structure de données. La cause est probablement une mémoire insuffisante. "
    "Veuillez fermer les applications inutilisées et réessayer.",
    /* TxtMsgExcelNotFound */ "Aucun tableur n'a été trouvé, veuillez sélectionner le programme manuellement.",
    /* TxtMsgExcelStartFailed */ "Le démarrage du tableur a échoué. Le fichier doit être ouvert manuellement.",
    /* TxtMsgPrintFailed */ "Impression impossible.",
    /* TxtMsgNoData */ "Aucune donnée disponible.",
    /* TxtMsgEnterIdentifier */ "Veuillez saisir un identificateur.",
    /* TxtMsgYAxisNumbersOnly */ "Veuillez saisir uniquement des chiffres pour les valeurs de l'axe Y.",
    /* TxtMsgInvalidLineWidth */ "Épaisseur de ligne non valide. Veuillez saisir un nombre compris entre 1 et 99.",
    /* TxtDisclaimer */
    "Ce programme est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence "
    "publique générale GNU (GNU General Public License) telle que publiée par la Free Software Foundation, soit la "
    "version 3 de la licence, soit (à votre choix) toute version ultérieure. Il est distribué dans l’espoir qu’il sera "
    "utile, mais SANS AUCUNE GARANTIE, sans même la garantie implicite de QUALITÉ MARCHANDE ou d’ADÉQUATION À UN USAGE "
    "PARTICULIER. L’utilisation du logiciel se fait aux risques et périls de l’utilisateur.",
    /* TxtDisclaimerMore */
    "Pour plus de détails, consultez la Licence publique générale GNU, dont vous devriez avoir reçu une copie avec ce "
    "programme ; sinon, voir https://www.gnu.org/licenses/. Si vous constatez des erreurs, nous vous prions de bien "
    "vouloir nous les signaler afin que nous puissions les corriger dans une prochaine version.",
    /* TxtByOrderOf */ "Pour le compte de :",
    /* TxtCountry */ "Allemagne",
    /* TxtHintJumpBack */ "Retour au jour précédent ; dans la vue mensuelle, au premier mois (Page préc.)",
    /* TxtHintJumpForward */ "Jour suivant ; dans la vue mensuelle, au dernier mois (Page suiv.)",
    /* TxtHintScrollBack */
    "Maintenir enfoncé pour défiler vers l'arrière ; dans la vue mensuelle, un mois en arrière (flèche gauche)",
    /* TxtHintScrollForward */
    "Maintenir enfoncé pour défiler vers l'avant ; dans la vue mensuelle, un mois en avant (flèche droite)",
    /* TxtHintChart */
    "Tracer un rectangle de gauche à droite pour agrandir. De droite à gauche ou double-clic pour annuler "
    "l'agrandissement. Dans les plages horaires, faire glisser latéralement pour déplacer. Molette et touches fléchées "
    ": défiler.",
    /* TxtEdit */ "Édition",
    /* TxtCopy */ "Copier",
    /* TxtPrintPreview */ "Aperçu avant impression",
    /* TxtMsgUnknownPictureType */
    "Les images ne peuvent être enregistrées qu'aux formats .bmp, .png, .pdf ou .svg. Veuillez choisir l'une de ces "
    "extensions.",
    /* TxtMsgFolderNotWritable */
    "Impossible de créer un fichier dans ce dossier. Veuillez choisir un dossier dans lequel vous pouvez écrire.",
    /* TxtMsgWriteFailed */
    "Le fichier n'a pas pu être écrit entièrement ; le disque est peut-être plein. Un fichier existant portant ce nom "
    "n'a pas été modifié.",
    /* TxtMsgUnknownChannel */ "Canal inconnu. Les canaux sont :",
    /* TxtMsgSpanNeedsRange */ "La vue mensuelle n'existe que pour une analyse de plusieurs jours.",
    /* TxtMsgTotalsNeedMonth */
    "Les sommes journalières (volume et énergie) ne peuvent être affichées que dans les vues mensuelle et annuelle.",
    /* TxtMsgTimeOutsideData */ "Le moment indiqué se situe en dehors des données chargées.",
    /* TxtOutputOn */ "marche",
    /* TxtOutputOff */ "arrêt",
    /* TxtRecentFiles */ "Fichiers récents",
    /* TxtMsgFileTooLarge */
    "Le fichier dépasse 16 Mo, plus qu’un enregistreur n’écrit en un jour (une journée d’une mesure par seconde reste "
    "sous 10 Mo), et n’a pas été lu.",
    /* TxtMsgFileOfOtherMonth */
    "Les mesures de ce fichier sont datées d’un autre mois que celui de son nom ; le fichier a été ignoré.",
    /* TxtMsgDayAlreadyLoaded */
    "Les mesures de ce fichier sont datées d’un jour qu’un autre fichier de la période contient déjà ; le fichier a "
    "été "
    "ignoré.",
    /* TxtMsgReadingStopped */
    "%1, ligne %2 : la valeur de « %3 » n’est pas un nombre. Le fichier n’a été lu que jusque-là.",
    /* TxtMoreReadNotices */ "Autres fichiers avec un tel avis : %1",
    /* TxtMsgUnexpectedError */
    "Une erreur inattendue s’est produite ; l’action n’a pas été menée à terme.",
    /* TxtMsgRangeWithoutValues */
    "Aucun fichier de la période ne contient de valeurs mesurées ; rien n’a été chargé.",
    /* TxtLicence */ "Licence",
    /* TxtMsgPictureNotMade */
    "L’image n’a pas pu être créée ; elle est peut-être trop grande pour la mémoire disponible.",
    /* TxtMsgNotSettingsFile */
    "Ce fichier n’est pas un fichier de paramètres : il ne contient pas de section [Child] avec les paramètres "
    "d’une fenêtre d’analyse.",
    /* TxtSpan1Year */ "1 an",
    /* TxtCompareYearBefore */ "Comparer avec l’année précédente",
    /* TxtMsgYearSpanNeedsMonths */ "La vue annuelle n’existe que pour une analyse qui s’étend sur deux mois.",
    /* TxtStatistics */ "Statistiques",
    /* TxtChannel */ "Mesure",
    /* TxtMinimum */ "Minimum",
    /* TxtMinimumAt */ "Minimum à",
    /* TxtMaximum */ "Maximum",
    /* TxtMaximumAt */ "Maximum à",
    /* TxtMean */ "Moyenne",
    /* TxtTimeOn */ "Durée de marche",
    /* TxtStarts */ "Démarrages",
    /* TxtMonth */ "Mois",
    /* TxtYear */ "Année",
    /* TxtDays */ "Jours",
    /* TxtGoToDate */ "Aller à la date…",
    /* TxtFollowLive */ "Suivre en direct",
    /* TxtLiveLastRecord */ "En direct – dernier enregistrement %1",
    /* TxtLiveFileGone */
    "En direct – %1 a disparu ; ce qui a été lu reste, et le suivi reprend dès que le fichier est de retour",
    /* TxtMsgFollowTooLarge */
    "Le fichier a dépassé 16 Mo, plus qu’un enregistreur n’écrit en un jour ; le suivi en direct a été arrêté. Ce qui "
    "a été lu reste.",
    /* TxtMsgFollowedDayMoved */
    "Le fichier contient maintenant les mesures d’un autre jour ; le suivi en direct a été arrêté. Ce qui a été lu "
    "reste.",
    /* TxtMsgNoLogInFolder */
    "Il n’y a aucun fichier journal (aaaammjj.csv) dans ce dossier ni dans ses dossiers d’années et de mois.",
    /* TxtMsgReportNotWritten */ "Le rapport n'a pas pu être écrit entièrement ; le disque est peut-être plein.",
    /* TxtMsgNoYearBefore */
    "L'année affichée n'a pas de jours chargés dans l'année précédente avec lesquels la comparer.",
    /* TxtMsgFollowNextDayMisdated */
    "Les mesures de ce fichier du jour suivant portent une autre date que celle de son nom ; le suivi en direct a "
    "été arrêté. Ce qui a été lu reste.",
    /* TxtLiveDayLastRecord */ "En direct – %1, dernier enregistrement %2",
    /* TxtLiveFileEmpty */
    "En direct – %1 ne contient plus d’enregistrements ; ce qui a été lu reste, et le suivi reprend dès qu’il en "
    "revient",
    /* TxtLiveFileReadAnew */ "%1 a été remplacé ou réécrit et a été relu.",
    /* TxtLiveEnded */ "Suivi en direct de %1 arrêté",
    /* TxtHelp */ "Aide",
    /* TxtMsgGuideMissing */
    "Le guide de l'utilisateur n'est pas installé. Le paquet le place dans /usr/share/doc/quellix/guide ; une "
    "installation sans documentation l'omet.",
    /* TxtMsgGuideNotOpened */
    "Aucun programme pour afficher le guide de l'utilisateur n'a pu être lancé (xdg-open). Le guide se trouve ici :",
};
