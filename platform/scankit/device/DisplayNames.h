#pragma once
// Names the user sees for the scanners SANE finds.
#include <string>
#include <vector>

namespace scankit {

struct DeviceEntry {
  std::string device;  // SANE's device name, e.g. "test:0"
  std::string vendor;
  std::string model;
};

struct SourceEntry {
  std::string displayName;
  std::string device;
};

// "vendor model" for each device; where several devices share that text, each
// of them gets its SANE device name appended in parentheses, so every display
// name is unique and stable for the same device.
std::vector<SourceEntry> MakeDisplayNames(const std::vector<DeviceEntry>& devices);

}  // namespace scankit
