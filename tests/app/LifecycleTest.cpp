// Start-up, first run, language switching and closing of the program's windows.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "application/QuillowApplication.h"
#include "about/UnitAbout.h"
#include "main/UnitMain.h"
#include "settings/UnitSettings.h"
#include "core/settings/Languages.h"
#include "core/settings/MainSettings.h"
#include "core/settings/SettingsKey.h"
#include "paths/SpecialFolders.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every test begins with empty settings but for a stored language, and its windows are destroyed
// afterwards even when an assertion ends it early. Tests that stop the program themselves go
// through StopProgram a second time here.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { StopProgram(); }
};

TEST_F(LifecycleTest, WindowsAreCreatedInOrderAndTheSourcesListed)
{
    StartProgram();
    ASSERT_NE(frm_Main, nullptr);
    // children() lists objects in the order they were added to their parent, so this list shows
    // the order of creation, not just which windows exist.
    QStringList dialogs;
    for (QObject* child : frm_Main->children())
        if (child->objectName().startsWith(QStringLiteral("frm_")))
            dialogs << child->objectName();
    EXPECT_EQ(dialogs, (QStringList{"frm_About", "frm_Preview", "frm_FileName", "frm_Recognize", "frm_Progress",
                                    "frm_Settings", "frm_PDFDialog", "frm_Presets"}));
    ASSERT_EQ(frm_Main->cmb_Sources->count(), 2);
    // The item's data carries the source's number, which does not depend on the name shown.
    EXPECT_EQ(frm_Main->cmb_Sources->itemData(1).toInt(), 1);
    EXPECT_NE(frm_Main->cmb_Sources->itemText(0), frm_Main->cmb_Sources->itemText(1));
    EXPECT_EQ(frm_Main->StatusText, QStringLiteral("Ready"));
    EXPECT_FALSE(frm_Main->StatusIsError);
    EXPECT_FALSE(frm_Main->FirstRun);
}

