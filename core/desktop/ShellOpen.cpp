/*
 * Opens URLs through a replaceable function held in one static, falling back to QDesktopServices
 * while that function is empty.
 */
#include "ShellOpen.h"

#include <QDesktopServices>

#include <utility>

namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener;
    return opener;
}

}  // namespace

bool ShellOpen(const QUrl& url)
{
    if (const UrlOpener& opener = CurrentOpener())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}
