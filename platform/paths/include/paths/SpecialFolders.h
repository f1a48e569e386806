#pragma once

#include <QString>

namespace paths {

// Folder numbers the program asks for.
constexpr int CSIDL_PERSONAL = 5;          // documents
constexpr int CSIDL_COMMON_APPDATA = 0x23; // application data: per user here, $XDG_DATA_HOME
constexpr int CSIDL_MYPICTURES = 0x27;     // pictures

// The folder's absolute path without a trailing separator, made when missing;
// "" for another number or when the folder cannot be made.
QString GetSpecialFolderPath(int csidl);

// $XDG_DATA_HOME/Fennick/Quillow Pro: the kit's log, OCR models, the sharing ini file.
// Only the path: CreateProgramDataFolder makes it.
QString ProgramDataFolder();
// Makes ProgramDataFolder (mode 0700) when missing; false when that failed.
bool CreateProgramDataFolder();

} // namespace paths
