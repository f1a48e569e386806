#pragma once
// An open SANE device and its options by name. Used on the scanner thread only.
#include "SaneApi.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scankit {

// The allowed values of a numeric option: a range or a list.
struct NumberConstraint {
  bool isRange = false;
  double min = 0, max = 0, step = 0;
  std::vector<double> list;
};

class SaneDevice {
 public:
  SaneDevice(SaneApi& sane, SANE_Handle handle) : sane_(sane), handle_(handle) {}

  SaneApi& Sane() const { return sane_; }
  SANE_Handle Handle() const { return handle_; }

  // The descriptor of an active option; null when the device has no such
  // option or it is inactive now.
  const SANE_Option_Descriptor* Find(std::string_view name, SANE_Int* index = nullptr) const;
  // Descriptor by number, null past the last option.
  const SANE_Option_Descriptor* Descriptor(SANE_Int index) const;
  bool IsSettable(std::string_view name) const;

  // Bool, integer and fixed options read as numbers; the first element of an array.
  std::optional<double> GetNumber(std::string_view name) const;
  std::optional<std::string> GetString(std::string_view name) const;
  SANE_Status SetNumber(std::string_view name, double value);
  SANE_Status SetString(std::string_view name, const std::string& value);

  std::vector<std::string> StringChoices(std::string_view name) const;
  std::optional<NumberConstraint> Constraint(std::string_view name) const;

  // By number, for the options dialog.
  std::optional<double> GetNumberAt(SANE_Int index) const;
  std::optional<std::string> GetStringAt(SANE_Int index) const;
  SANE_Status SetNumberAt(SANE_Int index, double value);
  SANE_Status SetStringAt(SANE_Int index, const std::string& value);

 private:
  SaneApi& sane_;
  SANE_Handle handle_;
};

// SANE's fixed-point numbers.
double FromSaneNumber(SANE_Value_Type type, SANE_Word word);
SANE_Word ToSaneNumber(SANE_Value_Type type, double value);

}  // namespace scankit
