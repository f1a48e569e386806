/*
 * Turns command-line arguments into layout and demo flags by substring search, and decides by
 * weekday whether the update check runs.
 */
#include "StartupSwitches.h"

namespace {

// Only the argument is lower-cased, so `word` must be given in lower case.
bool AnyContains(const QStringList& arguments, QLatin1StringView word)
{
    for (const QString& argument : arguments)
        if (argument.toLower().contains(word))
            return true;
    return false;
}

}  // namespace

StartupLayout StartupLayoutFor(const QStringList& arguments)
{
    StartupLayout layout;
    // "lowyres" does not match here, as its "y" splits the word.
    layout.hidePreview = AnyContains(arguments, QLatin1StringView("lowres"));
    layout.shrinkImageSettings = AnyContains(arguments, QLatin1StringView("lowyres"));
    layout.smallScreen = layout.hidePreview || layout.shrinkImageSettings;
    return layout;
}

bool DemoRequested(const QStringList& arguments)
{
    return AnyContains(arguments, QLatin1StringView("demo"));
}

bool ShouldStartUpdater(bool updateEnabled, QDate today)
{
    const int day = today.dayOfWeek();
    return updateEnabled && (day == Qt::Monday || day == Qt::Thursday);
}
