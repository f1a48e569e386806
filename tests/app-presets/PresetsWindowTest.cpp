// Saving, listing, applying and managing presets through the main window.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "presets/UnitPresets.h"
#include "core/settings/Presets.h"
#include "registry/Registry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Starts the whole program afresh for each test and drives it through menu actions and dialogs.
// AnswerInput only queues an answer, so it has to come before the action that opens the box, as
// SaveAs does it.
class PresetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are cleared before the start, so the program comes up without presets from
        // an earlier test.
        ResetSettings();
        StartProgram();
    }
    void TearDown() override { StopProgram(); }

    // Types `name` into the next input box, or cancels it.
    static void AnswerInput(const QString& name, bool accept = true)
    {
        // Captured by value, because the callback runs after this function has returned and its
        // parameters are gone.
        AnswerNextModal([name, accept](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            if (!box) {
                // An unexpected window is closed, so that its modal loop ends and the test can go
                // on to fail instead of hanging.
                modal->close();
                return;
            }
            box->setTextValue(name);
            if (accept)
                box->accept();
            else
                box->reject();
        });
    }
    static void SaveAs(const QString& name)
    {
        AnswerInput(name);
        frm_Main->Action_SaveAsPreset->trigger();
    }
    static QStringList MenuTexts()
    {
        QStringList texts;
        // Separators become "-", so the entries and their layout can be compared as one list.
        for (QAction* action : frm_Main->mnu_Presets->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
};

// Goes through one normal save, one cancelled and one with an empty name. Only the cancelled one
// may leave no trace.
TEST_F(PresetsTest, SavedPresetsStandAboveTheSaveCommandAndCancelSavesNothing)
{
    // Without presets the menu has no separator either.
    EXPECT_EQ(MenuTexts(), (QStringList{QStringLiteral("Save settings as preset..."), QStringLiteral("Manage presets...")}));
    SaveAs(QStringLiteral("Photos & slides"));
    AnswerInput(QStringLiteral("never"), false);
    frm_Main->Action_SaveAsPreset->trigger();
    // An empty name that is confirmed still counts as a save, and the menu then shows an entry
    // without text.
    SaveAs(QString());
    // Qt takes a single & in a menu text as the mark of a shortcut key, so the entry doubles it to
    // show the name as typed.
    EXPECT_EQ(MenuTexts(), (QStringList{QStringLiteral("Photos && slides"), QString(), QStringLiteral("-"),
                                        QStringLiteral("Save settings as preset..."), QStringLiteral("Manage presets...")}));
    // Two actions for three attempts. The object names count from 1, so index 1 carries "Preset2".
    ASSERT_EQ(frm_Main->ActionList1.size(), 2);
    EXPECT_EQ(frm_Main->ActionList1[1]->objectName(), QStringLiteral("Preset2"));
}

// Sets the controls, saves them as a preset, moves each one to another value and then applies the
// preset. Without the change in between, the checks would pass even if applying did nothing.
TEST_F(PresetsTest, ApplyingAPresetBringsBackItsSettings)
{
    // Index 1 is chosen next, which needs at least two modes in the box.
    ASSERT_GE(frm_Main->cmb_Mode->count(), 2);
    frm_Main->cmb_Mode->setCurrentIndex(1);
    frm_Main->cmb_Resolution->setCurrentIndex(2);
    frm_Main->TrackBar1->setValue(30);
    frm_Main->cb_ADF->setChecked(true);
    frm_Main->edt_Destination->setText(QStringLiteral("/srv/a"));
    frm_Main->edt_FNTemplate->setText(QStringLiteral("A_<###>"));
    frm_Main->JPEGCompression = 40;
    const quillow::ScanRect area{10, 20, 200, 300};
    frm_Main->SetScanArea(area);
    SaveAs(QStringLiteral("A"));

    frm_Main->cmb_Mode->setCurrentIndex(0);
    frm_Main->cmb_Resolution->setCurrentIndex(0);
    frm_Main->TrackBar1->setValue(-10);
    frm_Main->cb_ADF->setChecked(false);
    frm_Main->edt_Destination->setText(QStringLiteral("/srv/b"));
    frm_Main->edt_FNTemplate->setText(QStringLiteral("B_<###>"));
    frm_Main->JPEGCompression = 90;
    frm_Main->SetScanArea({0, 0, 50, 50});

    // The first action belongs to the only preset saved here, as each test starts without any.
    frm_Main->ActionList1.first()->trigger();
    EXPECT_EQ(frm_Main->cmb_Mode->currentIndex(), 1);
    EXPECT_EQ(frm_Main->cmb_Resolution->currentIndex(), 2);
    EXPECT_EQ(frm_Main->TrackBar1->value(), 30);
    EXPECT_TRUE(frm_Main->cb_ADF->isChecked());
    EXPECT_EQ(frm_Main->edt_Destination->text(), QStringLiteral("/srv/a"));
    EXPECT_EQ(frm_Main->edt_FNTemplate->text(), QStringLiteral("A_<###>"));
    EXPECT_EQ(frm_Main->JPEGCompression, 40);
    EXPECT_EQ(frm_Main->ScanArea(), area);
}

// Damages a saved preset in the store and applies it: a part that cannot be used must leave the
// window's current state as it is.
TEST_F(PresetsTest, AnIncompleteAreaOrAStaleIndexLeavesTheCurrentOne)
{
    frm_Main->SetScanArea({1, 2, 30, 40});
    SaveAs(QStringLiteral("A"));
    {
        registry::Registry reg;
        reg.OpenKey(quillow::PresetKeyPath(1), false);
        // One value of the area is removed and the mode is set to 99, which is beyond the entries
        // of the mode box.
        reg.DeleteValue(QStringLiteral("R"));
        reg.WriteInteger(QStringLiteral("Mode"), 99);
    }
    const int mode = frm_Main->cmb_Mode->currentIndex();
    // Applying runs the source change, which sets the area of the whole page.
    frm_Main->cmb_SourcesChange();
    // Read after the source change, not before it. The area 1, 2, 30, 40 set at the start is
    // already replaced by then, so comparing with that one would fail.
    const quillow::ScanRect area = frm_Main->ScanArea();
    frm_Main->ActionList1.first()->trigger();
    EXPECT_EQ(frm_Main->ScanArea(), area);
    EXPECT_EQ(frm_Main->cmb_Mode->currentIndex(), mode);
}

TEST_F(PresetsTest, DeletingInTheDialogRenumbersAndTheMenuFollows)
{
    for (const char* name : {"one", "two", "three"})
        SaveAs(QString::fromLatin1(name));
    // Runs inside the open presets dialog, and a second answer is queued from here for the
    // confirmation box that Delete opens on top of it.
    AnswerNextModal([](QWidget* dialog) {
        auto* presets = qobject_cast<Tfrm_Presets*>(dialog);
        ASSERT_NE(presets, nullptr);
        ASSERT_EQ(presets->lb_Presets->count(), 3);
        // Row 1 is "two", the middle one, so deleting it leaves a gap that has to be closed.
        presets->lb_Presets->item(1)->setSelected(true);
        // Must be queued before the click, as click() does not return until the confirmation box
        // is answered.
        AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        presets->btn_Delete->click();
        EXPECT_EQ(presets->lb_Presets->count(), 2);
        // Closes the dialog, which lets the trigger() below return.
        presets->btn_OK->click();
    });
    frm_Main->Action_ManagePresets->trigger();
    // Only the first two entries are compared, as the separator and the fixed commands follow
    // them.
    EXPECT_EQ(MenuTexts().mid(0, 2), (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    // "three" was saved as number 3 and now stands second, so its action has to carry the new
    // number.
    EXPECT_EQ(frm_Main->ActionList1[1]->objectName(), QStringLiteral("Preset2"));
}

}  // namespace
