<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Su questo computer non è configurato alcun browser web. Copiare questo indirizzo in un browser:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Su questo computer non è configurato alcun programma per aprire questo file o questa cartella. Percorso:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro è già in esecuzione ma non risponde.
Attendere che risponda, oppure chiuderlo e avviare di nuovo Quillow Pro.</translation>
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
        <translation>%1, pagina %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>il modello del nome file non fornisce un nome per la copia di lavoro</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>impossibile creare file in %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: il file non può essere letto come immagine</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Verifica degli aggiornamenti di Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Sul nostro sito è disponibile una nuova versione!
Visitare il sito per scaricare la nuova versione?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossibile caricare l&apos;immagine. Il file non esiste</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>Impossibile sostituire %1</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>impossibile creare il file</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>errore del codificatore JPEG-2000</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>il file manca dopo la scrittura</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Impossibile salvare la pagina come %1: %2.
La pagina acquisita è conservata in %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Impossibile scrivere la pagina acquisita in %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Lavoro di stampa</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Controllo del lavoro di stampa</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Pianificazione della stampa:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Stampa immediatamente</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Trattieni indefinitamente</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Giorno (dalle 06:00 alle 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Notte (dalle 18:00 alle 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Secondo turno (dalle 16:00 alle 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Terzo turno (dalle 00:00 alle 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Finesettimana (da sabato a domenica)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Orario specifico</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informazioni di fatturazione:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Priorità del lavoro di stampa:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Pagine di separazione</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Non classificato</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Confidenziale</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Classificato</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Segreto</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Segretissimo</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Autenticazione necessaria</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>È necessaria l&apos;autenticazione per usare %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>È necessaria l&apos;autenticazione per usare %1 su %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>S&amp;cegli</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagliata</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Vai indietro</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Vai alla cartella superiore</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crea una nuova cartella</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Passa alla modalità vista a elenco</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Passa alla modalità vista dettagliata</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista di risorse e segnalibri</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra i &amp;file nascosti</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Eliminare “%1”?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostra dettagli...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Nascondi dettagli...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Dimensione della pagina:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Alimentazione della carta:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Orizzontale inverso</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Verticale inverso</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>margine superiore</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>margine sinistro</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>margine destro</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>margine inferiore</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Impaginazione</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ordine delle pagine:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Pagine per foglio:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimetri (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pollici (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punti (pt)</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opzioni &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opzioni &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Stampa su file (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>File locale</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Scrivi file PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Stampa su file...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Pagine dispari</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pagine pari</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Da sinistra a destra, dall&apos;alto verso il basso</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Da sinistra a destra, dal basso verso l&apos;alto</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Da destra a sinistra, dal basso verso l&apos;alto</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Da destra a sinistra, dall&apos;alto verso il basso</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Dal basso verso l&apos;alto, da sinistra a destra</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Dal basso verso l&apos;alto, da destra a sinistra</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Dall&apos;alto verso il basso, da sinistra a destra</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Dall&apos;alto verso il basso, da destra a sinistra</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 è una cartella.
Selezionare un nome diverso per il file.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Il file %1 non è scrivibile.
Selezionare un nome diverso per il file.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definizione delle pagine non valida</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 non segue la sintassi corretta. Usare &apos;,&apos; per separare intervalli e pagine, &apos;-&apos; per definire gli intervalli e verificare che gli intervalli non si sovrappongano.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Il valore di &quot;Da&quot; non può essere maggiore del valore di &quot;A&quot;.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Le opzioni &apos;pagine per foglio&apos; e &apos;insieme di pagine&apos; non possono essere utilizzate insieme.
Disattivare una di queste opzioni.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflitti nelle impostazioni fronte/retro</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Le impostazioni fronte/retro sono in conflitto. Correggerle?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Proprietà della stampante</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opzioni del lavoro di stampa</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflitti nell&apos;impostazione della pagina</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Le opzioni di impostazione della pagina sono in conflitto. Correggerle?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflitti nelle opzioni avanzate</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Alcune opzioni avanzate sono in conflitto. Correggerle?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Alcune opzioni sono in conflitto. Correggerle.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Stampa intervallo</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Pagine da</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indicare pagine o intervalli separati da virgole. Un intervallo si indica con due numeri separati da un trattino. Ad es.: 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Pagina corrente</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Insieme di pagine:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Impostazioni di uscita</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copie:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordine inverso</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modalità colore</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Stampa fronte/retro</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Rilegatura sul lato lungo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Rilegatura sul lato corto</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;roprietà</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;File di output:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Preparazione delle immagini</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Rimozione del rumore e raddrizzamento delle immagini</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Analisi del layout</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Riconoscimento del testo</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Questa pagina non è stata preparata per il riconoscimento, quindi resta invariata.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Pagina %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Impossibile leggere un&apos;immagine</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossibile caricare l&apos;immagine. Il file non esiste</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Impossibile riconoscere il testo (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Il modello di riconoscimento per %1 non è installato.
È incluso nel pacchetto %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Nessuno scanner aperto.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Lo scanner non risponde.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Lo scanner si è fermato: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Lo scanner ha inviato un tipo di fotogramma non leggibile.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Lo scanner ha inviato un fotogramma con una lunghezza di riga impossibile.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Lo scanner ha inviato fotogrammi che non appartengono a una stessa pagina.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Lo scanner non ha inviato alcuna immagine.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Impossibile conservare la pagina dello scanner come immagine.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Lo scanner ha mescolato fotogrammi completi e per canale.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Lo scanner ha inviato troppo pochi fotogrammi di colore.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Impossibile avviare la libreria dello scanner.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Nessuno scanner denominato “%1” trovato.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Impossibile aprire lo scanner “%1”: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Lo scanner ha inviato campioni con una profondità di bit non leggibile.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Scansione in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Informazioni su Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Verifica degli aggiornamenti di Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Si sta usando la versione più recente di Quillow Pro</translation>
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
        <translation>È stato scelto l&apos;OCR. Per risultati ottimali l&apos;OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>richiede immagini acquisite con una risoluzione di 300 dpi </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>in scala di grigi.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Modificare queste impostazioni ora?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>File esistente</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>L&apos;immagine acquisita ha lo stesso nome di un file della cartella di destinazione</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Cosa fare con il nuovo file?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Rinomina automaticamente il nuovo file</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Sostituisci il file esistente</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Salta questa immagine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Trova un driver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Preimpostazioni</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Seleziona cartella di destinazione...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Stampa una copia</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Imposta s&amp;tampante...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Salva impostazioni come preimpostazione...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Gestisci preimpostazioni...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Sito web di Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Anteprima dell&apos;immagine selezionata (Invio)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Rinomina il file selezionato (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Elimina il file dal disco (Canc)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Ruota -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Ruota a sinistra (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Ruota +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Ruota a destra (Alt+Destra)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Raddrizza</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Raddrizza l&apos;immagine</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Salva su Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Salva su Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Pubblica su Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Pubblica su Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Riconosci</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Salva multipagina</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Salva in PDF multipagina</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Salva in TIFF multipagina</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Alimentatore ADF</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Fronte-retro</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensioni:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Soglia:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Impostazioni file</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Impostazioni del formato file</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Non è stato possibile leggere alcune impostazioni, che sono state riportate ai valori predefiniti.
Il file delle impostazioni originale è stato conservato come:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante selezionata non è valida</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Documento Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Copia in corso ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Nell&apos;alimentatore non ci sono documenti</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Impossibile caricare la pagina di esempio %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Apri la cartella del file</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Immagini (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>File TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>File JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importazione dei file immagine ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Non è stato possibile importare alcuni file</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Non è stato possibile importare alcuni file:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>A colori</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Errore PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nessuna selezione.
Salvare tutte le pagine in PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>File TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Eliminare i file di origine</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Impossibile creare %1. Errore: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Impossibile avviare l&apos;OCR</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Impossibile leggere il file di input</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Errore durante l&apos;OCR</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - numero progressivo
&lt;D&gt; - data corrente nel formato AAAA-MM-GG
&lt;T&gt; - ora corrente nel formato HH-MM-SS (24 ore)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Rotazione delle pagine ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Raddrizzamento delle pagine ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossibile caricare l&apos;immagine. Il file non esiste</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Impossibile rinominare il file. Forse è già stato eliminato o spostato</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Eliminazione immagini</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Eliminare le immagini selezionate?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome della preimpostazione</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Digitare un nome per questa preimpostazione</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Anteprima ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Modello del nome file non valido.
Controllare la sintassi del modello.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Scansione in corso ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>In attesa dello scanner... Esc per annullare.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>La cartella selezionata non esiste.
Crearla?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Impossibile creare file nella cartella selezionata. Controllare i permessi di accesso.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Sul nostro sito è disponibile una nuova versione di Quillow Pro!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Dimensioni immagine: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Dimensioni file: %1 kB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Impossibile ricevere la risposta del servizio web: la porta %1 di questo computer è usata da un altro programma.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Pagine caricate: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Il caricamento è stato annullato.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 non accetta più l&apos;accesso memorizzato, che è stato quindi rimosso. Scegliere di nuovo il comando per accedere.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>La connessione sicura a %1 è stata rifiutata: il suo certificato non è attendibile (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 ha rifiutato l&apos;accesso: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>Impossibile caricare %1 su %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Le pagine successive non sono state inviate.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Nessuno scanner trovato!
Possibili cause dell&apos;errore:
- lo scanner è spento
- lo scanner non è collegato al computer
- il driver SANE non è installato (fare clic sul pulsante qui sotto per trovarne uno)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>A&amp;cquisisci</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Prossimo n. progressivo:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientamento: orizzontale</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientamento: verticale</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Impossibile eseguire la scansione.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (bitmap di Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (formato di file immagine con tag)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (formato di file JPEG-2000)</translation>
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
        <translation>TEXT (riconosci il testo nelle immagini)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nuova preimpostazione</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>poll.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 poll.</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipagina</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>TIFF multipagina</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>La connessione a %1 non è riuscita.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 è stato inviato a %2, ma non è arrivata alcuna risposta. Il caricamento non è confermato: la pagina potrebbe essere arrivata oppure no.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 non ha confermato che %1 sia stato salvato.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Si è rifiutato l&apos;accesso a %1, quindi non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>L&apos;accesso a %1 ha richiesto troppo tempo ed è scaduto, quindi non è stato caricato nulla. Scegliere di nuovo il comando per accedere.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Caricamento su %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Fare clic su OK quando si è pronti o su Annulla per interrompere</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Autorizzazione annullata dall&apos;utente</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Scansione annullata</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Inviato a %1, in attesa della risposta…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>In attesa dell&apos;accesso a %1 nel browser…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Pagine caricate: %1, inviate ma non confermate: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Per condividere con %1 servono la chiave e la chiave segreta dell&apos;applicazione, che non fanno parte del programma. Scrivile come valori stringa %2 e %3 nel file delle impostazioni %4, come spiega la sezione «Sharing» del README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipagina</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>PDF multipagina</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Solo le pagine selezionate</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Elimina i file originali dopo l&apos;unione</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Apri il file risultante</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Crea PDF ricercabile</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Massima compressione &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Massima qualità</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Errore PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Nome file non valido.
Carattere non consentito: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Il file esiste già.
Sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Gestisci preimpostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Elimina preimpostazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Eliminare questa preimpostazione?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Rinomina preimpostazione</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Digitare un nuovo nome per questa preimpostazione</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Immagine successiva</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Ritaglia sulla selezione</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Ritaglia tutte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Stampa l&apos;immagine</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Impossibile caricare l&apos;immagine. Il file non esiste</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>La pagina non è stata ritagliata ed è invariata: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Ritaglia tutte le immagini</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Questa operazione non può essere annullata.
Ritagliare tutte le immagini?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Queste pagine non sono state ritagliate e sono invariate:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>La selezione è stata modificata.
Ritagliare?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>La pagina non è stata ruotata ed è invariata: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Impossibile stampare la pagina: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Non è stato possibile elaborare queste pagine:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Riconoscimento testo</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Impossibile creare una cartella in %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Impossibile caricare i file dei modelli linguistici</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Dimensioni immagine: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>Rimuovi &amp;macchie</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Correggi l&apos;inclinazione e rimuovi il rumore da tutte le immagini</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analizza layout</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analizza il layout di tutti i documenti</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Riconosci</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Avvia il riconoscimento</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Salva tutte le pagine</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Salva tutto il testo riconosciuto in un file modificabile</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Elimina l&apos;immagine selezionata dall&apos;area di lavoro</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Ruota l&apos;immagine selezionata in senso antiorario</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Ruota l&apos;immagine selezionata in senso orario</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Salva il testo della pagina su file</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Aggiungi blocco</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Taglia la selezione negli appunti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copia la selezione negli appunti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Inserisci il testo degli appunti</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Seleziona tutto il testo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Testo semplice (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Documento Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>Non c&apos;è testo nell&apos;editor</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Non c&apos;è testo riconosciuto</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Alcune pagine contengono testo non ancora salvato.
Salvare tutte le pagine prima di chiudere?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Cercato in:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Annullato dopo %n di %1 pagine.</numerusform>
            <numerusform>Annullato dopo %n di %1 pagine.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Nessuna pagina contiene ancora testo: riconoscere prima le pagine o digitarne il testo</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Il riconoscimento sostituisce il testo digitato o modificato a mano in %n pagina: %1.
Riconoscere comunque le pagine?</numerusform>
            <numerusform>Il riconoscimento sostituisce il testo digitato o modificato a mano in %n pagine: %1.
Riconoscere comunque le pagine?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>L&apos;analisi del layout sostituisce i blocchi disegnati o modificati a mano in %n pagina: %1.
Analizzare comunque il layout?</numerusform>
            <numerusform>L&apos;analisi del layout sostituisce i blocchi disegnati o modificati a mano in %n pagine: %1.
Analizzare comunque il layout?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>La pagina %1 contiene testo non salvato.
Eliminare la pagina con il suo testo?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Selezionare una pagina per vederne e modificarne il testo.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG e PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) pollici</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) millimetri</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Rileva automaticamente i bordi</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Verifica aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Salva le preferenze di scanner e immagine</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Salta le pagine vuote (alimentatore)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Risoluzione anteprima:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Massima compressione &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Massima qualità</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Nessuna compressione</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Codifica fax CCITT Gruppo 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Codifica fax CCITT Gruppo 4</translation>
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
        <translation>Mostra l&apos;interfaccia dello scanner</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Mostra l&apos;avanzamento</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Non mostrare i messaggi di errore</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Non verificare lo stato dell&apos;alimentatore</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Forza la dimensione dell&apos;area di scansione</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostra registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (da %1 a %2)</translation>
    </message>
</context>
</TS>
