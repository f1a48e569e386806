// Loading and storing the main window's settings through the real settings
// file, the destination folder and its recent-folder list.
#include "AppTestSupport.h"
#include "main/FolderBrowser.h"
#include "application/Forms.h"
#include "main/UnitMain.h"
#include "core/settings/SettingsKey.h"
#include "registry/Store.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Runs complete program starts and closes against the real settings store. The tests plant values
// through SettingsKey before StartProgram, read frm_Main once it is up, and look at the store
// again after StopProgram, because closing is when the window writes its state. That order
// matters: a value planted while the program runs can be overwritten as it closes. Each test
// begins with ResetSettings, so only its own values and the defaults are in play.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override
    {
        // Also runs after tests that have already stopped the program themselves, so StopProgram
        // has to accept a call when nothing is running.
        StopProgram();
        // The chooser set by the recent-folder test refers to that test's locals, which no longer
        // exist here.
        SetFolderBrowser({});
    }
    // The raw bytes of the settings file, or an empty array when it cannot be opened, so that a
    // missing file shows up as a failed comparison.
    static QByteArray SettingsFile()
    {
        QFile file(registry::Store::user().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SettingsTest, WhatTheWindowStoresAtClosingComesBackAtTheNextStart)
{
    // Only a stored "Save" brings the track bars back; its default restores the rest.
    SettingsKey().SetBool(QStringLiteral("Save"), true);
    StartProgram();
    ASSERT_GE(frm_Main->cmb_Sources->count(), 2) << "the SANE test backend lists two scanners";
    // Source 1, mode 1, format 4 and contrast 25 differ from the start values 0, 2, 1 and 0 that
    // the Save-off test finds, so a setting that was never stored cannot pass by chance.
    frm_Main->cmb_Sources->setCurrentIndex(1);
    frm_Main->cmb_Mode->setCurrentIndex(1);
    frm_Main->cmb_Resolution->setCurrentIndex(7);
    frm_Main->cmb_Size->setCurrentIndex(3);
    frm_Main->cmb_Format->setCurrentIndex(4);
    frm_Main->cb_ADF->setChecked(true);
    frm_Main->cb_Duplex->setChecked(true);
    frm_Main->cb_Size->setChecked(true);
    frm_Main->sbtn_Orientation->setChecked(true);
    // The ampersand and the accented letter check that the path survives the file's text format
    // unchanged.
    frm_Main->edt_Destination->setText(QStringLiteral("/srv/scans/R&D é"));
    frm_Main->edt_FNTemplate->setText(QStringLiteral("Invoice_<###>"));
    frm_Main->TrackBar1->setValue(-40);
    frm_Main->TrackBar2->setValue(25);
    frm_Main->resize(1000, 700);
    frm_Main->move(40, 30);
    frm_Main->SetDropDownAction(frm_Main->Action_PDF);
    StopProgram();

    const QByteArray file = SettingsFile();
    EXPECT_TRUE(file.startsWith("REGEDIT4")) << file.constData();
    // Numbers are written as eight hexadecimal digits, so index 7 becomes 00000007. Further down,
    // WState 0 is a window that is not maximised, and DefaultAction 2 is the PDF merge.
    EXPECT_TRUE(file.contains("\"Resolution\"=dword:00000007")) << file.constData();
    EXPECT_TRUE(file.contains("\"WState\"=dword:00000000"));
    EXPECT_TRUE(file.contains("\"DefaultAction\"=dword:00000002"));
    {
        SettingsKey key;
        EXPECT_EQ(key.Int(QStringLiteral("WWidth")), 1000);
        EXPECT_EQ(key.Int(QStringLiteral("WHeight")), 700);
        // Brightness comes from TrackBar1 and Contrast from TrackBar2; the minus sign has to
        // survive storing.
        EXPECT_EQ(key.Int(QStringLiteral("Brightness")), -40);
        EXPECT_EQ(key.Int(QStringLiteral("Contrast")), 25);
        // Never touched by this test: untouched settings are stored too, with their default.
        EXPECT_EQ(key.Int(QStringLiteral("Threshold")), 128);
        EXPECT_EQ(key.String(QStringLiteral("Destination")), QStringLiteral("/srv/scans/R&D é"));
    }

    StartProgram();
    EXPECT_EQ(frm_Main->cmb_Sources->currentIndex(), 1);
    EXPECT_EQ(frm_Main->cmb_Mode->currentIndex(), 1);
    EXPECT_EQ(frm_Main->cmb_Resolution->currentIndex(), 7);
    EXPECT_EQ(frm_Main->cmb_Size->currentIndex(), 3);
    EXPECT_EQ(frm_Main->cmb_Format->currentIndex(), 4);
    EXPECT_TRUE(frm_Main->cb_ADF->isChecked());
    EXPECT_TRUE(frm_Main->cb_Duplex->isChecked());
    EXPECT_TRUE(frm_Main->cb_Size->isChecked());
    // The restored tick must also make the size list usable, not just appear in the box.
    EXPECT_TRUE(frm_Main->cmb_Size->isEnabled());
    EXPECT_TRUE(frm_Main->sbtn_Orientation->isChecked());
    EXPECT_EQ(frm_Main->edt_Destination->text(), QStringLiteral("/srv/scans/R&D é"));
    EXPECT_EQ(frm_Main->edt_FNTemplate->text(), QStringLiteral("Invoice_<###>"));
    // The field has to follow the restored edit text, not keep the default template.
    EXPECT_EQ(frm_Main->FileNameTemplate, QStringLiteral("Invoice_<###>"));
    EXPECT_EQ(frm_Main->TrackBar2->value(), 25);
    EXPECT_EQ(frm_Main->size(), QSize(1000, 700));
    EXPECT_EQ(frm_Main->pos(), QPoint(40, 30));
    EXPECT_EQ(frm_Main->DropDownAction(), frm_Main->Action_PDF);
}

TEST_F(SettingsTest, WithSaveOffOnlyTheWindowOptionsAndRecentFoldersComeBack)
{
    {
        // The keys up to MRUItem0 have to come back although Save is off; those from Scanner on
        // are planted to be ignored.
        SettingsKey key;
        key.SetBool(QStringLiteral("Save"), false);
        key.SetInt(QStringLiteral("Units"), 1);
        key.SetInt(QStringLiteral("PreviewResolution"), 150);
        key.SetBool(QStringLiteral("SkipBlank"), true);
        key.SetBool(QStringLiteral("ShowUI"), true);
        key.SetBool(QStringLiteral("SuppressErrors"), false);
        key.SetInt(QStringLiteral("WWidth"), 1010);
        key.SetInt(QStringLiteral("WState"), 0);
        key.SetInt(QStringLiteral("WLeft"), 12);
        key.SetString(QStringLiteral("MRUItem0"), QStringLiteral("/data/in"));
        key.SetInt(QStringLiteral("Scanner"), 1);
        key.SetInt(QStringLiteral("Mode"), 0);
        key.SetInt(QStringLiteral("Format"), 3);
        key.SetInt(QStringLiteral("JPEGCompression"), 20);
        key.SetString(QStringLiteral("Destination"), QStringLiteral("/data/out"));
        key.SetString(QStringLiteral("FileNameTemplate"), QStringLiteral("X_<#>"));
        key.SetBool(QStringLiteral("ADF"), true);
        key.SetInt(QStringLiteral("Contrast"), 50);
    }
    StartProgram();
    // The stored number and the field differ: a stored 1 comes back as Units 2.
    EXPECT_EQ(frm_Main->Units, 2);
    EXPECT_EQ(frm_Main->PreviewResolution, 150.0);
    EXPECT_TRUE(frm_Main->SkipBlank);
    EXPECT_TRUE(frm_Main->ShowUI);
    EXPECT_FALSE(frm_Main->SuppressErrors);
    // Not planted above, so this is the default.
    EXPECT_TRUE(frm_Main->AutoCrop);
    EXPECT_EQ(frm_Main->width(), 1010);
    EXPECT_EQ(frm_Main->x(), 12);
    EXPECT_EQ(frm_Main->RecentFolders(), QStringList{"/data/in"});

    // From here on the defaults must win over the stored values, for example mode 2 over the
    // stored 0 and JPEG quality 75 over 20.
    EXPECT_EQ(frm_Main->cmb_Sources->currentIndex(), 0);
    EXPECT_EQ(frm_Main->cmb_Mode->currentIndex(), 2);
    EXPECT_EQ(frm_Main->cmb_Format->currentIndex(), 1);
    EXPECT_EQ(frm_Main->JPEGCompression, 75);
    // Checks only that the stored folder was ignored, without fixing what the default folder is.
    EXPECT_NE(frm_Main->edt_Destination->text(), QStringLiteral("/data/out"));
    EXPECT_EQ(frm_Main->edt_FNTemplate->text(), QStringLiteral("Quillow_<D>_<###>"));
    EXPECT_FALSE(frm_Main->cb_ADF->isChecked());
    EXPECT_EQ(frm_Main->TrackBar2->value(), 0);
}

TEST_F(SettingsTest, StaleIndexesAndWrongTypesFallBackToTheDefaults)
{
    {
        SettingsKey key;
        // Numbers that fit no entry: 9 and 40 lie past the end of their lists, and -1 would leave
        // a combo box with nothing selected.
        key.SetInt(QStringLiteral("Scanner"), 9);
        key.SetInt(QStringLiteral("Mode"), -1);
        key.SetInt(QStringLiteral("Resolution"), 40);
        // Since Save counts as absent, its default applies and the settings are restored. The bad
        // indexes are therefore really read; with a stored false they would be skipped and the
        // test would prove nothing.
        key.SetString(QStringLiteral("Save"), QStringLiteral("yes"));  // wrong type: as if absent
        key.SetString(QStringLiteral("WWidth"), QStringLiteral("wide"));
        key.SetInt(QStringLiteral("DefaultAction"), 3);
    }
    StartProgram();
    EXPECT_EQ(frm_Main->cmb_Sources->currentIndex(), 0);
    EXPECT_EQ(frm_Main->cmb_Mode->currentIndex(), 2);
    EXPECT_EQ(frm_Main->cmb_Resolution->currentText(), QStringLiteral("300"));
    EXPECT_EQ(frm_Main->DropDownAction(), frm_Main->Action_DropDown);
    EXPECT_EQ(frm_Main->StatusText, QStringLiteral("Ready"));
}

TEST_F(SettingsTest, AStoredWindowSizeNeverOutgrowsTheScreen)
{
    {
        SettingsKey key;
        // Not maximised, so the stored width and height are the ones that count.
        key.SetInt(QStringLiteral("WState"), 0);
        key.SetInt(QStringLiteral("WWidth"), 65536);
        key.SetInt(QStringLiteral("WHeight"), 65536);
    }
    StartProgram();
    const QSize screen = frm_Main->screen()->availableGeometry().size();
    EXPECT_LE(frm_Main->width(), screen.width());
    EXPECT_LE(frm_Main->height(), screen.height());
}

TEST_F(SettingsTest, ADamagedSettingsFileIsKeptBesideAndTheUserIsToldOnce)
{
    const QString path = registry::Store::user().filePath();
    // The length is given because the tail starts with zero bytes: without it QByteArray would
    // stop at the first one and add nothing. Three control bytes, seven letters and the line end
    // make 11.
    const QByteArray damaged = SettingsFile() + QByteArray("\0\0\x01garbage\n", 11);
    {
        // A new file, as another program would write it, so the store reads it again.
        QFile::remove(path);
        // The block closes the file, and so writes it out in full, before the program starts and
        // reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    QString text;
    // Set up before the start, because the message appears during StartProgram and holds it until
    // answered.
    AnswerNextMessageBox(QMessageBox::Ok, &text);
    StartProgram();
    // The end of the copy's name is not fixed, so it is found by pattern; more than one match
    // would mean that the file was set aside twice.
    const QStringList copies = QFileInfo(path).dir().entryList({QStringLiteral("settings.reg.damaged-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QFileInfo(path).dir().filePath(copies[0]);
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_TRUE(text.contains(copy)) << text.toStdString();
    // The start has already taken the list of copies to tell the user, and taking it empties it,
    // so a second message has nothing to report.
    EXPECT_EQ(registry::Store::user().takeDamagedCopies(), QStringList());
    // Left in place, the copy would be counted by the next run of this test.
    QFile::remove(copy);
}

TEST_F(SettingsTest, AMaximisedWindowStoresTheMinimumSizeAndOpensMaximisedIgnoringItsPosition)
{
    StartProgram();
    frm_Main->move(70, 80);
    frm_Main->showMaximized();
    // Lets the window receive its change of state before it is closed and stored.
    QCoreApplication::processEvents();
    StopProgram();
    {
        SettingsKey key;
        EXPECT_EQ(key.Int(QStringLiteral("WState")), 1);
        // The minimum size is stored in place of the screen-filling one.
        EXPECT_EQ(key.Int(QStringLiteral("WWidth")), 956);
        EXPECT_EQ(key.Int(QStringLiteral("WHeight")), 646);
        // Planted after closing, so the next start would put the window at 300 if it used the
        // position.
        key.SetInt(QStringLiteral("WLeft"), 300);
    }
    StartProgram();
    EXPECT_TRUE(frm_Main->isMaximized());
    EXPECT_NE(frm_Main->x(), 300);
}

TEST_F(SettingsTest, RecentFoldersKeepTheirOrderHoldFiveAndKeepAmpersandsExactly)
{
    StartProgram();
    QString answer;
    // Stands in for the folder dialog and returns whatever answer holds at that moment, so each
    // step only has to set the variable. An empty string means the user cancelled.
    SetFolderBrowser([&](QWidget*, const QString& caption, const QString&) {
        EXPECT_EQ(caption, QStringLiteral("Select destination folder..."));
        return answer;
    });
    // Each step builds on the list left by the one before. A new folder goes to the front and a
    // sixth pushes out the last, so "/scans/e" removes "/scans/R&D"; a folder already listed is
    // not moved.
    const struct {
        QString chosen;
        QStringList expected;
    } steps[] = {
        {"/scans/R&D", {"/scans/R&D"}},
        {"/scans/b", {"/scans/b", "/scans/R&D"}},
        {"/scans/R&D", {"/scans/b", "/scans/R&D"}},  // listed already: order stays
        {"/scans/r&d", {"/scans/r&d", "/scans/b", "/scans/R&D"}},  // compared with case
        {"/scans/c", {"/scans/c", "/scans/r&d", "/scans/b", "/scans/R&D"}},
        {"/scans/d", {"/scans/d", "/scans/c", "/scans/r&d", "/scans/b", "/scans/R&D"}},
        {"/scans/e", {"/scans/e", "/scans/d", "/scans/c", "/scans/r&d", "/scans/b"}},  // oldest out
        {QString(), {"/scans/e", "/scans/d", "/scans/c", "/scans/r&d", "/scans/b"}},  // cancelled
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen.toStdString());
        answer = step.chosen;
        frm_Main->edt_DestinationRightButtonClick();
        EXPECT_EQ(frm_Main->RecentFolders(), step.expected);
        // A cancelled choice has no path to compare the edit with.
        if (!step.chosen.isEmpty()) {
            EXPECT_EQ(frm_Main->edt_Destination->text(), step.chosen);
        }
    }
    EXPECT_EQ(frm_Main->JvPopupMenu1->actions().constLast()->text(), QStringLiteral("/scans/b"));
    // A single ampersand in menu text marks a shortcut letter and is not drawn, so the entry
    // doubles it. Triggering the same entry further down must give the folder back with one.
    EXPECT_EQ(frm_Main->JvPopupMenu1->actions().at(3)->text(), QStringLiteral("/scans/r&&d"));

    answer = QStringLiteral("/elsewhere");
    // The menu command asks the same chooser and sets the destination, but adds nothing to the
    // recent folders: "/scans/e" is still first.
    frm_Main->Action_FolderSelect->trigger();
    EXPECT_EQ(frm_Main->edt_Destination->text(), QStringLiteral("/elsewhere"));
    EXPECT_EQ(frm_Main->RecentFolders().first(), QStringLiteral("/scans/e"));

    frm_Main->JvPopupMenu1->actions().at(3)->trigger();
    EXPECT_EQ(frm_Main->edt_Destination->text(), QStringLiteral("/scans/r&d"));
    {
        SettingsKey key;
        // Read while the program is still running, so the list has to be written when it changes
        // and not only at closing. The numbers count from 0 at the newest folder.
        EXPECT_EQ(key.String(QStringLiteral("MRUItem3")), QStringLiteral("/scans/r&d"));
        EXPECT_EQ(key.String(QStringLiteral("MRUItem4")), QStringLiteral("/scans/b"));
    }
    StopProgram();
    StartProgram();
    EXPECT_EQ(frm_Main->RecentFolders(),
              (QStringList{"/scans/e", "/scans/d", "/scans/c", "/scans/r&d", "/scans/b"}));
}

TEST_F(SettingsTest, DefaultActionPicksTheDropDownCommand)
{
    for (auto [stored, expected] : {std::pair{1, "Action_Tiff"}, std::pair{2, "Action_PDF"},
                                    std::pair{3, "Action_DropDown"}}) {
        SCOPED_TRACE(stored);
        // Written after the previous pass has closed the program, because closing stores the
        // window's own choice and would overwrite a number set earlier.
        SettingsKey().SetInt(QStringLiteral("DefaultAction"), stored);
        StartProgram();
        EXPECT_EQ(frm_Main->DropDownAction()->objectName(), QString::fromLatin1(expected));
        StopProgram();
    }
}

}  // namespace
