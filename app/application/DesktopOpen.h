#pragma once
// Opens a web address, file or folder with the desktop's own program. When the
// desktop knows none, the user is told, with the address to copy.
#include <QUrl>

class QWidget;

void OpenOnDesktop(const QUrl& url, QWidget* owner = nullptr);
