#pragma once
// The main window set up for scanning from a real SANE device into a private
// destination, and a watcher that answers message boxes and notes them.
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include "core/scanning/ScanSetup.h"

class QTimer;

// The kit itself, with SANE options set on the device right after it opens
// (the scripted device's feeder and jam, the test device's picture).
class ScriptedKitDevice : public quillow::KitScanDevice {
public:
    explicit ScriptedKitDevice(std::initializer_list<std::pair<std::string, std::string>> options);
    bool OpenSource(const std::string& name) override;

private:
    std::vector<std::pair<std::string, std::string>> options_;
};

// Closes every message box that opens while it lives and keeps "title|text".
class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    QStringList seen;

private:
    std::unique_ptr<QTimer> timer_;
};

// Starts the program with a 1 x 1 inch scan area at 75 dpi grey, JPEG files
// and the given scanner chosen (the first whose name starts so).
void StartScanProgram(const QString& destination, const QString& source);
void StopScanProgram();

QStringList FilesIn(const QString& folder);
