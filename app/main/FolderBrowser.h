#pragma once
// The folder browser of the destination controls. Tests swap it for a scripted
// answer so that no dialog opens.
#include <QString>

#include <functional>

class QWidget;

// An empty result means the user cancelled.
using FolderBrowser = std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;

QString BrowseForFolder(QWidget* parent, const QString& caption, const QString& start);

// Replaces the browser (an empty function restores the dialog); returns the previous one.
FolderBrowser SetFolderBrowser(FolderBrowser browser);
