/*
 * Checks how a name template becomes the path of a final file or of a working copy.
 * MakeFinalFileName fills in the template, advances the sequence in the caller's NamingState and,
 * when the name is taken, asks through a prompt callback whether to rename, replace or skip.
 * ScriptedPrompt stands in for the dialog, giving a fixed answer and recording what it was shown.
 * Naming creates no files, so the tests call Touch to make a name taken.
 */
#include "core/pages/OutputFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace quillow {
namespace {

using Outcome = FinalFileName::Outcome;

const QDateTime kWhen(QDate(2015, 7, 30), QTime(14, 5, 9));

// The file is created empty and closed on return. A failed ASSERT leaves just this function, and
// the calling test goes on.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Records the dialog's use and answers it: a choice means OK, nullopt Cancel.
struct ScriptedPrompt {
    explicit ScriptedPrompt(std::optional<FileExistsChoice> answer = std::nullopt) : answer(answer) {}

    std::optional<FileExistsChoice> answer;
    int shown = 0;
    std::optional<FileExistsChoice> preselected;

    // The argument works both ways: it arrives holding the preselected choice and leaves holding
    // the answer, while Cancel returns false and leaves it as it was. The callback captures this,
    // so the ScriptedPrompt has to outlive it.
    FileExistsPrompt Prompt()
    {
        return [this](FileExistsChoice& choice) {
            ++shown;
            preselected = choice;
            if (!answer)
                return false;
            choice = *answer;
            return true;
        };
    }
};

class FinalFileNameTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString At(const QString& name) const { return dir.filePath(name); }
    FinalNameRequest Request(const QString& fileNameTemplate, const QString& format = "JPG (JPEG)") const
    {
        return {fileNameTemplate, dir.path(), format, kWhen};
    }
};

TEST(OutputExtension, FromEachFormatItem)
{
    // The extension is the first word in lower case except for TEXT, whose pages are named as jpg.
    const std::pair<const char*, const char*> cases[] = {
        {"BMP (Windows Bitmap)", "bmp"},
        {"JPG (JPEG)", "jpg"},
        {"TIFF (Tag Image File Format)", "tiff"},
        {"JP2 (JPEG-2000 File Format)", "jp2"},
        {"PNG (Portable Network Graphics)", "png"},
        {"PDF (Portable Document Format)", "pdf"},
        {"TEXT (Recognize Text From Images)", "jpg"},
    };
    for (const auto& [format, extension] : cases)
        EXPECT_EQ(OutputExtension(format), extension) << format;
}

TEST(DestinationPrefix, TrimsAndAddsOneSeparator)
{
    EXPECT_EQ(DestinationPrefix("  /tmp/Scans  "), "/tmp/Scans/");
    EXPECT_EQ(DestinationPrefix("/tmp/Scans/"), "/tmp/Scans/");
    EXPECT_EQ(DestinationPrefix(""), "/");
}

TEST_F(FinalFileNameTest, FreeNameIsReturnedAndTheSequenceAdvances)
{
    // The name uses the number before the increase: 7 fills the three places of <###> as 007, and
    // the state is left at 8.
    NamingState state{7, FileExistsChoice::Replace};
    ScriptedPrompt prompt;
    const FinalFileName result = MakeFinalFileName(Request("Scan_<###>"), state, prompt.Prompt());
    EXPECT_EQ(result.outcome, Outcome::Path);
    EXPECT_EQ(result.path, At("Scan_007.jpg"));
    EXPECT_EQ(state.sequence, 8);
    EXPECT_EQ(prompt.shown, 0);
}

TEST_F(FinalFileNameTest, BlanksAroundTheDestinationAreIgnored)
{
    NamingState state;
    ScriptedPrompt prompt;
    FinalNameRequest request = Request("<#>", "PNG (Portable Network Graphics)");
    // With the blanks kept, the path would no longer start with a slash and would count as
    // relative to the current folder.
    request.destination = "  " + dir.path() + " ";
    EXPECT_EQ(MakeFinalFileName(request, state, prompt.Prompt()).path, At("1.png"));
}

TEST_F(FinalFileNameTest, TemplateWithoutSequenceTagRepeatsAndAsks)
{
    NamingState state{5, FileExistsChoice::Rename};
    ScriptedPrompt prompt{FileExistsChoice::Rename};
    const FinalFileName first = MakeFinalFileName(Request("page"), state, prompt.Prompt());
    EXPECT_EQ(first.path, At("page.jpg"));
    Touch(first.path);
    const FinalFileName second = MakeFinalFileName(Request("page"), state, prompt.Prompt());
    EXPECT_EQ(second.path, At("page_1.jpg"));
    EXPECT_EQ(prompt.shown, 1);
    EXPECT_EQ(state.sequence, 5);
}

