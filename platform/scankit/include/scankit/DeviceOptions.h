#pragma once
// All options of the open scanner as the device describes them, for the
// device's own dialog. Values travel as text: numbers in decimal, booleans
// as "1" or "0".
#include <string>
#include <vector>

namespace scankit {

struct DeviceOption {
  enum class Kind { Bool, Number, Text };
  std::string name;
  std::string title;
  std::string description;
  std::string group;  // the group heading the option falls under
  Kind kind = Kind::Text;
  bool settable = false;
  bool advanced = false;
  std::vector<std::string> choices;  // the allowed values, when they are a list
  bool hasRange = false;
  double min = 0, max = 0, step = 0;
  std::string value;
};

// The active options of the open source, in the device's order; empty when
// none is open. Options holding several values (tables) are left out.
std::vector<DeviceOption> ListDeviceOptions();
// Sets one option of the open source; false when the device refuses it.
bool SetDeviceOption(const std::string& name, const std::string& value);

}  // namespace scankit
