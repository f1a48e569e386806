<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No web browser is set up on this computer. Copy this address into a browser:</source>
        <translation>На этом компьютере не настроен веб-браузер. Скопируйте этот адрес в браузер:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>No program is set up on this computer to open this file or folder. Its location:</source>
        <translation>На этом компьютере не настроена программа для открытия этого файла или папки. Расположение:</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>Can&apos;t save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>Quillow Pro is already running but does not respond.
Wait until it responds, or close it and start Quillow Pro again.</source>
        <translation>Quillow Pro уже запущена, но не отвечает.
Дождитесь ответа или закройте программу и запустите Quillow Pro снова.</translation>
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
        <translation>%1, страница %2: %3</translation>
    </message>
    <message>
        <source>the file name template gives no name for the working copy</source>
        <translation>шаблон имени файла не даёт имени для рабочей копии</translation>
    </message>
    <message>
        <source>no file can be created in %1</source>
        <translation>в %1 нельзя создать файл</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1: the file cannot be read as an image</source>
        <translation>%1: файл не удаётся прочитать как изображение</translation>
    </message>
</context>
<context>
    <name>NewVersionPrompt</name>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Проверка обновлений Quillow Pro</translation>
    </message>
    <message>
        <source>There is new version available on our site!
Do you want to visit site to download new version?</source>
        <translation>На нашем сайте доступна новая версия!
Перейти на сайт, чтобы скачать новую версию?</translation>
    </message>
</context>
<context>
    <name>PageProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PageRewriteText</name>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Не удалось загрузить изображение. Файл не существует</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>Не удаётся заменить %1</translation>
    </message>
</context>
<context>
    <name>PageSavingText</name>
    <message>
        <source>the file cannot be created</source>
        <translation>не удаётся создать файл</translation>
    </message>
    <message>
        <source>the JPEG-2000 encoder failed</source>
        <translation>ошибка кодировщика JPEG-2000</translation>
    </message>
    <message>
        <source>the file is missing after writing</source>
        <translation>после записи файл отсутствует</translation>
    </message>
    <message>
        <source>The page could not be saved as %1: %2.
The scanned page is kept in %3.</source>
        <translation>Не удалось сохранить страницу как %1: %2.
