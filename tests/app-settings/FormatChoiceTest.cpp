// The output format box: the OCR advice when the recognition format is chosen,
// the format-settings button and the file-name template field.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "ModalAnswerer.h"
#include "main/UnitMain.h"
#include "message/UnitMessage.h"
#include "settings/UnitSettings.h"
#include "core/settings/SettingsKey.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Who changes the format. It decides how the form's handler is reached: by the box's activated
// signal, with a preset's action, or with a null sender.
enum class Sender { None, User, Preset };
// The ways to leave the advice dialog. The last three must all act as a cancel.
enum class Reply { Yes, No, CancelButton, Escape, CloseBox };

// Positions in the format box, so they must follow its order.
constexpr int kPng = 4;
constexpr int kText = 6;

// Runs while the dialog is open and must close it, or the code that opened it would wait on.
void Give(Tfrm_AskOCR* dialog, Reply reply)
{
    switch (reply) {
    case Reply::Yes: dialog->btn_Yes->click(); break;
    case Reply::No: dialog->Button2->click(); break;
    case Reply::CancelButton: dialog->Button3->click(); break;
    case Reply::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
    case Reply::CloseBox: dialog->close(); break;
    }
}

// Gives the format box the focus the way a click would, so that it remembers
// the format it had then.
void FocusFormatBox()
{
    // A window that is not active gets no focus event, and the box would then not remember its
    // format. Callers must choose the format first and call this afterwards, since the format is
    // noted as the focus arrives.
    frm_Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_Main));
    frm_Main->cmb_Format->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// The settings are cleared before each test, but the program is started by the test itself, so
// that it can store settings first. TearDown also runs after a test that has already stopped the
// program.
class FormatChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { StopProgram(); }

    // Chooses TEXT as the user, a preset or the program would.
    void ChooseText(Sender sender)
    {
        // Only its address is used: a sender that is not null.
        QAction preset;
        switch (sender) {
        case Sender::User:
            frm_Main->cmb_Format->setCurrentIndex(kText);
            // Changing the index from code does not emit activated, which a user's choice would,
            // so it is sent by hand.
            emit frm_Main->cmb_Format->activated(kText);
            break;
        case Sender::Preset:
            frm_Main->cmb_Format->setCurrentIndex(kText);
            frm_Main->cmb_FormatChange(&preset);
            break;
        case Sender::None:
            frm_Main->cmb_Format->setCurrentIndex(kText);
            frm_Main->cmb_FormatChange(nullptr);
            break;
        }
    }
};

