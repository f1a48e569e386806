<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>No hay ningún navegador web configurado en este equipo. Copie esta dirección en un navegador:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>No hay ningún programa configurado en este equipo para abrir este archivo o carpeta. Ubicación:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro ya se está ejecutando, pero no responde.
Espere a que responda o ciérrelo y vuelva a iniciar Quillow Pro.</translation>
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
        <translation>%1, página %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>la plantilla de nombre de archivo no da ningún nombre para la copia de trabajo</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>no se puede crear ningún archivo en %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: el archivo no se puede leer como imagen</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Buscando actualizaciones de Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>¡Hay una nueva versión disponible en nuestro sitio web!
¿Desea visitar el sitio para descargar la nueva versión?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>No se puede cargar la imagen. El archivo no existe</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>No se puede reemplazar %1</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>error del codificador JPEG-2000</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>el archivo no existe después de escribirlo</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>No se pudo guardar la página como %1: %2.
La página escaneada se conserva en %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>No se pudo escribir la página escaneada en %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Control de trabajos</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Impresión programada:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Imprimir inmediatamente</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Mantener indefinidamente</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Día (06:00 a 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Noche (18:00 a 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Segundo turno (16:00 a 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Tercer turno (00:00 a 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Fin de semana (sábado a domingo)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Hora específica</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Información de facturación:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioridad del trabajo:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Páginas de cabecera</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Inicial:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Final:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Sin clasificar</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Confidencial</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Clasificado</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Secreto</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Alto secreto</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Se necesita autenticación</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Se necesita autenticación para usar %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Se necesita autenticación para usar %1 en %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear nueva carpeta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ir atrás</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir hacia delante</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir a la carpeta superior</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una nueva carpeta</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar el modo de vista de la lista</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a modo de vista detallada</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambia&amp;r de nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar los arc&amp;hivos ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Está seguro de que quiere eliminar «%1»?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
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
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar los detalles...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar los detalles...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Fuente del papel:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Apaisado</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Apaisado invertido</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Vertical invertido</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Diseño de página</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Orden de páginas:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Páginas por hoja:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pulgadas (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Puntos (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Picas (P̸)</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opciones &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Imprimir a archivo (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Escribir archivo PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Imprimir a archivo...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas impares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Izquierda a derecha, arriba a abajo</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Izquierda a derecha, abajo a arriba</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Derecha a izquierda, abajo a arriba</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Derecha a izquierda, arriba a abajo</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Abajo a arriba, izquierda a derecha</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Abajo a arriba, derecha a izquierda</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Arriba a abajo, izquierda a derecha</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Arriba a abajo, derecha a izquierda</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 es una carpeta.
Elija un nombre de archivo diferente.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>No se puede escribir en el archivo %1.
Elija un nombre de archivo diferente.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Definición de páginas no válida</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 no sigue la sintaxis correcta. Use &apos;,&apos; para separar intervalos y páginas, &apos;-&apos; para definir intervalos y asegúrese de que los intervalos no se solapen entre sí.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>El campo «De» no puede ser mayor que el valor del campo «A».</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Las opciones «Páginas por hoja» y «Conjunto de páginas» no se pueden usar a la vez.
Desactive una de ellas.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Conflictos en la configuración de doble cara</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Hay conflictos en la configuración de impresión a doble cara. ¿Desea corregirlos?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Propiedades de impresora</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opciones de trabajo</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Conflictos en la configuración de página</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Hay conflictos en las opciones de configuración de página. ¿Desea corregirlos?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Conflictos en las opciones avanzadas</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Hay conflictos en algunas opciones avanzadas. ¿Desea corregirlos?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Hay conflictos en algunas opciones. Corríjalos.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Páginas desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indique páginas o intervalos separados por comas. Los intervalos se indican con dos números separados por un guion. P. ej.: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Conjunto de páginas:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Encuadernación por el lado largo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Encuadernación por el lado corto</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Archivo de salida:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Preparando imágenes</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Eliminando ruido y enderezando imágenes</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Análisis del diseño</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Esta página no se ha preparado para el reconocimiento, así que se deja como está.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>No se puede leer una imagen</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>No se puede cargar la imagen. El archivo no existe</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>No se pudo reconocer el texto (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>El modelo de reconocimiento para %1 no está instalado.
Se incluye en el paquete %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>No hay ningún escáner abierto.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>El escáner no responde.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>El escáner se ha detenido: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>El escáner envió un tipo de imagen que no se puede leer.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>El escáner envió una imagen con una longitud de línea imposible.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>El escáner envió imágenes que no pertenecen a una misma página.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>El escáner no envió ninguna imagen.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>No se pudo guardar la página del escáner como imagen.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>El escáner mezcló imágenes completas y por canal.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>El escáner envió muy pocas imágenes de color.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>No se pudo iniciar la biblioteca del escáner.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>No se encontró ningún escáner llamado «%1».</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>No se pudo abrir el escáner «%1»: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>El escáner envió muestras con una profundidad de bits que no se puede leer.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Escaneando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Acerca de Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Buscando actualizaciones de Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Está usando la versión más reciente de Quillow Pro</translation>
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
        <translation>Ha elegido OCR. Para obtener los mejores resultados, el OCR </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>requiere escanear las imágenes a una resolución de 300 ppp </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>en escala de grises.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>¿Desea cambiar esta configuración ahora?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>La imagen escaneada tiene el mismo nombre que uno de los archivos de la carpeta de destino</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>¿Qué desea hacer con el nuevo archivo?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Cambiar el nombre del nuevo archivo automáticamente</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Reemplazar el archivo existente</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Omitir esta imagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Buscar un controlador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Preajustes</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Seleccionar carpeta de destino...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Copiar a la impresora</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Configurar &amp;impresión...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Guardar configuración como preajuste...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Administrar preajustes...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Sitio web de Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Vista previa de la imagen seleccionada (Intro)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Cambiar el nombre del archivo seleccionado (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Eliminar el archivo del disco (Supr)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Girar -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Girar a la izquierda (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Girar +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Girar a la derecha (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Enderezar</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Enderezar la imagen</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Guardar en Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Guardar en Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Publicar en Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar en Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Guardar como multipágina</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Guardar como PDF multipágina</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Guardar como TIFF multipágina</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Alimentador automático</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Configuración de imagen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Configuración de archivo</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Configuración del formato de archivo</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>No se han podido leer algunos de sus ajustes, por lo que se han restablecido sus valores predeterminados.
El archivo de ajustes original se ha conservado como:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Documento de Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Copiando ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>No hay documentos en el alimentador</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>No se puede cargar la página de ejemplo %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Imágenes (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>Archivos TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Archivos JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importando archivos de imagen ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>No se pudieron importar algunos archivos</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>No se pudieron importar algunos archivos:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Error de PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>No hay nada seleccionado.
¿Desea guardar todas las páginas en PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>Archivos TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Eliminar archivos de origen</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>No se puede crear %1. Error: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>No se pudo iniciar el OCR</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>No se puede leer el archivo de entrada</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Error durante el OCR</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - número de secuencia
&lt;D&gt; - fecha actual en formato AAAA-MM-DD
&lt;T&gt; - hora actual en formato HH-MM-SS de 24 h</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Girando páginas ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Enderezando páginas ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>No se puede cargar la imagen. El archivo no existe</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Cambiar nombre de archivo</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>No se puede cambiar el nombre del archivo. Es posible que ya se haya eliminado o movido</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Eliminar imágenes</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>¿Desea eliminar las imágenes seleccionadas?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Escriba un nombre para este preajuste</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Vista previa ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Plantilla de nombre de archivo no válida.
Compruebe la sintaxis de la plantilla.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Escaneando ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Esperando al escáner... Esc para cancelar.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>La carpeta seleccionada no existe.
¿Desea crearla?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>No se puede crear un archivo en la carpeta seleccionada. Compruebe los permisos de acceso.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>¡Hay una nueva versión de Quillow Pro disponible en nuestro sitio web!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Tamaño de imagen: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Tamaño de archivo: %1 KB</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>No se puede recibir la respuesta del servicio web: otro programa está usando el puerto %1 de este equipo.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Páginas subidas: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>La subida se ha cancelado.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 ya no acepta el inicio de sesión guardado, por lo que se ha eliminado. Elija de nuevo el comando para iniciar sesión.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>Se ha rechazado la conexión segura con %1: su certificado no es de confianza (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 ha rechazado el inicio de sesión: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>No se pudo subir %1 a %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Las páginas siguientes no se enviaron.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Subida completada</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>¡No se ha encontrado ningún escáner!
Posibles causas de este error:
- el escáner está apagado
- el escáner no está conectado al equipo
- el controlador SANE no está instalado (haga clic en el botón de abajo para buscar uno)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>Es&amp;canear</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Siguiente número:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientación: horizontal</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientación: vertical</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>No se puede escanear.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (mapa de bits de Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (formato de archivo de imagen etiquetado)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (formato de archivo JPEG-2000)</translation>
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
        <translation>TEXT (reconocer texto de imágenes)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nuevo preajuste</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 pulg.</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipágina</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>TIFF multipágina</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Ha fallado la conexión con %1.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 se ha enviado a %2, pero no ha llegado ninguna respuesta. La subida no está confirmada: la página puede haber llegado o no.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 no ha confirmado que %1 se haya guardado.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Ha rechazado el inicio de sesión en %1, así que no se ha subido nada.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>El inicio de sesión en %1 ha tardado demasiado y ha caducado, así que no se ha subido nada. Elija de nuevo la orden para iniciar sesión.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Subiendo a %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Haga clic en Aceptar cuando esté listo o en Cancelar para interrumpir</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Autorización cancelada por el usuario</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Escaneo cancelado</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Enviado a %1, esperando su respuesta…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Esperando el inicio de sesión en %1 en el navegador…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Páginas subidas: %1, enviadas sin confirmar: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Para compartir con %1 se necesitan la clave y la clave secreta de la aplicación, que no forman parte del programa. Escríbalas como valores de cadena %2 y %3 en el archivo de configuración %4, como explica la sección «Sharing» del README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>PDF multipágina</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>PDF multipágina</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Solo las páginas seleccionadas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Eliminar los archivos originales después de combinar</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Abrir el archivo resultante</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Crear PDF con texto buscable</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Máxima compresión &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Máxima calidad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Error de PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Nombre de archivo no válido.
Carácter no permitido: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>El archivo ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Administrar preajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>¿Está seguro de que desea eliminar este preajuste?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Cambiar nombre del preajuste</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Escriba un nuevo nombre para este preajuste</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Recortar a la selección</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Recortar todo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Imprimir la imagen</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>No se puede cargar la imagen. El archivo no existe</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>La página no se recortó y no ha cambiado: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Recortar todas las imágenes</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Esta operación no se puede deshacer.
¿Desea recortar todas las imágenes?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Estas páginas no se recortaron y no han cambiado:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>La selección ha cambiado.
¿Desea recortar?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>La página no se giró y no ha cambiado: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>No se pudo imprimir la página: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>No se pudieron procesar estas páginas:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>No se puede crear una carpeta en %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>No se pueden cargar los archivos de modelos de idioma</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Tamaño de imagen: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Eliminar manchas</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Corregir la inclinación y eliminar el ruido de todas las imágenes</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analizar diseño</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analizar el diseño de todos los documentos</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Reconocer</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Iniciar el reconocimiento</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Guardar todas las páginas</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Guardar todo el texto reconocido en un archivo editable</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Eliminar la imagen seleccionada del área de trabajo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Girar la imagen seleccionada en sentido antihorario</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Girar la imagen seleccionada en sentido horario</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Guardar el texto de la página en un archivo</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Añadir bloque</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Cortar la selección al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copiar la selección al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Insertar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Seleccionar todo el texto</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Eliminar la selección</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Formato de texto enriquecido (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Texto sin formato (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Documento de Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>No hay texto en el editor</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>No hay texto reconocido</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Algunas páginas contienen texto que no se ha guardado.
¿Desea guardar todas las páginas antes de cerrar?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Se buscó en:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Cancelado tras %n de %1 páginas.</numerusform>
            <numerusform>Cancelado tras %n de %1 páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Ninguna página tiene texto todavía: reconozca primero las páginas o escriba su texto</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>El reconocimiento sustituye el texto escrito o modificado a mano en %n página: %1.
¿Desea reconocer las páginas de todos modos?</numerusform>
            <numerusform>El reconocimiento sustituye el texto escrito o modificado a mano en %n páginas: %1.
¿Desea reconocer las páginas de todos modos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>El análisis del diseño sustituye los bloques dibujados o modificados a mano en %n página: %1.
¿Desea analizar el diseño de todos modos?</numerusform>
            <numerusform>El análisis del diseño sustituye los bloques dibujados o modificados a mano en %n páginas: %1.
¿Desea analizar el diseño de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>La página %1 contiene texto que no se ha guardado.
¿Desea eliminar la página con su texto?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Seleccione una página para ver y editar su texto.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG y PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) pulgada</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) milímetro</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Detectar bordes automáticamente</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Guardar preferencias de escáner e imagen</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Omitir páginas en blanco (alimentador)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Resolución de vista previa:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Máxima compresión &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Máxima calidad</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Sin compresión</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Codificación de fax CCITT grupo 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Codificación de fax CCITT grupo 4</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG en TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Mostrar la interfaz del escáner</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Mostrar el progreso</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>No mostrar mensajes de error</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>No comprobar el estado del alimentador</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Forzar el tamaño del área de escaneo</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>ppp (de %1 a %2)</translation>
    </message>
</context>
</TS>
