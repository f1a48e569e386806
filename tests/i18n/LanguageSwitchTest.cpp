// Switching the interface language at run time: every open window, Qt's own
// buttons included, shows the chosen language at once, and English comes back.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "LanguageWindows.h"
#include "about/UnitAbout.h"
#include "widgets/TVXGraphicRuler.h"
#include "filename/UnitFileName.h"
#include "main/UnitMain.h"
#include "message/UnitMessage.h"
#include "pdf/UnitPDFDialog.h"
#include "presets/UnitPresets.h"
#include "preview/UnitPreview.h"
#include "UnitProgress.h"
#include "settings/UnitSettings.h"
#include "core/scanning/ScanArea.h"
#include "qt/SaneCatalogue.h"
#include "core/settings/Languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// One text to compare: `shown` reads it from the live window at each call, so the same list serves
// after every switch, while `context` and `source` look up the expected text in Translations.
// `window` only labels a failure.
struct Sample {
    const char* window;
    std::function<QString()> shown;
    const char* context;
    const char* source;
};

// A few texts of each window, set in different ways: captions, menus, actions,
// group titles, combo items, tabs, radio items and hints.
std::vector<Sample> Samples(const OpenWindows& windows)
{
    // OpenWindows creates this dialog as a Tfrm_AskOCR, which makes the downcast valid. The
    // lambdas keep the bare pointers `ask` and `box`, so the samples must not outlive `windows`.
    auto* ask = static_cast<Tfrm_AskOCR*>(windows.AskOcr());
    QMessageBox* box = windows.MessageBox();
    return {
        {"main", [] { return frm_Main->mnu_File->title(); }, "Tfrm_Main", "&File"},
        {"main", [] { return frm_Main->Action_About->text(); }, "Tfrm_Main", "About..."},
        {"main", [] { return frm_Main->Action_Delete->toolTip(); }, "Tfrm_Main", "Physically delete file (Del)"},
        {"main", [] { return frm_Main->gb_Params->title(); }, "Tfrm_Main", "Image settings"},
        {"main", [] { return frm_Main->Label11->text(); }, "Tfrm_Main", "Brightness:"},
        {"main", [] { return frm_Main->cmb_Mode->itemText(1); }, "Tfrm_Main", "Gray"},
        {"main", [] { return frm_Main->ToolButtonScan->text(); }, "Tfrm_Main", "Scan"},
        {"main", [] { return frm_Main->StatusText; }, "Tfrm_Main", "Ready"},
        {"main", [] { return frm_Main->cmb_Size->itemText(0); }, "Tfrm_Main", "Custom"},
        {"main", [] { return frm_Main->cmb_Format->itemText(0); }, "Tfrm_Main", "BMP (Windows Bitmap)"},
        {"main", [] { return frm_Main->VXGraphicRuler1->MeasureText(); }, "Tfrm_Main", "in"},
        {"settings", [] { return frm_Settings->windowTitle(); }, "Tfrm_Settings", "Settings"},
        {"settings", [] { return frm_Settings->PageControl1->tabText(0); }, "Tfrm_Settings", "General"},
        {"settings", [] { return frm_Settings->cb_SkipBlank->text(); }, "Tfrm_Settings", "Skip blank pages (ADF)"},
        {"settings", [] { return frm_Settings->RadioGroup11Items->button(0)->text(); }, "Tfrm_Settings",
         "No compression"},
        {"settings", [] { return frm_Settings->btn_Cancel->text(); }, "Tfrm_Settings", "Cancel"},
        {"about", [] { return frm_About->windowTitle(); }, "Tfrm_About", "About Quillow Pro"},
        {"about", [] { return frm_About->btn_Update->text(); }, "Tfrm_About", "Check for updates"},
        {"file exists", [] { return frm_FileName->windowTitle(); }, "Tfrm_FileName", "File exists"},
        {"file exists", [] { return frm_FileName->findChildren<QRadioButton*>().value(2)->text(); }, "Tfrm_FileName",
         "Skip this image"},
        {"pdf", [] { return frm_PDFDialog->cb_SearchablePDF->text(); }, "Tfrm_PDFDialog", "Make PDF searchable"},
        {"pdf", [] { return frm_PDFDialog->rg_Pages->title(); }, "Tfrm_PDFDialog", "Pages"},
        {"presets", [] { return frm_Presets->windowTitle(); }, "Tfrm_Presets", "Manage Presets"},
        {"presets", [] { return frm_Presets->btn_Rename->text(); }, "Tfrm_Presets", "Rename"},
        {"progress", [] { return frm_Progress->windowTitle(); }, "Tfrm_Progress", "Processing..."},
        {"preview", [] { return frm_Preview->ActionCropAll->text(); }, "Tfrm_Preview", "Crop all"},
        {"ocr advice", [ask] { return ask->CheckBox1->text(); }, "Tfrm_AskOCR", "Do not show again"},
        {"ocr advice", [ask] { return ask->Button3->text(); }, "Tfrm_AskOCR", "Cancel"},
        {"message box", [box] { return box->button(QMessageBox::Yes)->text(); }, "QPlatformTheme", "&Yes"},
        {"message box", [box] { return box->button(QMessageBox::Cancel)->text(); }, "QPlatformTheme", "Cancel"},
    };
}

