<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>No program is set up on this computer to open this file or folder. Its location:</translation>
    </message>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>No web browser is set up on this computer. Copy this address into a browser:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Can&apos;t save %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</translation>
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
        <translation>%1, page %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>the file name template gives no name for the working copy</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>no file can be created in %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: the file cannot be read as an image</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Checking Quillow Pro updates</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>There is new version available on our site!
Do you want to visit site to download new version?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Can&apos;t load image. File does not exist</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 cannot be written</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 cannot be replaced</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>the JPEG-2000 encoder failed</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>the file is missing after writing</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>The page could not be saved as %1: %2.
The scanned page is kept in %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>The scanned page could not be written to %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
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
        <translation>Job</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Job Control</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Scheduled printing:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Print Immediately</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Hold Indefinitely</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Day (06:00 to 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Night (18:00 to 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Second Shift (16:00 to 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Third Shift (00:00 to 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Weekend (Saturday to Sunday)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Specific Time</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Billing information:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Job priority:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Banner Pages</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>End:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Unclassified</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Confidential</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Classified</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Top Secret</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Authentication Needed</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Authentication needed to use %1.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Authentication needed to use %1 on %2.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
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
        <translation>Look in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Go forward</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Go to the parent directory</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Create a New Folder</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Change to list view mode</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Change to detail view mode</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>List of places and bookmarks</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Page size:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Paper source:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Reverse landscape</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Reverse portrait</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>top margin</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>left margin</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>right margin</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>bottom margin</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Page Layout</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Page order:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Pages per sheet:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeters (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inches (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Points (pt)</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Print to File (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Local file</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Write PDF file</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Print To File ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>All Pages</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Odd Pages</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Even Pages</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Left to Right, Top to Bottom</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Left to Right, Bottom to Top</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Right to Left, Bottom to Top</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Right to Left, Top to Bottom</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Bottom to Top, Left to Right</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Bottom to Top, Right to Left</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Top to Bottom, Left to Right</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Top to Bottom, Right to Left</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 already exists.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 is a directory.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>File %1 is not writable.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Invalid Pages Definition</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Duplex Settings Conflicts</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>There are conflicts in duplex settings. Do you want to fix them?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Printer Properties</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Job Options</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Page Setup Conflicts</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>There are conflicts in page setup options. Do you want to fix them?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Advanced Option Conflicts</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>There are conflicts in some advanced options. Do you want to fix them?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>There are conflicts in some options. Please fix them.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Print range</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Print all</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Pages from</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Current Page</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Page Set:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Collate</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Color Mode</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Double Sided Printing</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Long side binding</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Short side binding</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Output &amp;file:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Preparing images</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Despeckling and deskewing images</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Layout analysis</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Text recognition</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>This page has not been prepared for recognition, so it is left as it is.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Page %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Can&apos;t read an image</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Can&apos;t load image. File does not exist</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Can&apos;t write %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>The text could not be recognised (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>The recognition model for %1 is not installed.
It comes with the package %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>No scanner is open.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>The scanner is not responding.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>The scanner stopped: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>The scanner sent a kind of frame the kit cannot read.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>The scanner sent a frame with an impossible line length.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>The scanner sent frames that do not belong to one page.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>The scanner sent no image.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>The scanner&apos;s page could not be held as an image.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>The scanner mixed whole and per-channel frames.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>The scanner sent too few colour frames.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>The scanner library could not be started.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>No scanner named &quot;%1&quot; was found.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>The scanner &quot;%1&quot; could not be opened: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>The scanner sent samples of a bit depth the kit cannot read.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>About Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Checking Quillow Pro updates</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>You are using the newest version of Quillow Pro</translation>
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
        <translation>You have chosen OCR. For the best results OCR feature </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>requires scanning images with a resolution of 300 dots per inch </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>in a grayscale.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Would like to change these settings right now?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>The scanned image has a name which coincides with one of files in the destination folder</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>What action should be executed with new file?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Automatically rename new file</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Replace existing file</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Skip this image</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Find a driver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Presets</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Select destination folder...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Copy to printer</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Save settings as preset...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Manage presets...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>On-line help</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Quillow Pro homepage</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Add File</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Preview selected image (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Rename selected file (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Physically delete file (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Rotate -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Rotate left (Alt+Left)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Rotate +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Rotate right (Alt+Right)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Deskew</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Deskew image</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Save to Google Drive</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Save to Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Post to Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Post to Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Recognize</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Save to multipage</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Save to multipage PDF</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Save to multipage TIFF</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Autofeeder</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Image settings</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>File settings</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>File format settings</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Printer selected is not valid</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Quillow Pro document</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Copying ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>There are no documents loaded in the feeder</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Cannot load the sample page %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Open containing folder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>TIFF files (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>JPEG files (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Importing image files ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Some files could not be imported</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Some files could not be imported:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Black &amp; White</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF Error</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Nothing selected. 
Would you like to save all pages into PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>TIFF files</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Remove originals after saving</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Unable to create %1 Error:%2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>OCR initialization failed</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Can&apos;t read input file</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>OCR processing error</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Rotating pages ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Deskewing pages ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Can&apos;t load image. File does not exist</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>File rename</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>It is impossible to rename file. May be file was already deleted or moved</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Image deleting</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Do you want to delete selected images?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Preset name</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Type a name for this preset</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Image preview ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Invalid file name template.
Please check file name template syntax.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Scanning ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Waiting for the scanner... Press Esc to cancel.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Destination directory</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Selected directory doesn&apos;t exists.
Would you like to create it?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>It is impossible to create directory</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Can&apos;t create file in selected directory. Check access rights.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>New version of Quillow Pro available on our site!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Image size: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>File size: %1 kb</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Pages uploaded: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>The upload was cancelled.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>The secure connection to %1 was refused: its certificate is not trusted (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 refused the sign-in: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>%1 could not be uploaded to %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>The pages after it were not sent.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Upload complete</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>S&amp;can</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Next sequence number:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Orientation: landscape</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Orientation: portrait</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Unable to scan.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (Windows Bitmap)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (Tag Image File Format)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (JPEG-2000 File Format)</translation>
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
        <translation>TEXT (Recognize Text From Images)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>New Preset</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>in</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 in</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Multipage PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Multipage TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 did not answer in time.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>The connection to %1 failed.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2 did not confirm that %1 was stored.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>You declined the sign-in at %1, so nothing was uploaded.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Uploading to %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Click OK when ready or Cancel to abort</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Authorization cancelled by user</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Scan cancelled</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Sent to %1, waiting for its answer…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Waiting for the sign-in at %1 in the browser…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Pages uploaded: %1, sent but not confirmed: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Multipage PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Multi-page PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Selected pages only</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Delete original files after merging</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Open the resulting file</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Make PDF searchable</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Best compression &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Best quality</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF Error</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Invalid file name.
Illegal character: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>File already exists.
Overwrite?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Manage Presets</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Are you sure you want to delete this preset?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Type a new name for this preset</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Crop to selection</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Crop all</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Print image</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Can&apos;t load image. File does not exist</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>The page was not cropped and is unchanged: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Crop all images</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>This operation cannot be undone. 
Would you like to crop all images?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>These pages were not cropped and are unchanged:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>The selection was modified.
Do you want to crop?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>The page was not turned and is unchanged: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>The page could not be printed: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>These pages could not be processed:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Recognize</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Unable to create a folder in %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Unable to load language model files</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Image size: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Despeckle</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Fix skew and remove noise from all images</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Analyze Layout</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Analyze layout of all documents</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Recognize</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Run recognition process</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Save all pages</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Save all recognized text to editable file</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Delete image</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Delete selected image from workspace</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Rotate counterclockwise selected image</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Rotate clockwise selected image</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Save page of text to file</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Add block</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Remove block</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Cut the selection to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copy the selection to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Insert the clipboard&apos;s text</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Select the whole text</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Rich text format (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Plain text (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Microsoft Word Document (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>There is no text in the editor</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>There is no recognized text</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Searched in:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Cancelled after %n of %1 pages.</numerusform>
            <numerusform>Cancelled after %n of %1 pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>No page holds text yet: recognize the pages or type their text first</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Recognition replaces the text typed or changed by hand on %n page: %1.
Do you want to recognize the pages anyway?</numerusform>
            <numerusform>Recognition replaces the text typed or changed by hand on %n pages: %1.
Do you want to recognize the pages anyway?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Layout analysis replaces the blocks drawn or changed by hand on %n page: %1.
Do you want to analyze the layout anyway?</numerusform>
            <numerusform>Layout analysis replaces the blocks drawn or changed by hand on %n pages: %1.
Do you want to analyze the layout anyway?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Select a page to see and edit its text.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG &amp;&amp; PDF Settings</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF Settings</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) inch</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) millimeter</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Auto detect borders</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Check for updates at startup</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Save scanner and image preferences</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Skip blank pages (ADF)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Preview resolution:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Best compression &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Best quality</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>No compression</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>CCITT Group 3 fax encoding</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>CCITT Group 4 fax encoding</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG-in-TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Show scanner UI</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Show indicators</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Suppress error messages</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Do not check ADF status</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Forcing a scan area size</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Show log</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (%1 to %2)</translation>
    </message>
</context>
</TS>