TEST_F(LifecycleTest, EveryStartLogsTheVersionInTheKitLog)
{
    StartProgram();
    QFile log(paths::ProgramDataFolder() + QStringLiteral("/scan.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Splitting the log first makes this a match of a whole line, tab and quotes included.
    EXPECT_TRUE(lines.contains(QByteArray("Version:\t\"3.7.0\"")));
}

TEST_F(LifecycleTest, AFirstRunShowsTheSettingsWindowOnceOnItsFirstPage)
{
    // Takes back the language that SetUp stored, which would make this an ordinary start.
    ResetSettings(/*firstRun=*/true);
    int shown = 0;
    int page = -1;
    // Armed before the start, because the settings window is modal and holds up its opener until
    // it is closed.
    AnswerNextModal([&](QWidget* modal) {
        ++shown;
        page = frm_Settings->PageControl1->currentIndex();
        EXPECT_EQ(modal, frm_Settings);
        frm_Settings->reject();
    });
    StartProgram();
    // Leaves time for a second prompt to open, so that the count of one means something.
    QTest::qWait(300);
    EXPECT_TRUE(frm_Main->FirstRun);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(page, 0);
    // Coming back from another program is no new first-run prompt.
    frm_Main->FormActivate();
    EXPECT_EQ(shown, 1);
    // Showing the settings window stored the language, even though it was cancelled.
    EXPECT_EQ(SettingsKey().String(QStringLiteral("Lang")), QStringLiteral("English"));
    // Started again without a reset: the language stored by the cancelled window is now enough to
    // make this an ordinary start, and the count stays at one.
    StopProgram();
    StartProgram();
    QTest::qWait(100);
    EXPECT_FALSE(frm_Main->FirstRun);
    EXPECT_EQ(shown, 1);
}

TEST_F(LifecycleTest, ClosingDeletesTheWorkingCopiesButKeepsTheFinalFiles)
{
    QTemporaryDir folder;
    StartProgram();
    QStringList workingCopies;
    QStringList finals;
    for (int i = 0; i < 3; ++i) {
        const QString working = folder.filePath(QStringLiteral("Quillow_%1.bmp").arg(i));
        const QString final = folder.filePath(QStringLiteral("Quillow_%1.jpg").arg(i));
        for (const QString& path : {working, final}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("page");
        }
        auto* item = new QListWidgetItem(QFileInfo(final).fileName(), frm_Main->lv_Images);
        // Sub-item 0 names the working copy, which closing deletes, and sub-item 3 the final file,
        // which must stay.
        SetSubItem(item, 0, working);
        SetSubItem(item, 3, final);
        workingCopies << working;
        finals << final;
    }
    QFile::remove(workingCopies[1]);  // a copy already gone is no reason to stop
    StopProgram();
    for (const QString& path : workingCopies)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : finals)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    // SetUp emptied the key, so the window state can only come from this run.
    EXPECT_TRUE(SettingsKey().Has(QStringLiteral("WState")));
}

// The first half runs with the real samples: "DEMO" in capitals is accepted, four pages are
// imported and the stored template gives way to the default. The second half points at an empty
// folder: "xdemox" still starts the import, as the report on Preview.bmp shows, but the stored
// template remains and the program gets ready.
TEST_F(LifecycleTest, TheDemoSwitchSetsTheTemplateAndAMissingSampleIsReported)
{
    SettingsKey().SetString(QStringLiteral("FileNameTemplate"), QStringLiteral("Stored_<#>"));
    // The sample pages are imported into the destination folder.
    QDir().mkpath(DefaultDestination());
    StartProgram({QStringLiteral("DEMO")});
    EXPECT_EQ(frm_Main->edt_FNTemplate->text(), QStringLiteral("Quillow_<D>_<###>"));
    EXPECT_EQ(frm_Main->lv_Images->count(), 4);
    StopProgram();

    QStringList shown;
    // Collects the messages in a list instead of showing them, so nothing waits for an answer.
    const auto previous = QuillowApplication::SetExceptionDisplay([&](const QString& m) { shown << m; });
    QTemporaryDir empty;
    SettingsKey().SetString(QStringLiteral("FileNameTemplate"), QStringLiteral("Stored_<#>"));
    // StartProgram cannot be used here, because it sets DemoFolder to the real samples before the
    // window is shown.
    CreateForms({QStringLiteral("xdemox")});
    frm_Main->DemoFolder = empty.path();
    frm_Main->show();
    QTest::qWait(200);
    // Put back before the assertions: one that fails leaves the test, and the handler refers to
    // the local list.
    QuillowApplication::SetExceptionDisplay(previous);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Preview.bmp")));
    EXPECT_EQ(frm_Main->edt_FNTemplate->text(), QStringLiteral("Stored_<#>"));
    EXPECT_EQ(frm_Main->StatusText, QStringLiteral("Ready"));
}

TEST_F(LifecycleTest, ChangingTheLanguageRetranslatesEveryWindow)
{
    StartProgram();
    TranslationDispatcher dispatcher(QString::fromUtf8(QUILLOW_TEST_TRANSLATIONS));
    ASSERT_TRUE(dispatcher.SetLanguage(QStringLiteral("German")));
    // Windows learn of a new language through posted events, so the event loop must run before the
    // texts are checked.
    QTest::qWait(50);
    EXPECT_EQ(frm_Main->Action_About->text(), QStringLiteral("Über..."));
    EXPECT_EQ(frm_Settings->PageControl1->tabText(0), QStringLiteral("Allgemein"));
    EXPECT_EQ(frm_About->windowTitle(), QStringLiteral("Über Quillow Pro"));
    EXPECT_EQ(frm_Main->windowTitle(), QStringLiteral("Quillow Pro"));

    // A name that looks like a path is refused and the language in use stays; only known names may
    // lead to a translation file.
    EXPECT_FALSE(dispatcher.SetLanguage(QStringLiteral("../../etc/German")));
    EXPECT_EQ(dispatcher.Language(), QStringLiteral("German"));

    ASSERT_TRUE(dispatcher.SetLanguage(QStringLiteral("Latvian")));  // no translations: English
    QTest::qWait(50);
    // Choosing a language without translations succeeds and must also take the German texts away,
    // not leave them standing.
    EXPECT_EQ(frm_Main->Action_About->text(), QStringLiteral("About..."));
    EXPECT_EQ(frm_Settings->PageControl1->tabText(0), QStringLiteral("General"));
}

// These names are what the settings store under "Lang", so renaming one would make a stored choice
// unknown. Each, English included, needs a code of two letters and a translation source file of
// that code.
TEST(Languages, TheTwelveStoredNamesMapToTheirTranslationFiles)
{
    EXPECT_EQ(LanguageNames(), (QStringList{"English", "Russian", "German", "Italian", "Spanish", "French",
                                            "Portuguese", "Armenian", "Hungarian", "Latvian", "Slovenian",
                                            "Polish"}));
    for (const QString& name : LanguageNames()) {
        const QString code = LanguageCode(name);
        EXPECT_EQ(code.size(), 2) << name.toStdString();
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(QUILLOW_SOURCE_I18N) + QStringLiteral("/quillowpro_") + code +
                                  QStringLiteral(".ts")))
            << name.toStdString();
    }
    // The lookup respects case and answers an unknown or empty name with an empty code.
    EXPECT_TRUE(LanguageCode(QStringLiteral("english")).isEmpty());
    EXPECT_TRUE(LanguageCode(QString()).isEmpty());
}

}  // namespace
