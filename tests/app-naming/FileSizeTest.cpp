/*
 * Checks that sizes are reported for regular files, with -1 for a folder or a missing name, and
 * that byte counts become kilobytes of 1024 bytes.
 */
#include "core/pages/FileSize.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillow {
namespace {

TEST(FileSize, SizeOfRegularFilesOnly)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a*?.bin"));  // wildcards are plain characters
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.close();
    EXPECT_EQ(GetFileSize64(file.fileName()), 1536);
    EXPECT_EQ(GetFileSize64(dir.filePath("a.bin")), -1);
    EXPECT_EQ(GetFileSize64(dir.filePath("missing")), -1);
    EXPECT_EQ(GetFileSize64(dir.path()), -1);
}

TEST(FileSize, KilobytesRoundedToTwoDecimals)
{
    // 1000 / 1024 is 0.9765625, which rounds to 0.98; 5000000000 does not fit in 32 bits, so the
    // count has to stay 64-bit.
    const std::pair<qint64, double> cases[] = {
        {1536, 1.5}, {1000, 0.98}, {0, 0.0}, {1264128, 1234.5}, {5000000000LL, 4882812.5},
    };
    for (const auto& [bytes, kilobytes] : cases)
        EXPECT_DOUBLE_EQ(RoundedKilobytes(bytes), kilobytes) << bytes;
}

}  // namespace
}  // namespace quillow
