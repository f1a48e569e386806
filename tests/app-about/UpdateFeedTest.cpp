// Reading the version out of the update feed.
#include "core/update/UpdateFeed.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QString VersionOf(const char* feed)
{
    return FeedVersionText(QByteArray(feed));
}

TEST(UpdateFeedTest, TakesTheVersionUnderProgramInfo)
{
    EXPECT_EQ(VersionOf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<Quillow><Program_Info><Name>x</Name><Program_Version>3.8.1</Program_Version>"
                        "</Program_Info></Quillow>"),
              QStringLiteral("3.8.1"));
    // The document element may have any name.
    EXPECT_EQ(VersionOf("<any><Program_Info><Program_Version>4</Program_Version></Program_Info></any>"),
              QStringLiteral("4"));
}

TEST(UpdateFeedTest, AFeedWithoutTheVersionThereNamesNoNewerVersion)
{
    // In turn: no Program_Info, one without a version, a version directly under the document
    // element, and a Program_Info one level too deep. The last two hold 9, so a reader that
    // searched the whole tree would report something newer than 3.7.
    for (const char* feed : {"<Quillow/>", "<Quillow><Program_Info/></Quillow>",
                             "<Quillow><Program_Version>9</Program_Version></Quillow>",
                             "<Quillow><Other><Program_Info><Program_Version>9</Program_Version></Program_Info></Other></Quillow>"}) {
        EXPECT_EQ(VersionOf(feed), QString()) << feed;
        EXPECT_FALSE(FeedNamesNewerVersion(QByteArray(feed), {3, 7, 0, 0})) << feed;
    }
}

TEST(UpdateFeedTest, AnUnreadableFeedThrows)
{
    // An empty document, unclosed elements, bare text and crossed tags are not well-formed XML.
    // They throw, whereas a well-formed feed that lacks the version gives an empty text.
    for (const char* feed : {"", "<html><body>Not found", "3.8", "<a><b></a>"})
        EXPECT_THROW(FeedVersionText(QByteArray(feed)), std::runtime_error) << feed;
}

TEST(UpdateFeedTest, EntitiesNeverBringInALocalFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("9.9.9.9 private");
    secret.close();
    const QByteArray feed = "<?xml version=\"1.0\"?><!DOCTYPE q [<!ENTITY x SYSTEM \"file://" +
                            secret.fileName().toUtf8() +
                            "\">]><q><Program_Info><Program_Version>&x;</Program_Version></Program_Info></q>";
    QString text;
    try {
        text = FeedVersionText(feed);
    } catch (const std::runtime_error&) {
        return;  // refusing the feed is as good
    }
    EXPECT_FALSE(text.contains(QStringLiteral("private")));
    EXPECT_FALSE(FeedNamesNewerVersion(feed, {3, 7, 0, 0}));
}

}  // namespace
