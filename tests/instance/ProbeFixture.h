/*
 * Every process a test starts appends to one record file in the fixture's temporary directory, and
 * tests compare slices of that file. startFirst and runSecond note its length before starting, so
 * lines left by earlier processes do not count. A first start keeps running beside the test until
 * stop ends it.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

// Starts instance_probe processes on a runtime folder of the test's own and reads what
// they recorded.
class ProbeFixture : public ::testing::Test {
protected:
    QString folder() const { return dir_.filePath(QStringLiteral("runtime")); }
    QString socketPath() const { return folder() + QStringLiteral("/quillow-pro.socket"); }
    QString lockPath() const { return folder() + QStringLiteral("/quillow-pro.lock"); }

    QStringList records() const
    {
        QFile file(dir_.filePath(QStringLiteral("record")));
        // Before any process has written, the file does not exist and the record counts as empty.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A first start, returned once it serves ("listening") or runs without a channel ("ready").
    std::unique_ptr<QProcess> startFirst(const QStringList& arguments = {}, const QStringList& environment = {})
    {
        // After a killed instance left two lines, this is 2, so its old "listening" cannot pass
        // for the new one's.
        const qsizetype before = records().size();
        auto first = start(arguments, environment);
        for (int waited = 0; waited < 10000; waited += 5) {
            const QStringList added = records().mid(before);
            if (added.contains(QStringLiteral("listening")) || added.contains(QStringLiteral("ready")))
                return first;
            QThread::msleep(5);
        }
        ADD_FAILURE() << "the first start did not come up";
        return first;
    }

    // A later start run to its end; returns the lines recorded meanwhile by both processes.
    QStringList runSecond(const QStringList& arguments)
    {
        const qsizetype before = records().size();
        auto second = start(arguments, {});
        EXPECT_TRUE(second->waitForFinished(20000));
        EXPECT_EQ(second->exitCode(), 0);
        return records().mid(before);
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments, const QStringList& environment)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the first '=' splits, so a value may itself contain one.
        for (const QString& pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(INSTANCE_PROBE),
                       QStringList{folder(), dir_.filePath(QStringLiteral("record"))} + arguments);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    static void stop(QProcess& process)
    {
        // The probe quits when reading its stdin reaches the end, so closing the channel ends it
        // with a normal exit code.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(10000));
    }

    // Outlives the process pointers local to a test body, so the directory is removed only after
    // they are gone.
    QTemporaryDir dir_;
};
