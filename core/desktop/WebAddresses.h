#pragma once
// The maker's web pages the program opens and the server of its update feed.
// The addresses are settings with built-in defaults.
#include <QString>

enum class WebPage {
    ScannerDriver,  // offered when no scanner is found
    HomePage,       // Help > "Quillow Pro homepage"
    UserGuide,      // Help > "On-line help"
    DownloadPage,   // offered when a newer version is out
    Facebook,       // the About window's four picture buttons, in their order
    ShareLink,
    Twitter,
    Video,
    UpdateServer,   // serves the update feed; scheme and host only
};

// The address from the settings store when one is stored there, else the default.
QString WebAddress(WebPage page);

// The name of the settings value that overrides a page's address.
QString WebAddressSettingName(WebPage page);
QString DefaultWebAddress(WebPage page);