TEST_F(FinalFileNameTest, ExistingFileChoices)
{
    struct Case {
        const char* label;
        FileExistsChoice lastChoice;
        std::optional<FileExistsChoice> answer;
        const char* format;
        Outcome outcome;
        const char* path;  // relative to the destination, "" for none
        FileExistsChoice choiceAfter;
    };
    // Both name.jpg and name_1.jpg exist, so renaming has to go on to name_2.jpg. An answer is
    // remembered for the next prompt except Skip, after which Rename is preselected, whatever was
    // chosen before: that row starts from Replace and ends at Rename. Cancel leaves the remembered
    // choice alone.
    const Case cases[] = {
        {"rename", FileExistsChoice::Replace, FileExistsChoice::Rename, "JPG (JPEG)", Outcome::Path, "name_2.jpg",
         FileExistsChoice::Rename},
        {"rename text", FileExistsChoice::Rename, FileExistsChoice::Rename, "TEXT (Recognize Text From Images)",
         Outcome::Path, "name_2.jpg", FileExistsChoice::Rename},
        {"replace", FileExistsChoice::Rename, FileExistsChoice::Replace, "JPG (JPEG)", Outcome::Path, "name.jpg",
         FileExistsChoice::Replace},
        {"skip", FileExistsChoice::Replace, FileExistsChoice::Skip, "JPG (JPEG)", Outcome::Skip, "",
         FileExistsChoice::Rename},
        {"cancel", FileExistsChoice::Skip, std::nullopt, "JPG (JPEG)", Outcome::Cancel, "", FileExistsChoice::Skip},
    };
    Touch(At("name.jpg"));
    Touch(At("name_1.jpg"));
    for (const Case& c : cases) {
        NamingState state{1, c.lastChoice};
        ScriptedPrompt prompt{c.answer};
        const FinalFileName result = MakeFinalFileName(Request("name", c.format), state, prompt.Prompt());
        EXPECT_EQ(prompt.shown, 1) << c.label;
        EXPECT_EQ(prompt.preselected, c.lastChoice) << c.label;
        EXPECT_EQ(result.outcome, c.outcome) << c.label;
        EXPECT_EQ(result.path, *c.path ? At(c.path) : QString()) << c.label;
        EXPECT_EQ(state.fileExistsChoice, c.choiceAfter) << c.label;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // naming never writes
}

TEST_F(FinalFileNameTest, CancelKeepsTheIncrease)
{
    Touch(At("Scan_003.jpg"));
    NamingState state{3, FileExistsChoice::Rename};
    ScriptedPrompt prompt;
    // The sequence moves on before the prompt is shown, so Cancel does not give the number 3 back.
    EXPECT_EQ(MakeFinalFileName(Request("Scan_<###>"), state, prompt.Prompt()).outcome, Outcome::Cancel);
    EXPECT_EQ(state.sequence, 4);
}

TEST_F(FinalFileNameTest, DanglingLinkAndFolderCountAsTaken)
{
    // QFile::exists follows links and reports false for this one, so a check built on it alone
    // would call x.jpg free. The folder then takes x_1.jpg, which leaves x_2.jpg.
    ASSERT_TRUE(QFile::link(At("nowhere"), At("x.jpg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("x_1.jpg"));
    NamingState state;
    ScriptedPrompt prompt{FileExistsChoice::Rename};
    EXPECT_EQ(MakeFinalFileName(Request("x"), state, prompt.Prompt()).path, At("x_2.jpg"));
}

TEST_F(FinalFileNameTest, NameThatLeavesTheFolderIsRefused)
{
    QDir(dir.path()).mkdir("sub");
    // The folder sub exists, so its refusal cannot come from a missing folder. The NUL is appended
    // as a QChar because a C string literal would end there, as would the path in a system call.
    for (const QString& fileNameTemplate : {QString("../<#>"), QString("sub/<#>"), QString("a") + QChar(u'\0')}) {
        NamingState state{1, FileExistsChoice::Rename};
        ScriptedPrompt prompt{FileExistsChoice::Rename};
        const FinalFileName result = MakeFinalFileName(Request(fileNameTemplate), state, prompt.Prompt());
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.path.isEmpty());
        EXPECT_EQ(prompt.shown, 0);
    }
}

TEST(WorkingCopyName, FreeTiffInTheTemporaryFolder)
{
    QTemporaryDir temp;
    const QString tempFolder = temp.path();
    const QString first = MakeWorkingCopyName("Scan_<###>", 8, kWhen, tempFolder);
    EXPECT_EQ(first, temp.filePath("Scan_008.tif"));
    Touch(first);
    // The same arguments give a new name just because Touch took the first one. The sequence is
    // passed in and not advanced, nobody is asked, and a refused template gives an empty string.
    EXPECT_EQ(MakeWorkingCopyName("Scan_<###>", 8, kWhen, tempFolder), temp.filePath("Scan_008_1.tif"));
    Touch(temp.filePath("Scan_008_1.tif"));
    EXPECT_EQ(MakeWorkingCopyName("Scan_<###>", 8, kWhen, tempFolder + "/"), temp.filePath("Scan_008_2.tif"));
    EXPECT_EQ(MakeWorkingCopyName("<D>", 1, kWhen, tempFolder), temp.filePath("2015-07-30.tif"));
    EXPECT_EQ(MakeWorkingCopyName("../<#>", 1, kWhen, tempFolder), QString());
}

}  // namespace
}  // namespace quillow