// Each menu's accelerator letters (and the menu bar's) are distinct.
QStringList ClashingAccelerators(QMenuBar* bar)
{
    QStringList clashes;
    // The first group is the row of menu titles, and one group follows for each title that opens a
    // menu. Submenus further down are not entered.
    QList<QList<QAction*>> groups{bar->actions()};
    for (QAction* entry : bar->actions())
        if (entry->menu())
            groups << entry->menu()->actions();
    for (const QList<QAction*>& group : groups) {
        QSet<QString> seen;
        for (QAction* action : group) {
            const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
            if (key.isEmpty())
                continue;
            // Only the later text of a clashing pair is listed; "&Cut" followed by "&Copy" gives
            // "&Copy".
            if (seen.contains(key))
                clashes << action->text();
            seen.insert(key);
        }
    }
    return clashes;
}

// Each test gets its own OpenWindows, so the program is started and stopped around every one of
// them and no test sees the windows or language another left behind.
class LanguageSwitchTest : public ::testing::Test {
protected:
    OpenWindows windows;
};

TEST_F(LanguageSwitchTest, EveryOpenWindowFollowsEachLanguageAndEnglishComesBack)
{
    const std::vector<Sample> samples = Samples(windows);
    // The first language name is dropped and English put at the end, so the loop finishes with a
    // switch back from a translated interface. The checks after the loop depend on that order.
    QStringList order = LanguageNames().mid(1);
    order << QStringLiteral("English");
    for (const QString& language : order) {
        SCOPED_TRACE(language.toStdString());
        SwitchLanguage(language);
        const QString code = LanguageCode(language);
        // Expected texts come straight from the .ts file and not through the installed
        // translators, so a translator that fails to load cannot make both sides agree. A sample
        // without a finished translation throws and fails the test.
        const Translations translated(code);
        int sameAsEnglish = 0;
        for (const Sample& sample : samples) {
            SCOPED_TRACE(std::string(sample.window) + ": " + sample.source);
            const QString expected = translated(sample.context, sample.source);
            EXPECT_EQ(sample.shown(), expected);
            // The comparison adds 0 or 1. It looks at the expected text, not the shown one: if the
            // .ts file merely repeated the English, every sample above would still match, and only
            // the limit below would notice.
            sameAsEnglish += expected == QString::fromUtf8(sample.source);
        }
        // A few words read alike in some languages ("Pages" in French); most do not.
        if (code != QLatin1String("en"))
            EXPECT_LE(sameAsEnglish, 2);
        // Counted texts take the language's plural forms; page hints follow too.
        EXPECT_EQ(frm_Main->sb_Panel3->text(), QCoreApplication::translate("Tfrm_Main", "%n file(s)", nullptr, 1));
        // 1000 x 2000 and 1234.5 are the figures OpenWindows gave its one page. QLocale() formats
        // with the default locale, so the hint has to be rebuilt with the new language's
        // separators as well as its words.
        EXPECT_EQ(frm_Main->lv_Images->item(0)->toolTip(),
                  translated("Tfrm_Main", "Image size: %1 x %2").arg(1000).arg(2000) + QLatin1Char('\n') +
                      translated("Tfrm_Main", "File size: %1 kb").arg(QLocale().toString(1234.5, 'f', 2)));
        EXPECT_EQ(ClashingAccelerators(frm_Main->menuBar()), QStringList());
        // Names of the languages stay as they are everywhere.
        EXPECT_EQ(frm_Settings->cmb_Lang->itemText(7), QString::fromUtf8("Հայերեն"));
        EXPECT_EQ(frm_Main->windowTitle(), QStringLiteral("Quillow Pro"));
        // The File menu names the scan's key in the language too.
        EXPECT_TRUE(frm_Main->Action_Scan->shortcut().toString(QKeySequence::NativeText)
                        .endsWith(u'+' + translated("QShortcut", "Space")));
    }
    // The loop ended in English, so these plain literals check the return without the .ts file or
    // a translator on the expected side.
    EXPECT_EQ(frm_Main->sb_Panel3->text(), QStringLiteral("1 file"));
    EXPECT_EQ(frm_Main->Action_About->text(), QStringLiteral("About..."));
    EXPECT_EQ(windows.MessageBox()->button(QMessageBox::No)->text(), QStringLiteral("&No"));
}

