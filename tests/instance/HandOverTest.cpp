#include "ProbeFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

class HandOverTest : public ProbeFixture {};

const QString kActivate = QStringLiteral("activate");
const QStringList kScan = {QStringLiteral("scan-start"), QStringLiteral("scan-end")};

TEST_F(HandOverTest, ALaterStartActivatesAndScansOnlyForExactlyScanAsFirstArgument)
{
    const struct {
        QStringList arguments;
        bool scans;
    } cases[] = {
        {{}, false},
        {{"-scan"}, true},
        {{"-scan", "extra"}, true},
        {{"-SCAN"}, false},
        {{"-scanx"}, false},
        {{"x", "-scan"}, false},
        {{"scan"}, false},
        {{" -scan"}, false},
        {{""}, false},
    };
    auto first = startFirst();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The later start's "returned" comes after the scan's end: it waited for the scan.
        QStringList expected{QStringLiteral("second"), kActivate};
        if (c.scans)
            expected << kScan;
        expected << QStringLiteral("returned done");
        EXPECT_EQ(runSecond(c.arguments), expected);
    }
    stop(*first);
    EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(HandOverTest, AFirstStartIgnoresScan)
{
    auto first = startFirst({"-scan"});
    EXPECT_EQ(records(), (QStringList{"first -scan", "listening"}));
    EXPECT_EQ(runSecond({}), (QStringList{"second", kActivate, "returned done"}));
    stop(*first);
    EXPECT_FALSE(records().contains(kScan.first()));
}

TEST_F(HandOverTest, ALaterStartBeforeTheWindowExistsDoesNothing)
{
    // Marker taken, window not shown: the request is answered and nothing happens.
    auto noWindow = startFirst({}, {"PROBE_NO_WINDOW=1"});
    EXPECT_EQ(runSecond({"-scan"}), (QStringList{"second", "returned done"}));
    stop(*noWindow);

    // Marker taken, not listening yet: nobody answers and the later start ends at once.
    auto notListening = startFirst({}, {"PROBE_NO_LISTEN=1"});
    EXPECT_EQ(runSecond({"-scan"}), (QStringList{"second", "returned no-answer"}));
    EXPECT_EQ(runSecond({}), (QStringList{"second", "returned no-answer"}));
    stop(*notListening);
}

TEST_F(HandOverTest, TheMarkerOfAKilledInstanceDoesNotBlockTheNextStart)
{
    auto crashed = startFirst();
    crashed->kill();
    crashed->waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(lockPath()));
    ASSERT_TRUE(QFileInfo::exists(socketPath()));

    auto next = startFirst();
    EXPECT_EQ(records().mid(2), (QStringList{"first ", "listening"}));
    EXPECT_EQ(runSecond({"-scan"}), (QStringList{"second", kActivate, kScan[0], kScan[1], "returned done"}));
    stop(*next);

    // A clean end leaves the marker free as well.
    auto after = startFirst();
    EXPECT_EQ(records().mid(records().size() - 2), (QStringList{"first ", "listening"}));
    stop(*after);
}

TEST_F(HandOverTest, AScanAskedDuringAScanIsAnsweredAtOnce)
{
    // The first scan lasts until the test lets it end, however slowly the
    // later start runs.
    const QString scanMayEnd = QFileInfo(folder()).path() + QStringLiteral("/scan-may-end");
    auto first = startFirst({}, {QStringLiteral("PROBE_SCAN_UNTIL=") + scanMayEnd});
    auto scanning = start({"-scan"}, {});
    while (!records().contains(kScan.first()))
        QThread::msleep(5);

    const QStringList during = runSecond({"-scan"});
    EXPECT_EQ(during, (QStringList{"second", kActivate, "busy", "returned done"}));
    EXPECT_FALSE(records().contains(kScan.last()));
    QFile(scanMayEnd).open(QIODevice::WriteOnly);

    ASSERT_TRUE(scanning->waitForFinished(20000));
    EXPECT_EQ(records().mid(records().size() - 2), (QStringList{kScan.last(), "returned done"}));
    stop(*first);
}

} // namespace
