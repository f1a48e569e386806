/*
 * Turns a scanner's SANE options into plain records and writes changes back from text.
 * ListDeviceOptions walks the descriptors in order, remembers the latest group title and passes
 * each usable option to Describe. Values travel as strings in both directions, so SetDeviceOption
 * parses numbers again before it sets them. It looks the option up by name on each call and keeps
 * no index between calls.
 */
#include "scankit/DeviceOptions.h"

#include "KitState.h"

#include <cstdio>
#include <cstdlib>

namespace scankit {
namespace {

// Ten significant digits without trailing zeros: 300.0 becomes "300" and 0.5 becomes "0.5".
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// size counts bytes, so a numeric option larger than one word is an array and is left out, as are
// buttons and groups. A string passes whatever its size.
bool IsSingleValue(const SANE_Option_Descriptor& d) {
  if (d.type == SANE_TYPE_STRING) return true;
  if (d.type == SANE_TYPE_BOOL || d.type == SANE_TYPE_INT || d.type == SANE_TYPE_FIXED)
    return d.size == SANE_Int(sizeof(SANE_Word));
  return false;
}

DeviceOption Describe(const SaneDevice& device, SANE_Int index, const SANE_Option_Descriptor& d,
                      const std::string& group) {
  DeviceOption option;
  option.name = d.name ? d.name : "";
  option.title = d.title ? d.title : option.name;
  option.description = d.desc ? d.desc : "";
  option.group = group;
  option.settable = SANE_OPTION_IS_SETTABLE(d.cap);
  option.advanced = (d.cap & SANE_CAP_ADVANCED) != 0;
  if (d.type == SANE_TYPE_STRING) {
    option.kind = DeviceOption::Kind::Text;
    // A value that cannot be read is listed as empty text, and a number further down as 0, so the
    // option still appears.
    option.value = device.GetStringAt(index).value_or("");
    if (d.constraint_type == SANE_CONSTRAINT_STRING_LIST)
      for (const SANE_String_Const* s = d.constraint.string_list; *s; ++s) option.choices.emplace_back(*s);
    return option;
  }
  option.kind = d.type == SANE_TYPE_BOOL ? DeviceOption::Kind::Bool : DeviceOption::Kind::Number;
  option.value = NumberText(device.GetNumberAt(index).value_or(0));
  if (d.constraint_type == SANE_CONSTRAINT_WORD_LIST) {
    // SANE puts the number of entries in word_list[0]: {3, 100, 200, 300} yields three choices,
    // read from index 1.
    for (SANE_Word i = 1; i <= d.constraint.word_list[0]; ++i)
      option.choices.push_back(NumberText(FromSaneNumber(d.type, d.constraint.word_list[i])));
  } else if (d.constraint_type == SANE_CONSTRAINT_RANGE) {
    option.hasRange = true;
    option.min = FromSaneNumber(d.type, d.constraint.range->min);
    option.max = FromSaneNumber(d.type, d.constraint.range->max);
    option.step = FromSaneNumber(d.type, d.constraint.range->quant);
  }
  return option;
}

}  // namespace

std::vector<DeviceOption> ListDeviceOptions() {
  return Kit().session.WithDevice([](SaneDevice& device) {
    std::vector<DeviceOption> options;
    std::string group;
    // Option 0 holds the option count in SANE, so the walk starts at 1 and ends at the first
    // missing descriptor.
    for (SANE_Int i = 1;; ++i) {
      const SANE_Option_Descriptor* d = device.Descriptor(i);
      if (!d) break;
      if (d->type == SANE_TYPE_GROUP) {
        // The title applies to the options that follow, until the next group replaces it.
        group = d->title ? d->title : "";
        continue;
      }
      if (!d->name || !*d->name || !SANE_OPTION_IS_ACTIVE(d->cap) || !IsSingleValue(*d)) continue;
      options.push_back(Describe(device, i, *d, group));
    }
    return options;
  }, std::vector<DeviceOption>());
}

bool SetDeviceOption(const std::string& name, const std::string& value) {
  return Kit().ChangeDevice([&](SaneDevice& device) {
    SANE_Int index = 0;
    const SANE_Option_Descriptor* d = device.Find(name, &index);
    if (!d) return false;
    if (d->type == SANE_TYPE_STRING) return device.SetStringAt(index, value) == SANE_STATUS_GOOD;
    char* end = nullptr;
    double number = std::strtod(value.c_str(), &end);
    // strtod must consume the whole text, so "300dpi" is refused. Empty text needs its own test
    // because there end already points at the terminator.
    if (value.empty() || *end != '\0') return false;
    return device.SetNumberAt(index, number) == SANE_STATUS_GOOD;
  });
}

}  // namespace scankit
