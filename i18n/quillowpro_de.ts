<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Auf diesem Computer ist kein Webbrowser eingerichtet. Kopieren Sie diese Adresse in einen Browser:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Auf diesem Computer ist kein Programm eingerichtet, das diese Datei oder diesen Ordner öffnen kann. Speicherort:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro läuft bereits, reagiert aber nicht.
Warten Sie, bis das Programm wieder reagiert, oder beenden Sie es und starten Sie Quillow Pro erneut.</translation>
    </message>
</context>
<context>
    <name>ImageImportText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, page %2: %3</source>
        <translation>%1, Seite %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>die Dateinamenvorlage ergibt keinen Namen für die Arbeitskopie</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>in %1 kann keine Datei erstellt werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: Die Datei kann nicht als Bild gelesen werden</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Suche nach Updates für Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Auf unserer Website ist eine neue Version verfügbar!
Möchten Sie die Website besuchen, um die neue Version herunterzuladen?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Bild kann nicht geladen werden. Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>die Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>der JPEG-2000-Encoder ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>die Datei fehlt nach dem Schreiben</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Die Seite konnte nicht als %1 gespeichert werden: %2.
Die gescannte Seite bleibt in %3 erhalten.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Die gescannte Seite konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Druckauftrag</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Einstellungen zum Druckauftrag</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Zum Drucken vorgesehen:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Sofort ausdrucken</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Unbegrenzt vorhalten</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Tagsüber (06:00 bis 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Nachts (18:00 bis 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Zweite Schicht (16:00 bis 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Dritte Schicht (00:00 bis 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Wochenende (Samstag bis Sonntag)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Zu festgelegter Zeit</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Rechnungsinformation:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Priorität des Druckauftrags:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Kopfseiten</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Nicht öffentlich</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Streng geheim</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Die Benutzung von %1 erfordert eine Authentifizierung.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Die Benutzung von %1 auf %2 erfordert eine Authentifizierung.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Zum übergeordneten Ordner wechseln</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Zur Listenansicht wechseln</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Zur Detailansicht wechseln</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Papierquelle:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Umgekehrtes Querformat</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Umgekehrtes Hochformat</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Seitenaufbau</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Reihenfolge der Seiten:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Seiten pro Blatt:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkte (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pica (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Einstellungen &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Einstellungen &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>In Datei drucken ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Ungerade Seiten</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Gerade Seiten</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Von links nach rechts, von oben nach unten</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Von links nach rechts, von unten nach oben</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Von rechts nach links, von unten nach oben</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Von rechts nach links, von oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Von unten nach oben, von links nach rechts</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Von unten nach oben, von rechts nach links</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Von oben nach unten, von links nach rechts</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Von oben nach unten, von rechts nach links</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ist ein Ordner.
Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Die Datei %1 ist schreibgeschützt.
Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ungültige Seitendefinition</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 entspricht nicht der richtigen Schreibweise. Bitte benutzen Sie &apos;,&apos; um Bereiche und Seitennummern voneinander abzugrenzen, &apos;-&apos; um Bereiche festzulegen, und stellen Sie sicher, dass sich die Bereiche nicht überschneiden.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Die Angabe für die erste Seite darf nicht größer sein als die für die letzte Seite.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Die Einstellungen &quot;Seiten pro Blatt&quot; und &quot;Seitenauswahl&quot; können nicht zusammen verwendet werden.
Bitte deaktivieren Sie eine der beiden.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Widersprüchliche Duplexeinstellungen</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Die Duplexeinstellungen sind widersprüchlich. Möchten Sie diese korrigieren?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Einstellungen zum Druckauftrag</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Widersprüchliche Seiteneinstellungen</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Die Seiteneinstellungen sind widersprüchlich. Möchten Sie diese korrigieren?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Widersprüchliche erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Die erweiterten Einstellungen sind widersprüchlich. Möchten Sie diese korrigieren?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Einige Einstellungen sind widersprüchlich. Bitte korrigieren Sie diese.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Anzahl Exemplare</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Bereich drucken</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Seiten von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Geben Sie die Seiten oder Bereiche durch Kommata getrennt ein. Bereiche werden durch zwei durch einen Bindestrich getrennte Zahlen festgelegt. Beispiel: 3,5-7,9 druckt die Seiten 3, 5, 6, 7 und 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Seitenauswahl:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Anzahl Exemplare:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kurze Seite</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Eigen&amp;schaften</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Ausgabedatei:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Bilder werden vorbereitet</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Flecken werden entfernt, Bilder begradigt</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Layoutanalyse</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Diese Seite wurde nicht für die Erkennung vorbereitet und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Ein Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Bild kann nicht geladen werden. Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Der Text konnte nicht erkannt werden (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Das Erkennungsmodell für %1 ist nicht installiert.
Es ist im Paket %2 enthalten.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Es ist kein Scanner geöffnet.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Der Scanner reagiert nicht.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Der Scanner hat angehalten: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Der Scanner hat eine Bildart gesendet, die nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Der Scanner hat ein Bild mit unmöglicher Zeilenlänge gesendet.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Der Scanner hat Bilder gesendet, die nicht zu einer Seite gehören.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Der Scanner hat kein Bild gesendet.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Die gescannte Seite konnte nicht als Bild angelegt werden.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Der Scanner hat vollständige Bilder und Einzelkanalbilder gemischt.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Der Scanner hat zu wenige Farbauszüge gesendet.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Die Scanner-Bibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Es wurde kein Scanner namens „%1“ gefunden.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Der Scanner „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Der Scanner hat Bilddaten mit einer Farbtiefe gesendet, die nicht gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Über Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Suche nach Updates für Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Sie verwenden die neueste Version von Quillow Pro</translation>
    </message>
</context>
<context>
    <name>Tfrm_AskOCR</name>
    <message>
        <source>OCR</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>You have chosen OCR. For the best results OCR feature </source>
        <translation>Sie haben Texterkennung (OCR) gewählt. Für beste Ergebnisse </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>sollten Bilder mit einer Auflösung von 300 dpi </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>in Graustufen gescannt werden.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Möchten Sie diese Einstellungen jetzt ändern?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>Das gescannte Bild hat denselben Namen wie eine Datei im Zielordner</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Was soll mit der neuen Datei geschehen?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Neue Datei automatisch umbenennen</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Vorhandene Datei ersetzen</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Dieses Bild überspringen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Treiber suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Voreinstellungen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Zielordner wählen...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Kopie drucken</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Einstellungen als Voreinstellung speichern...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Voreinstellungen verwalten...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Quillow Pro im Internet</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Vorschau des gewählten Bildes (Eingabe)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Gewählte Datei umbenennen (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Datei endgültig löschen (Entf)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Drehen -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Nach links drehen (Alt+Links)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Drehen +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Nach rechts drehen (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Begradigen</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Bild begradigen</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>In Google Drive speichern</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>In Dropbox speichern</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Auf Twitter posten</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Auf Facebook posten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Mehrseitig speichern</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Als mehrseitige PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Als mehrseitige TIFF-Datei speichern</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Vorlageneinzug (ADF)</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Dateieinstellungen</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Einstellungen des Dateiformats</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Einige Ihrer Einstellungen konnten nicht gelesen werden und wurden auf die Standardwerte zurückgesetzt.
Die Einstellungsdatei wurde in ihrem vorherigen Zustand gesichert als:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Quillow Pro-Dokument</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Kopieren ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Im Vorlageneinzug liegen keine Dokumente</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Die Beispielseite %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Bilder (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>TIFF-Dateien (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Bilddateien werden importiert ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Einige Dateien konnten nicht importiert werden</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Einige Dateien konnten nicht importiert werden:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF-Fehler</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nichts ausgewählt.
Möchten Sie alle Seiten als PDF speichern?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>TIFF-Dateien</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Originale nach dem Speichern löschen</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>%1 kann nicht erstellt werden. Fehler: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Die Texterkennung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Die Eingabedatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Fehler bei der Texterkennung</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - laufende Nummer
&lt;D&gt; - aktuelles Datum im Format JJJJ-MM-TT
&lt;T&gt; - aktuelle Uhrzeit im Format HH-MM-SS (24 h)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Seiten werden gedreht ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Seiten werden begradigt ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Das Bild kann nicht geladen werden. Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Die Datei kann nicht umbenannt werden. Möglicherweise wurde sie bereits gelöscht oder verschoben</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Bilder löschen</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Möchten Sie die gewählten Bilder löschen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Name der Voreinstellung</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Geben Sie einen Namen für diese Voreinstellung ein</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Vorschau ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Ungültige Vorlage für den Dateinamen.
Bitte prüfen Sie die Schreibweise der Vorlage.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Scannen ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Warten auf den Scanner... Abbrechen mit Esc.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Der gewählte Ordner existiert nicht.
Möchten Sie ihn erstellen?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Im gewählten Ordner kann keine Datei erstellt werden. Prüfen Sie die Zugriffsrechte.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Auf unserer Website ist eine neue Version von Quillow Pro verfügbar!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Bildgröße: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Dateigröße: %1 kB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Die Antwort des Webdienstes kann nicht empfangen werden: Port %1 auf diesem Computer wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Hochgeladene Seiten: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Das Hochladen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 akzeptiert die gespeicherte Anmeldung nicht mehr, daher wurde sie entfernt. Wählen Sie den Befehl erneut, um sich anzumelden.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>Die sichere Verbindung zu %1 wurde abgelehnt: Seinem Zertifikat wird nicht vertraut (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 hat die Anmeldung abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>%1 konnte nicht zu %2 hochgeladen werden: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Die Seiten danach wurden nicht gesendet.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Es wurde kein Scanner gefunden!
Mögliche Ursachen für diesen Fehler:
- Der Scanner ist ausgeschaltet
- Der Scanner ist nicht mit dem Computer verbunden
- Der SANE-Treiber ist nicht installiert (klicken Sie unten, um einen zu finden)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Scannen</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Nächste laufende Nr.:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Ausrichtung: Querformat</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Ausrichtung: Hochformat</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Scannen nicht möglich.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (Windows-Bitmap)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (Tagged Image File Format)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (JPEG-2000-Dateiformat)</translation>
    </message>
    <message>
        <source>PNG (Portable Network Graphics)</source>
        <translation>PNG (Portable Network Graphics)</translation>
    </message>
    <message>
        <source>PDF (Portable Document Format)</source>
        <translation>PDF (Portable Document Format)</translation>
    </message>
    <message>
        <source>TEXT (Recognize Text From Images)</source>
        <translation>TEXT (Text in Bildern erkennen)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Neue Voreinstellung</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 Zoll</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Mehrseitiges PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Mehrseitiges TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 wurde an %2 gesendet, aber es kam keine Antwort zurück. Das Hochladen ist nicht bestätigt: Die Seite ist möglicherweise angekommen, möglicherweise auch nicht.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 hat nicht bestätigt, dass %1 gespeichert wurde.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Sie haben die Anmeldung bei %1 abgelehnt, daher wurde nichts hochgeladen.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>Die Anmeldung bei %1 hat zu lange gedauert und ist abgelaufen, daher wurde nichts hochgeladen. Wählen Sie den Befehl erneut, um sich anzumelden.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Wird auf %1 hochgeladen</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Klicken Sie auf „OK“, sobald Sie fertig sind, oder auf „Abbrechen“, um den Vorgang abzubrechen</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Autorisierung vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Scannen abgebrochen</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>An %1 gesendet, warte auf die Antwort…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Warte auf die Anmeldung bei %1 im Browser…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Hochgeladene Seiten: %1, gesendet, aber nicht bestätigt: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Zum Teilen mit %1 werden der Schlüssel und der geheime Schlüssel der Anwendung benötigt, die nicht Teil des Programms sind. Tragen Sie sie als Zeichenfolgenwerte %2 und %3 in die Einstellungsdatei %4 ein, wie im Abschnitt „Sharing“ der README beschrieben.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Mehrseitige PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Mehrseitige PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Nur gewählte Seiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Originaldateien nach dem Zusammenfügen löschen</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Ergebnisdatei öffnen</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Durchsuchbare PDF erstellen</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Beste Komprimierung &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Beste Qualität</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF-Fehler</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Ungültiger Dateiname.
Unzulässiges Zeichen: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Die Datei existiert bereits.
Überschreiben?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Voreinstellungen verwalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Möchten Sie diese Voreinstellung wirklich löschen?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Geben Sie einen neuen Namen für diese Voreinstellung ein</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Auf Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Alle zuschneiden</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Das Bild kann nicht geladen werden. Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Die Seite wurde nicht zugeschnitten und ist unverändert: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Alle Bilder zuschneiden</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden.
Möchten Sie alle Bilder zuschneiden?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Diese Seiten wurden nicht zugeschnitten und sind unverändert:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>Die Auswahl wurde geändert.
Möchten Sie zuschneiden?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Die Seite wurde nicht gedreht und ist unverändert: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Die Seite konnte nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Diese Seiten konnten nicht verarbeitet werden:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Texterkennung</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>In %1 kann kein Ordner angelegt werden</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Die Sprachmodelldateien können nicht geladen werden</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Bildgröße: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Flecken entfernen</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Schräglage korrigieren und Störungen aus allen Bildern entfernen</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Layout analysieren</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Layout aller Dokumente analysieren</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Erkennen</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Texterkennung starten</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>Alle Seiten &amp;speichern</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Den gesamten erkannten Text in eine bearbeitbare Datei speichern</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Ausgewähltes Bild aus dem Arbeitsbereich löschen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Ausgewähltes Bild gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Ausgewähltes Bild im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Text der Seite in eine Datei speichern</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Block hinzufügen</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Auswahl in die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Text aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Den gesamten Text auswählen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Nur-Text (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Microsoft Word-Dokument (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>Im Editor ist kein Text</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Es gibt keinen erkannten Text</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Einige Seiten enthalten Text, der noch nicht gespeichert wurde.
Möchten Sie vor dem Schließen alle Seiten speichern?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Gesucht in:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Abgebrochen nach %n von %1 Seiten.</numerusform>
            <numerusform>Abgebrochen nach %n von %1 Seiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Noch keine Seite enthält Text: Erkennen Sie zuerst die Seiten oder geben Sie ihren Text ein</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Die Erkennung ersetzt den von Hand eingegebenen oder geänderten Text auf %n Seite: %1.
Möchten Sie die Seiten trotzdem erkennen?</numerusform>
            <numerusform>Die Erkennung ersetzt den von Hand eingegebenen oder geänderten Text auf %n Seiten: %1.
Möchten Sie die Seiten trotzdem erkennen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Die Layoutanalyse ersetzt die von Hand gezeichneten oder geänderten Blöcke auf %n Seite: %1.
Möchten Sie das Layout trotzdem analysieren?</numerusform>
            <numerusform>Die Layoutanalyse ersetzt die von Hand gezeichneten oder geänderten Blöcke auf %n Seiten: %1.
Möchten Sie das Layout trotzdem analysieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Seite %1 enthält Text, der nicht gespeichert wurde.
Möchten Sie die Seite mit ihrem Text löschen?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Wählen Sie eine Seite, um ihren Text zu sehen und zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG &amp;&amp; PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) Zoll</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) Millimeter</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Ränder automatisch erkennen</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Scanner- und Bildeinstellungen speichern</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Leere Seiten überspringen (ADF)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Vorschauauflösung:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Beste Komprimierung &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Beste Qualität</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Keine Komprimierung</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>CCITT Gruppe 3 (Fax)</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>CCITT Gruppe 4 (Fax)</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG in TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Scannerdialog anzeigen</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Fehlermeldungen unterdrücken</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Status des Vorlageneinzugs nicht prüfen</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Scanbereich erzwingen</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (%1 bis %2)</translation>
    </message>
</context>
</TS>
