#pragma once
// The maker's web pages the program opens. The addresses are settings with
// built-in defaults; only the host may differ, the paths are fixed.
#include <QString>

enum class WebPage {
    ScannerDriver,  // offered when no scanner is found
    HomePage,       // Help > "Quillow Pro homepage"
    UserGuide,      // Help > "On-line help"
};

// The address from the settings store when one is stored there, else the default.
QString WebAddress(WebPage page);

// The name of the settings value that overrides a page's address.
QString WebAddressSettingName(WebPage page);
QString DefaultWebAddress(WebPage page);
