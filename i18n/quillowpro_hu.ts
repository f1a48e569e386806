<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Ezen a számítógépen nincs beállítva webböngésző. Másolja be ezt a címet egy böngészőbe:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Ezen a számítógépen nincs beállítva program a fájl vagy mappa megnyitásához. Helye:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>A(z) %1 nem menthető: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>A Quillow Pro már fut, de nem válaszol.
Várjon, amíg válaszol, vagy zárja be, és indítsa el újra a Quillow Pro-t.</translation>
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
        <translation>%1, %2. oldal: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>a fájlnévsablon nem ad nevet a munkapéldánynak</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>a(z) %1 mappában nem hozható létre fájl</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: a fájl nem olvasható be képként</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Quillow Pro frissítések keresése</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Új verzió érhető el a weboldalunkon!
Megnyitja a weboldalt az új verzió letöltéséhez?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>A kép nem tölthető be. A fájl nem létezik</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 nem írható</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 nem cserélhető le</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>a fájl nem hozható létre</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>a JPEG-2000 kódoló hibát jelzett</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>a fájl az írás után hiányzik</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Az oldalt nem sikerült %1 néven menteni: %2.
A beolvasott oldal itt marad: %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>A beolvasott oldal nem írható ide: %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mappa</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Feladat</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Feladatvezérlés</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ütemezett nyomtatás:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Azonnali nyomtatás</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Visszatartás határozatlan ideig</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Nappal (06:00-17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Éjjel (18:00-05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Második műszak (16:00-23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Harmadik műszak (00:00-07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Hétvége (szombat, vasárnap)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Megadott idő</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Számlázási információk:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Feladat prioritása:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Fedőlapok</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Kezdete:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Vége:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Szabványos</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Osztályozatlan</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Bizalmas</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Titkosított</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Titkos</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Szigorúan bizalmas</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Hitelesítés szükséges</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>A(z) %1 használatához hitelesítés szükséges.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>A(z) %2 gépen lévő %1 használatához hitelesítés szükséges.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Felhasználónév:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Keresés itt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fájl &amp;neve:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fájlok típusa:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kiválasztás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Szülőmappa</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanézet</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Részletes nézet</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ugrás vissza</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ugrás előre</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ugrás a szülőmappába</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Egy új mappa létrehozása</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Váltás listanézet módra</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Váltás részletes nézet módra</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Oldalsáv</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Helyek és könyvjelzők listája</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappák</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Rejtett fájlok megjelenítése</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ú&amp;j mappa</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Biztosan törölni szeretné: „%1”?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Szeretné lecserélni?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Módosítás dátuma</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Részletek megjelenítése...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Részletek elrejtése...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Papírméret:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szélesség:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Magasság:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Papírforrás:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Tájolás</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Álló</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Fekvő</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Fordított fekvő</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Fordított álló</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margók</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>felső margó</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>bal margó</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>jobb margó</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>alsó margó</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Oldalelrendezés</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Oldalsorrend:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Oldalak laponként:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milliméter (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Hüvelyk (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pont (pt)</translation>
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
        <translation>Ciceró (CC)</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Igen, &amp;mindre</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nem, min&amp;dre</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Mellőzés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Eldobás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>N&amp;yomtatás</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Beállítások &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Beállítások &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Nyomtatás fájlba (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Helyi fájl</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF-fájl írása</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Nyomtatás fájlba...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Összes oldal</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páratlan oldalak</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páros oldalak</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Balról jobbra, fentről lefelé</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Balról jobbra, lentről felfelé</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Jobbról balra, lentről felfelé</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Jobbról balra, fentről lefelé</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Lentről felfelé, balról jobbra</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Lentről felfelé, jobbról balra</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Fentről lefelé, balról jobbra</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Fentről lefelé, jobbról balra</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>A(z) %1 már létezik.
Szeretné felülírni?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>A(z) %1 egy mappa.
Válasszon egy másik fájlnevet.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>A(z) %1 fájl nem írható.
Válasszon egy másik fájlnevet.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Érvénytelen oldalmegadás</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>A(z) %1 nem felel meg a helyes formátumnak. A tartományokat és az oldalakat &apos;,&apos; jellel válassza el, a tartományokat &apos;-&apos; jellel adja meg, és ügyeljen arra, hogy a tartományok ne fedjék egymást.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Az „Ettől” értéke nem lehet nagyobb mint az „Eddig” értéke.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Az „Oldalak laponként” és az „Oldalkészlet” beállítások nem használhatók együtt.
Kapcsoljon ki ezen beállítások közül egyet.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ütköző kétoldalas beállítások</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>A kétoldalas nyomtatás beállításai ütköznek. Kijavítja őket?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Nyomtató tulajdonságai</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Feladat beállításai</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ütköző oldalbeállítások</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Az oldalbeállítások ütköznek. Kijavítja őket?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ütköző speciális beállítások</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Egyes speciális beállítások ütköznek. Kijavítja őket?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Oldal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Egyes beállítások ütköznek. Javítsa ki őket.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Másolatok</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Nyomtatási tartomány</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Oldalak ettől</translation>
    </message>
    <message>
        <source>to</source>
        <translation>eddig</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Adja meg az oldalakat vagy a tartományokat vesszővel elválasztva. Egy tartományt két, kötőjellel elválasztott szám ad meg. Például a 3,5-7,9 a 3., 5., 6., 7. és 9. oldalt nyomtatja.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Jelenlegi oldal</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Oldalkészlet:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Kimenet beállításai</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Másolatok:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Leválogatás</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Megfordítás</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Színmód</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Szürkeárnyalatos</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kétoldalas nyomtatás</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Kötés a hosszú oldalon</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kötés a rövid oldalon</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Név:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Tulajdonságok</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Hely:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Kimeneti &amp;fájl:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Szóköz</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Képek előkészítése</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Képek zajszűrése és kiegyenesítése</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Elrendezés elemzése</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Szövegfelismerés</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Ez az oldal nincs előkészítve a felismeréshez, ezért változatlan marad.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>%1. oldal: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Egy kép nem olvasható</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>A kép nem tölthető be. A fájl nem létezik</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>A(z) %1 nem írható</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>A szöveg nem ismerhető fel (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>A(z) %1 nyelv felismerési modellje nincs telepítve.
A(z) %2 csomag tartalmazza.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Nincs megnyitott lapolvasó.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>A lapolvasó nem válaszol.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>A lapolvasó leállt: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>A lapolvasó olvashatatlan típusú képkockát küldött.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>A lapolvasó lehetetlen sorhosszúságú képkockát küldött.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>A lapolvasó nem egy oldalhoz tartozó képkockákat küldött.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>A lapolvasó nem küldött képet.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>A lapolvasó oldala nem tárolható képként.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>A lapolvasó teljes és csatornánkénti képkockákat kevert.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>A lapolvasó túl kevés színes képkockát küldött.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>A lapolvasókönyvtár nem indítható el.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Nem található „%1” nevű lapolvasó.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>A(z) „%1” lapolvasó nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>hu</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>A lapolvasó olvashatatlan bitmélységű mintákat küldött.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Beolvasás...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>A Quillow Pro névjegye</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Verzió </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Quillow Pro frissítések keresése</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>A Quillow Pro legújabb verzióját használja</translation>
    </message>
</context>
<context>
    <name>Tfrm_AskOCR</name>
    <message>
        <source>OCR</source>
        <translation>Szövegfelismerés</translation>
    </message>
    <message>
        <source>You have chosen OCR. For the best results OCR feature </source>
        <translation>A szövegfelismerést (OCR) választotta. A legjobb eredményhez </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>a képeket 300 dpi felbontással </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>szürkeárnyalatosan kell beolvasni.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Módosítja most ezeket a beállításokat?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne jelenjen meg többé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>A fájl már létezik</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>A beolvasott kép neve megegyezik a célmappa egyik fájljának nevével</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Mi történjen az új fájllal?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Az új fájl automatikus átnevezése</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>A meglévő fájl cseréje</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>A kép kihagyása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Illesztőprogram keresése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Előbeállítások</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Elő&amp;nézet</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Célmappa kiválasztása...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Beolvasás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Másolás nyomtatóra</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Nyomtató&amp;beállítás...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Beállítások mentése előbeállításként...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Előbeállítások kezelése...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Online súgó</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>A Quillow Pro honlapja</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Fájl hozzáadása</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>A kijelölt kép előnézete (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>A kijelölt fájl átnevezése (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>A fájl végleges törlése (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Az összes kijelölése</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Forgatás -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Forgatás balra (Alt+Balra)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Forgatás +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Forgatás jobbra (Alt+Jobbra)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Kiegyenesítés</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>A kép kiegyenesítése</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Mentés a Google Drive-ra</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Mentés a Dropboxba</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Közzététel a Twitteren</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Közzététel a Facebookon</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Felismerés</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Mentés többoldalasként</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Mentés többoldalas PDF-be</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Mentés többoldalas TIFF-be</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Lapadagoló</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Kétoldalas</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Képbeállítások</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mód:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Felbontás:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Fényerő:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontraszt:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Küszöb:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Fájlbeállítások</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formátum:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>A fájlformátum beállításai</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Cél:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Néhány beállítását nem sikerült beolvasni, ezért azok visszaálltak az alapértékükre.
A beállításfájl korábbi állapota ezen a néven maradt meg:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A kiválasztott nyomtató érvénytelen</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Quillow Pro dokumentum</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Másolás ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Nincs dokumentum a lapadagolóban</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>A(z) %1 mintaoldal nem tölthető be</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>A tartalmazó mappa megnyitása</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Elérési út másolása</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Képek (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>TIFF-fájlok (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitkép (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>JPEG-fájlok (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Képfájlok importálása ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Néhány fájlt nem sikerült importálni</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Néhány fájlt nem sikerült importálni:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Fekete-fehér</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szürkeárnyalatos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Színes</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF-hiba</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nincs kijelölés.
Menti az összes oldalt PDF-be?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>TIFF-fájlok</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Eredeti fájlok törlése mentés után</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>A(z) %1 nem hozható létre. Hiba: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Nem sikerült elindítani a szövegfelismerést</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>A bemeneti fájl nem olvasható</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Hiba a szövegfelismerés közben</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - sorszám
&lt;D&gt; - a mai dátum ÉÉÉÉ-HH-NN formában
&lt;T&gt; - a pontos idő ÓÓ-PP-MM formában (24 órás)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Oldalak forgatása ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Oldalak kiegyenesítése ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>A kép nem tölthető be. A fájl nem létezik</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Fájl átnevezése</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>A fájl nem nevezhető át. Lehet, hogy már törölték vagy áthelyezték</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Képek törlése</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Törli a kijelölt képeket?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fájl</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Az előbeállítás neve</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Adjon nevet ennek az előbeállításnak</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Előnézet ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Érvénytelen fájlnévsablon.
Ellenőrizze a sablon szintaxisát.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Beolvasás ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Várakozás a lapolvasóra... Esc: megszakítás.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Célmappa</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>A kiválasztott mappa nem létezik.
Létrehozza?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>A mappa nem hozható létre</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>A kiválasztott mappában nem hozható létre fájl. Ellenőrizze a hozzáférési jogokat.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>A Quillow Pro új verziója érhető el a weboldalunkon!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Képméret: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Fájlméret: %1 kB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>A webszolgáltatás válasza nem fogadható: a számítógép %1-es portját egy másik program használja.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Feltöltött oldalak: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>A feltöltés megszakadt.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 már nem fogadja el a mentett bejelentkezést, ezért az törölve lett. A bejelentkezéshez válassza újra a parancsot.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>A biztonságos kapcsolat %1 felé elutasítva: a tanúsítványa nem megbízható (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 elutasította a bejelentkezést: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>%1 nem tölthető fel ide: %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Az utána következő oldalak nem lettek elküldve.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>A feltöltés befejeződött</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Nem található lapolvasó!
A hiba lehetséges okai:
- a lapolvasó ki van kapcsolva
- a lapolvasó nincs a számítógéphez csatlakoztatva
- nincs telepítve SANE-illesztőprogram (kattintson az alábbi gombra, hogy keressen egyet)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>Be&amp;olvasás</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Köv. sorszám:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Tájolás: fekvő</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Tájolás: álló</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>A beolvasás nem lehetséges.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (Windows bitkép)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (címkézett képfájlformátum)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (JPEG-2000 fájlformátum)</translation>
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
        <translation>TEXT (szöveg felismerése képekről)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Új előbeállítás</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>hüv.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 hüv.</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Többoldalas PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Többoldalas TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 nem válaszolt időben.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Nem sikerült kapcsolódni ide: %1.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>A(z) %1 elküldve ide: %2, de nem érkezett válasz. A feltöltés nincs megerősítve: lehet, hogy az oldal megérkezett, lehet, hogy nem.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 nem erősítette meg, hogy %1 tárolásra került.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Ön elutasította a bejelentkezést itt: %1, ezért semmi nem töltődött fel.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>A(z) %1 bejelentkezés túl sokáig tartott és lejárt, ezért semmi nem töltődött fel. A bejelentkezéshez válassza újra a parancsot.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Feltöltés ide: %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Kattintson az OK gombra, ha kész, vagy a Mégse gombra a megszakításhoz</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Az engedélyezést a felhasználó megszakította</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Megszakítás...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Beolvasás megszakítva</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Elküldve ide: %1, várakozás a válaszra…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Várakozás a(z) %1 bejelentkezésre a böngészőben…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Feltöltött oldalak: %1, elküldve, de nem megerősítve: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>A(z) %1 szolgáltatással való megosztáshoz szükség van az alkalmazás kulcsára és titkos kulcsára, amelyek nem részei a programnak. Írja be őket %2 és %3 karakterlánc-értékként a(z) %4 beállításfájlba, ahogy a README „Sharing” szakasza leírja.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Többoldalas PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Többoldalas PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Minden oldal</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Csak a kijelölt oldalak</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Az eredeti fájlok törlése az egyesítés után</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Az elkészült fájl megnyitása</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Kereshető PDF készítése</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Tömörítés</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Legjobb tömörítés &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Legjobb minőség</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF-hiba</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Érvénytelen fájlnév.
Nem megengedett karakter: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>A fájl már létezik.
Felülírja?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Előbeállítások kezelése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Előbeállítás törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Biztosan törli ezt az előbeállítást?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Előbeállítás átnevezése</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Adjon új nevet ennek az előbeállításnak</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Előző kép</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Következő kép</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Levágás</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Levágás a kijelölésre</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Összes levágása</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>A kép nyomtatása</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>A kép nem tölthető be. A fájl nem létezik</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Az oldal levágása nem történt meg, változatlan maradt: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Minden kép levágása</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Ez a művelet nem vonható vissza.
Levágja az összes képet?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Ezek az oldalak nem lettek levágva, változatlanok maradtak:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>A kijelölés megváltozott.
Levágja a képet?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Az oldal nem lett elforgatva, változatlan maradt: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Az oldalt nem sikerült kinyomtatni: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Feldolgozás...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Ezeket az oldalakat nem sikerült feldolgozni:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Felismerés</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Nem hozható létre mappa itt: %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>A nyelvi modellfájlok nem tölthetők be</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Képméret: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>Foltok el&amp;távolítása</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Ferdeség javítása és zaj eltávolítása minden képről</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Elrendezés elemzése</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Az összes dokumentum elrendezésének elemzése</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Felismerés</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Felismerés indítása</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>Összes oldal &amp;mentése</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Az összes felismert szöveg mentése szerkeszthető fájlba</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Kép törlése</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>A kijelölt kép törlése a munkaterületről</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>A kijelölt kép forgatása az óramutató járásával ellentétesen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>A kijelölt kép forgatása az óramutató járásával megegyezően</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Mentés fájlba</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Az oldal szövegének mentése fájlba</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Blokk hozzáadása</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Blokk eltávolítása</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>A kijelölés kivágása a vágólapra</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>A kijelölés másolása a vágólapra</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>A vágólap szövegének beillesztése</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Az összes ki&amp;jelölése</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>A teljes szöveg kijelölése</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Az utolsó módosítás visszavonása</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>A kijelölés törlése</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Rich Text formátum (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Egyszerű szöveg (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Microsoft Word-dokumentum (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Lecseréli?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>A szerkesztőben nincs szöveg</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Nincs felismert szöveg</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Néhány oldalon mentetlen szöveg van.
Menti az összes oldalt bezárás előtt?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Átkeresett mappák:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Megszakítva %n/%1 oldal után.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Még egyik oldalon sincs szöveg: előbb ismertesse fel az oldalakat, vagy írja be a szövegüket</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>A felismerés felülírja a kézzel beírt vagy módosított szöveget %n oldalon: %1.
Mégis felismeri az oldalakat?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Az elrendezés elemzése felülírja a kézzel rajzolt vagy módosított blokkokat %n oldalon: %1.
Mégis elemzi az elrendezést?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>A(z) %1. oldal nem mentett szöveget tartalmaz.
Törli az oldalt a szövegével együtt?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Válasszon ki egy oldalt a szövegének megtekintéséhez és szerkesztéséhez.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG és PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Mértékegység:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) hüvelyk</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) milliméter</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Szegélyek automatikus felismerése</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Frissítések keresése indításkor</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>A lapolvasó és a kép beállításainak mentése</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Üres oldalak kihagyása (lapadagoló)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Előnézet felbontása:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Tömörítés</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Legjobb tömörítés &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Legjobb minőség</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Nincs tömörítés</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>CCITT Group 3 faxkódolás</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>CCITT Group 4 faxkódolás</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG a TIFF-ben</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>A lapolvasó felületének megjelenítése</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Folyamatjelző megjelenítése</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Hibaüzenetek elrejtése</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Ne ellenőrizze a lapadagoló állapotát</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>A beolvasási terület méretének kényszerítése</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Napló megjelenítése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (%1–%2)</translation>
    </message>
</context>
</TS>