TEST_F(FormatChoiceTest, ChoosingTextAsksOrNotAndEachAnswerDoesItsPart)
{
    const struct Case {
        const char* name;
        Sender sender;
        // Left empty, the setting is not written at all, which differs from storing false.
        std::optional<bool> doNotAsk;
        std::optional<int> focusedOn;  // the format the box had when it got the focus
        Reply reply;
        bool asks;
        int format;
        bool switchedTo300Grey;
    } cases[] = {
        {"program's own choice never asks", Sender::None, std::nullopt, std::nullopt, Reply::Yes, false, kText, true},
        {"do-not-ask stored true", Sender::User, true, std::nullopt, Reply::Yes, false, kText, true},
        {"do-not-ask stored false asks", Sender::User, false, std::nullopt, Reply::Yes, true, kText, true},
        {"No keeps TEXT and the scan settings", Sender::User, std::nullopt, kPng, Reply::No, true, kText, false},
        {"Cancel returns to the focused format", Sender::User, std::nullopt, kPng, Reply::CancelButton, true, kPng,
         false},
        {"Escape is Cancel", Sender::User, std::nullopt, 1, Reply::Escape, true, 1, false},
        {"close box is Cancel", Sender::User, std::nullopt, 5, Reply::CloseBox, true, 5, false},
        {"preset asks too", Sender::Preset, std::nullopt, std::nullopt, Reply::Yes, true, kText, true},
        {"preset cancelled before any focus gives BMP", Sender::Preset, std::nullopt, std::nullopt,
         Reply::CancelButton, true, 0, false},
    };
    // The program is started anew for each row, so neither a stored answer nor a remembered format
    // carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSettings();
        if (c.doNotAsk)
            SettingsKey().SetBool(QStringLiteral("DoNotAskOCR"), *c.doNotAsk);
        StartProgram();
        // Starts from colour at 800 dpi, so a switch to 300 and grey can be told from settings
        // left alone.
        frm_Main->cmb_Mode->setCurrentIndex(2);
        frm_Main->cmb_Resolution->setCurrentIndex(7);
        if (c.focusedOn) {
            frm_Main->cmb_Format->setCurrentIndex(*c.focusedOn);
            FocusFormatBox();
            EXPECT_EQ(frm_Main->FormatIndexOnEnter, *c.focusedOn);
        } else {
            // Without a focus the remembered format is 0, which is why the last row, cancelled,
            // ends on index 0.
            EXPECT_EQ(frm_Main->FormatIndexOnEnter, 0);
        }
        {
            // Has to exist before the choice is made, because ChooseText does not return while the
            // dialog is open. For rows that must not ask, a count of 0 proves that no dialog came.
            ModalAnswerer<Tfrm_AskOCR> answerer([&](Tfrm_AskOCR* dialog) { Give(dialog, c.reply); });
            ChooseText(c.sender);
            EXPECT_EQ(answerer.Count(), c.asks ? 1 : 0);
        }
        EXPECT_EQ(frm_Main->cmb_Format->currentIndex(), c.format);
        EXPECT_EQ(frm_Main->cmb_Resolution->currentText(), c.switchedTo300Grey ? "300" : "800");
        EXPECT_EQ(frm_Main->cmb_Mode->currentText(), c.switchedTo300Grey ? "Gray" : "Color");
        // Among the formats these rows end on, only 1 and 5 have a settings page; 0, 4 and 6 have
        // none.
        EXPECT_EQ(frm_Main->SpeedButton1->isEnabled(), c.format == 1 || c.format == 5);
        StopProgram();
    }
}

// A format read from the settings is treated like the program's own choice: it switches the scan
// settings without a question.
TEST_F(FormatChoiceTest, AStoredTextFormatSwitchesTo300GreyAtStartWithoutAsking)
{
    {
        SettingsKey key;
        key.SetInt(QStringLiteral("Format"), kText);
        key.SetInt(QStringLiteral("Mode"), 2);
        key.SetInt(QStringLiteral("Resolution"), 7);
    }
    // Should the advice appear after all, it is closed and counted, so the test fails instead of
    // hanging.
    ModalAnswerer<Tfrm_AskOCR> answerer([](Tfrm_AskOCR* dialog) { dialog->reject(); });
    StartProgram();
    // Gives a dialog that opens only once the event loop runs the time to show up.
    QTest::qWait(50);
    EXPECT_EQ(answerer.Count(), 0);
    EXPECT_EQ(frm_Main->cmb_Format->currentIndex(), kText);
    EXPECT_EQ(frm_Main->cmb_Resolution->currentText(), QStringLiteral("300"));
    EXPECT_EQ(frm_Main->cmb_Mode->currentText(), QStringLiteral("Gray"));
    EXPECT_FALSE(frm_Main->SpeedButton1->isEnabled());
}

