#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wia {

// A device event: its published identifier and the name it goes by.
struct EventInfo {
  std::string_view name;
  std::string_view id;
};

// The scanner-button events, in the order programs register for them.
inline constexpr std::array<EventInfo, 7> kScanEvents{{
    {"WIA_EVENT_SCAN_IMAGE", "{A6C5A715-8C6E-11D2-977A-0000F87A926F}"},
    {"WIA_EVENT_SCAN_IMAGE2", "{FC4767C1-C8B3-48A2-9CFA-2E90CB3D3590}"},
    {"WIA_EVENT_SCAN_IMAGE3", "{154E27BE-B617-4653-ACC5-0FD7BD4C65CE}"},
    {"WIA_EVENT_SCAN_IMAGE4", "{A65B704A-7F3C-4447-A75D-8A26DFCA1FDF}"},
    {"WIA_EVENT_SCAN_PRINT_IMAGE", "{B441F425-8C6E-11D2-977A-0000F87A926F}"},
    {"WIA_EVENT_SCAN_OCR_IMAGE", "{9D095B89-37D6-4877-AFED-62A297DC6DBE}"},
    {"WIA_EVENT_SCAN_EMAIL_IMAGE", "{C686DCEE-54F2-419E-9A27-2FC7F2E98F9E}"},
}};

// True for "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with hexadecimal digits in either case.
bool IsEventId(std::string_view text);

// Identifiers compare without regard to letter case.
bool SameEventId(std::string_view a, std::string_view b);

// A scanner-button event by its identifier or its name.
std::optional<EventInfo> FindScanEvent(std::string_view idOrName);

}  // namespace wia
