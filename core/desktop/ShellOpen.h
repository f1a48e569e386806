#pragma once
// Opening a web page or a file with the desktop's default program. Tests swap
// the opener so that nothing is started for real.
#include <QUrl>

#include <functional>

using UrlOpener = std::function<bool(const QUrl&)>;

bool ShellOpen(const QUrl& url);

// Replaces the opener (an empty function restores the desktop's); returns the previous one.
UrlOpener SetUrlOpener(UrlOpener opener);