// What a window of Qt's print dialog shows: title, captions, tab titles and
// choices, less the paper names, which read alike everywhere.
QStringList PrintDialogTexts(const QWidget* window)
{
    // Collects from all children, hidden ones included, so a caller that sees the window once per
    // tab gets the same texts several times. That does no harm where the list is only searched for
    // a text.
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        texts << group->title();
    for (const QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (const QComboBox* choices : window->findChildren<QComboBox*>())
        if (choices->objectName() != QLatin1String("pageSizeCombo"))
            for (int i = 0; i < choices->count(); ++i)
                texts << choices->itemText(i);
    return texts;
}

// The texts a user reads in Qt's own file dialog, in a message box with
// details and in the print dialog: captions, tool tips and column titles.
QStringList QtDialogTexts()
{
    QStringList texts;
    QFileDialog files(frm_Main, QString(), QString(), QStringLiteral("Images (*.png)"));
    // Qt's own dialog is built from widgets that findChildren can read; the platform's native one
    // would offer no labels or buttons to collect.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    for (const QLabel* label : files.findChildren<QLabel*>())
        texts << label->text();
    // Tool tips are taken along with the texts because a button that shows only an icon has its
    // words there.
    for (const QAbstractButton* button : files.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QHeaderView* header : files.findChildren<QHeaderView*>())
        for (int i = 0; i < header->count(); ++i)
            texts << header->model()->headerData(i, header->orientation()).toString();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillow Pro"), QStringLiteral("?"), QMessageBox::Ok, frm_Main);
    // Detailed text is what makes the message box add its "Show Details..." button, one of the
    // texts the test below insists on.
    box.setDetailedText(QStringLiteral("details"));
    box.show();
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
        texts << button->text();
    LookAtPrintDialog([&](QWidget* window) { texts << PrintDialogTexts(window); });
    // Only words: names of places and single letters read alike everywhere.
    texts.removeIf([](const QString& text) { return text.count(QRegularExpression(QStringLiteral("[A-Za-z]{3,}"))) == 0; });
    // The filter asks for three Latin letters in a row, so texts in Cyrillic or Armenian letters
    // drop out too. Nothing is lost by that, as the list is only searched for texts left in
    // English.
    return texts;
}

// Gathers the dialogs' texts in English first, then again in each other language, and reports
// every text that turns up unchanged, unless it is listed as spelt alike in that language.
TEST_F(LanguageSwitchTest, QtsOwnDialogsReadInEveryLanguage)
{
    SwitchLanguage(QStringLiteral("English"));
    const QStringList english = QtDialogTexts();
    // These four prove that the collection reached the file dialog, the message box and the print
    // dialog. If one of them gave no texts, the search for untranslated ones would pass without
    // having looked at it.
    ASSERT_TRUE(english.contains(QStringLiteral("Look in:")));
    ASSERT_TRUE(english.contains(QStringLiteral("Show Details...")));
    ASSERT_TRUE(english.contains(QStringLiteral("Print to File (PDF)")));
    ASSERT_TRUE(english.contains(QStringLiteral("Banner Pages")));
    for (const QString& language : LanguageNames().mid(1)) {
        SCOPED_TRACE(language.toStdString());
        SwitchLanguage(language);
        // Words that are the same in the language; typographic units keep
        // their inventors' names in most.
        QStringList alike{"Pica (P̸)", "Didot (DD)", "Cicero (CC)"};
        // Entries match the whole text, ampersand and punctuation included, which is why "Name"
        // and "&Name:" are listed separately.
        if (language == QLatin1String("German"))
            alike << QStringList{"Name", "&Name:"};
        else if (language == QLatin1String("French"))
            alike << QStringList{"Type", "Pages", "Page", "Copies", "Options", "&Options <<", "Orientation", "Portrait",
                                 "Standard", "Secret"};
        else if (language == QLatin1String("Italian"))
            alike << QStringLiteral("Standard");
        else if (language == QLatin1String("Spanish"))
            alike << QStringLiteral("Color");
        QStringList untranslated;
        // The dialogs are created again on each call, so this checks what a newly opened dialog
        // shows, not how an open one re-translates.
        for (const QString& text : QtDialogTexts())
            if (english.contains(text) && !alike.contains(text))
                untranslated << text;
        EXPECT_EQ(untranslated, QStringList());
    }
}

// The size, date and file size columns of Qt's file dialog for one file,
// once the dialog has read them.
QStringList FileDialogColumns(const QString& folder, const QString& name)
{
    QFileDialog files(frm_Main, QString(), folder);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setViewMode(QFileDialog::Detail);
    files.show();
    // "treeView" is the object name Qt gives the detail view inside its file dialog. The lookup
    // depends on that name, so a missing view is reported at once instead of running into the long
    // wait below.
    const auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        throw std::runtime_error("the file dialog has no detail view");
    QElapsedTimer waited;
    waited.start();
    // The file system model reads the folder in the background and delivers its rows through the
    // event loop, so the loop has to keep processing events. It returns as soon as the row is
    // complete and gives up after 60 seconds.
    while (waited.elapsed() < 60000) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex file = model->index(row, 0, view->rootIndex());
            // In Qt's file system model column 0 is the name, 1 the size, 2 the type and 3 the
            // date modified. A row counts only once its size is filled in.
            const QString size = file.siblingAtColumn(1).data().toString();
            if (file.data().toString() == name && !size.isEmpty())
                return {size, file.siblingAtColumn(3).data().toString()};
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    throw std::runtime_error("the file dialog did not list the file");
}

// The margins the printer properties show, as their fields read.
QStringList PrinterMargins()
{
    QStringList margins;
    LookAtPrintDialog([&](QWidget* window) {
        // The callback comes once per tab of both windows. The first visit to the properties
        // already finds the fields of all its tabs, and the isEmpty() check keeps later visits
        // from adding them again.
        if (window->objectName() == QLatin1String("printer properties") && margins.isEmpty())
            for (const QDoubleSpinBox* field : window->findChildren<QDoubleSpinBox*>())
                margins << field->text();
    });
    return margins;
}

TEST_F(LanguageSwitchTest, NumbersDatesAndSizesReadAsEachLanguageWritesThem)
{
    const QString folder = TestHome() + QStringLiteral("/dated");
    QDir().mkpath(folder);
    QFile page(folder + QStringLiteral("/page.png"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // 70000 bytes / 1024 = 68.36 KiB, a size with decimals, so that the decimal sign shows in the
    // column.
    page.write(QByteArray(70000, 'x'));
    // QFile changes the time only while the file is open, so this comes before close(). The fixed
    // afternoon time tells a 24-hour clock from a 12-hour one, and day 5 of month 3 shows the
    // order of the two.
    ASSERT_TRUE(page.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    page.close();
    struct Case {
        const char* language;
        // The area below spans 850 by 1100 at a resolution of 100: 850 / 100 = 8.5 and 1100 / 100
        // = 11, written with the language's decimal sign, multiplication sign and unit.
        const char* scanArea;
        const char* fileSize;
        const char* date;
        QChar decimalPoint;
    };
    const Case cases[] = {
        {"German", "8,5 x 11 Zoll", "68,36 KiB", "05.03.24 14:07", u','},
        {"Russian", "8,5 × 11 дюйма", "68,36 KiB", "05.03.2024 14:07", u','},
        {"English", "8.5 x 11 in", "68.36 KiB", "3/5/24 2:07 PM", u'.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SwitchLanguage(QString::fromUtf8(c.language));
        // The status bar's size of the scan area.
        EXPECT_EQ(quillow::ScanAreaSizeText({0, 0, 850, 1100}, 100, 1), QString::fromUtf8(c.scanArea));
        EXPECT_EQ(FileDialogColumns(folder, QStringLiteral("page.png")),
                  (QStringList{QString::fromUtf8(c.fileSize), QString::fromUtf8(c.date)}));
        const QStringList margins = PrinterMargins();
        // With no fields found the loop below would check nothing and still pass.
        ASSERT_FALSE(margins.isEmpty());
        for (const QString& margin : margins)
            EXPECT_TRUE(margin.contains(c.decimalPoint)) << margin.toStdString();
    }
}

TEST_F(LanguageSwitchTest, CountedPagesReadAsEachLanguageCountsThem)
{
    struct Case {
        const char* language;
        int count;
        const char* text;
    };
    // The counts are picked at the edges of the plural rules. Russian 21 goes with 1 but 11 does
    // not; Polish 22 goes with 2 while 5 takes another form; Slovenian has separate forms for 2
    // and 3, and 101 counts like 1; Latvian 21 is singular and 0 has a form of its own.
    const Case cases[] = {
        {"English", 1, "1 file"},      {"English", 2, "2 files"},     {"Russian", 1, "1 файл"},
        {"Russian", 3, "3 файла"},     {"Russian", 11, "11 файлов"},  {"Russian", 21, "21 файл"},
        {"Polish", 2, "2 pliki"},      {"Polish", 5, "5 plików"},     {"Polish", 22, "22 pliki"},
        {"Slovenian", 2, "2 datoteki"}, {"Slovenian", 3, "3 datoteke"}, {"Slovenian", 101, "101 datoteka"},
        {"Latvian", 21, "21 fails"},    {"Latvian", 0, "0 failu"},      {"German", 1, "1 Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        SwitchLanguage(QString::fromUtf8(c.language));
        // The last argument both chooses the plural form and replaces %n. The null before it means
        // the text has no disambiguating comment.
        EXPECT_EQ(QCoreApplication::translate("Tfrm_Main", "%n file(s)", nullptr, c.count), QString::fromUtf8(c.text));
    }
}

TEST_F(LanguageSwitchTest, CancelledRecognitionCountsItsPagesAsEachLanguageDoes)
{
    // `done` is the number of pages finished before the cancel; the total is 3 in every case.
    struct Case {
        const char* language;
        int done;
        const char* text;
    };
    // French counts 0 and 1 alike, in the singular.
    const Case cases[] = {
        {"French", 0, "Annulé après 0 page sur 3."},   {"French", 1, "Annulé après 1 page sur 3."},
        {"French", 2, "Annulé après 2 pages sur 3."},  {"English", 0, "Cancelled after 0 of 3 pages."},
        {"English", 1, "Cancelled after 1 of 3 pages."}, {"Russian", 2, "Отменено после 2 из 3 стр."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.done));
        SwitchLanguage(QString::fromUtf8(c.language));
        // The plural form follows the finished pages, not the total: translate() fills %n from
        // `done`, and arg(3) fills %1 afterwards. So French reads "1 page sur 3" but "2 pages sur
        // 3". No recognition runs here; only the text is looked up.
        EXPECT_EQ(QCoreApplication::translate("Tfrm_Recognize", "Cancelled after %n of %1 pages.", nullptr, c.done).arg(3),
                  QString::fromUtf8(c.text));
    }
}

// The scanner options use SANE's catalogue of the interface's own language
// and variant, else SANE's English: never a neighbour's catalogue, whose
// gaps another language fills (the European Portuguese one says "Flachbett").
TEST_F(LanguageSwitchTest, ScannerOptionsReadInTheInterfacesOwnLanguageOrInSanesEnglish)
{
    struct Case {
        const char* language;
        const char* flatbed;
    };
    // Portuguese and Armenian expect the English word, which covers the fallback; German, Russian
    // and Polish expect a catalogue of their own.
    const Case cases[] = {
        {"Portuguese", "Flatbed"}, {"German", "Flachbett"}, {"Russian", "Планшетный"},
        {"Armenian", "Flatbed"},   {"Polish", "Płyta"},     {"English", "Flatbed"},
    };
    for (const Case& c : cases) {
        SwitchLanguage(QString::fromUtf8(c.language));
        // The catalogue is asked for again after each switch, so the answer has to follow the
        // current language.
        EXPECT_EQ(scankit::InterfaceSaneCatalogue().Translate("Flatbed"), QString::fromUtf8(c.flatbed)) << c.language;
    }
}

TEST_F(LanguageSwitchTest, TheMergeCheckBoxReadsAsEachLanguageHasIt)
{
    struct Case {
        const char* language;
        const char* text;
    };
    // Written with each language's own letters: without its diacritics a
    // German, Hungarian or Latvian reader sees a misspelling.
    const Case cases[] = {
        {"English", "Remove originals after saving"},
        {"Russian", "Удалить исходные файлы"},
        {"German", "Originale nach dem Speichern löschen"},
        {"Italian", "Eliminare i file di origine"},
        {"Spanish", "Eliminar archivos de origen"},
        {"French", "Supprimer les fichiers source"},
        {"Portuguese", "Excluir arquivos de origem"},
        {"Armenian", "Պահպանելուց հետո ջնջել բնօրինակները"},
        {"Hungarian", "Eredeti fájlok törlése mentés után"},
        {"Latvian", "Pēc saglabāšanas izdzēst oriģinālus"},
        {"Slovenian", "Po shranjevanju odstrani izvirnike"},
        {"Polish", "Usuń oryginały po zapisaniu"},
    };
    for (const Case& c : cases) {
        SwitchLanguage(QString::fromUtf8(c.language));
        // The expected texts are written out in the test instead of being read through
        // Translations, so a changed wording in a .ts file shows up here.
        EXPECT_EQ(QCoreApplication::translate("Tfrm_Main", "Remove originals after saving"), QString::fromUtf8(c.text))
            << c.language;
    }
}

}  // namespace
