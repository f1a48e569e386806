// The settings window over the real settings file: what it shows, stores and
// applies to the running main window, and what Cancel leaves alone.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "ModalAnswerer.h"
#include "main/UnitMain.h"
#include "settings/UnitSettings.h"
#include "core/settings/Languages.h"
#include "core/settings/SettingsKey.h"
#include "core/desktop/ShellOpen.h"
#include "paths/SpecialFolders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting comes before the start, so nothing the program reads while starting can be
        // left over from the previous test.
        ResetSettings();
        StartProgram();
    }
    void TearDown() override
    {
        StopProgram();
        // The dispatcher is one instance for the whole process. Tests here leave it on German,
        // Slovenian or French, and the next test would inherit that language.
        TranslationDispatcher::Instance().SetLanguage(QStringLiteral("English"));
    }

    // Shows the window from the "Preferences..." command and runs `work` in it.
    static void InPreferences(const std::function<void(Tfrm_Settings*)>& work)
    {
        // The answerer has to exist before the command is triggered, because trigger() returns
        // only once the modal window has closed. Its timer fires inside the window's own event
        // loop and runs `work` there, so `work` must close the window itself.
        ModalAnswerer<Tfrm_Settings> answerer(work);
        frm_Main->Action_Preferences->trigger();
        // A count of 0 means the window never opened and no check in `work` ran; 2 or more means
        // `work` left it open for another tick. The ASSERT leaves only this helper, so the calling
        // test carries on after a failure.
        ASSERT_EQ(answerer.Count(), 1);
    }

    // Picks an entry as a user would. setCurrentIndex() alone does not emit activated(), which Qt
    // keeps for choices made by the user, so it is emitted by hand. A text that is not in the list
    // gives index -1, which clears the selection.
    static void Choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST_F(SettingsWindowTest, OkStoresEveryOptionTypedAndAppliesThemToTheMainWindowAtOnce)
{
    InPreferences([](Tfrm_Settings* w) {
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        Choose(w->cmb_Units, QStringLiteral("(mm) millimeter"));
        // click() toggles, so the values expected below depend on the starting state: AutoCrop and
        // Save begin ticked and end false, Update and SkipBlank begin unticked and end true.
        w->cb_AutoCrop->click();
        w->cb_Update->click();
        w->cb_Save->click();
        w->cb_SkipBlank->click();
        w->edt_PreviewResolution->clear();
        // What remains in the field is 50, the number expected below in the key, in the main
        // window and in the preview.
        QTest::keyClicks(w->edt_PreviewResolution, QStringLiteral("5x0"));  // letters are refused
        w->TrackBar1->setValue(42);
        // button() takes the id within the group, and that same id is what gets stored, here 3.
        w->RadioGroup11Items->button(3)->click();
        for (QCheckBox* box : {w->cb_ShowUI, w->cb_ShowIndicators, w->cb_SuppressErrors, w->cb_FeederLoaded,
                               w->cb_OverrideResetPaper})
            box->click();
        // The label follows the slider while the window is still open, before OK.
        EXPECT_EQ(w->Label11->text(), QStringLiteral("42"));
        w->btn_OK->click();
    });
    {
        SettingsKey key;
        // The language was not touched in this test, yet it is stored with the rest.
        EXPECT_EQ(key.String(QStringLiteral("Lang")), QStringLiteral("English"));
        EXPECT_EQ(key.Int(QStringLiteral("Units")), 1);
        EXPECT_EQ(key.Bool(QStringLiteral("Save")), false);
        EXPECT_EQ(key.Bool(QStringLiteral("SkipBlank")), true);
        EXPECT_EQ(key.Bool(QStringLiteral("Update")), true);
        EXPECT_EQ(key.Int(QStringLiteral("JPEGCompression")), 42);
        EXPECT_EQ(key.Int(QStringLiteral("TIFFCompression")), 3);
        EXPECT_EQ(key.Int(QStringLiteral("PreviewResolution")), 50);
        EXPECT_EQ(key.Bool(QStringLiteral("ShowUI")), true);
        EXPECT_EQ(key.Bool(QStringLiteral("ShowIndicators")), true);
        EXPECT_EQ(key.Bool(QStringLiteral("SuppressErrors")), false);
        EXPECT_EQ(key.Bool(QStringLiteral("FeederLoaded")), true);
        EXPECT_EQ(key.Bool(QStringLiteral("AutoCrop")), false);
        EXPECT_EQ(key.Bool(QStringLiteral("OverrideResetPaper")), false);
    }
    // The stored value is the index in the list, while the main window counts from one: index 1
    // arrives as 2.
    EXPECT_EQ(frm_Main->Units, 2);
    EXPECT_TRUE(frm_Main->SkipBlank);
    EXPECT_EQ(frm_Main->JPEGCompression, 42);
    EXPECT_EQ(frm_Main->TIFFCompression, 3);
    EXPECT_FALSE(frm_Main->AutoCrop);
    EXPECT_FALSE(frm_Main->OverrideResetPaper);
    EXPECT_TRUE(frm_Main->ShowUI);
    EXPECT_TRUE(frm_Main->ShowIndicators);
    EXPECT_FALSE(frm_Main->SuppressErrors);
    EXPECT_TRUE(frm_Main->FeederLoaded);
    EXPECT_EQ(frm_Main->PreviewResolution, 50.0);

    // The next preview scans at the new resolution, without a restart.
    frm_Main->ToolButtonPreview->click();
    EXPECT_EQ(frm_Main->StatusText, QStringLiteral("Ready"));
    EXPECT_EQ(frm_Main->PreviewDpi, 50);
}

