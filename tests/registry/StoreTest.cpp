/*
 * Checks that several writers can share one settings file: two stores, a writer process that gets
 * killed, and threads on one store. Changes made through a Registry are merged into the file when
 * the key is closed, and opening a key picks up what others saved. The results are mostly read
 * through a freshly opened store, so they show what reached the disk.
 */
#include "StoreFixture.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <thread>
#include <vector>

using registry::Registry;

namespace {

class StoreTest : public StoreFixture {
protected:
    // Opens a key on each call, since opening is when other writers' changes are seen. A missing
    // key and a missing value both give nullopt.
    static std::optional<int> readInteger(registry::Store& store, const QString& name)
    {
        Registry key(store);
        return key.OpenKey(kSettingsKey, false) ? key.ReadInteger(name) : std::nullopt;
    }
    static void writeInteger(registry::Store& store, const QString& name, int value)
    {
        Registry key(store);
        ASSERT_TRUE(key.OpenKey(kSettingsKey, true));
        key.WriteInteger(name, value);
        ASSERT_TRUE(key.CloseKey());
    }
};

TEST_F(StoreTest, AnotherWritersChangesAreSeenAtTheNextOpenAndMergedWhenSaving)
{
    auto first = openStore();
    auto second = openStore();
    writeInteger(*first, QStringLiteral("Units"), 1);
    writeInteger(*first, QStringLiteral("Mode"), 2);
    // The second store was opened before these writes, so it must have looked at the file again.
    EXPECT_EQ(readInteger(*second, QStringLiteral("Units")), 1);

    // Both hold unsaved changes: the later save keeps the other's value and wins where both wrote.
    Registry a(*first), b(*second);
    ASSERT_TRUE(a.OpenKey(kSettingsKey, false));
    ASSERT_TRUE(b.OpenKey(kSettingsKey, false));
    a.WriteInteger(QStringLiteral("Split"), 300);
    a.WriteInteger(QStringLiteral("Units"), 2);
    b.WriteInteger(QStringLiteral("Units"), 3);
    b.DeleteValue(QStringLiteral("Mode"));
    // The order of closing decides the result. a saves Units 2 and Split 300; then b saves Units 3
    // and removes Mode, without dropping the Split it never saw.
    ASSERT_TRUE(a.CloseKey());
    ASSERT_TRUE(b.CloseKey());

    auto third = openStore();
    EXPECT_EQ(readInteger(*third, QStringLiteral("Units")), 3);
    EXPECT_EQ(readInteger(*third, QStringLiteral("Split")), 300);
    EXPECT_EQ(readInteger(*third, QStringLiteral("Mode")), std::nullopt);
    EXPECT_EQ(readInteger(*first, QStringLiteral("Units")), 3);
}

TEST_F(StoreTest, AHalfWrittenTemporaryFromAKilledWriterIsIgnoredThenRemoved)
{
    auto store = openStore();
    writeInteger(*store, QStringLiteral("Units"), 1);
    // Cut off in the middle of a dword, under a hidden temporary name beside the real file.
    writeFile("REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n\"Units\"=dword:000",
              QStringLiteral(".settings.reg.a1B2c3"));

    auto reloaded = openStore();
    EXPECT_EQ(readInteger(*reloaded, QStringLiteral("Units")), 1);
    // Reading leaves the stray file alone; it is this save that must clear it away.
    writeInteger(*reloaded, QStringLiteral("Units"), 2);
    EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("cfg"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"settings.reg", "settings.reg.lock"}));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(StoreTest, AWriterKilledMidWriteLeavesACompleteFile)
{
    // Each generation is 64 KiB of its own byte: a torn file would mix two or fail to parse.
    // Kills land at varied moments until two of them caught a write in the middle (a
    // temporary file left behind), which happens in about one kill out of five.
    const QDir folder(dir_.filePath(QStringLiteral("cfg")));
    const QStringList temporaries = {QStringLiteral(".settings.reg.??????")};
    int killedMidWrite = 0;
    for (int attempt = 0; attempt < 30 && killedMidWrite < 2; ++attempt) {
        QFile::remove(path()); // a fresh writer, not one busy reading the last one's file
        QProcess writer;
        writer.start(QStringLiteral(REGISTRY_WRITER), {path()});
        ASSERT_TRUE(writer.waitForStarted());
        // Waits for the writer's first file, so there is something to read after the kill.
        while (!QFile::exists(path()))
            QThread::msleep(1);
        // The product is taken before the remainder, giving waits from 5 to 54 ms: attempt 7 waits
        // 5 + 49, attempt 8 waits 5 + 56 % 50 = 11.
        QThread::msleep(5 + attempt * 7 % 50);
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();
        // The end of each pass checks that no temporary is left, so one found here comes from this
        // kill.
        if (!folder.entryList(temporaries, QDir::Files | QDir::Hidden).isEmpty())
            ++killedMidWrite;

        auto store = openStore();
        Registry key(*store);
        ASSERT_TRUE(key.OpenKey(QStringLiteral("SOFTWARE\\Test"), false));
        const std::optional<int> generation = key.ReadInteger(QStringLiteral("Gen"));
        ASSERT_TRUE(generation.has_value());
        // Gen and Blob must be from the same generation: 300 needs a blob filled with byte 44.
        EXPECT_EQ(key.ReadBinary(QStringLiteral("Blob")), QByteArray(64 * 1024, char(*generation % 256)));
        EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
        // The number stays the same; the write is there for the save that follows, which must
        // remove the leftover temporary.
        key.WriteInteger(QStringLiteral("Gen"), *generation);
        ASSERT_TRUE(key.CloseKey());
        EXPECT_TRUE(folder.entryList(temporaries, QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(StoreTest, ThreadsWritingAtOnceLoseNothing)
{
    auto store = openStore();
    constexpr int threads = 6, values = 40;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&store, t] {
            for (int i = 0; i < values; ++i) {
                Registry key(*store);
                key.OpenKey(kSettingsKey + QStringLiteral("\\T%1").arg(t), true);
                key.WriteInteger(QStringLiteral("V%1").arg(i), t * 1000 + i);
                EXPECT_EQ(key.ReadInteger(QStringLiteral("V%1").arg(i)), t * 1000 + i);
                key.GetValueNames();
                // Closes after i = 9, 19, 29 and 39, so saves run while other threads write, and
                // each thread ends with one.
                if (i % 10 == 9)
                    key.CloseKey();
            }
        });
    for (auto& worker : workers)
        worker.join();

    auto reread = openStore();
    Registry key(*reread);
    for (int t = 0; t < threads; ++t) {
        // The leading backslash starts from the root. The key is still open on the last T key, so
        // a plain path would be looked up below that.
        ASSERT_TRUE(key.OpenKey(QStringLiteral("\\") + kSettingsKey + QStringLiteral("\\T%1").arg(t), false));
        EXPECT_EQ(key.GetValueNames().size(), values);
        EXPECT_EQ(key.ReadInteger(QStringLiteral("V%1").arg(values - 1)), t * 1000 + values - 1);
    }
}

} // namespace
