/*
 * Checks the form of event ids, compares them, and finds a scan event by its id or name.
 */
#include "wia/Events.h"

#include <algorithm>
#include <cctype>

namespace wia {

bool IsEventId(std::string_view text) {
  constexpr std::string_view shape = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // An X takes a hex digit of either case; braces and dashes must match exactly. The size test
    // above keeps text[i] in range.
    if (shape[i] == 'X' ? !std::isxdigit(c) : text[i] != shape[i]) return false;
  }
  return true;
}

bool SameEventId(std::string_view a, std::string_view b) {
  // With both ends given, std::equal returns false for ids of different lengths.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

std::optional<EventInfo> FindScanEvent(std::string_view idOrName) {
  for (const EventInfo& event : kScanEvents) {
    // Names must match exactly, while ids match in either case.
    if (event.name == idOrName || SameEventId(event.id, idOrName)) return event;
  }
  return std::nullopt;
}

}  // namespace wia
