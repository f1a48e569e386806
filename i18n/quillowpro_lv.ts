<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Šajā datorā nav iestatīta tīmekļa pārlūkprogramma. Iekopējiet šo adresi pārlūkprogrammā:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Šajā datorā nav iestatīta programma šī faila vai mapes atvēršanai. Atrašanās vieta:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Nevar saglabāt %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro jau darbojas, bet nereaģē.
Pagaidiet, līdz programma reaģē, vai aizveriet to un palaidiet Quillow Pro vēlreiz.</translation>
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
        <translation>%1, %2. lappuse: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>faila nosaukuma veidne nedod nosaukumu darba kopijai</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>mapē %1 nevar izveidot failu</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nevarēja ierakstīt: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: failu nevar nolasīt kā attēlu</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Quillow Pro atjauninājumu pārbaude</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Mūsu vietnē ir pieejama jauna versija!
Vai vēlaties atvērt vietni, lai lejupielādētu jauno versiju?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nevar ielādēt attēlu. Fails neeksistē</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 nevar ierakstīt</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 nevar aizstāt</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>failu nevar izveidot</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>JPEG-2000 kodētāja kļūda</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>pēc ierakstīšanas fails nav atrodams</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Lappusi nevarēja saglabāt kā %1: %2.
Skenētā lappuse ir saglabāta šeit: %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Skenēto lappusi nevarēja ierakstīt šeit: %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automātiski</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mape</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Darbs</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Darbu vadība</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Plānotā drukāšana:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Drukāt nekavējoties</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Aizturēt uz nenoteiktu laiku</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Diena (no 06.00 līdz 17.59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Nakts (no 18.00 līdz 05.59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Otrā maiņa (no 16.00 līdz 23.59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Trešā maiņa (no 00.00 līdz 07.59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Nedēļas nogale (no sestdienas līdz svētdienai)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Noteikts laiks</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informācija par rēķinu:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Darba prioritāte:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Titullapas</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Sākums:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Beigas:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Nav</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Standarta</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Brīvi pieejams</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Konfidenciāls</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Klasificēts</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Slepens</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Pilnīgi slepens</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Nepieciešama autentifikācija</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Lai lietotu %1, nepieciešama autentifikācija.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Lai lietotu %1 datorā %2, nepieciešama autentifikācija.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Lietotājvārds:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parole:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Faila &amp;nosaukums:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Faili ar tipu:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saglabāt</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izvēlēties</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Augšējā mape</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Saraksta skats</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detalizēts skats</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Iet atpakaļ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Iet uz priekšu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Iet uz augšējo mapi</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pāriet uz saraksta skatu</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pāriet uz detalizētu skatu</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sānjosla</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Vietu un grāmatzīmju saraksts</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mape:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mapes</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Pā&amp;rdēvēt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Rādīt &amp;slēptos failus</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Jau&amp;na mape</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Jauna mape</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vai tiešām vēlaties dzēst “%1”?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau eksistē.
Vai vēlaties to aizvietot?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Izmaiņu datums</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dators</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Atcelt atsaukšan&amp;u</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Izgriez&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ielīmēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Rādīt sīkāku informāciju...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Slēpt sīkāku informāciju...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papīrs</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Lapas izmērs:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Platums:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Augstums:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Papīra avots:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pielāgots</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientācija</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrets</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ainava</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Apgriezta ainava</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Apgriezts portrets</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Malas</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>augšējā mala</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>kreisā mala</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>labā mala</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>apakšējā mala</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Lappušu izkārtojums</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Lappušu secība:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Lappuses uz loksnes:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetri (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Collas (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkti (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pika (P̸)</translation>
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
        <translation>in</translation>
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
        <translation>Labi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Saglabāt visu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Jā vis&amp;am</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nē &amp;visam</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Pārtraukt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Vēlreiz</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorēt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Nesaglabāt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Lietot</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Atjaunot noklusējumus</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drukāt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukāt</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opcijas &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opcijas &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Drukāt failā (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokāls fails</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Rakstīt PDF failu</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Drukāt failā ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Visas lappuses</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Nepāra lappuses</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pāra lappuses</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>No kreisās uz labo, no augšas uz leju</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>No kreisās uz labo, no lejas uz augšu</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>No labās uz kreiso, no lejas uz augšu</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>No labās uz kreiso, no augšas uz leju</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>No lejas uz augšu, no kreisās uz labo</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>No lejas uz augšu, no labās uz kreiso</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>No augšas uz leju, no kreisās uz labo</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>No augšas uz leju, no labās uz kreiso</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 jau eksistē.
Vai vēlaties to pārrakstīt?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ir mape.
Lūdzu, izvēlieties citu faila nosaukumu.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Fails %1 nav rakstāms.
Lūdzu, izvēlieties citu faila nosaukumu.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Nederīga lappušu norāde</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 neatbilst pareizajai sintaksei. Lietojiet &apos;,&apos; apgabalu un lappušu atdalīšanai, &apos;-&apos; apgabalu norādīšanai un pārliecinieties, ka apgabali nepārklājas.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>“No” vērtība nevar būt lielāka par “Līdz” vērtību.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Nevar vienlaicīgi lietot opcijas “Lappuses uz loksnes” un “Lappušu kopa”.
Lūdzu, izslēdziet vienu no šīm opcijām.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Dupleksa iestatījumu konflikti</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Dupleksa iestatījumi ir pretrunīgi. Vai vēlaties tos labot?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Printera īpašības</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Darba opcijas</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Lapas iestatījumu konflikti</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Lapas iestatījumi ir pretrunīgi. Vai vēlaties tos labot?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Papildu opciju konflikti</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Dažas papildu opcijas ir pretrunīgas. Vai vēlaties tās labot?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Lappuse</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Papildu</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Dažas opcijas ir pretrunīgas. Lūdzu, labojiet tās.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kopijas</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Drukāšanas apgabals</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Drukāt visu</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Lappuses no</translation>
    </message>
    <message>
        <source>to</source>
        <translation>līdz</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Lappuses</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Norādiet lappuses vai apgabalus, atdalot tos ar komatiem. Apgabalu norāda ar diviem skaitļiem, kas atdalīti ar defisi. Piem.: 3,5-7,9 drukā 3., 5., 6., 7. un 9. lappusi.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pašreizējā lappuse</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Izvēle</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Lappušu kopa:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Izvades iestatījumi</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopijas:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Salikt pa lappusēm</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Pretēji</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcijas</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Krāsu režīms</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Pelēktoņi</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Divpusējā drukāšana</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izslēgta</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Iesiešana gar garo malu</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Iesiešana gar īso malu</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printeris</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nosaukums:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Ī&amp;pašības</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Vieta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Izvades fails:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Priekšskatījums</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Atstarpe</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Atcelt atsaukšan&amp;u</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Izgriez&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ielīmēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Sagatavo attēlus</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Attēlu trokšņu noņemšana un iztaisnošana</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Izkārtojuma analīze</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Teksta atpazīšana</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Šī lappuse nav sagatavota atpazīšanai, tāpēc tā netiek mainīta.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>%1. lappuse: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nezināma kļūda</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Nevar nolasīt attēlu</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nevar ielādēt attēlu. Fails neeksistē</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Nevar ierakstīt %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Tekstu neizdevās atpazīt (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Valodas %1 atpazīšanas modelis nav instalēts.
Tas ir iekļauts pakotnē %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Neviens skeneris nav atvērts.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Skeneris neatbild.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Skeneris apstājās: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Skeneris nosūtīja kadra veidu, ko nevar nolasīt.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Skeneris nosūtīja kadru ar neiespējamu rindas garumu.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Skeneris nosūtīja kadrus, kas nepieder vienai lappusei.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Skeneris nenosūtīja attēlu.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Skenera lappusi nevarēja saglabāt kā attēlu.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Skeneris sajauca pilnus un pa kanāliem dalītus kadrus.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Skeneris nosūtīja par maz krāsu kadru.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Skenera bibliotēku nevarēja palaist.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Skeneris ar nosaukumu “%1” netika atrasts.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Skeneri “%1” nevarēja atvērt: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>lv</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Skeneris nosūtīja paraugus ar bitu dziļumu, ko nevar nolasīt.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Skenē...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Par Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versija </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Pārbaudīt atjauninājumus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Quillow Pro atjauninājumu pārbaude</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Jūs izmantojat jaunāko Quillow Pro versiju</translation>
    </message>
</context>
<context>
    <name>Tfrm_AskOCR</name>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>You have chosen OCR. For the best results OCR feature </source>
        <translation>Jūs izvēlējāties OCR. Labākiem rezultātiem OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>nepieciešami attēli, kas skenēti ar 300 dpi izšķirtspēju </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>pelēktoņos.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Vai vēlaties mainīt šos iestatījumus tagad?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Vairs nerādīt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Fails jau pastāv</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>Skenētā attēla nosaukums sakrīt ar kāda mērķa mapes faila nosaukumu</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Ko darīt ar jauno failu?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Automātiski pārdēvēt jauno failu</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Aizstāt esošo failu</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Izlaist šo attēlu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Gatavs</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Atrast draiveri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fails</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Priekšiestatījumi</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Iestatījumi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;alīdzība</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Pri&amp;ekšskatījums</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Izvēlēties mērķa mapi...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenēt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Kopēt uz printeri</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drukas &amp;iestatīšana...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;ziet</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Saglabāt iestatījumus kā priekšiestatījumu...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Pārvaldīt priekšiestatījumus...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Opcijas...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Palīdzība tiešsaistē</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Quillow Pro mājaslapa</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Par...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Pievienot failu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Priekšskatīt</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Priekšskatīt atlasīto attēlu (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Pārdēvēt atlasīto failu (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Dzēst failu no diska (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Pagriezt -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Pagriezt pa kreisi (Alt+Pa kreisi)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Pagriezt +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Pagriezt pa labi (Alt+Pa labi)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Iztaisnot</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Iztaisnot attēlu</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Saglabāt pakalpojumā Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Saglabāt Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Publicēt Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicēt Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Tuvināt</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Tālināt</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Atpazīt</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Saglabāt daudzlapu</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Saglabāt daudzlapu PDF</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Saglabāt daudzlapu TIFF</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Avots</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Padevējs</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Abpusēji</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Attēla iestatījumi</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režīms:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Izšķirtspēja:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Izmērs:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Spilgtums:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrasts:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Slieksnis:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Faila iestatījumi</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faila nosaukums:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formāts:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Faila formāta iestatījumi</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Mērķis:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Dažus jūsu iestatījumus neizdevās nolasīt, tāpēc tiem atjaunotas noklusējuma vērtības.
Sākotnējais iestatījumu fails ir saglabāts kā:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Izvēlētais printeris nav derīgs</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Quillow Pro dokuments</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Kopē ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Padevējā nav dokumentu</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Nevar ielādēt parauga lapu %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Atvērt mapi, kurā atrodas fails</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Kopēt ceļu</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Attēli (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF faili (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>TIFF faili (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitkarte (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>JPEG faili (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importē attēlu failus ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Dažus failus nevarēja importēt</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Dažus failus nevarēja importēt:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Melnbalts</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Pelēktoņi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsains</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF kļūda</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nekas nav atlasīts.
Vai vēlaties saglabāt visas lapas PDF failā?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Saglabāt kā</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>TIFF faili</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Pēc saglabāšanas izdzēst oriģinālus</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Nevar izveidot %1. Kļūda: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Neizdevās palaist OCR</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Nevar nolasīt ievades failu</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>OCR apstrādes kļūda</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - kārtas numurs
&lt;D&gt; - šodienas datums formātā GGGG-MM-DD
&lt;T&gt; - pašreizējais laiks formātā HH-MM-SS (24 h)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Pagriež lapas ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Iztaisno lapas ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nevar ielādēt attēlu. Fails nepastāv</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Faila pārdēvēšana</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Failu nevar pārdēvēt. Iespējams, tas jau ir izdzēsts vai pārvietots</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Attēlu dzēšana</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Vai vēlaties dzēst atlasītos attēlus?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fails</numerusform>
            <numerusform>%n faili</numerusform>
            <numerusform>%n failu</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Priekšiestatījuma nosaukums</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Ievadiet šī priekšiestatījuma nosaukumu</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Priekšskatījums ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Nederīga faila nosaukuma veidne.
Lūdzu, pārbaudiet veidnes sintaksi.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Skenē ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Gaida skeneri... Lai atceltu, nospiediet Esc.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Mērķa mape</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Izvēlētā mape nepastāv.
Vai vēlaties to izveidot?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Mapi nevar izveidot</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Izvēlētajā mapē nevar izveidot failu. Pārbaudiet piekļuves tiesības.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Mūsu vietnē ir pieejama jauna Quillow Pro versija!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Attēla izmērs: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Faila izmērs: %1 kB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Nevar saņemt tīmekļa pakalpojuma atbildi: šī datora portu %1 izmanto cita programma.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Augšupielādētās lapas: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Augšupielāde tika atcelta.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 vairs nepieņem saglabāto pieteikšanos, tāpēc tā tika noņemta. Lai pieteiktos, izvēlieties komandu vēlreiz.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>Drošais savienojums ar %1 tika noraidīts: tā sertifikāts nav uzticams (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 noraidīja pieteikšanos: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>%1 neizdevās augšupielādēt uz %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Nākamās lapas netika nosūtītas.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Augšupielāde pabeigta</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Netika atrasts neviens skeneris!
Iespējamie kļūdas cēloņi:
- skeneris ir izslēgts
- skeneris nav pievienots datoram
- nav instalēts SANE draiveris (noklikšķiniet uz pogas zemāk, lai to atrastu)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Skenēt</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Nākamais kārtas nr.:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientācija: ainava</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientācija: portrets</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Nevar skenēt.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (Windows bitkarte)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (marķētu attēlu failu formāts)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (JPEG-2000 failu formāts)</translation>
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
        <translation>TEXT (atpazīt tekstu attēlos)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pielāgots</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Jauns priekšiestatījums</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>coll.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 coll.</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Daudzlapu PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Daudzlapu TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 neatbildēja laikā.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Savienojums ar %1 neizdevās.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 tika nosūtīts uz %2, bet atbilde nepienāca. Augšupielāde nav apstiprināta: lappuse, iespējams, ir nonākusi galā, bet, iespējams, arī nav.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 neapstiprināja, ka %1 ir saglabāts.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Jūs noraidījāt pieteikšanos pakalpojumā %1, tāpēc nekas netika augšupielādēts.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>Pieteikšanās pakalpojumā %1 aizņēma pārāk ilgu laiku, un tās derīguma termiņš beidzās, tāpēc nekas netika augšupielādēts. Lai pieteiktos, izvēlieties komandu vēlreiz.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Augšupielāde uz %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Noklikšķiniet uz “Labi”, kad esat gatavs, vai uz “Atcelt”, lai pārtrauktu</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Lietotājs atcēla autorizāciju</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Atceļ...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Skenēšana atcelta</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Nosūtīts uz %1, gaida atbildi…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Gaida pierakstīšanos %1 pārlūkā…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Augšupielādētās lapas: %1, nosūtītas, bet nav apstiprinātas: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Lai kopīgotu ar %1, ir vajadzīga lietotnes atslēga un slepenā atslēga, kas nav programmas daļa. Ierakstiet tās kā virknes vērtības %2 un %3 iestatījumu failā %4, kā skaidrots README sadaļā “Sharing”.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Daudzlapu PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Daudzlapu PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Lapas</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Visas lapas</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Tikai atlasītās lapas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcijas</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Pēc apvienošanas dzēst sākotnējos failus</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Atvērt iegūto failu</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Izveidot meklējamu PDF</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Saspiešana</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Labākā saspiešana &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Labākā kvalitāte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF kļūda</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Nederīgs faila nosaukums.
Neatļauta rakstzīme: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Fails jau pastāv.
Vai pārrakstīt?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Pārvaldīt priekšiestatījumus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Dzēst priekšiestatījumu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Vai tiešām vēlaties dzēst šo priekšiestatījumu?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Pārdēvēt priekšiestatījumu</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Ievadiet jaunu šī priekšiestatījuma nosaukumu</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Priekšskatīt</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Iepriekšējais</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Iepriekšējais attēls</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nākamais</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nākamais attēls</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Apgriezt</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Apgriezt pēc atlases</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Apgriezt visus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pa kreisi</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Pagriezt pa kreisi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pa labi</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Pagriezt pa labi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukāt</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Drukāt attēlu</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nevar ielādēt attēlu. Fails nepastāv</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Lapa netika apgriezta un nav mainīta: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Apgriezt visus attēlus</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Šo darbību nevar atsaukt.
Vai vēlaties apgriezt visus attēlus?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Šīs lapas netika apgrieztas un nav mainītas:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>Atlase ir mainīta.
Vai vēlaties apgriezt?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Lapa netika pagriezta un nav mainīta: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Lapu nevarēja izdrukāt: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Apstrādā...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Šīs lappuses neizdevās apstrādāt:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Atpazīt</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Neizdevās izveidot mapi %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Neizdevās ielādēt valodu modeļu failus</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Attēla izmērs: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Attīrīt</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Izlīdzināt slīpumu un noņemt troksni visos attēlos</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>Analizēt &amp;izkārtojumu</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analizēt visu dokumentu izkārtojumu</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>At&amp;pazīt</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Sākt atpazīšanu</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Saglabāt visas lappuses</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Saglabāt visu atpazīto tekstu rediģējamā failā</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Dzēst attēlu</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Dzēst atlasīto attēlu no darba vietas</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pagriezt pa kreisi</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Pagriezt atlasīto attēlu pretēji pulksteņrādītāja virzienam</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pagriezt pa labi</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Pagriezt atlasīto attēlu pulksteņrādītāja virzienā</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Saglabāt failā</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Saglabāt lappuses tekstu failā</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Pievienot bloku</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Noņemt bloku</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Tuvināt</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Tālināt</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Izgriez&amp;t</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Izgriezt atlasi starpliktuvē</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Kopēt atlasi starpliktuvē</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ielīmēt</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Ievietot starpliktuves tekstu</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Atlasīt &amp;visu</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Atlasīt visu tekstu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Atsaukt pēdējo izmaiņu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Dzēst atlasi</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Valoda</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Bagātināta teksta formāts (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Vienkāršs teksts (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Microsoft Word dokuments (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Saglabāt kā</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau pastāv.
Vai vēlaties to aizstāt?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>Redaktorā nav teksta</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Nav atpazīta teksta</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Dažās lappusēs ir nesaglabāts teksts.
Vai pirms aizvēršanas saglabāt visas lappuses?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Meklēts mapēs:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Atcelts pēc %n no %1 lpp.</numerusform>
            <numerusform>Atcelts pēc %n no %1 lpp.</numerusform>
            <numerusform>Atcelts pēc %n no %1 lpp.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Nevienā lappusē vēl nav teksta: vispirms atpazīstiet lappuses vai ievadiet to tekstu</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Atpazīšana aizstās manuāli ievadīto vai mainīto tekstu %n lappusē: %1.
Vai tomēr atpazīt lappuses?</numerusform>
            <numerusform>Atpazīšana aizstās manuāli ievadīto vai mainīto tekstu %n lappusēs: %1.
Vai tomēr atpazīt lappuses?</numerusform>
            <numerusform>Atpazīšana aizstās manuāli ievadīto vai mainīto tekstu %n lappusēs: %1.
Vai tomēr atpazīt lappuses?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Izkārtojuma analīze aizstās manuāli zīmētos vai mainītos blokus %n lappusē: %1.
Vai tomēr analizēt izkārtojumu?</numerusform>
            <numerusform>Izkārtojuma analīze aizstās manuāli zīmētos vai mainītos blokus %n lappusēs: %1.
Vai tomēr analizēt izkārtojumu?</numerusform>
            <numerusform>Izkārtojuma analīze aizstās manuāli zīmētos vai mainītos blokus %n lappusēs: %1.
Vai tomēr analizēt izkārtojumu?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Lappusē %1 ir teksts, kas nav saglabāts.
Vai dzēst lappusi kopā ar tās tekstu?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Atlasiet lappusi, lai skatītu un rediģētu tās tekstu.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Vispārīgi</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG un PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Papildu</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Valoda:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Mērvienības:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) colla</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) milimetrs</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Automātiski noteikt malas</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Startējot pārbaudīt atjauninājumus</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Saglabāt skenera un attēla iestatījumus</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Izlaist tukšās lapas (padevējs)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Priekšskatījuma izšķirtspēja:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Saspiešana</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Labākā saspiešana &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Labākā kvalitāte</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Bez saspiešanas</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>CCITT 3. grupas faksa kodējums</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>CCITT 4. grupas faksa kodējums</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG TIFF failā</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Rādīt skenera saskarni</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Rādīt norisi</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Nerādīt kļūdu ziņojumus</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Nepārbaudīt padevēja stāvokli</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Piespiedu skenēšanas apgabala izmērs</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Rādīt žurnālu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (no %1 līdz %2)</translation>
    </message>
</context>
</TS>
