/*
 * Gives the address of a web page the program refers to, taking a value from the settings before
 * the built-in one. One table ties each page to its setting name and default address, and every
 * lookup goes through it.
 */
#include "WebAddresses.h"

#include "core/settings/SettingsKey.h"

namespace {

struct PageAddress {
    WebPage page;
    const char* setting;
    const char* address;
};

// Every page goes over TLS, the user guide and the update feed included.
constexpr PageAddress kPages[] = {
    {WebPage::ScannerDriver, "DriverPageURL", "https://www.fennick-software.com/scanner-driver.html"},
    {WebPage::HomePage, "HomePageURL", "https://www.fennick-software.com/quillow-pro.html"},
    {WebPage::UserGuide, "UserGuideURL", "https://www.fennick-software.com/quillow-pro-user-guide.pdf"},
    {WebPage::DownloadPage, "DownloadPageURL", "https://www.fennick-software.com/quillow-pro-download.html"},
    {WebPage::Facebook, "FacebookURL", "https://www.facebook.com/FennickSoftware"},
    {WebPage::ShareLink, "ShareURL", "https://plus.google.com/share?url=https://www.fennick-software.com"},
    {WebPage::Twitter, "TwitterURL", "https://twitter.com/FennickSoftware"},
    {WebPage::Video, "VideoURL", "https://www.youtube.com/@FennickSoftware"},
    {WebPage::UpdateServer, "UpdateServerURL", "https://www.fennick-software.com"},
};

// A page without an entry gets the first one, the scanner driver's, so a new WebPage value needs
// its own row.
const PageAddress& Find(WebPage page)
{
    for (const PageAddress& entry : kPages)
        if (entry.page == page)
            return entry;
    return kPages[0];
}

}  // namespace

QString WebAddressSettingName(WebPage page)
{
    return QString::fromLatin1(Find(page).setting);
}

QString DefaultWebAddress(WebPage page)
{
    return QString::fromLatin1(Find(page).address);
}

// An empty stored value counts as absent: with "VideoURL" set to "", the table's address is
// returned.
QString WebAddress(WebPage page)
{
    const QString stored = SettingsKey().String(WebAddressSettingName(page)).value_or(QString());
    return stored.isEmpty() ? DefaultWebAddress(page) : stored;
}
