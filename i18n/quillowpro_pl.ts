<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Na tym komputerze nie skonfigurowano przeglądarki internetowej. Skopiuj ten adres do przeglądarki:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Na tym komputerze nie skonfigurowano programu do otwierania tego pliku lub folderu. Lokalizacja:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro jest już uruchomiony, ale nie odpowiada.
Poczekaj, aż zacznie odpowiadać, albo zamknij go i uruchom Quillow Pro ponownie.</translation>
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
        <translation>%1, strona %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>szablon nazwy pliku nie daje nazwy dla kopii roboczej</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>nie można utworzyć pliku w %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: nie można odczytać pliku jako obrazu</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Sprawdzanie aktualizacji Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Na naszej stronie jest dostępna nowa wersja!
Czy chcesz odwiedzić stronę, aby pobrać nową wersję?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nie można wczytać obrazu. Plik nie istnieje</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>Nie można zastąpić %1</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>błąd kodera JPEG-2000</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>po zapisaniu brak pliku</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Nie można zapisać strony jako %1: %2.
Zeskanowana strona jest przechowywana w %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Nie można zapisać zeskanowanej strony w %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Kontrola zadania</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Planowany wydruk:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Wydrukuj natychmiast</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dzień (od 06:00 do 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Noc (od 18:00 do 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Druga zmiana (od 16:00 do 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Trzecia zmiana (od 00:00 do 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Weekend (od soboty do niedzieli)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Konkretny czas</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informacje billingowe:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Priorytet zadania:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Strony oddzielające</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Początkowa:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Końcowa:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Jawne</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Poufne</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Niejawne</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Tajne</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Ściśle tajne</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Wymagane uwierzytelnienie</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Użycie %1 wymaga uwierzytelnienia.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Użycie %1 na %2 wymaga uwierzytelnienia.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Przejdź dalej</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Przejdź do folderu nadrzędnego</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista miejsc i zakładek</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż u&amp;kryte pliki</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Rodzaj</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Pokaż szczegóły...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ukryj szczegóły...</translation>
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
        <translation>Rozmiar strony:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Źródło papieru:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Odwrócona pozioma</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Odwrócona pionowa</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Górny margines</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>Lewy margines</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>Prawy margines</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>Dolny margines</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Rozmieszczenie stron</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Kolejność stron:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Liczba stron na kartce:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetry (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Cale (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkty (pt)</translation>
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
        <translation>Cycero (CC)</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ta&amp;k dla wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Wy&amp;drukuj</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opcje &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opcje &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Drukuj do pliku (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Plik lokalny</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Zapisz do pliku PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Drukuj do pliku ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Nieparzyste strony</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Parzyste strony</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Od lewej do prawej, z góry do dołu</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Od lewej do prawej, z dołu do góry</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Od prawej do lewej, z dołu do góry</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Od prawej do lewej, z góry do dołu</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Z dołu do góry, od lewej do prawej</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Z dołu do góry, od prawej do lewej</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Z góry do dołu, od lewej do prawej</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Z góry do dołu, od prawej do lewej</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 jest folderem.
Wybierz inną nazwę pliku.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Plik %1 jest plikiem tylko do odczytu.
Wybierz inną nazwę pliku.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Nieprawidłowe określenie stron</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ma nieprawidłową składnię. Użyj &apos;,&apos; do oddzielania zakresów i stron, &apos;-&apos; do określania zakresów i upewnij się, że zakresy nie nachodzą na siebie.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Wartość &quot;od&quot; nie może być większa od wartości &quot;do&quot;.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Opcje &quot;Liczba stron na kartce&quot; i &quot;Zestaw stron&quot; nie mogą być używane jednocześnie.
Wyłącz jedną z tych opcji.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Konflikt ustawień druku dwustronnego</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ustawienia druku dwustronnego są sprzeczne. Czy chcesz je poprawić?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Właściwości drukarki</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opcje zadania</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Konflikt ustawień strony</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Ustawienia strony są sprzeczne. Czy chcesz je poprawić?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Konflikt opcji zaawansowanych</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Niektóre opcje zaawansowane są sprzeczne. Czy chcesz je poprawić?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Niektóre opcje są sprzeczne. Popraw je.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Zakres wydruku</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Drukuj wszystko</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Strony od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Podaj strony lub zakresy oddzielone przecinkami. Zakres określają dwie liczby oddzielone łącznikiem. Np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Bieżąca strona</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybrane strony</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Zestaw stron:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Liczba kopii:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortuj kopiami</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Tryb koloru</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Zszycie wzdłuż dłuższej krawędzi</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Zszycie wzdłuż krótszej krawędzi</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Właściwości</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Plik wyjściowy:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Przygotowywanie obrazów</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Usuwanie zakłóceń i prostowanie obrazów</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Analiza układu</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Rozpoznawanie tekstu</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Ta strona nie została przygotowana do rozpoznawania, więc pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Strona %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Nie można odczytać obrazu</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nie można wczytać obrazu. Plik nie istnieje</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Nie udało się rozpoznać tekstu (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Model rozpoznawania dla języka %1 nie jest zainstalowany.
Znajduje się w pakiecie %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Żaden skaner nie jest otwarty.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Skaner nie odpowiada.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Skaner zatrzymał się: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Skaner wysłał ramkę nieobsługiwanego rodzaju.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Skaner wysłał ramkę o niemożliwej długości wiersza.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Skaner wysłał ramki, które nie należą do jednej strony.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Skaner nie wysłał obrazu.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Nie można przechować strony ze skanera jako obrazu.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Skaner pomieszał pełne ramki z ramkami poszczególnych kanałów.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Skaner wysłał za mało ramek kolorów.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Nie można uruchomić biblioteki skanera.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Nie znaleziono skanera o nazwie „%1”.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Nie można otworzyć skanera „%1”: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Skaner wysłał próbki o nieobsługiwanej głębi bitowej.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Skanowanie...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>O programie Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Sprawdzanie aktualizacji Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Używasz najnowszej wersji Quillow Pro</translation>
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
        <translation>Wybrano OCR. Aby uzyskać najlepsze wyniki, funkcja OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>wymaga obrazów zeskanowanych z rozdzielczością 300 dpi </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>w odcieniach szarości.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Czy chcesz teraz zmienić te ustawienia?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>Zeskanowany obraz ma taką samą nazwę jak jeden z plików w folderze docelowym</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Co zrobić z nowym plikiem?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Automatycznie zmień nazwę nowego pliku</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Zastąp istniejący plik</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Pomiń ten obraz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Znajdź sterownik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>P&amp;rofile</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>P&amp;odgląd</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Wybierz folder docelowy...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Drukuj kopię</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Ustawienia &amp;drukowania...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Zapisz ustawienia jako profil...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Zarządzaj profilami...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Strona Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dodaj plik</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Podgląd zaznaczonego obrazu (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Zmień nazwę zaznaczonego pliku (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Usuń plik z dysku (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Obróć o -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Obróć w lewo (Alt+Lewo)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Obróć o +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Obróć w prawo (Alt+Prawo)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Wyprostuj</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Wyprostuj obraz</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Zapisz na Dysku Google</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Zapisz w Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Opublikuj na Twitterze</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Opublikuj na Facebooku</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Rozpoznaj</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Zapisz jako wielostronicowy</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Zapisz jako wielostronicowy PDF</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Zapisz jako wielostronicowy TIFF</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Podajnik ADF</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dupleks</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Ustawienia obrazu</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Próg:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Ustawienia pliku</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Ustawienia formatu pliku</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Folder docelowy:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Nie udało się odczytać niektórych ustawień, dlatego przywrócono ich wartości domyślne.
Poprzedni plik ustawień zachowano jako:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Dokument Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Kopiowanie ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>W podajniku nie ma dokumentów</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Nie można wczytać przykładowej strony %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otwórz folder z plikiem</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Obrazy (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>Pliki TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa bitowa (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Pliki JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importowanie plików obrazów ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Nie udało się zaimportować niektórych plików</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Nie udało się zaimportować niektórych plików:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Odcienie szarości</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Błąd PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nic nie zaznaczono.
Czy chcesz zapisać wszystkie strony do pliku PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>Pliki TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Usuń oryginały po zapisaniu</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Nie można utworzyć %1. Błąd: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Nie udało się uruchomić OCR</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Nie można odczytać pliku wejściowego</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Błąd przetwarzania OCR</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - numer kolejny
&lt;D&gt; - bieżąca data w formacie RRRR-MM-DD
&lt;T&gt; - bieżący czas w formacie GG-MM-SS (24 h)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Obracanie stron ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Prostowanie stron ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nie można wczytać obrazu. Plik nie istnieje</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Zmiana nazwy pliku</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Nie można zmienić nazwy pliku. Być może plik został już usunięty lub przeniesiony</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Usuwanie obrazów</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Czy chcesz usunąć zaznaczone obrazy?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Wpisz nazwę tego profilu</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Podgląd ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Nieprawidłowy szablon nazwy pliku.
Sprawdź składnię szablonu.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Skanowanie ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Oczekiwanie na skaner... Esc, aby anulować.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Wybrany folder nie istnieje.
Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Nie można utworzyć pliku w wybranym folderze. Sprawdź uprawnienia dostępu.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Na naszej stronie jest dostępna nowa wersja Quillow Pro!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Rozmiar obrazu: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Rozmiar pliku: %1 kB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Nie można odebrać odpowiedzi usługi internetowej: port %1 na tym komputerze jest używany przez inny program.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Wysłane strony: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Wysyłanie zostało anulowane.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 nie akceptuje już zapisanego logowania, więc zostało ono usunięte. Wybierz polecenie ponownie, aby się zalogować.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>Bezpieczne połączenie z %1 zostało odrzucone: jego certyfikat nie jest zaufany (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 odrzucił logowanie: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>Nie udało się wysłać %1 do %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Kolejne strony nie zostały wysłane.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Nie znaleziono skanera!
Możliwe przyczyny tego błędu:
- skaner jest wyłączony
- skaner nie jest podłączony do komputera
- sterownik SANE nie jest zainstalowany (kliknij przycisk poniżej, aby go znaleźć)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Skanuj</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Następny nr kolejny:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientacja: pozioma</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientacja: pionowa</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Nie można zeskanować.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (mapa bitowa Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (format plików obrazów ze znacznikami)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (format plików JPEG-2000)</translation>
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
        <translation>TEXT (rozpoznaj tekst z obrazów)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>cal</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 cala</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Wielostronicowy PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Wielostronicowy TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>Serwis %1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Nie udało się połączyć z %1.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>Plik %1 wysłano do %2, ale nie nadeszła odpowiedź. Wysłanie nie zostało potwierdzone: strona mogła dotrzeć lub nie.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>Serwis %2 nie potwierdził zapisania pliku %1.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Logowanie w %1 zostało odrzucone przez użytkownika, więc nic nie wysłano.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>Logowanie w %1 trwało zbyt długo i wygasło, więc nic nie wysłano. Wybierz polecenie ponownie, aby się zalogować.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Wysyłanie do %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Kliknij OK, gdy wszystko będzie gotowe, lub Anuluj, aby przerwać</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Autoryzacja anulowana przez użytkownika</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Skanowanie anulowane</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Wysłano do %1, oczekiwanie na odpowiedź…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Oczekiwanie na logowanie w %1 w przeglądarce…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Wysłane strony: %1, wysłane bez potwierdzenia: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Udostępnianie w serwisie %1 wymaga klucza i klucza tajnego aplikacji, których nie ma w programie. Zapisz je jako wartości tekstowe %2 i %3 w pliku ustawień %4, jak opisano w sekcji „Sharing” pliku README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Wielostronicowy PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Wielostronicowy PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Tylko zaznaczone strony</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Usuń oryginalne pliki po scaleniu</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Otwórz utworzony plik</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Utwórz PDF z możliwością wyszukiwania</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompresja</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Najlepsza kompresja &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Najlepsza jakość</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Błąd PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Nieprawidłowa nazwa pliku.
Niedozwolony znak: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Plik już istnieje.
Czy zastąpić?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Zarządzanie profilami</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Czy na pewno chcesz usunąć ten profil?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Zmień nazwę profilu</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Wpisz nową nazwę tego profilu</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Poprzedni obraz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Następny obraz</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Przytnij do zaznaczenia</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Przytnij wszystkie</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Drukuj obraz</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Nie można wczytać obrazu. Plik nie istnieje</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Strona nie została przycięta i pozostała bez zmian: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Przycinanie wszystkich obrazów</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Tej operacji nie można cofnąć.
Czy chcesz przyciąć wszystkie obrazy?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Te strony nie zostały przycięte i pozostały bez zmian:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>Zaznaczenie zostało zmienione.
Czy chcesz przyciąć?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Strona nie została obrócona i pozostała bez zmian: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Nie udało się wydrukować strony: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Nie udało się przetworzyć tych stron:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Rozpoznaj</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Nie można utworzyć folderu w %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Nie można wczytać plików modeli językowych</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Rozmiar obrazu: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Usuń plamki</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Wyprostuj i usuń szumy ze wszystkich obrazów</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analizuj układ</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analizuj układ wszystkich dokumentów</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Rozpoznaj</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Uruchom rozpoznawanie</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Zapisz wszystkie strony</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Zapisz cały rozpoznany tekst do edytowalnego pliku</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Usuń zaznaczony obraz z obszaru roboczego</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Obróć zaznaczony obraz w lewo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Obróć zaznaczony obraz w prawo</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Zapisz tekst strony do pliku</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Dodaj blok</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Usuń blok</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Wytnij zaznaczenie do schowka</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Kopiuj zaznaczenie do schowka</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Wstaw tekst ze schowka</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz w&amp;szystko</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Zaznacz cały tekst</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Tekst sformatowany (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Zwykły tekst (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Dokument Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>W edytorze nie ma tekstu</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Brak rozpoznanego tekstu</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Niektóre strony zawierają niezapisany tekst.
Czy zapisać wszystkie strony przed zamknięciem?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Przeszukane foldery:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Anulowano po %n z %1 str.</numerusform>
            <numerusform>Anulowano po %n z %1 str.</numerusform>
            <numerusform>Anulowano po %n z %1 str.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Żadna strona nie zawiera jeszcze tekstu: najpierw rozpoznaj strony lub wpisz ich tekst</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Rozpoznawanie zastąpi tekst wpisany lub zmieniony ręcznie na %n stronie: %1.
Czy mimo to rozpoznać strony?</numerusform>
            <numerusform>Rozpoznawanie zastąpi tekst wpisany lub zmieniony ręcznie na %n stronach: %1.
Czy mimo to rozpoznać strony?</numerusform>
            <numerusform>Rozpoznawanie zastąpi tekst wpisany lub zmieniony ręcznie na %n stronach: %1.
Czy mimo to rozpoznać strony?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Analiza układu zastąpi bloki narysowane lub zmienione ręcznie na %n stronie: %1.
Czy mimo to przeanalizować układ?</numerusform>
            <numerusform>Analiza układu zastąpi bloki narysowane lub zmienione ręcznie na %n stronach: %1.
Czy mimo to przeanalizować układ?</numerusform>
            <numerusform>Analiza układu zastąpi bloki narysowane lub zmienione ręcznie na %n stronach: %1.
Czy mimo to przeanalizować układ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Strona %1 zawiera niezapisany tekst.
Czy usunąć stronę wraz z jej tekstem?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Wybierz stronę, aby zobaczyć i edytować jej tekst.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG i PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) cale</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) milimetry</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Automatycznie wykrywaj krawędzie</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Sprawdzaj aktualizacje przy uruchomieniu</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Zapamiętuj ustawienia skanera i obrazu</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Pomijaj puste strony (podajnik)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Rozdzielczość podglądu:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompresja</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Najlepsza kompresja &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Najlepsza jakość</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Bez kompresji</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Kodowanie faksu CCITT grupy 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Kodowanie faksu CCITT grupy 4</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG w TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Pokazuj interfejs skanera</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Pokazuj postęp</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Nie pokazuj komunikatów o błędach</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Nie sprawdzaj stanu podajnika</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Wymuszaj rozmiar obszaru skanowania</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Pokaż dziennik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (od %1 do %2)</translation>
    </message>
</context>
</TS>
