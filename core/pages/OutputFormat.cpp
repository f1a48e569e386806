/*
 * Picks the settings page by a switch on the format index, and counts an unset "do not ask" as
 * false, so asking is the default.
 */
#include "OutputFormat.h"

namespace quillow {

std::optional<int> FormatSettingsPage(int formatIndex)
{
    switch (formatIndex) {
    case FormatJpg:
    case FormatPdf:
        return 1;
    case FormatTiff:
        return 2;
    default:
        return std::nullopt;
    }
}

bool ShouldAskOcrAdvice(bool hasSender, std::optional<bool> doNotAsk)
{
    return hasSender && !doNotAsk.value_or(false);
}

}  // namespace quillow
