#pragma once
// Icons from the desktop's icon theme by their freedesktop names, with a
// Debian icon theme as the fallback and the program's own pictures for what
// no theme names.
#include <QIcon>
#include <QString>

#include <initializer_list>

// Sets the fallback theme, the theme itself where the desktop names none, and
// the program's icon. Before the first window is made.
void UseProgramIcons();

// The icon of the first name the theme has; else the program's own picture
// (a resource path), when given.
QIcon ThemeIcon(std::initializer_list<const char*> names, const QString& ownPicture = {});

// The program's own picture in its resources, such as "orientation-portrait".
QIcon OwnIcon(const char* name);
