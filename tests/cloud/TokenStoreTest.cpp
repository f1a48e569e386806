/*
 * Checks, through real files, that ProtectedIni hands back what was stored while keeping it
 * unreadable on disk. Each test gets a fresh temporary folder holding both the settings file and
 * the key file. Tests write through one store, call Save, and then either open a second store on
 * the same two paths or read the raw text, so what they compare has been through the disk.
 */
#include "cloud/TokenStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using cloud::ProtectedIni;

namespace {

class TokenStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillow-store-XXXXXX").string();
        // mkdtemp writes the real folder name over the X's in place, so it needs the string's own
        // writable buffer.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Neither data nor config exists yet, so the store has to create both folders for Save to
        // succeed.
        ini_ = folder_ + "/data/Settings.ini";
        key_ = folder_ + "/config/sharing.key";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static unsigned Mode(const std::string& path)
    {
        // Zeroed so that a failed stat gives mode 0, which can't pass for 0600.
        struct stat status{};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    }

    std::string folder_, ini_, key_;
};

}  // namespace

TEST_F(TokenStoreTest, ValuesComeBackButAreNeverOnDiskInClear)
{
    {
        ProtectedIni store(ini_, key_);
        store.SetValue("Dropbox", "Token", "tok-4711-secret");
        store.SetValue("Dropbox", "TokenSecret", "sec-0815-secret");
        ASSERT_TRUE(store.Save());
    }
    ProtectedIni reread(ini_, key_);
    EXPECT_EQ(reread.Value("Dropbox", "Token"), "tok-4711-secret");
    EXPECT_EQ(reread.Value("Dropbox", "TokenSecret"), "sec-0815-secret");
    EXPECT_EQ(reread.Value("Dropbox", "RequestToken"), "");

    const std::string onDisk = Contents(ini_);
    EXPECT_NE(onDisk.find("[Dropbox]"), std::string::npos);
    EXPECT_EQ(onDisk.find("4711"), std::string::npos);
    EXPECT_EQ(onDisk.find("0815"), std::string::npos);
    EXPECT_EQ(Mode(ini_), 0600u);
    EXPECT_EQ(Mode(key_), 0600u);
}

TEST_F(TokenStoreTest, RemovedValueIsGoneAfterSave)
{
    ProtectedIni store(ini_, key_);
    store.SetValue("Dropbox", "RequestToken", "rt");
    store.SetValue("Dropbox", "RequestTokenSecret", "rts");
    store.Save();
    store.Remove("Dropbox", "RequestToken");
    store.Remove("Dropbox", "RequestTokenSecret");
    store.Save();
    EXPECT_EQ(ProtectedIni(ini_, key_).Value("Dropbox", "RequestToken"), "");
    // One search covers both removed keys, since RequestTokenSecret begins with RequestToken.
    EXPECT_EQ(Contents(ini_).find("RequestToken"), std::string::npos);
}

// A value planted in clear, copied from another key, or stored under another
// user's key is not taken as a token.
TEST_F(TokenStoreTest, PlantedCopiedOrForeignValuesReadAsAbsent)
{
    ProtectedIni store(ini_, key_);
    store.SetValue("Dropbox", "Token", "mine");
    store.Save();
    std::string text = Contents(ini_);
    // The 6 skips "Token=" itself; the value runs from there to the end of the line.
    const auto start = text.find("Token=") + 6;
    const std::string protectedValue = text.substr(start, text.find('\n', start) - start);
    std::ofstream(ini_, std::ios::trunc) << "[Dropbox]\nToken=planted\nTokenSecret=" << protectedValue << "\n";

    ProtectedIni planted(ini_, key_);
    EXPECT_EQ(planted.Value("Dropbox", "Token"), "");
    EXPECT_EQ(planted.Value("Dropbox", "TokenSecret"), "");

    // The same protected value under its own key reads again, so the refusal above came from the
    // key it was moved to.
    std::ofstream(ini_, std::ios::trunc) << "[Dropbox]\nToken=" << protectedValue << "\n";
    EXPECT_EQ(ProtectedIni(ini_, key_).Value("Dropbox", "Token"), "mine");
    EXPECT_EQ(ProtectedIni(ini_, folder_ + "/other.key").Value("Dropbox", "Token"), "");
}