TEST_F(SettingsWindowTest, ShowingReadsTheStoredValuesAndAbsentOnesKeepWhatTheWindowLastShowed)
{
    {
        // The program is already running when these values are written, so the window can show
        // them only by reading the settings each time it opens.
        SettingsKey key;
        key.SetString(QStringLiteral("Lang"), QStringLiteral("Italian"));
        key.SetInt(QStringLiteral("Units"), 1);
        key.SetBool(QStringLiteral("Save"), false);
        key.SetInt(QStringLiteral("JPEGCompression"), 12);
        key.SetInt(QStringLiteral("TIFFCompression"), 0);
        key.SetInt(QStringLiteral("PreviewResolution"), 300);
        key.SetBool(QStringLiteral("FeederLoaded"), true);
    }
    InPreferences([](Tfrm_Settings* w) {
        // The file holds the English name of the language, the list shows the language's own name
        // for itself.
        EXPECT_EQ(w->cmb_Lang->currentText(), QStringLiteral("Italiano"));
        EXPECT_EQ(w->cmb_Units->currentIndex(), 1);
        EXPECT_FALSE(w->cb_Save->isChecked());
        EXPECT_EQ(w->TrackBar1->value(), 12);
        EXPECT_EQ(w->Label11->text(), QStringLiteral("12"));
        EXPECT_EQ(w->RadioGroup11Items->checkedId(), 0);
        EXPECT_EQ(w->edt_PreviewResolution->text(), QStringLiteral("300"));
        EXPECT_TRUE(w->cb_FeederLoaded->isChecked());
        // Absent: the design state, and ticked for the scan-area override.
        EXPECT_TRUE(w->cb_AutoCrop->isChecked());
        EXPECT_FALSE(w->cb_Update->isChecked());
        EXPECT_TRUE(w->cb_SuppressErrors->isChecked());
        EXPECT_TRUE(w->cb_OverrideResetPaper->isChecked());
        // Cancelled changes of absent values stay shown next time.
        w->cb_Update->click();
        w->cb_ShowUI->click();
        w->cb_OverrideResetPaper->click();
        w->TrackBar1->setValue(90);
        w->btn_Cancel->click();
    });
    // Update was ticked in the window and then cancelled, so it must still be missing from the
    // file.
    EXPECT_FALSE(SettingsKey().Has(QStringLiteral("Update")));
    EXPECT_FALSE(frm_Main->ShowUI);
    // The main window keeps the value it had: neither the 12 written to the file nor the 90 set on
    // the slider reaches it without OK.
    EXPECT_EQ(frm_Main->JPEGCompression, 75);
    // The window keeps its controls between showings, and reading changes only what the file
    // supplies. Update and ShowUI are absent and stay as last clicked; the slider goes from 90
    // back to the stored 12; the override, left unticked, is ticked again by its own rule for
    // absence.
    InPreferences([](Tfrm_Settings* w) {
        EXPECT_TRUE(w->cb_Update->isChecked());
        EXPECT_TRUE(w->cb_ShowUI->isChecked());
        EXPECT_TRUE(w->cb_OverrideResetPaper->isChecked());  // absent reads ticked again
        EXPECT_EQ(w->TrackBar1->value(), 12);  // stored
        w->reject();
    });
}

