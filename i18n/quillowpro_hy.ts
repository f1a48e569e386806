<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>Այս համակարգչում վեբ դիտարկիչ կարգավորված չէ։ Պատճենեք այս հասցեն դիտարկիչի մեջ՝</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Պատճենել</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>Այս համակարգչում կարգավորված չէ որևէ ծրագիր այս ֆայլը կամ պանակը բացելու համար։ Գտնվելու վայրը՝</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Հնարավոր չէ պահպանել %1-ը՝ %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro-ն արդեն աշխատում է, բայց չի արձագանքում։
Սպասեք, մինչև այն արձագանքի, կամ փակեք այն և նորից գործարկեք Quillow Pro-ն։</translation>
    </message>
</context>
<context>
    <name>ImageImportText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1՝ %2</translation>
    </message>
    <message>
        <source>%1, page %2: %3</source>
        <translation>%1, էջ %2՝ %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>ֆայլի անվան ձևանմուշը աշխատանքային պատճենի համար անուն չի տալիս</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>%1-ում հնարավոր չէ ֆայլ ստեղծել</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Չհաջողվեց գրել %1-ը՝ %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1՝ ֆայլը հնարավոր չէ կարդալ որպես պատկեր</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Quillow Pro-ի թարմացումների ստուգում</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>Մեր կայքում հասանելի է նոր տարբերակ։
