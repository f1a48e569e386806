/*
 * Gives each test a temporary folder, a settings path inside it and a shared log. Stores opened
 * here use the same file, so two of them act as separate writers.
 */
#pragma once

#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

// A settings file in a fresh folder, and stores on it whose complaints are collected.
class StoreFixture : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("cfg/settings.reg")); }

    std::unique_ptr<registry::Store> openStore()
    {
        // The callback holds this, so a store must not outlive the fixture. The lock allows
        // complaints from several threads.
        return std::make_unique<registry::Store>(path(), [this](const QString& line) {
            std::lock_guard lock(logMutex_);
            log_ << line;
        });
    }

    QStringList log() const
    {
        std::lock_guard lock(logMutex_);
        return log_;
    }

    // Makes the folder first; path() alone does not.
    void writeFile(const QByteArray& text, const QString& name = QStringLiteral("settings.reg"))
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("cfg")));
        QFile file(dir_.filePath(QStringLiteral("cfg/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;

private:
    mutable std::mutex logMutex_;
    QStringList log_;
};

inline const QString kSettingsKey = QStringLiteral("SOFTWARE\\Fennick\\Quillow Pro");