Отсканированная страница сохранена в %3.</translation>
    </message>
    <message>
        <source>The scanned page could not be written to %1: %2.</source>
        <translation>Не удалось записать отсканированную страницу в %1: %2.</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Отложенная печать:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Напечатать сейчас</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Днём (с 6:00 по 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Ночью (с 18:00 по 5:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Во вторую смену (с 16:00 по 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>В третью смену (с 0:00 по 7:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>В выходные (суббота и воскресенье)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>В определённое время</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Платёжная информация:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Титульные страницы</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>В начале:</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>В конце:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Без ограничения доступа</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Секретно</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>С ограничением доступа</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Совершенно секретно</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Особой важности</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Требуется аутентификация</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Для использования %1 требуется аутентификация.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Для использования %1 на %2 требуется аутентификация.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти в родительскую папку</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Переключить в режим списка</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Переключить в подробный режим</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Места и закладки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показать ск&amp;рытые файлы</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Действительно удалить «%1»?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Размер страницы:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Источник бумаги:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Особый</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Перевёрнутая альбомная</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Перевёрнутая книжная</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>верхнее поле</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>левое поле</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>правое поле</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>нижнее поле</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Размещение страниц</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Порядок страниц:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Страниц на листе:</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Миллиметры (мм)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Дюймы (дюйм)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Пункты (пт)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Пика (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Дидо (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Цицеро (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>пт</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Параметры &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Параметры &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Печать в файл (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локальный файл</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Запись файла PDF</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Печать в файл ...</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Все страницы</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Нечётные</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Чётные</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Слева направо, сверху вниз</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Слева направо, снизу вверх</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Справа налево, снизу вверх</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Справа налево, сверху вниз</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Снизу вверх, слева направо</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Снизу вверх, справа налево</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Сверху вниз, слева направо</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Сверху вниз, справа налево</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 — это папка.
Выберите другое имя файла.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>%1 недоступен для записи.
Выберите другое имя файла.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Неверно указаны страницы</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 имеет некорректный синтаксис. Используйте «,» для разделения страниц и диапазонов, а «-» — для определения диапазонов. Пересекающиеся диапазоны недопустимы.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Значение «с» не может быть больше значения «по».</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Параметры «Страниц на листе» и «Список страниц» не могут использоваться одновременно.
Отключите один из них.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Противоречия в настройках двусторонней печати</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Обнаружены противоречия в настройках двусторонней печати. Устранить?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Свойства принтера</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Параметры задания</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Противоречия в настройках страницы</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Обнаружены противоречия в настройках страницы. Устранить?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Противоречия расширенных настроек</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Обнаружены противоречия в некоторых расширенных настройках. Устранить?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Обнаружены противоречия в некоторых настройках. Устраните их.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Диапазон печати</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Страницы с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Укажите страницы или диапазоны, разделяя их запятыми. Диапазоны задаются двумя числами, разделёнными дефисом. Например: при указании 3,5-7,9 будут напечатаны страницы 3, 5, 6, 7 и 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Текущая страница</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделенный фрагмент</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Список страниц:</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Настройки вывода</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Количество копий:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратный порядок</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Режим цвета</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Двусторонняя печать</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Переплёт по длинной стороне</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Переплёт по короткой стороне</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>С&amp;войства</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Вывод в &amp;файл:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>RecognitionBatch</name>
    <message>
        <source>Preparing images</source>
        <translation>Подготовка изображений</translation>
    </message>
    <message>
        <source>Despeckling and deskewing images</source>
        <translation>Удаление шума и выравнивание изображений</translation>
    </message>
    <message>
        <source>Layout analysis</source>
        <translation>Анализ разметки</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>This page has not been prepared for recognition, so it is left as it is.</source>
        <translation>Эта страница не подготовлена к распознаванию, поэтому она оставлена без изменений.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Страница %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t read an image</source>
        <translation>Не удалось прочитать изображение</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Не удалось загрузить изображение. Файл не существует</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>The text could not be recognised (%1)</source>
        <translation>Не удалось распознать текст (%1)</translation>
    </message>
    <message>
        <source>The recognition model for %1 is not installed.
It comes with the package %2.</source>
        <translation>Модель распознавания для языка %1 не установлена.
Она входит в пакет %2.</translation>
    </message>
</context>
<context>
    <name>ScanKit</name>
    <message>
        <source>No scanner is open.</source>
        <translation>Сканер не открыт.</translation>
    </message>
    <message>
        <source>The scanner is not responding.</source>
        <translation>Сканер не отвечает.</translation>
    </message>
    <message>
        <source>The scanner stopped: %1</source>
        <translation>Сканер остановился: %1</translation>
    </message>
    <message>
        <source>The scanner sent a kind of frame the kit cannot read.</source>
        <translation>Сканер передал кадр неизвестного вида.</translation>
    </message>
    <message>
        <source>The scanner sent a frame with an impossible line length.</source>
        <translation>Сканер передал кадр с недопустимой длиной строки.</translation>
    </message>
    <message>
        <source>The scanner sent frames that do not belong to one page.</source>
        <translation>Сканер передал кадры, не относящиеся к одной странице.</translation>
    </message>
    <message>
        <source>The scanner sent no image.</source>
        <translation>Сканер не передал изображение.</translation>
    </message>
    <message>
        <source>The scanner&apos;s page could not be held as an image.</source>
        <translation>Страницу со сканера не удалось сохранить как изображение.</translation>
    </message>
    <message>
        <source>The scanner mixed whole and per-channel frames.</source>
        <translation>Сканер смешал полные и поканальные кадры.</translation>
    </message>
    <message>
        <source>The scanner sent too few colour frames.</source>
        <translation>Сканер передал слишком мало цветовых кадров.</translation>
    </message>
    <message>
        <source>The scanner library could not be started.</source>
        <translation>Не удалось запустить библиотеку сканирования.</translation>
    </message>
    <message>
        <source>No scanner named &quot;%1&quot; was found.</source>
        <translation>Сканер «%1» не найден.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; could not be opened: %2</source>
        <translation>Не удалось открыть сканер «%1»: %2</translation>
    </message>
    <message>
        <source>en</source>
        <comment>gettext language code</comment>
        <extracomment>The folder of this language and variant among the system&apos;s gettext catalogues, such as &quot;de&quot; or &quot;pt_BR&quot;; none of another variant.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>The scanner sent samples of a bit depth the kit cannot read.</source>
        <translation>Сканер передал данные с неподдерживаемой глубиной цвета.</translation>
    </message>
</context>
<context>
    <name>ScanProgressDialog</name>
    <message>
        <source>Scanning...</source>
        <translation>Сканирование...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <source>About Quillow Pro</source>
        <translation>О программе Quillow Pro</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Checking Quillow Pro updates</source>
        <translation>Проверка обновлений Quillow Pro</translation>
    </message>
    <message>
        <source>You are using the newest version of Quillow Pro</source>
        <translation>У вас установлена последняя версия Quillow Pro</translation>
    </message>
</context>
<context>
    <name>Tfrm_AskOCR</name>
    <message>
        <source>OCR</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>You have chosen OCR. For the best results OCR feature </source>
        <translation>Вы выбрали распознавание текста (OCR). Для лучшего </translation>
    </message>
    <message>
        <source>requires scanning images with a resolution of 300 dots per inch </source>
        <translation>результата сканируйте с разрешением 300 точек на дюйм </translation>
    </message>
    <message>
        <source>in a grayscale.</source>
        <translation>в оттенках серого.</translation>
    </message>
    <message>
        <source>Would like to change these settings right now?</source>
        <translation>Изменить эти настройки сейчас?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Не показывать</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Tfrm_FileName</name>
    <message>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>The scanned image has a name which coincides with one of files in the destination folder</source>
        <translation>Имя отсканированного изображения совпадает с именем одного из файлов в папке назначения</translation>
    </message>
    <message>
        <source>What action should be executed with new file?</source>
        <translation>Что сделать с новым файлом?</translation>
    </message>
    <message>
        <source>Automatically rename new file</source>
        <translation>Автоматически переименовать новый файл</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Заменить существующий файл</translation>
    </message>
    <message>
        <source>Skip this image</source>
        <translation>Пропустить это изображение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Tfrm_Main</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Find a driver</source>
        <translation>Найти драйвер</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Предустановки</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Предв&amp;арительный просмотр</translation>
    </message>
    <message>
        <source>Select destination folder...</source>
        <translation>Выбрать папку назначения...</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy to printer</source>
        <translation>Копировать на принтер</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Настройка &amp;печати...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Save settings as preset...</source>
        <translation>Сохранить настройки как предустановку...</translation>
    </message>
    <message>
        <source>Manage presets...</source>
        <translation>Управление предустановками...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>On-line help</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <source>Quillow Pro homepage</source>
        <translation>Сайт Quillow Pro</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Добавить файл</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview selected image (Enter)</source>
        <translation>Просмотр выбранного изображения (Enter)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename selected file (F2)</source>
        <translation>Переименовать выбранный файл (F2)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Physically delete file (Del)</source>
        <translation>Удалить файл с диска (Del)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Rotate -90°</source>
        <translation>Повернуть на -90°</translation>
    </message>
    <message>
        <source>Rotate left (Alt+Left)</source>
        <translation>Повернуть влево (Alt+Влево)</translation>
    </message>
    <message>
        <source>Rotate +90°</source>
        <translation>Повернуть на +90°</translation>
    </message>
    <message>
        <source>Rotate right (Alt+Right)</source>
        <translation>Повернуть вправо (Alt+Вправо)</translation>
    </message>
    <message>
        <source>Deskew</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Deskew image</source>
        <translation>Устранить перекос изображения</translation>
    </message>
    <message>
        <source>Save to Google Drive</source>
        <translation>Сохранить на Google Диск</translation>
    </message>
    <message>
        <source>Save to Dropbox</source>
        <translation>Сохранить в Dropbox</translation>
    </message>
    <message>
        <source>Post to Twitter</source>
        <translation>Опубликовать в Twitter</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Опубликовать в Facebook</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>Save to multipage</source>
        <translation>Многостраничный файл</translation>
    </message>
    <message>
        <source>Save to multipage PDF</source>
        <translation>Сохранить в многостраничный PDF</translation>
    </message>
    <message>
        <source>Save to multipage TIFF</source>
        <translation>Сохранить в многостраничный TIFF</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Autofeeder</source>
        <translation>Автоподатчик</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Дуплекс</translation>
    </message>
    <message>
        <source>Image settings</source>
        <translation>Параметры изображения</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>File settings</source>
        <translation>Параметры файла</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>File format settings</source>
        <translation>Настройки формата файла</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Some of your settings could not be read, so they are back at their defaults.
The settings file as it was is kept as:
%1</source>
        <translation>Некоторые ваши настройки не удалось прочитать, поэтому для них восстановлены значения по умолчанию.
Прежний файл настроек сохранён как:
%1</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Выбранный принтер недоступен</translation>
    </message>
    <message>
        <source>Quillow Pro document</source>
        <translation>Документ Quillow Pro</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <translation>Копирование ...</translation>
    </message>
    <message>
        <source>There are no documents loaded in the feeder</source>
        <translation>В автоподатчике нет документов</translation>
    </message>
    <message>
        <source>Cannot load the sample page %1</source>
        <translation>Не удалось загрузить образец страницы %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Images (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</source>
        <translation>Изображения (*.bmp *.pdf *.jpg *.jpeg *.gif *.png *.tiff *.tif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>TIFF files (*.tiff *.tif)</source>
        <translation>Файлы TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Точечный рисунок (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg *.jpeg)</source>
        <translation>Файлы JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Importing image files ...</source>
        <translation>Импорт файлов изображений ...</translation>
    </message>
    <message>
        <source>Some files could not be imported</source>
        <translation>Некоторые файлы не удалось импортировать</translation>
    </message>
    <message>
        <source>Some files could not be imported:</source>
        <translation>Некоторые файлы не удалось импортировать:</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Чёрно-белый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Ошибка PDF</translation>
    </message>
    <message>
        <source>Nothing selected. 
Would you like to save all pages into PDF?</source>
        <translation>Ничего не выбрано.
Сохранить все страницы в PDF?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>Файлы TIFF</translation>
    </message>
    <message>
        <source>Remove originals after saving</source>
        <translation>Удалить исходные файлы</translation>
    </message>
    <message>
        <source>Unable to create %1 Error:%2</source>
        <translation>Не удалось создать %1. Ошибка: %2</translation>
    </message>
    <message>
        <source>OCR initialization failed</source>
        <translation>Не удалось запустить распознавание текста</translation>
    </message>
    <message>
        <source>Can&apos;t read input file</source>
        <translation>Не удалось прочитать входной файл</translation>
    </message>
    <message>
        <source>OCR processing error</source>
        <translation>Ошибка распознавания текста</translation>
    </message>
    <message>
        <source>&lt;#&gt; - sequence number
&lt;D&gt; - current date in  YYYY-MM-DD format
&lt;T&gt; - current time in HH-MM-SS 24H format</source>
        <translation>&lt;#&gt; - порядковый номер
&lt;D&gt; - текущая дата в формате ГГГГ-ММ-ДД
&lt;T&gt; - текущее время в 24-часовом формате ЧЧ-ММ-СС</translation>
    </message>
    <message>
        <source>Rotating pages ...</source>
        <translation>Поворот страниц ...</translation>
    </message>
    <message>
        <source>Deskewing pages ...</source>
        <translation>Выравнивание страниц ...</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Не удалось загрузить изображение. Файл не существует</translation>
    </message>
    <message>
        <source>File rename</source>
        <translation>Переименование файла</translation>
    </message>
    <message>
        <source>It is impossible to rename file. May be file was already deleted or moved</source>
        <translation>Не удалось переименовать файл. Возможно, файл уже удалён или перемещён</translation>
    </message>
    <message>
        <source>Image deleting</source>
        <translation>Удаление изображений</translation>
    </message>
    <message>
        <source>Do you want to delete selected images?</source>
        <translation>Удалить выбранные изображения?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Имя предустановки</translation>
    </message>
    <message>
        <source>Type a name for this preset</source>
        <translation>Введите имя для этой предустановки</translation>
    </message>
    <message>
        <source>Image preview ...</source>
        <translation>Предварительный просмотр ...</translation>
    </message>
    <message>
        <source>Invalid file name template.
Please check file name template syntax.</source>
        <translation>Неверный шаблон имени файла.
Проверьте синтаксис шаблона.</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Сканирование ...</translation>
    </message>
    <message>
        <source>Waiting for the scanner... Press Esc to cancel.</source>
        <translation>Ожидание сканера... Esc — отмена.</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Selected directory doesn&apos;t exists.
Would you like to create it?</source>
        <translation>Выбранная папка не существует.
Создать её?</translation>
    </message>
    <message>
        <source>It is impossible to create directory</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>Can&apos;t create file in selected directory. Check access rights.</source>
        <translation>Не удалось создать файл в выбранной папке. Проверьте права доступа.</translation>
    </message>
    <message>
        <source>New version of Quillow Pro available on our site!</source>
        <translation>На нашем сайте доступна новая версия Quillow Pro!</translation>
    </message>
    <message>
        <source>Image size: %1 x %2</source>
        <translation>Размер изображения: %1 x %2</translation>
    </message>
    <message>
        <source>File size: %1 kb</source>
        <translation>Размер файла: %1 КБ</translation>
    </message>
    <message>
        <source>The web service&apos;s answer cannot be received: port %1 on this computer is used by another program.</source>
        <translation>Не удаётся получить ответ веб-службы: порт %1 на этом компьютере занят другой программой.</translation>
    </message>
    <message>
        <source>Pages uploaded: %1</source>
        <translation>Отправлено страниц: %1</translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation>Отправка отменена.</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in, so it was removed. Choose the command again to sign in.</source>
        <translation>%1 больше не принимает сохранённый вход, поэтому он удалён. Выберите команду ещё раз, чтобы войти.</translation>
    </message>
    <message>
        <source>The secure connection to %1 was refused: its certificate is not trusted (%2).</source>
        <translation>Защищённое соединение с %1 отклонено: его сертификат не является доверенным (%2).</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 отклонил вход: %2</translation>
    </message>
    <message>
        <source>%1 could not be uploaded to %2: %3</source>
        <translation>Не удалось отправить %1 в %2: %3</translation>
    </message>
    <message>
        <source>The pages after it were not sent.</source>
        <translation>Следующие за ней страницы не отправлены.</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Отправка завершена</translation>
    </message>
    <message>
        <source>No scanner has been found!
Find below possible reasons for this error:
- scanner is turned off
- scanner is not connected to the computer
- SANE driver is not installed (click button below to find one)</source>
        <translation>Сканер не найден!
Возможные причины ошибки:
- сканер выключен
- сканер не подключён к компьютеру
- не установлен драйвер SANE (нажмите кнопку ниже, чтобы найти его)</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Сканировать</translation>
    </message>
    <message>
        <source>Next sequence number:</source>
        <translation>Следующий номер:</translation>
    </message>
    <message>
        <source>Orientation: landscape</source>
        <translation>Ориентация: альбомная</translation>
    </message>
    <message>
        <source>Orientation: portrait</source>
        <translation>Ориентация: книжная</translation>
    </message>
    <message>
        <source>Unable to scan.</source>
        <translation>Не удалось выполнить сканирование.</translation>
    </message>
    <message>
        <source>BMP (Windows Bitmap)</source>
        <translation>BMP (точечный рисунок Windows)</translation>
    </message>
    <message>
        <source>JPG (JPEG)</source>
        <translation>JPG (JPEG)</translation>
    </message>
    <message>
        <source>TIFF (Tag Image File Format)</source>
        <translation>TIFF (формат изображений с тегами)</translation>
    </message>
    <message>
        <source>JP2 (JPEG-2000 File Format)</source>
        <translation>JP2 (формат файлов JPEG-2000)</translation>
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
        <translation>TEXT (распознать текст на изображениях)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Произвольный</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Новая предустановка</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>millimetres</comment>
        <translation>мм</translation>
    </message>
    <message>
        <source>in</source>
        <comment>inches</comment>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 мм</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 дюйма</translation>
    </message>
    <message>
        <source>Multipage PDF</source>
        <translation>Многостраничный PDF</translation>
    </message>
    <message>
        <source>Multipage TIFF</source>
        <translation>Многостраничный TIFF</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>Сервис %1 не ответил вовремя.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Не удалось соединиться с %1.</translation>
    </message>
    <message>
        <source>%1 was sent to %2, but no answer came back. The upload is not confirmed: the page may or may not have arrived.</source>
        <translation>Файл %1 отправлен в %2, но ответ не пришёл. Отправка не подтверждена: страница могла дойти, а могла и не дойти.</translation>
    </message>
    <message>
        <source>%2 did not confirm that %1 was stored.</source>
        <translation>Сервис %2 не подтвердил, что файл %1 сохранён.</translation>
    </message>
    <message>
        <source>You declined the sign-in at %1, so nothing was uploaded.</source>
        <translation>Вы отклонили вход в %1, поэтому ничего не отправлено.</translation>
    </message>
    <message>
        <source>The sign-in at %1 took too long and has expired, so nothing was uploaded. Choose the command again to sign in.</source>
        <translation>Вход в %1 занял слишком много времени, и срок его действия истёк, поэтому ничего не отправлено. Чтобы войти, выберите команду ещё раз.</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Отправка в %1</translation>
    </message>
    <message>
        <source>Click OK when ready or Cancel to abort</source>
        <translation>Нажмите «ОК», когда будете готовы, или «Отмена», чтобы прервать</translation>
    </message>
    <message>
        <source>Authorization cancelled by user</source>
        <translation>Авторизация отменена пользователем</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Scan cancelled</source>
        <translation>Сканирование отменено</translation>
    </message>
    <message>
        <source>Sent to %1, waiting for its answer…</source>
        <translation>Отправлено в %1, ожидается ответ…</translation>
    </message>
    <message>
        <source>Waiting for the sign-in at %1 in the browser…</source>
        <translation>Ожидается вход в %1 в браузере…</translation>
    </message>
    <message>
        <source>Pages uploaded: %1, sent but not confirmed: %2</source>
        <translation>Отправлено страниц: %1, отправлено без подтверждения: %2</translation>
    </message>
    <message>
        <source>Sharing with %1 needs the application&apos;s key and secret, which are not part of the program. Write them as the string values %2 and %3 into the settings file %4, as the &quot;Sharing&quot; section of the README explains.</source>
        <translation>Для отправки в %1 нужны ключ и секретный ключ приложения, которых нет в самой программе. Запишите их строковыми значениями %2 и %3 в файл настроек %4, как описано в разделе «Sharing» файла README.</translation>
    </message>
</context>
<context>
    <name>Tfrm_PDFDialog</name>
    <message>
        <source>Multipage PDF</source>
        <translation>Многостраничный PDF</translation>
    </message>
    <message>
        <source>Multi-page PDF</source>
        <translation>Многостраничный PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Все страницы</translation>
    </message>
    <message>
        <source>Selected pages only</source>
        <translation>Только выбранные страницы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Delete original files after merging</source>
        <translation>Удалить исходные файлы после объединения</translation>
    </message>
    <message>
        <source>Open the resulting file</source>
        <translation>Открыть полученный файл</translation>
    </message>
    <message>
        <source>Make PDF searchable</source>
        <translation>PDF с поиском по тексту</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Лучшее сжатие &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Лучшее качество</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>PDF Error</source>
        <translation>Ошибка PDF</translation>
    </message>
    <message>
        <source>Invalid file name.
Illegal character: </source>
        <translation>Недопустимое имя файла.
Недопустимый символ: </translation>
    </message>
    <message>
        <source>File already exists.
Overwrite?</source>
        <translation>Файл уже существует.
Перезаписать?</translation>
    </message>
</context>
<context>
    <name>Tfrm_Presets</name>
    <message>
        <source>Manage Presets</source>
        <translation>Управление предустановками</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Удаление предустановки</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this preset?</source>
        <translation>Вы действительно хотите удалить эту предустановку?</translation>
    </message>
    <message>
        <source>Rename preset</source>
        <translation>Переименование предустановки</translation>
    </message>
    <message>
        <source>Type a new name for this preset</source>
        <translation>Введите новое имя для этой предустановки</translation>
    </message>
</context>
<context>
    <name>Tfrm_Preview</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Предыдущее изображение</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Следующее изображение</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Обрезать по выделению</translation>
    </message>
    <message>
        <source>Crop all</source>
        <translation>Обрезать все</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print image</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Can&apos;t load image. File does not exist</source>
        <translation>Не удалось загрузить изображение. Файл не существует</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>The page was not cropped and is unchanged: %1</source>
        <translation>Страница не обрезана и осталась без изменений: %1</translation>
    </message>
    <message>
        <source>Crop all images</source>
        <translation>Обрезка всех изображений</translation>
    </message>
    <message>
        <source>This operation cannot be undone. 
Would you like to crop all images?</source>
        <translation>Это действие нельзя отменить.
Обрезать все изображения?</translation>
    </message>
    <message>
        <source>These pages were not cropped and are unchanged:
%1</source>
        <translation>Эти страницы не обрезаны и остались без изменений:
%1</translation>
    </message>
    <message>
        <source>The selection was modified.
Do you want to crop?</source>
        <translation>Выделение изменено.
Обрезать изображение?</translation>
    </message>
    <message>
        <source>The page was not turned and is unchanged: %1</source>
        <translation>Страница не повёрнута и осталась без изменений: %1</translation>
    </message>
    <message>
        <source>The page could not be printed: %1</source>
        <translation>Не удалось напечатать страницу: %1</translation>
    </message>
</context>
<context>
    <name>Tfrm_Progress</name>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>These pages could not be processed:</source>
        <translation>Не удалось обработать эти страницы:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Recognize</name>
    <message>
        <source>Recognize</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>Unable to create a folder in %1</source>
        <translation>Не удалось создать папку в %1</translation>
    </message>
    <message>
        <source>Unable to load language model files</source>
        <translation>Не удалось загрузить файлы языковых моделей</translation>
    </message>
    <message>
        <source>Image size: </source>
        <translation>Размер изображения: </translation>
    </message>
    <message>
        <source>&amp;Despeckle</source>
        <translation>&amp;Удалить шум</translation>
    </message>
    <message>
        <source>Fix skew and remove noise from all images</source>
        <translation>Выровнять наклон и удалить шум на всех изображениях</translation>
    </message>
    <message>
        <source>&amp;Analyze Layout</source>
        <translation>&amp;Анализ разметки</translation>
    </message>
    <message>
        <source>Analyze layout of all documents</source>
        <translation>Проанализировать разметку всех документов</translation>
    </message>
    <message>
        <source>&amp;Recognize</source>
        <translation>&amp;Распознать</translation>
    </message>
    <message>
        <source>Run recognition process</source>
        <translation>Запустить распознавание</translation>
    </message>
    <message>
        <source>&amp;Save all pages</source>
        <translation>&amp;Сохранить все страницы</translation>
    </message>
    <message>
        <source>Save all recognized text to editable file</source>
        <translation>Сохранить весь распознанный текст в редактируемый файл</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Delete selected image from workspace</source>
        <translation>Удалить выбранное изображение из рабочей области</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate counterclockwise selected image</source>
        <translation>Повернуть выбранное изображение против часовой стрелки</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate clockwise selected image</source>
        <translation>Повернуть выбранное изображение по часовой стрелке</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Save page of text to file</source>
        <translation>Сохранить текст страницы в файл</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Удалить блок</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <translation>Вырезать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Копировать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s text</source>
        <translation>Вставить текст из буфера обмена</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Select the whole text</source>
        <translation>Выделить весь текст</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Удалить выделенное</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Rich text format (RTF)</source>
        <translation>Форматированный текст (RTF)</translation>
    </message>
    <message>
        <source>Plain text (TXT)</source>
        <translation>Обычный текст (TXT)</translation>
    </message>
    <message>
        <source>Microsoft Word Document (DOCX)</source>
        <translation>Документ Microsoft Word (DOCX)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>There is no text in the editor</source>
        <translation>В редакторе нет текста</translation>
    </message>
    <message>
        <source>There is no recognized text</source>
        <translation>Нет распознанного текста</translation>
    </message>
    <message>
        <source>Some pages hold text that has not been saved.
Do you want to save all pages before closing?</source>
        <translation>На некоторых страницах есть несохранённый текст.
Сохранить все страницы перед закрытием?</translation>
    </message>
    <message>
        <source>Searched in:</source>
        <translation>Поиск выполнялся в папках:</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n of %1 pages.</source>
        <translation>
            <numerusform>Отменено после %n из %1 стр.</numerusform>
            <numerusform>Отменено после %n из %1 стр.</numerusform>
            <numerusform>Отменено после %n из %1 стр.</numerusform>
        </translation>
    </message>
    <message>
        <source>No page holds text yet: recognize the pages or type their text first</source>
        <translation>Ни на одной странице ещё нет текста: сначала распознайте страницы или введите текст</translation>
    </message>
    <message numerus="yes">
        <source>Recognition replaces the text typed or changed by hand on %n page(s): %1.
Do you want to recognize the pages anyway?</source>
        <translation>
            <numerusform>Распознавание заменит текст, введённый или изменённый вручную, на %n странице: %1.
Всё равно распознать страницы?</numerusform>
            <numerusform>Распознавание заменит текст, введённый или изменённый вручную, на %n страницах: %1.
Всё равно распознать страницы?</numerusform>
            <numerusform>Распознавание заменит текст, введённый или изменённый вручную, на %n страницах: %1.
Всё равно распознать страницы?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Layout analysis replaces the blocks drawn or changed by hand on %n page(s): %1.
Do you want to analyze the layout anyway?</source>
        <translation>
            <numerusform>Анализ разметки заменит блоки, нарисованные или изменённые вручную, на %n странице: %1.
Всё равно выполнить анализ разметки?</numerusform>
            <numerusform>Анализ разметки заменит блоки, нарисованные или изменённые вручную, на %n страницах: %1.
Всё равно выполнить анализ разметки?</numerusform>
            <numerusform>Анализ разметки заменит блоки, нарисованные или изменённые вручную, на %n страницах: %1.
Всё равно выполнить анализ разметки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 holds text that has not been saved.
Do you want to delete the page with its text?</source>
        <translation>Страница %1 содержит несохранённый текст.
Удалить страницу вместе с её текстом?</translation>
    </message>
    <message>
        <source>Select a page to see and edit its text.</source>
        <translation>Выберите страницу, чтобы просмотреть и изменить её текст.</translation>
    </message>
</context>
<context>
    <name>Tfrm_Settings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>JPEG &amp;&amp; PDF Settings</source>
        <translation>JPEG и PDF</translation>
    </message>
    <message>
        <source>TIFF Settings</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Единицы измерения:</translation>
    </message>
    <message>
        <source>(in) inch</source>
        <translation>(in) дюймы</translation>
    </message>
    <message>
        <source>(mm) millimeter</source>
        <translation>(mm) миллиметры</translation>
    </message>
    <message>
        <source>Auto detect borders</source>
        <translation>Автоматически определять границы</translation>
    </message>
    <message>
        <source>Check for updates at startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Save scanner and image preferences</source>
        <translation>Сохранять настройки сканера и изображения</translation>
    </message>
    <message>
        <source>Skip blank pages (ADF)</source>
        <translation>Пропускать пустые страницы (автоподатчик)</translation>
    </message>
    <message>
        <source>Preview resolution:</source>
        <translation>Разрешение просмотра:</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Best compression &lt;</source>
        <translation>Лучшее сжатие &lt;</translation>
    </message>
    <message>
        <source>&gt; Best quality</source>
        <translation>&gt; Лучшее качество</translation>
    </message>
    <message>
        <source>No compression</source>
        <translation>Без сжатия</translation>
    </message>
    <message>
        <source>CCITT Group 3 fax encoding</source>
        <translation>Факс CCITT Group 3</translation>
    </message>
    <message>
        <source>CCITT Group 4 fax encoding</source>
        <translation>Факс CCITT Group 4</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG-in-TIFF</source>
        <translation>JPEG в TIFF</translation>
    </message>
    <message>
        <source>Show scanner UI</source>
        <translation>Показывать окно драйвера сканера</translation>
    </message>
    <message>
        <source>Show indicators</source>
        <translation>Показывать ход сканирования</translation>
    </message>
    <message>
        <source>Suppress error messages</source>
        <translation>Не показывать сообщения об ошибках</translation>
    </message>
    <message>
        <source>Do not check ADF status</source>
        <translation>Не проверять состояние автоподатчика</translation>
    </message>
    <message>
        <source>Forcing a scan area size</source>
        <translation>Принудительно задавать область сканирования</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>dpi (%1 to %2)</source>
        <translation>dpi (от %1 до %2)</translation>
    </message>
</context>
</TS>
