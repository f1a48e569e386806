#pragma once

#include <QByteArray>

namespace instance::protocol {

// One request line from the later start; the reply "ACCEPTED" at once, so a later start can
// tell a stopped or hung instance from a long scan, and "DONE" when it is handled.
inline const QByteArray activate = "ACTIVATE\n";
inline const QByteArray scan = "SCAN\n";
inline const QByteArray accepted = "ACCEPTED\n";
inline const QByteArray done = "DONE\n";
// Longer requests are not ours.
constexpr qsizetype maxRequest = 16;

} // namespace instance::protocol
