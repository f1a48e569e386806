#pragma once

#include "KeyTree.h"

#include <QByteArray>
#include <QStringList>

namespace registry {

// The settings file: REGEDIT4 text in UTF-8, every key under HKEY_CURRENT_USER.
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\SOFTWARE\Fennick\Quillow Pro]
//   "Lang"="English"
//   "Units"=dword:00000001
//   "L"=hex:00,00,00,00,00,00,59,40
//   "Note"=hex(1):...         a string with control characters: its UTF-8 bytes and a 0
QByteArray writeRegFile(const KeyTree& root);

struct ParsedRegFile {
    KeyTree root;
    QStringList problems; // one line for each part that could not be read, which is skipped
};
ParsedRegFile readRegFile(const QByteArray& text);

} // namespace registry
