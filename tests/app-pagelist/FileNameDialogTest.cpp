/*
 * Drives the file-exists dialog through its modal Ask call, clicking its buttons as a user would.
 * Ask blocks until the dialog closes, so WhenShown has to queue the clicks before it. The choice
 * goes in and comes back through one reference, which Cancel leaves as it was.
 */
#include "AppTestSupport.h"
#include "filename/UnitFileName.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using quillow::FileExistsChoice;

namespace {

// Acts on the dialog once it is shown modally.
void WhenShown(Tfrm_FileName& dialog, std::function<void()> act)
{
    // The zero timer fires in the event loop that Ask starts. The function is captured by value
    // because the parameter is gone by then.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        ASSERT_TRUE(dialog.isVisible());
        act();
    });
}

QRadioButton* Radio(Tfrm_FileName& dialog, int index)
{
    return dialog.findChild<QRadioButton*>(QStringLiteral("RadioGroup1_%1").arg(index));
}

TEST(FileNameDialog, PreselectsTheLastChoiceAndStoresTheNewOneOnOk)
{
    EnsureApplication();
    Tfrm_FileName dialog;
    EXPECT_EQ(dialog.windowTitle(), "File exists");
    // One dialog serves all passes, so Ask must set the radio buttons anew instead of keeping
    // Replace from the pass before.
    for (const FileExistsChoice last : {FileExistsChoice::Rename, FileExistsChoice::Replace, FileExistsChoice::Skip}) {
        FileExistsChoice choice = last;
        bool preselected = false;
        WhenShown(dialog, [&] {
            // Read before the click below changes it.
            preselected = Radio(dialog, int(last))->isChecked();
            Radio(dialog, 1)->click();
            dialog.findChild<QPushButton*>("btn_OK")->click();
        });
        EXPECT_TRUE(dialog.Ask(choice));
        EXPECT_TRUE(preselected) << int(last);
        EXPECT_EQ(choice, FileExistsChoice::Replace);
    }
}

TEST(FileNameDialog, CancelKeepsTheChoice)
{
    EnsureApplication();
    Tfrm_FileName dialog;
    FileExistsChoice choice = FileExistsChoice::Skip;
    WhenShown(dialog, [&] {
        // Picks something other than Skip, so a choice stored despite Cancel would show.
        Radio(dialog, 0)->click();
        dialog.findChild<QPushButton*>("btn_Cancel")->click();
    });
    EXPECT_FALSE(dialog.Ask(choice));
    EXPECT_EQ(choice, FileExistsChoice::Skip);
}

TEST(FileNameDialog, TextsAndLayout)
{
    EnsureApplication();
    Tfrm_FileName dialog;
    EXPECT_EQ(dialog.size(), QSize(338, 236));
    EXPECT_EQ(Radio(dialog, 0)->text(), "Automatically rename new file");
    EXPECT_EQ(Radio(dialog, 1)->text(), "Replace existing file");
    EXPECT_EQ(Radio(dialog, 2)->text(), "Skip this image");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btn_OK")->isDefault());
}

}  // namespace
