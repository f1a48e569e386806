/*
 * Builds the names in two passes: the first counts each vendor and model text, the second writes
 * the entries in device order.
 */
#include "DisplayNames.h"

#include <map>

namespace scankit {
namespace {

std::string VendorAndModel(const DeviceEntry& device) {
  if (device.vendor.empty()) return device.model.empty() ? device.device : device.model;
  if (device.model.empty()) return device.vendor;
  return device.vendor + " " + device.model;
}

}  // namespace

std::vector<SourceEntry> MakeDisplayNames(const std::vector<DeviceEntry>& devices) {
  std::map<std::string, int> uses;
  // Counting comes first so that the earliest of several equal devices gets its suffix too.
  for (const auto& device : devices) ++uses[VendorAndModel(device)];
  std::vector<SourceEntry> entries;
  for (const auto& device : devices) {
    std::string name = VendorAndModel(device);
    if (uses[name] > 1) name += " (" + device.device + ")";
    entries.push_back({name, device.device});
  }
  return entries;
}

}  // namespace scankit
