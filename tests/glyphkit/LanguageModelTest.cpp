/*
 * Checks how a model file is looked up for a language: first in the program's folder, then in the
 * system folders in the order given, with an empty string when there is none. Empty files would do
 * as well, because the lookup results are only compared as paths and no model is loaded.
 */
#include "glyphkit/LanguageModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

void Touch(const QString& path)
{
    // The file is flushed and closed when it goes out of scope at the end.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("model");
}

TEST(LanguageModel, TheProgramsOwnModelComesFirstThenTheSystems)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("own");
    QDir(dir.path()).mkpath("system4");
    QDir(dir.path()).mkpath("system5");
    Touch(dir.filePath("own/eng.tdat"));
    Touch(dir.filePath("system5/eng.traineddata"));
    Touch(dir.filePath("system5/deu.traineddata"));
    Touch(dir.filePath("system4/deu.traineddata"));
    Touch(dir.filePath("system4/ita.traineddata"));
    Touch(dir.filePath("own/spa.traineddata"));  // the program's own folder knows only .tdat
    const std::vector<std::string> system{Native(dir.filePath("system5")), Native(dir.filePath("system4"))};
    // The path case starts in system5, from where "../own/eng" would lead to the existing
    // own/eng.tdat; an empty result therefore means the code itself was refused.
    const struct {
        std::string language;
        std::string modelFolder;
        QString found;
    } cases[] = {
        {"eng", Native(dir.filePath("own")), "own/eng.tdat"},
        {"deu", Native(dir.filePath("own")), "system5/deu.traineddata"},
        {"ita", Native(dir.filePath("own")), "system4/ita.traineddata"},
        {"deu", "", "system5/deu.traineddata"},
        {"spa", Native(dir.filePath("own")), ""},
        {"fra", Native(dir.filePath("own")), ""},
        {"../own/eng", Native(dir.filePath("system5")), ""},
        {"ENG", Native(dir.filePath("own")), ""},
        {"", Native(dir.filePath("own")), ""},
    };
    for (const auto& c : cases) {
        // An empty name must stay empty, since joining it to the folder would give a path.
        const std::string expected = c.found.isEmpty() ? std::string() : Native(dir.filePath(c.found));
        EXPECT_EQ(glyphkit::FindModel(c.modelFolder, c.language, system), expected) << c.language << " " << c.modelFolder;
    }
}

TEST(LanguageModel, TessdataPrefixNamesTheSystemFolder)
{
    qputenv("TESSDATA_PREFIX", "/somewhere/tessdata");
    EXPECT_EQ(glyphkit::SystemModelFolders(), std::vector<std::string>{"/somewhere/tessdata"});
    qunsetenv("TESSDATA_PREFIX");
    // Only the first folder is compared, so others may follow it.
    EXPECT_EQ(glyphkit::SystemModelFolders().front(), "/usr/share/tesseract-ocr/5/tessdata");
    EXPECT_EQ(glyphkit::ModelPackage("deu"), "tesseract-ocr-deu");
}

}  // namespace