// The setting is read back after every click while the dialog is still open: true, false, true.
// The cancel that follows puts back PNG but leaves the stored true.
TEST_F(FormatChoiceTest, DoNotShowAgainIsStoredAtTheClickEvenWhenTheDialogIsCancelled)
{
    StartProgram();
    frm_Main->cmb_Format->setCurrentIndex(kPng);
    FocusFormatBox();
    QString advice;
    bool startedUnticked = false;
    {
        ModalAnswerer<Tfrm_AskOCR> answerer([&](Tfrm_AskOCR* dialog) {
            // Copied out because the dialog is gone when the checks run. If it never opened,
            // startedUnticked would stay false and fail.
            advice = dialog->findChild<QLabel*>(QStringLiteral("AdviceText"))->text();
            startedUnticked = !dialog->CheckBox1->isChecked();
            QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
            EXPECT_EQ(SettingsKey().Bool(QStringLiteral("DoNotAskOCR")), true);
            QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
            EXPECT_EQ(SettingsKey().Bool(QStringLiteral("DoNotAskOCR")), false);
            QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
            dialog->Button3->click();
        });
        ChooseText(Sender::User);
        EXPECT_EQ(answerer.Count(), 1);
    }
    EXPECT_TRUE(startedUnticked);
    EXPECT_EQ(advice, QStringLiteral("You have chosen OCR. For the best results OCR feature \n"
                                     "requires scanning images with a resolution of 300 dots per inch \n"
                                     "in a grayscale.\n\nWould like to change these settings right now?"));
    EXPECT_EQ(frm_Main->cmb_Format->currentIndex(), kPng);
    EXPECT_EQ(SettingsKey().Bool(QStringLiteral("DoNotAskOCR")), true);

    // From now on TEXT is applied at once.
    ModalAnswerer<Tfrm_AskOCR> answerer([](Tfrm_AskOCR* dialog) { dialog->reject(); });
    ChooseText(Sender::User);
    EXPECT_EQ(answerer.Count(), 0);
    EXPECT_EQ(frm_Main->cmb_Mode->currentText(), QStringLiteral("Gray"));
}

// Walks through the whole format box, choosing each entry as a user would.
TEST_F(FormatChoiceTest, TheSettingsButtonOpensThePageOfTheFormatAndIsOffForTheOthers)
{
    StartProgram();
    for (int format = 0; format < frm_Main->cmb_Format->count(); ++format) {
        SCOPED_TRACE(format);
        frm_Main->cmb_Format->setCurrentIndex(format);
        // TEXT asks its question during this walk; answering it keeps the loop from blocking.
        ModalAnswerer<Tfrm_AskOCR> advice([](Tfrm_AskOCR* dialog) { dialog->btn_Yes->click(); });
        emit frm_Main->cmb_Format->activated(format);
        const bool hasPage = format == 1 || format == 2 || format == 5;
        EXPECT_EQ(frm_Main->SpeedButton1->isEnabled(), hasPage);
        if (!hasPage)
            continue;
        // No page has this index, so a window that never opened cannot pass.
        int page = -1;
        ModalAnswerer<Tfrm_Settings> answerer([&](Tfrm_Settings* settings) {
            page = settings->PageControl1->currentIndex();
            settings->reject();
        });
        QTest::mouseClick(frm_Main->SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(answerer.Count(), 1);
        // Format 2 has page 2 to itself, while 1 and 5 share page 1.
        EXPECT_EQ(page, format == 2 ? 2 : 1);
    }
    // Called for a format without a page, the window opens where it was left.
    frm_Main->cmb_Format->setCurrentIndex(kPng);
    int page = -1;
    ModalAnswerer<Tfrm_Settings> answerer([&](Tfrm_Settings* settings) {
        page = settings->PageControl1->currentIndex();
        settings->reject();
    });
    // Calls the handler directly, whatever the state of the button. The loop opened pages 1, 2 and
    // 1 for formats 1, 2 and 5, so page 1 was the last one shown.
    frm_Main->SpeedButton1Click();
    EXPECT_EQ(page, 1);
}

TEST_F(FormatChoiceTest, TheTemplateFieldFollowsEveryChangeOfTheEdit)
{
    StartProgram();
    // The keys are added at the end of the default template, which is why the expected text ends
    // in _x.
    QTest::keyClicks(frm_Main->edt_FNTemplate, QStringLiteral("_x"));
    EXPECT_EQ(frm_Main->FileNameTemplate, QStringLiteral("Quillow_<D>_<###>_x"));
    // Text set from code emits textChanged but not textEdited, so this covers changes that were
    // not typed.
    frm_Main->edt_FNTemplate->setText(QStringLiteral("Set_<##>"));
    EXPECT_EQ(frm_Main->FileNameTemplate, QStringLiteral("Set_<##>"));
}

}  // namespace
