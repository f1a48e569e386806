#pragma once
// Command-line switches read by the main window at creation and first show.
#include <QDate>
#include <QStringList>

struct StartupLayout {
    bool hidePreview = false;          // "lowres"
    bool shrinkImageSettings = false;  // "lowyres"
    bool smallScreen = false;          // either: smaller minimum window size
};

// Every argument (the program path excluded) is lower-cased and tested for
// containment, so one argument can trigger both switches.
StartupLayout StartupLayoutFor(const QStringList& arguments);

bool DemoRequested(const QStringList& arguments);

// The background update check runs on Mondays and Thursdays when enabled.
bool ShouldStartUpdater(bool updateEnabled, QDate today);