TEST_F(SettingsWindowTest, ALanguagePickedAndCancelledLastsForThisRunOnly)
{
    InPreferences([](Tfrm_Settings* w) {
        Choose(w->cmb_Lang, QStringLiteral("Deutsch"));
        // Picking a language switches the program at once, while the window is still open.
        EXPECT_EQ(TranslationDispatcher::Instance().Language(), QStringLiteral("German"));
        // Escape closes a QDialog through reject(), the same way out as Cancel.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(TranslationDispatcher::Instance().Language(), QStringLiteral("German"));
    EXPECT_EQ(SettingsKey().String(QStringLiteral("Lang")), QStringLiteral("English"));

    // Picked and confirmed, it is stored too.
    InPreferences([](Tfrm_Settings* w) {
        // The window goes by the stored name, so it opens on English although the program is still
        // running in German.
        EXPECT_EQ(w->cmb_Lang->currentText(), QStringLiteral("English"));
        Choose(w->cmb_Lang, QString::fromUtf8("Slovenščina"));
        w->btn_OK->click();
    });
    EXPECT_EQ(TranslationDispatcher::Instance().Language(), QStringLiteral("Slovenian"));
    EXPECT_EQ(SettingsKey().String(QStringLiteral("Lang")), QStringLiteral("Slovenian"));
}

TEST_F(SettingsWindowTest, AnUnknownStoredLanguageStillOpensTheWindowOnTheEntryShownBefore)
{
    // French is confirmed first so that the entry shown before differs from the English a fresh
    // start gives. Otherwise a kept entry could not be told from a fall back to the default.
    InPreferences([](Tfrm_Settings* w) {
        Choose(w->cmb_Lang, QString::fromUtf8("Français"));
        w->btn_OK->click();
    });
    // A name that is not in the list, a listed one in the wrong case, and text that looks like a
    // path. Each round has to write its own value, because the round before left French in the
    // file.
    for (const char* stored : {"Klingon", "french", "../../etc/passwd"}) {
        SCOPED_TRACE(stored);
        SettingsKey().SetString(QStringLiteral("Lang"), QString::fromLatin1(stored));
        QString shown;
        InPreferences([&](Tfrm_Settings* w) {
            shown = w->cmb_Lang->currentText();
            // Closing without OK means the French found in the file below was written by the
            // showing itself.
            w->reject();
        });
        EXPECT_EQ(shown, QString::fromUtf8("Français"));
        // The showing stores the entry it shows.
        EXPECT_EQ(SettingsKey().String(QStringLiteral("Lang")), QStringLiteral("French"));
    }
}

TEST_F(SettingsWindowTest, AResolutionThatIsNoAcceptableNumberKeepsOkOffAndStoresNothing)
{
    // Being out of range itself, 5000 also serves as a marker: it must still be in the file after
    // every round, and the main window must stay at 100.
    SettingsKey().SetInt(QStringLiteral("PreviewResolution"), 5000);  // stored by an older version
    for (const char* text : {"", "0", "2401", "5000", "99999999999"}) {
        SCOPED_TRACE(text);
        InPreferences([&](Tfrm_Settings* w) {
            // A change that would be stored if OK got through. The click toggles a box that keeps
            // its state between rounds, so it is ticked in one round and unticked in the next; the
            // check below therefore asks whether the value exists, not what it is.
            w->cb_SkipBlank->click();
            w->edt_PreviewResolution->setText(QString::fromLatin1(text));
            EXPECT_FALSE(w->btn_OK->isEnabled());
            // A direct call goes past the disabled button, so the handler has to check the
            // resolution for itself and leave the window open.
            w->btn_OKClick();  // even when called directly
            EXPECT_TRUE(w->isVisible());
            // OK has to follow the text both ways. The unacceptable text is put back afterwards,
            // so that Return is tried with the button off.
            w->edt_PreviewResolution->setText(QStringLiteral("75"));
            EXPECT_TRUE(w->btn_OK->isEnabled());
            w->edt_PreviewResolution->setText(QString::fromLatin1(text));
            QTest::keyClick(w->edt_PreviewResolution, Qt::Key_Return);  // the default button is off too
            EXPECT_TRUE(w->isVisible());
            w->reject();
        });
        EXPECT_FALSE(SettingsKey().Has(QStringLiteral("SkipBlank")));
        EXPECT_EQ(SettingsKey().Int(QStringLiteral("PreviewResolution")), 5000);
        EXPECT_FALSE(frm_Main->SkipBlank);
        EXPECT_EQ(frm_Main->PreviewResolution, 100.0);
    }
}

TEST_F(SettingsWindowTest, ShowLogOpensTheKitLogWithTheDesktop)
{
    QList<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    InPreferences([](Tfrm_Settings* w) {
        // The button is on the last page, which has to be the current one for the click to reach a
        // visible button.
        w->PageControl1->setCurrentIndex(3);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        w->reject();
    });
    // Restored ahead of the ASSERT, which leaves the test at once when it fails and would
    // otherwise leave the recorder installed.
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(paths::ProgramDataFolder() + QStringLiteral("/scan.log")));
}

TEST_F(SettingsWindowTest, TheWindowShowsItsTextsAndPages)
{
    InPreferences([](Tfrm_Settings* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Settings"));
        EXPECT_EQ(w->size(), QSize(502, 249));
        QStringList tabs;
        for (int i = 0; i < w->PageControl1->count(); ++i)
            tabs << w->PageControl1->tabText(i);
        // In a Qt tab text a single ampersand marks a shortcut letter, so a literal one is written
        // twice, and tabText() returns it that way.
        EXPECT_EQ(tabs, (QStringList{"General", "JPEG && PDF Settings", "TIFF Settings", "Advanced"}));
        QStringList languages;
        for (int i = 0; i < w->cmb_Lang->count(); ++i)
            languages << w->cmb_Lang->itemText(i);
        // Each in its own name, as the desktop's language choosers list them.
        EXPECT_EQ(languages, (QStringList{"English", "Русский", "Deutsch", "Italiano", "Español", "Français",
                                          "Português", "Հայերեն", "Magyar", "Latviešu", "Slovenščina",
                                          "Polski"}));
        QStringList tiff;
        for (QAbstractButton* b : w->RadioGroup11Items->buttons())
            tiff << b->text();
        EXPECT_EQ(tiff, (QStringList{"No compression", "CCITT Group 3 fax encoding", "CCITT Group 4 fax encoding",
                                     "LZW", "JPEG-in-TIFF"}));
        // The slider cannot produce the 0 that reading refuses, and its top end is the highest
        // quality that reading accepts.
        EXPECT_EQ(w->TrackBar1->minimum(), 1);
        EXPECT_EQ(w->TrackBar1->maximum(), 100);
        // Return in a field presses the default button, which is what the resolution test relies
        // on when it expects a disabled OK to ignore that key.
        EXPECT_TRUE(w->btn_OK->isDefault());
        w->reject();
    });
}

}  // namespace
