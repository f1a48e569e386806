/*
 * Reads and sets a scanner's options by name on top of SANE's numbered ones. Find turns a name
 * into an index, and the methods taking an index check the descriptor before handing SANE a buffer
 * sized from it. Two converters translate between doubles and SANE's words. For a missing or
 * unsuitable option, reads give nullopt and writes give an error status.
 */
#include "SaneDevice.h"

#include <algorithm>
#include <cmath>

namespace scankit {

double FromSaneNumber(SANE_Value_Type type, SANE_Word word) {
  // SANE's fixed-point numbers count in 1/65536, so the word 98304 reads as 1.5; words of other
  // types are taken as whole numbers.
  return type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
}

SANE_Word ToSaneNumber(SANE_Value_Type type, double value) {
  if (type == SANE_TYPE_FIXED) return SANE_FIX(value);
  if (type == SANE_TYPE_BOOL) return value != 0 ? SANE_TRUE : SANE_FALSE;
  // Rounded to the nearest whole number: 299.6 becomes 300, where a plain cast would give 299.
  return SANE_Word(std::lround(value));
}

const SANE_Option_Descriptor* SaneDevice::Descriptor(SANE_Int index) const {
  return sane_.OptionDescriptor(handle_, index);
}

const SANE_Option_Descriptor* SaneDevice::Find(std::string_view name, SANE_Int* index) const {
  // Option 0 is the option count; descriptors can change after any set, so
  // they are looked up afresh each time.
  for (SANE_Int i = 1;; ++i) {
    const SANE_Option_Descriptor* d = Descriptor(i);
    if (!d) return nullptr;
    // The null test must come first, as a string_view cannot be compared with a null pointer. An
    // inactive option counts as missing, even when its name matches.
    if (!d->name || name != d->name || !SANE_OPTION_IS_ACTIVE(d->cap)) continue;
    if (index) *index = i;
    return d;
  }
}

bool SaneDevice::IsSettable(std::string_view name) const {
  const SANE_Option_Descriptor* d = Find(name);
  return d && SANE_OPTION_IS_SETTABLE(d->cap);
}

std::optional<double> SaneDevice::GetNumberAt(SANE_Int index) const {
  const SANE_Option_Descriptor* d = Descriptor(index);
  if (!d || d->size < SANE_Int(sizeof(SANE_Word)) ||
      (d->type != SANE_TYPE_BOOL && d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED))
    return std::nullopt;
  // SANE writes the whole option, so the buffer holds all its words although only the first is
  // returned: a size of 12 makes three. The size check above ensures that there is a first.
  std::vector<SANE_Word> words(d->size / sizeof(SANE_Word));
  if (sane_.ControlOption(handle_, index, SANE_ACTION_GET_VALUE, words.data(), nullptr) !=
      SANE_STATUS_GOOD)
    return std::nullopt;
  return FromSaneNumber(d->type, words[0]);
}

std::optional<std::string> SaneDevice::GetStringAt(SANE_Int index) const {
  const SANE_Option_Descriptor* d = Descriptor(index);
  if (!d || d->type != SANE_TYPE_STRING || d->size <= 0) return std::nullopt;
  // One byte more than the option's size, so that the text ends even if the backend fills all of
  // it without a terminator.
  std::vector<char> text(d->size + 1, '\0');
  if (sane_.ControlOption(handle_, index, SANE_ACTION_GET_VALUE, text.data(), nullptr) !=
      SANE_STATUS_GOOD)
    return std::nullopt;
  return std::string(text.data());
}

SANE_Status SaneDevice::SetNumberAt(SANE_Int index, double value) {
  const SANE_Option_Descriptor* d = Descriptor(index);
  if (!d || !SANE_OPTION_IS_SETTABLE(d->cap) || d->size < SANE_Int(sizeof(SANE_Word)))
    return SANE_STATUS_UNSUPPORTED;
  if (d->type != SANE_TYPE_BOOL && d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED)
    return SANE_STATUS_INVAL;
  // Arrays (such as per-channel values) take the value in every element.
  std::vector<SANE_Word> words(d->size / sizeof(SANE_Word), ToSaneNumber(d->type, value));
  SANE_Int info = 0;
  return sane_.ControlOption(handle_, index, SANE_ACTION_SET_VALUE, words.data(), &info);
}

SANE_Status SaneDevice::SetStringAt(SANE_Int index, const std::string& value) {
  const SANE_Option_Descriptor* d = Descriptor(index);
  if (!d || !SANE_OPTION_IS_SETTABLE(d->cap)) return SANE_STATUS_UNSUPPORTED;
  if (d->type != SANE_TYPE_STRING) return SANE_STATUS_INVAL;
  // The size includes the terminating null, so a size of 8 takes at most 7 characters. Longer text
  // is refused rather than cut.
  if (value.size() >= size_t(d->size)) return SANE_STATUS_INVAL;
  std::vector<char> text(d->size, '\0');
  value.copy(text.data(), value.size());
  SANE_Int info = 0;
  return sane_.ControlOption(handle_, index, SANE_ACTION_SET_VALUE, text.data(), &info);
}

std::optional<double> SaneDevice::GetNumber(std::string_view name) const {
  SANE_Int index = 0;
  return Find(name, &index) ? GetNumberAt(index) : std::nullopt;
}

std::optional<std::string> SaneDevice::GetString(std::string_view name) const {
  SANE_Int index = 0;
  return Find(name, &index) ? GetStringAt(index) : std::nullopt;
}

SANE_Status SaneDevice::SetNumber(std::string_view name, double value) {
  SANE_Int index = 0;
  return Find(name, &index) ? SetNumberAt(index, value) : SANE_STATUS_UNSUPPORTED;
}

SANE_Status SaneDevice::SetString(std::string_view name, const std::string& value) {
  SANE_Int index = 0;
  return Find(name, &index) ? SetStringAt(index, value) : SANE_STATUS_UNSUPPORTED;
}

std::vector<std::string> SaneDevice::StringChoices(std::string_view name) const {
  std::vector<std::string> choices;
  const SANE_Option_Descriptor* d = Find(name);
  if (!d || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return choices;
  for (const SANE_String_Const* s = d->constraint.string_list; *s; ++s) choices.emplace_back(*s);
  return choices;
}

std::optional<NumberConstraint> SaneDevice::Constraint(std::string_view name) const {
  const SANE_Option_Descriptor* d = Find(name);
  if (!d || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED)) return std::nullopt;
  NumberConstraint c;
  if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
    const SANE_Range* r = d->constraint.range;
    c.isRange = true;
    c.min = FromSaneNumber(d->type, r->min);
    c.max = FromSaneNumber(d->type, r->max);
    // A step of 0 means that any value within the range will do.
    c.step = FromSaneNumber(d->type, r->quant);
    return c;
  }
  if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
    const SANE_Word* list = d->constraint.word_list;
    // The first entry is the number of values, so the values themselves start at 1.
    for (SANE_Word i = 1; i <= list[0]; ++i) c.list.push_back(FromSaneNumber(d->type, list[i]));
    // An empty list is reported as no constraint; there would be no first value to start the
    // minimum and maximum from.
    if (c.list.empty()) return std::nullopt;
    // The list need not be sorted: 300, 75, 600 gives a minimum of 75 and a maximum of 600.
    c.min = c.max = c.list[0];
    for (double v : c.list) {
      c.min = std::min(c.min, v);
      c.max = std::max(c.max, v);
    }
    return c;
  }
  return std::nullopt;
}

}  // namespace scankit