Ցանկանո՞ւմ եք այցելել կայք՝ նոր տարբերակը ներբեռնելու համար։</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Հնարավոր չէ բեռնել պատկերը։ Ֆայլը գոյություն չունի</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Հնարավոր չէ գրել %1-ը</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>Հնարավոր չէ փոխարինել %1-ը</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>հնարավոր չէ ստեղծել ֆայլը</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>JPEG-2000 կոդավորիչի սխալ</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>գրելուց հետո ֆայլը բացակայում է</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Չհաջողվեց էջը պահպանել որպես %1՝ %2։
Սկանավորված էջը պահված է %3-ում։</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Չհաջողվեց սկանավորված էջը գրել %1-ում՝ %2։</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Ավտոմատ</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Սկավառակ</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Պանակ</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Առաջադրանք</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Առաջադրանքի կառավարում</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Պլանավորված տպում:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Տպել անմիջապես</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Պահել անժամկետ</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Ցերեկը (06:00–17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Գիշերը (18:00–05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Երկրորդ հերթափոխ (16:00–23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Երրորդ հերթափոխ (00:00–07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Հանգստյան օրեր (շաբաթ–կիրակի)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Որոշակի ժամի</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Վճարման տվյալներ:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Առաջադրանքի առաջնահերթություն:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Ուղեկցող էջեր</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Սկզբում:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Վերջում:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Չկա</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Ստանդարտ</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Ոչ գաղտնի</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Ծառայողական</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Գաղտնիացված</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Գաղտնի</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Հույժ գաղտնի</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Անհրաժեշտ է նույնականացում</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>%1-ն օգտագործելու համար անհրաժեշտ է նույնականացում։</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>%2-ում %1-ն օգտագործելու համար անհրաժեշտ է նույնականացում։</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Օգտանուն:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Գաղտնաբառ:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Փնտրել:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Ֆայլի &amp;անուն:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ֆայլի տեսակ:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Բացել</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Պահպանել</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Ընտրել</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Հետ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Առաջ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Վերադաս պանակ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ստեղծել նոր պանակ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ցուցակ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Մանրամասն</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Հետ գնալ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Առաջ գնալ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Անցնել վերադաս պանակ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ստեղծել նոր պանակ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Անցնել ցուցակի տեսքի</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Անցնել մանրամասն տեսքի</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Կողագոտի</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Վայրերի և էջանիշերի ցուցակ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ֆայլեր</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Պանակ:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Պանակներ</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Բոլոր ֆայլերը (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Վերանվանել</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ջնջել</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Ցույց տալ &amp;թաքնված ֆայլերը</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Նոր պանակ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Նոր պանակ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Իսկապե՞ս ջնջել «%1»-ը։</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1-ը արդեն գոյություն ունի։
Փոխարինե՞լ այն։</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Անուն</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Չափս</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Փոփոխման ամսաթիվ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Համակարգիչ</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Տեսակ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Հետարկել</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Վերարկել</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Կտրել</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Պատճենել</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Տեղադրել</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Ընտրել բոլորը</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Ցույց տալ մանրամասները...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Թաքցնել մանրամասները...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Թուղթ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Էջի չափս:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Լայնություն:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Բարձրություն:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Թղթի աղբյուր:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Կամայական</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Կողմնորոշում</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ուղղաձիգ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Հորիզոնական</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Շրջված հորիզոնական</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Շրջված ուղղաձիգ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Լուսանցքներ</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>վերին լուսանցք</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ձախ լուսանցք</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>աջ լուսանցք</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>ստորին լուսանցք</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Էջի դասավորություն</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Էջերի հերթականություն:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Էջեր մեկ թերթում:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Միլիմետրեր (մմ)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Դյույմներ (դյմ)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Կետեր (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Պիկա (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Դիդո (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Ցիցերո (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>մմ</translation>
    </message>
    <message>
        <source>in</source>
        <translation>դյմ</translation>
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
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Պահպանել բոլորը</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Այո</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Այո &amp;բոլորի համար</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ոչ</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ո&amp;չ բոլորի համար</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ընդհատել</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Կրկնել</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Անտեսել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Չպահպանել</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Օգնություն</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Կիրառել</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Վերակայել</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Վերականգնել լռելյայնները</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Տպում</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Տպել</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Ընտրանքներ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Ընտրանքներ &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Տպել ֆայլում (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Տեղային ֆայլ</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Գրել PDF ֆայլ</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Տպել ֆայլում ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Բոլոր էջերը</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Կենտ էջերը</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Զույգ էջերը</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Ձախից աջ, վերևից ներքև</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Ձախից աջ, ներքևից վերև</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Աջից ձախ, ներքևից վերև</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Աջից ձախ, վերևից ներքև</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ներքևից վերև, ձախից աջ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ներքևից վերև, աջից ձախ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Վերևից ներքև, ձախից աջ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Վերևից ներքև, աջից ձախ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1-ը արդեն գոյություն ունի։
Վերագրե՞լ այն։</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1-ը պանակ է։
Ընտրեք ֆայլի այլ անուն։</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>%1 ֆայլում հնարավոր չէ գրել։
Ընտրեք ֆայլի այլ անուն։</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Էջերը սխալ են նշված</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1-ը ճիշտ գրված չէ։ Էջերն ու միջակայքերը բաժանեք &apos;,&apos; նշանով, միջակայքերը նշեք &apos;-&apos; նշանով և հետևեք, որ միջակայքերը չհատվեն։</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>«Սկսած» արժեքը չի կարող մեծ լինել «մինչև» արժեքից։</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>«Էջեր մեկ թերթում» և «Էջերի հավաքածու» ընտրանքները չեն կարող միասին օգտագործվել։
Անջատեք դրանցից մեկը։</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Երկկողմանի տպման կարգավորումները հակասում են</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Երկկողմանի տպման կարգավորումները հակասում են միմյանց։ Ուղղե՞լ դրանք։</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Տպիչի հատկություններ</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Առաջադրանքի ընտրանքներ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Էջի կարգավորումները հակասում են</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Էջի կարգավորումները հակասում են միմյանց։ Ուղղե՞լ դրանք։</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Լրացուցիչ ընտրանքները հակասում են</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Որոշ լրացուցիչ ընտրանքներ հակասում են միմյանց։ Ուղղե՞լ դրանք։</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Էջ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Լրացուցիչ</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Որոշ ընտրանքներ հակասում են միմյանց։ Ուղղեք դրանք։</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Օրինակներ</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Տպման միջակայք</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Տպել բոլորը</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Էջերը՝ սկսած</translation>
    </message>
    <message>
        <source>to</source>
        <translation>մինչև</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Էջեր</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Նշեք էջերը կամ միջակայքերը՝ ստորակետով բաժանված։ Միջակայքը նշվում է գծիկով բաժանված երկու թվով։ Օրինակ՝ 3,5-7,9 տպում է 3, 5, 6, 7 և 9 էջերը։</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Ընթացիկ էջը</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Ընտրվածը</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Էջերի հավաքածու:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ելքի կարգավորումներ</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Օրինակների քանակ:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Դասավորել ըստ օրինակների</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Հակառակ կարգով</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ընտրանքներ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Գունային ռեժիմ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Գունավոր</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Մոխրագույնի երանգներ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Երկկողմանի տպում</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Անջատված</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Կազմում երկար կողմով</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Կազմում կարճ կողմով</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Տպիչ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Անուն:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Հատկություններ</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Տեղադրություն:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Տեսակ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Ելքային &amp;ֆայլ:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Նախադիտում</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Բացատ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Հետարկել</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Վերարկել</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Կտրել</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Պատճենել</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Տեղադրել</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Ընտրել բոլորը</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Պատկերների նախապատրաստում</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Պատկերների աղմուկի հեռացում և ուղղում</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Դասավորության վերլուծություն</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Տեքստի ճանաչում</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Այս էջը նախապատրաստված չէ ճանաչման համար, ուստի մնում է անփոփոխ։</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Էջ %1՝ %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Անհայտ սխալ</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Հնարավոր չէ կարդալ պատկերը</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Հնարավոր չէ բեռնել պատկերը։ Ֆայլը գոյություն չունի</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Հնարավոր չէ գրել %1-ը</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Տեքստը հնարավոր չեղավ ճանաչել (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>%1 լեզվի ճանաչման մոդելը տեղադրված չէ։
Այն ներառված է %2 փաթեթում։</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Ոչ մի սկաներ բաց չէ։</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Սկաները չի արձագանքում։</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Սկաները կանգ առավ՝ %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Սկաները ուղարկեց կադրի տեսակ, որը հնարավոր չէ կարդալ։</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Սկաները ուղարկեց անհնար տողի երկարությամբ կադր։</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Սկաները ուղարկեց կադրեր, որոնք չեն պատկանում մեկ էջի։</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Սկաները պատկեր չուղարկեց։</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Սկաների էջը հնարավոր չեղավ պահել որպես պատկեր։</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Սկաները խառնեց ամբողջական և ըստ ալիքի կադրեր։</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Սկաները չափազանց քիչ գունային կադրեր ուղարկեց։</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Չհաջողվեց գործարկել սկաների գրադարանը։</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>«%1» անունով սկաներ չի գտնվել։</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Չհաջողվեց բացել «%1» սկաները՝ %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>hy</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Սկաները ուղարկեց նմուշներ բիթային խորությամբ, որը հնարավոր չէ կարդալ։</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Սկանավորում...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>Quillow Pro-ի մասին</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Տարբերակ </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Ստուգել թարմացումները</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Quillow Pro-ի թարմացումների ստուգում</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>Դուք օգտագործում եք Quillow Pro-ի վերջին տարբերակը</translation>
    </message>
</context>
<context>
    <name>Tfrm_AskOCR</name>
    <message>
        <source>OCR</source>
        <translation>Տեքստի ճանաչում</translation>
    </message>
    <message>
        <source>You have chosen OCR. For the best results OCR feature </source>
        <translation>Դուք ընտրել եք OCR։ Լավագույն արդյունքի համար </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>սկանավորեք 300 dpi լուծաչափով </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>մոխրագույն երանգներով։</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Ցանկանո՞ւմ եք հիմա փոխել այս կարգավորումները։</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Այլևս ցույց չտալ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Այո</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ոչ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Ֆայլն արդեն կա</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>Սկանավորված պատկերի անունը համընկնում է նպատակային պանակի ֆայլերից մեկի անվան հետ</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Ի՞նչ անել նոր ֆայլի հետ։</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Ինքնաբար վերանվանել նոր ֆայլը</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Փոխարինել առկա ֆայլը</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Բաց թողնել այս պատկերը</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Պատրաստ է</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Գտնել դրայվեր</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ֆայլ</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Նախադրվածքներ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Կարգավորումներ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Օգնություն</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Նախադիտում</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Ընտրել նպատակային պանակը...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Սկանավորել</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Պատճենել</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Պատճենել տպիչին</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Տպման կարգավորում...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ելք</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Պահպանել կարգավորումները որպես նախադրվածք...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Կառավարել նախադրվածքները...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Նախընտրություններ...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Առցանց օգնություն</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Quillow Pro-ի կայքը</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Ծրագրի մասին...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ավելացնել ֆայլ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Նախադիտում</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Նախադիտել ընտրված պատկերը (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Վերանվանել</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Վերանվանել ընտրված ֆայլը (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Ջնջել ֆայլը սկավառակից (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Ընտրել բոլորը</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Պտտել -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Պտտել ձախ (Alt+Left)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Պտտել +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Պտտել աջ (Alt+Right)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Ուղղել</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Ուղղել պատկերի թեքությունը</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Պահպանել Google Drive-ում</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Պահպանել Dropbox-ում</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Հրապարակել Twitter-ում</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Հրապարակել Facebook-ում</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Մեծացնել</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Փոքրացնել</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Ճանաչել</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Պահպանել բազմաէջ</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Պահպանել բազմաէջ PDF-ով</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Պահպանել բազմաէջ TIFF-ով</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Աղբյուր</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Սնուցիչ</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Երկկողմանի</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Պատկերի կարգավորումներ</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Ռեժիմ:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Լուծաչափ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Չափս:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Պայծառություն:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Կոնտրաստ:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Շեմ:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Ֆայլի կարգավորումներ</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Ֆայլի անուն:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Ձևաչափ:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Ֆայլի ձևաչափի կարգավորումներ</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Պանակ:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Ձեր որոշ կարգավորումներ հնարավոր չեղավ կարդալ, ուստի դրանք վերադարձվել են լռելյայն արժեքներին։
Կարգավորումների ֆայլը նախկին տեսքով պահպանվել է որպես՝
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Ընտրված տպիչն անվավեր է</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Quillow Pro փաստաթուղթ</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Պատճենում ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>Սնուցիչում փաստաթղթեր չկան</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Հնարավոր չէ բեռնել %1 նմուշային էջը</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Բացել պարունակող պանակը</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Պատճենել ուղին</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Պատկերներ (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Բոլոր ֆայլերը (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ֆայլեր (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>TIFF ֆայլեր (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Կետային պատկեր (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>JPEG ֆայլեր (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Պատկերների ֆայլերի ներմուծում ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Որոշ ֆայլեր հնարավոր չեղավ ներմուծել</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Որոշ ֆայլեր հնարավոր չեղավ ներմուծել՝</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Սև-սպիտակ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Մոխրագույնի երանգներ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Գունավոր</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF-ի սխալ</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Ոչինչ ընտրված չէ։
Ցանկանո՞ւմ եք բոլոր էջերը պահպանել PDF-ում։</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Պահպանել որպես</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>TIFF ֆայլեր</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Պահպանելուց հետո ջնջել բնօրինակները</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Հնարավոր չէ ստեղծել %1։ Սխալ՝ %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Տեքստի ճանաչման գործարկումը ձախողվեց</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Հնարավոր չէ կարդալ մուտքային ֆայլը</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Տեքստի ճանաչման սխալ</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - հերթական համար
&lt;D&gt; - այսօրվա ամսաթիվը YYYY-MM-DD ձևաչափով
&lt;T&gt; - ընթացիկ ժամը HH-MM-SS ձևաչափով (24 ժամ)</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Էջերի պտտում ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Էջերի ուղղում ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Հնարավոր չէ բեռնել պատկերը։ Ֆայլը գոյություն չունի</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Ֆայլի վերանվանում</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Հնարավոր չէ վերանվանել ֆայլը։ Հավանաբար այն արդեն ջնջվել կամ տեղափոխվել է</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Պատկերների ջնջում</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Ջնջե՞լ ընտրված պատկերները։</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n ֆայլ</numerusform>
            <numerusform>%n ֆայլ</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Նախադրվածքի անուն</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Մուտքագրեք այս նախադրվածքի անունը</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Նախադիտում ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Ֆայլի անվան ձևանմուշն անվավեր է։
Ստուգեք ձևանմուշի շարահյուսությունը։</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Սկանավորում ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Սպասում ենք սկաներին... Չեղարկել՝ Esc։</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Նպատակային պանակ</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Ընտրված պանակը գոյություն չունի։
Ստեղծե՞լ այն։</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Հնարավոր չէ ստեղծել պանակը</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Հնարավոր չէ ֆայլ ստեղծել ընտրված պանակում։ Ստուգեք մուտքի իրավունքները։</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>Մեր կայքում հասանելի է Quillow Pro-ի նոր տարբերակը։</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Պատկերի չափը՝ %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Ֆայլի չափը՝ %1 ԿԲ</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Վեբ ծառայության պատասխանը հնարավոր չէ ստանալ. այս համակարգչի %1 պորտը զբաղված է այլ ծրագրի կողմից։</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Վերբեռնված էջեր՝ %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Վերբեռնումը չեղարկվեց։</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1-ը այլևս չի ընդունում պահված մուտքը, ուստի այն հեռացվեց։ Մուտք գործելու համար կրկին ընտրեք հրամանը։</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>%1-ի հետ անվտանգ կապը մերժվեց. նրա վկայագիրը վստահելի չէ (%2)։</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1-ը մերժեց մուտքը՝ %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>%1-ը հնարավոր չեղավ վերբեռնել %2-ում՝ %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Դրան հաջորդող էջերը չեն ուղարկվել։</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Վերբեռնումն ավարտված է</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Սկաներ չի գտնվել։
Սխալի հնարավոր պատճառները՝
- սկաներն անջատված է
- սկաները միացված չէ համակարգչին
- SANE դրայվերը տեղադրված չէ (սեղմեք ստորև կոճակը՝ այն գտնելու համար)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Սկանավորել</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Հերթական համար:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Կողմնորոշում՝ հորիզոնական</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Կողմնորոշում՝ ուղղահայաց</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Հնարավոր չէ սկանավորել։</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (Windows-ի բիթային քարտեզ)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (պիտակավորված պատկերի ֆայլի ձևաչափ)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (JPEG-2000 ֆայլի ձևաչափ)</translation>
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
        <translation>TEXT (ճանաչել տեքստը պատկերներից)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Կամայական</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Նոր նախադրվածք</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>մմ</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>դյմ</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 մմ</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 դյմ</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Բազմաէջ PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Բազմաէջ TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1-ը ժամանակին չպատասխանեց։</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>%1-ի հետ կապը ձախողվեց։</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>%1-ը ուղարկվեց %2-ին, բայց պատասխան չստացվեց։ Վերբեռնումը հաստատված չէ․ էջը կարող է հասած լինել, կարող է և ոչ։</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>%2-ը չհաստատեց, որ %1-ը պահպանվել է։</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Դուք մերժեցիք մուտքը %1-ում, ուստի ոչինչ չվերբեռնվեց։</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>%1-ում մուտքը չափազանց երկար տևեց, և դրա ժամկետը լրացավ, ուստի ոչինչ չվերբեռնվեց։ Մուտք գործելու համար կրկին ընտրեք հրամանը։</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Վերբեռնում դեպի %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Սեղմեք «Լավ», երբ պատրաստ լինեք, կամ «Չեղարկել»՝ ընդհատելու համար</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Թույլտվությունը չեղարկվեց օգտատիրոջ կողմից</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Չեղարկվում է...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Սկանավորումը չեղարկվեց</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Ուղարկվել է %1, սպասվում է պատասխանը…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Սպասվում է մուտքը %1 դիտարկիչում…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Վերբեռնված էջեր՝ %1, ուղարկված, բայց չհաստատված՝ %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>%1-ի հետ կիսվելու համար անհրաժեշտ են հավելվածի բանալին և գաղտնի բանալին, որոնք ծրագրի մաս չեն։ Գրեք դրանք որպես %2 և %3 տողային արժեքներ %4 կարգավորումների ֆայլում, ինչպես բացատրված է README-ի «Sharing» բաժնում։</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Բազմաէջ PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Բազմաէջ PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Էջեր</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Բոլոր էջերը</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Միայն ընտրված էջերը</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ընտրանքներ</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Միավորելուց հետո ջնջել սկզբնական ֆայլերը</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Բացել ստացված ֆայլը</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>Ստեղծել որոնելի PDF</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Սեղմում</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Լավագույն սեղմում &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Լավագույն որակ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>PDF-ի սխալ</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Ֆայլի անունն անվավեր է։
Անթույլատրելի նիշ՝ </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Ֆայլն արդեն կա։
Վերագրե՞լ։</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Նախադրվածքների կառավարում</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Վերանվանել</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Ջնջել նախադրվածքը</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Իսկապե՞ս ուզում եք ջնջել այս նախադրվածքը։</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Վերանվանել նախադրվածքը</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Մուտքագրեք այս նախադրվածքի նոր անունը</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Նախադիտում</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Նախորդ</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Նախորդ պատկերը</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Հաջորդ</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Հաջորդ պատկերը</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Եզրահատել</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Եզրահատել ըստ ընտրվածի</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Եզրահատել բոլորը</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ձախ</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Պտտել ձախ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Աջ</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Պտտել աջ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Տպել</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Տպել պատկերը</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Հնարավոր չէ բեռնել պատկերը։ Ֆայլը գոյություն չունի</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>ԿԲ</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Էջը չի եզրահատվել և մնացել է անփոփոխ՝ %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Եզրահատել բոլոր պատկերները</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Այս գործողությունը հնարավոր չէ հետարկել։
Եզրահատե՞լ բոլոր պատկերները։</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Այս էջերը չեն եզրահատվել և մնացել են անփոփոխ՝
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>Ընտրված տիրույթը փոխվել է։
Եզրահատե՞լ։</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Էջը չի պտտվել և մնացել է անփոփոխ՝ %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Հնարավոր չեղավ տպել էջը՝ %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Մշակում...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Այս էջերը հնարավոր չեղավ մշակել՝</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Ճանաչել</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Չհաջողվեց պանակ ստեղծել %1-ում</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Չհաջողվեց բեռնել լեզվային մոդելների ֆայլերը</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Պատկերի չափը՝ </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Մաքրել</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Ուղղել թեքությունը և հեռացնել աղմուկը բոլոր պատկերներից</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Վերլուծել դասավորությունը</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Վերլուծել բոլոր փաստաթղթերի դասավորությունը</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Ճանաչել</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Սկսել ճանաչումը</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Պահպանել բոլոր էջերը</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Պահպանել ամբողջ ճանաչված տեքստը խմբագրելի ֆայլում</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Ջնջել պատկերը</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Ջնջել ընտրված պատկերը աշխատանքային տարածքից</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Պտտել ձախ</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Պտտել ընտրված պատկերը ժամսլաքի հակառակ ուղղությամբ</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Պտտել աջ</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Պտտել ընտրված պատկերը ժամսլաքի ուղղությամբ</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Պահպանել ֆայլում</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Պահպանել էջի տեքստը ֆայլում</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Ավելացնել բլոկ</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Հեռացնել բլոկը</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Խոշորացնել</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Փոքրացնել</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Կտրել</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Կտրել ընտրվածը սեղմատախտակ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Պատճենել</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Պատճենել ընտրվածը սեղմատախտակ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Տեղադրել</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Տեղադրել սեղմատախտակի տեքստը</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Ընտրել &amp;բոլորը</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Ընտրել ամբողջ տեքստը</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Հետարկել</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Հետարկել վերջին փոփոխությունը</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ջնջել</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Ջնջել ընտրվածը</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Լեզու</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Ձևաչափված տեքստ (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Պարզ տեքստ (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Microsoft Word փաստաթուղթ (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Պահպանել որպես</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1-ը արդեն գոյություն ունի։
Փոխարինե՞լ այն։</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>Խմբագրիչում տեքստ չկա</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Ճանաչված տեքստ չկա</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>Որոշ էջեր պարունակում են չպահպանված տեքստ։
Պահպանե՞լ բոլոր էջերը փակելուց առաջ։</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Որոնվել է պանակներում՝</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Չեղարկվեց․ մշակված է %n էջ %1-ից։</numerusform>
            <numerusform>Չեղարկվեց․ մշակված է %n էջ %1-ից։</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Դեռ ոչ մի էջ տեքստ չունի․ նախ ճանաչեք էջերը կամ մուտքագրեք դրանց տեքստը</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Ճանաչումը կփոխարինի ձեռքով մուտքագրված կամ փոփոխված տեքստը %n էջում՝ %1։
Միևնույն է ճանաչե՞լ էջերը։</numerusform>
            <numerusform>Ճանաչումը կփոխարինի ձեռքով մուտքագրված կամ փոփոխված տեքստը %n էջում՝ %1։
Միևնույն է ճանաչե՞լ էջերը։</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Դասավորության վերլուծությունը կփոխարինի ձեռքով գծված կամ փոփոխված բլոկները %n էջում՝ %1։
Միևնույն է վերլուծե՞լ դասավորությունը։</numerusform>
            <numerusform>Դասավորության վերլուծությունը կփոխարինի ձեռքով գծված կամ փոփոխված բլոկները %n էջում՝ %1։
Միևնույն է վերլուծե՞լ դասավորությունը։</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Էջ %1-ում կա տեքստ, որը չի պահպանվել։
Ջնջե՞լ էջը իր տեքստով հանդերձ։</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Ընտրեք էջ՝ դրա տեքստը դիտելու և խմբագրելու համար։</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ընդհանուր</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG և PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Լրացուցիչ</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Լեզու:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Միավորներ:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) դյույմ</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) միլիմետր</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Եզրերն ինքնաբար որոշել</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Գործարկելիս ստուգել թարմացումները</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Պահպանել սկաների և պատկերի կարգավորումները</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Բաց թողնել դատարկ էջերը (սնուցիչ)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Նախադիտման լուծաչափ:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Սեղմում</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Լավագույն սեղմում &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Լավագույն որակ</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Առանց սեղմման</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>CCITT խումբ 3 ֆաքսի կոդավորում</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>CCITT խումբ 4 ֆաքսի կոդավորում</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG TIFF-ում</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Ցույց տալ սկաների միջերեսը</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Ցույց տալ ընթացքը</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Չցուցադրել սխալների մասին հաղորդագրություններ</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Չստուգել սնուցիչի վիճակը</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Պարտադրել սկանավորման տիրույթի չափը</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Ցույց տալ մատյանը</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (%1-ից մինչև %2)</translation>
    </message>
</context>
</TS>
