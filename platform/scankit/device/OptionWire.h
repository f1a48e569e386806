#pragma once
// A SANE option descriptor as it travels from the scanner helper, and the
// kit's own copy of it, which owns every string and list it points to.
#include "HelperChannel.h"

#include <sane/sane.h>

#include <memory>
#include <string>
#include <vector>

namespace scankit::helper {

struct OwnedDescriptor {
  SANE_Option_Descriptor d{};
  std::string name, title, description;
  std::vector<SANE_Word> words;  // a word list: its length first, as SANE has it
  SANE_Range range{};
  std::vector<std::string> strings;
  std::vector<SANE_String_Const> stringList;  // null-terminated
};

void WriteDescriptor(MessageWriter& message, const SANE_Option_Descriptor& d);
// Null for a descriptor that does not make sense.
std::unique_ptr<OwnedDescriptor> ReadDescriptor(MessageReader& message);

}  // namespace scankit::helper
