<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>V tem računalniku ni nastavljen noben spletni brskalnik. Ta naslov kopirajte v brskalnik:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>V tem računalniku ni nastavljen noben program za odpiranje te datoteke ali mape. Mesto:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>%1 ni mogoče shraniti: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro že teče, vendar se ne odziva.
Počakajte, da se odzove, ali ga zaprite in znova zaženite Quillow Pro.</translation>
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
        <translation>%1, stran %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>predloga imena datoteke ne da imena za delovno kopijo</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>v %1 ni mogoče ustvariti datoteke</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 ni bilo mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: datoteke ni mogoče prebrati kot slike</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Preverjanje posodobitev Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Na naši spletni strani je na voljo nova različica!
Ali želite obiskati spletno stran in prenesti novo različico?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Slike ni mogoče naložiti. Datoteka ne obstaja</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ni mogoče zapisati</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 ni mogoče zamenjati</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>datoteke ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>kodirnik JPEG-2000 ni uspel</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>datoteka po zapisovanju manjka</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Strani ni bilo mogoče shraniti kot %1: %2.
Skenirana stran je shranjena v %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Skenirane strani ni bilo mogoče zapisati v %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Samodejno</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Pogon</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mapa</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Posel</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Upravljanje posla</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Načrtovano tiskanje:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Natisni takoj</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Zadrži za nedoločen čas</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Podnevi (od 06:00 do 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Ponoči (od 18:00 do 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Druga izmena (od 16:00 do 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Tretja izmena (od 00:00 do 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Konec tedna (od sobote do nedelje)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Ob določenem času</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Podatki za obračun:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prednost posla:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Naslovne strani</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Na začetku:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Na koncu:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Običajna</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Neklasificirano</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Zaupno</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Klasificirano</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Tajno</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Strogo tajno</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Potrebna je overitev</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Za uporabo %1 je potrebna overitev.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Za uporabo %1 na %2 je potrebna overitev.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uporabniško ime:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Geslo:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Išči v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Vrsta datotek:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Odpri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Shrani</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Iz&amp;beri</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadrejena mapa</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ustvari novo mapo</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Pojdi nazaj</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Pojdi naprej</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Pojdi v nadrejeno mapo</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ustvari novo mapo</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Preklopi na pogled seznama</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Preklopi na podroben pogled</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Stranska vrstica</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Seznam mest in zaznamkov</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mapa:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>P&amp;reimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaži &amp;skrite datoteke</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova mapa</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ali res želite izbrisati »%1«?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 že obstaja.
Ali jo želite zamenjati?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum spremembe</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računalnik</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Vrsta</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Uveljavi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>I&amp;zreži</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Pokaži podrobnosti...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skrij podrobnosti...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Velikost strani:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Širina:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Višina:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Vir papirja:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Po meri</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Usmerjenost</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pokončno</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Obrnjeno ležeče</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Obrnjeno pokončno</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Robovi</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>zgornji rob</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>levi rob</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>desni rob</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>spodnji rob</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Postavitev strani</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Vrstni red strani:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Strani na list:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetri (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Palci (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Točke (pt)</translation>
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
        <translation>V redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Shrani vse</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da za &amp;vse</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e za vse</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Prezri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zavrzi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovi privzete</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Tiskanje</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Natisni</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Možnosti &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Možnosti &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Natisni v datoteko (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokalna datoteka</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Zapiši datoteko PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Natisni v datoteko ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Vse strani</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Lihe strani</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Sode strani</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Od leve proti desni, od zgoraj navzdol</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Od leve proti desni, od spodaj navzgor</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Od desne proti levi, od spodaj navzgor</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Od desne proti levi, od zgoraj navzdol</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Od spodaj navzgor, od leve proti desni</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Od spodaj navzgor, od desne proti levi</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Od zgoraj navzdol, od leve proti desni</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Od zgoraj navzdol, od desne proti levi</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 že obstaja.
Ali jo želite prepisati?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 je mapa.
Izberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>V datoteko %1 ni mogoče pisati.
Izberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Neveljaven izbor strani</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ni pravilno zapisano. Strani in obsege ločite z &apos;,&apos;, obsege določite z &apos;-&apos; in pazite, da se obsegi ne prekrivajo.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Vrednost »od« ne sme biti večja od vrednosti »do«.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Možnosti »Strani na list« in »Nabor strani« ni mogoče uporabiti hkrati.
Izklopite eno od njiju.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Nastavitve obojestranskega tiskanja si nasprotujejo</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Nastavitve obojestranskega tiskanja si nasprotujejo. Jih želite popraviti?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Lastnosti tiskalnika</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Možnosti posla</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Nastavitve strani si nasprotujejo</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Nastavitve strani si nasprotujejo. Jih želite popraviti?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Napredne možnosti si nasprotujejo</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Nekatere napredne možnosti si nasprotujejo. Jih želite popraviti?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Stran</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Nekatere možnosti si nasprotujejo. Popravite jih.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kopije</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Obseg tiskanja</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Natisni vse</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Strani od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strani</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Vnesite strani ali obsege, ločene z vejicami. Obseg določite z dvema številkama, ločenima z vezajem. Npr.: 3,5-7,9 natisne strani 3, 5, 6, 7 in 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Trenutna stran</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Nabor strani:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Nastavitve izhoda</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Število kopij:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Zloži po kopijah</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obratni vrstni red</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Barvni način</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barvno</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Sivinsko</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Obojestransko tiskanje</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Vezava po daljši stranici</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Vezava po krajši stranici</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Tiskalnik</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ime:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Lastnosti</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokacija:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Vrsta:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Izhodna &amp;datoteka:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Preslednica</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Uveljavi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>I&amp;zreži</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Pripravljanje slik</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Odstranjevanje šuma in poravnavanje slik</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Analiza postavitve</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Prepoznavanje besedila</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Ta stran ni pripravljena za prepoznavanje, zato ostane nespremenjena.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Stran %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Slike ni mogoče prebrati</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Slike ni mogoče naložiti. Datoteka ne obstaja</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 ni mogoče zapisati</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Besedila ni bilo mogoče prepoznati (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Model za prepoznavanje jezika %1 ni nameščen.
Vsebuje ga paket %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Noben optični bralnik ni odprt.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Optični bralnik se ne odziva.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Optični bralnik se je ustavil: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Optični bralnik je poslal vrsto okvirja, ki je ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Optični bralnik je poslal okvir z nemogočo dolžino vrstice.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Optični bralnik je poslal okvirje, ki ne pripadajo isti strani.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Optični bralnik ni poslal slike.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Strani iz optičnega bralnika ni bilo mogoče shraniti kot slike.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Optični bralnik je pomešal cele okvirje in okvirje po kanalih.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Optični bralnik je poslal premalo barvnih okvirjev.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Knjižnice za optično branje ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Optičnega bralnika z imenom »%1« ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Optičnega bralnika »%1« ni bilo mogoče odpreti: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>sl</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Optični bralnik je poslal vzorce z bitno globino, ki je ni mogoče prebrati.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Skeniranje...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>O programu Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Različica </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Preverjanje posodobitev Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Uporabljate najnovejšo različico programa Quillow Pro</translation>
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
        <translation>Izbrali ste OCR. Za najboljše rezultate OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>zahteva slike, skenirane z ločljivostjo 300 pik na palec </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>v sivinah.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Ali želite te nastavitve spremeniti zdaj?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne prikaži več</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Datoteka obstaja</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>Skenirana slika ima enako ime kot ena od datotek v ciljni mapi</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Kaj naj se zgodi z novo datoteko?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Samodejno preimenuj novo datoteko</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Zamenjaj obstoječo datoteko</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Preskoči to sliko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Pripravljen</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Poišči gonilnik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Prednastavitve</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavitve</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;č</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>P&amp;redogled</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Izberi ciljno mapo...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Kopiraj na tiskalnik</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Nastavitve &amp;tiskanja...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izhod</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Shrani nastavitve kot prednastavitev...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Upravljaj prednastavitve...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Možnosti...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Spletna pomoč</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Spletna stran Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dodaj datoteko</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Predogled izbrane slike (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Preimenuj izbrano datoteko (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Izbriši datoteko z diska (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Zasukaj za -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Zasukaj v levo (Alt+Levo)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Zasukaj za +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Zasukaj v desno (Alt+Desno)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Poravnaj</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Poravnaj sliko</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Shrani v Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Shrani v Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Objavi na Twitterju</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Objavi na Facebooku</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Prepoznaj</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Shrani kot večstransko</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Shrani kot večstranski PDF</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Shrani kot večstranski TIFF</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Vir</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Podajalnik</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Obojestransko</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Nastavitve slike</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Način:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ločljivost:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Svetlost:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Prag:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Nastavitve datoteke</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Ime datoteke:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Oblika:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Nastavitve oblike datoteke</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Cilj:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Nekaterih vaših nastavitev ni bilo mogoče prebrati, zato so ponastavljene na privzete vrednosti.
Prvotna datoteka z nastavitvami je shranjena kot:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Izbrani tiskalnik ni veljaven</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Dokument Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Kopiranje ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>V podajalniku ni dokumentov</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Vzorčne strani %1 ni mogoče naložiti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Odpri mapo z datoteko</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Kopiraj pot</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Slike (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>Datoteke TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitna slika (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Datoteke JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Uvažanje slikovnih datotek ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Nekaterih datotek ni bilo mogoče uvoziti</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Nekaterih datotek ni bilo mogoče uvoziti:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Črno-belo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Sivine</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barvno</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Napaka PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nič ni izbrano.
Ali želite vse strani shraniti v PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>Datoteke TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Po shranjevanju odstrani izvirnike</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>%1 ni mogoče ustvariti. Napaka: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Zagon OCR ni uspel</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Vhodne datoteke ni mogoče prebrati</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Napaka pri OCR</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - zaporedna številka
&lt;D&gt; - današnji datum v obliki LLLL-MM-DD
&lt;T&gt; - trenutni čas v obliki UU-MM-SS (24-urno)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Sukanje strani ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Poravnavanje strani ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Slike ni mogoče naložiti. Datoteka ne obstaja</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Preimenovanje datoteke</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Datoteke ni mogoče preimenovati. Morda je bila že izbrisana ali premaknjena</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Brisanje slik</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Ali želite izbrisati izbrane slike?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n datoteka</numerusform>
            <numerusform>%n datoteki</numerusform>
            <numerusform>%n datoteke</numerusform>
            <numerusform>%n datotek</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Ime prednastavitve</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Vnesite ime te prednastavitve</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Predogled ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Neveljavna predloga imena datoteke.
Preverite skladnjo predloge.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Skeniranje ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Čakanje na optični bralnik... Esc za preklic.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Ciljna mapa</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Izbrana mapa ne obstaja.
Ali jo želite ustvariti?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Mape ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>V izbrani mapi ni mogoče ustvariti datoteke. Preverite pravice dostopa.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Na naši spletni strani je na voljo nova različica Quillow Pro!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Velikost slike: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Velikost datoteke: %1 kB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Odgovora spletne storitve ni mogoče prejeti: vrata %1 na tem računalniku uporablja drug program.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Naložene strani: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Nalaganje je bilo preklicano.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 ne sprejema več shranjene prijave, zato je bila odstranjena. Za prijavo znova izberite ukaz.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>Varna povezava z %1 je bila zavrnjena: njegovo potrdilo ni zaupanja vredno (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 je zavrnil prijavo: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>%1 ni bilo mogoče naložiti v %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Strani za njo niso bile poslane.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Nalaganje je končano</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Optičnega bralnika ni bilo mogoče najti!
Možni vzroki za to napako:
- optični bralnik je izklopljen
- optični bralnik ni priključen na računalnik
- gonilnik SANE ni nameščen (kliknite spodnji gumb, da ga poiščete)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Skeniraj</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Naslednja številka:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Usmerjenost: ležeče</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Usmerjenost: pokončno</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Skeniranje ni mogoče.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (bitna slika Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (format slikovnih datotek z oznakami)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (format datotek JPEG-2000)</translation>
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
        <translation>TEXT (prepoznaj besedilo na slikah)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Po meri</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova prednastavitev</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>pal.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 pal.</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Večstranski PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Večstranski TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>Storitev %1 ni pravočasno odgovorila.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Povezava s storitvijo %1 ni uspela.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 je bil poslan v %2, vendar odgovora ni bilo. Nalaganje ni potrjeno: stran je morda prispela, morda pa tudi ne.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 ni potrdil, da je bil %1 shranjen.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Prijavo v %1 ste zavrnili, zato ni bilo nič naloženo.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>Prijava v %1 je trajala predolgo in je potekla, zato ni bilo nič naloženo. Za prijavo znova izberite ukaz.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Nalaganje v %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Kliknite V redu, ko ste pripravljeni, ali Prekliči za prekinitev</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Uporabnik je preklical pooblastitev</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Preklicujem...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Skeniranje preklicano</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Poslano storitvi %1, čakanje na odgovor …</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Čakanje na prijavo v %1 v brskalniku …</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Naložene strani: %1, poslane, a nepotrjene: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Za deljenje s storitvijo %1 sta potrebna ključ in skrivni ključ aplikacije, ki nista del programa. Vpišite ju kot nizovni vrednosti %2 in %3 v datoteko z nastavitvami %4, kot pojasnjuje razdelek »Sharing« v datoteki README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Večstranski PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Večstranski PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strani</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Vse strani</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Samo izbrane strani</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Po združevanju izbriši izvirne datoteke</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Odpri nastalo datoteko</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Omogoči iskanje po PDF</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Stiskanje</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Najboljše stiskanje &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Najboljša kakovost</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Napaka PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Neveljavno ime datoteke.
Nedovoljen znak: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Datoteka že obstaja.
Ali jo želite prepisati?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Upravljanje prednastavitev</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Izbriši prednastavitev</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Ali res želite izbrisati to prednastavitev?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Preimenuj prednastavitev</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Vnesite novo ime te prednastavitve</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prejšnja</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Prejšnja slika</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naslednja</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Naslednja slika</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Obreži</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Obreži na izbor</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Obreži vse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Zasukaj v levo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Zasukaj v desno</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Natisni sliko</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Slike ni mogoče naložiti. Datoteka ne obstaja</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Stran ni bila obrezana in je nespremenjena: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Obreži vse slike</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Tega dejanja ni mogoče razveljaviti.
Ali želite obrezati vse slike?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Te strani niso bile obrezane in so nespremenjene:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>Izbor je bil spremenjen.
Ali želite obrezati?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Stran ni bila zasukana in je nespremenjena: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Strani ni bilo mogoče natisniti: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Obdelava...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Teh strani ni bilo mogoče obdelati:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Prepoznaj</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>V %1 ni mogoče ustvariti mape</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Datotek jezikovnih modelov ni mogoče naložiti</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Velikost slike: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Odstrani pike</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Poravnaj nagib in odstrani šum z vseh slik</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analiziraj postavitev</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analiziraj postavitev vseh dokumentov</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Prepoznaj</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Zaženi prepoznavanje</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Shrani vse strani</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Shrani vse prepoznano besedilo v datoteko, ki jo je mogoče urejati</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Izbriši sliko</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Izbriši izbrano sliko iz delovnega prostora</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Zasukaj levo</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Zasukaj izbrano sliko v nasprotni smeri urinega kazalca</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Zasukaj desno</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Zasukaj izbrano sliko v smeri urinega kazalca</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Shrani besedilo strani v datoteko</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Dodaj blok</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Odstrani blok</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>I&amp;zreži</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Izreži izbor v odložišče</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Kopiraj izbor v odložišče</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepi</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Vstavi besedilo iz odložišča</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Izberi &amp;vse</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Izberi celotno besedilo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Razveljavi zadnjo spremembo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Izbriši izbor</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jezik</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Obogateno besedilo (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Navadno besedilo (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Dokument Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 že obstaja.
Ali jo želite zamenjati?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>V urejevalniku ni besedila</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Ni prepoznanega besedila</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Nekatere strani vsebujejo neshranjeno besedilo.
Ali želite pred zapiranjem shraniti vse strani?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Iskano v mapah:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Preklicano po %n od %1 str.</numerusform>
            <numerusform>Preklicano po %n od %1 str.</numerusform>
            <numerusform>Preklicano po %n od %1 str.</numerusform>
            <numerusform>Preklicano po %n od %1 str.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Nobena stran še nima besedila: najprej prepoznajte strani ali vnesite njihovo besedilo</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Prepoznavanje zamenja besedilo, ki je bilo vneseno ali spremenjeno ročno, na %n strani: %1.
Ali želite strani vseeno prepoznati?</numerusform>
            <numerusform>Prepoznavanje zamenja besedilo, ki je bilo vneseno ali spremenjeno ročno, na %n straneh: %1.
Ali želite strani vseeno prepoznati?</numerusform>
            <numerusform>Prepoznavanje zamenja besedilo, ki je bilo vneseno ali spremenjeno ročno, na %n straneh: %1.
Ali želite strani vseeno prepoznati?</numerusform>
            <numerusform>Prepoznavanje zamenja besedilo, ki je bilo vneseno ali spremenjeno ročno, na %n straneh: %1.
Ali želite strani vseeno prepoznati?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Analiza postavitve zamenja bloke, ki so bili narisani ali spremenjeni ročno, na %n strani: %1.
Ali želite postavitev vseeno analizirati?</numerusform>
            <numerusform>Analiza postavitve zamenja bloke, ki so bili narisani ali spremenjeni ročno, na %n straneh: %1.
Ali želite postavitev vseeno analizirati?</numerusform>
            <numerusform>Analiza postavitve zamenja bloke, ki so bili narisani ali spremenjeni ročno, na %n straneh: %1.
Ali želite postavitev vseeno analizirati?</numerusform>
            <numerusform>Analiza postavitve zamenja bloke, ki so bili narisani ali spremenjeni ročno, na %n straneh: %1.
Ali želite postavitev vseeno analizirati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Stran %1 vsebuje besedilo, ki ni bilo shranjeno.
Ali želite izbrisati stran skupaj z njenim besedilom?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Izberite stran, da si ogledate in uredite njeno besedilo.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG in PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jezik:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Enote:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) palec</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) milimeter</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Samodejno zaznaj robove</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Ob zagonu preveri posodobitve</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Shrani nastavitve optičnega bralnika in slike</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Preskoči prazne strani (podajalnik)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Ločljivost predogleda:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Stiskanje</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Najboljše stiskanje &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Najboljša kakovost</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Brez stiskanja</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Kodiranje faksa CCITT skupine 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Kodiranje faksa CCITT skupine 4</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG v TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Prikaži vmesnik optičnega bralnika</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Prikaži potek</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Ne prikazuj sporočil o napakah</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Ne preverjaj stanja podajalnika</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Vsili velikost območja skeniranja</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Prikaži dnevnik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (od %1 do %2)</translation>
    </message>
</context>
</TS>
