/*
 * Writes a SANE option descriptor as a flat run of numbers and texts, and rebuilds it on the
 * reading side. Both directions must keep the same order: three optional texts, five numbers, then
 * the data of the constraint. The reader checks the numbers before turning them into SANE's enums,
 * and points the rebuilt descriptor into storage held by the same OwnedDescriptor. That object
 * must therefore outlive every use of the descriptor.
 */
#include "OptionWire.h"

namespace scankit::helper {
namespace {

// A flag of 1 or 0 goes first, so that a null text and an empty one arrive as different things.
void WriteText(MessageWriter& message, const char* text) {
  message.U32(text ? 1 : 0);
  if (text) message.Text(text);
}

// Texts SANE may leave null stay null.
bool ReadText(MessageReader& message, std::string& text, SANE_String_Const& pointer) {
  std::uint32_t present = 0;
  if (!message.U32(present) || present > 1) return false;
  if (present && !message.Text(text)) return false;
  // The pointer refers to text's own buffer, so text must not be changed or moved after this.
  pointer = present ? text.c_str() : nullptr;
  return true;
}

bool ReadWord(MessageReader& message, SANE_Word& word) {
  std::int32_t value = 0;
  if (!message.I32(value)) return false;
  word = value;
  return true;
}

bool ReadConstraint(MessageReader& message, OwnedDescriptor& o) {
  SANE_Option_Descriptor& d = o.d;
  switch (d.constraint_type) {
    case SANE_CONSTRAINT_NONE: return true;
    case SANE_CONSTRAINT_RANGE:
      if (!ReadWord(message, o.range.min) || !ReadWord(message, o.range.max) ||
          !ReadWord(message, o.range.quant))
        return false;
      d.constraint.range = &o.range;
      return true;
    case SANE_CONSTRAINT_WORD_LIST: {
      std::uint32_t count = 0;
      if (!message.U32(count)) return false;
      // Slot 0 is kept for the length, which is filled in once the values are read: 75, 150, 300
      // becomes 3, 75, 150, 300.
      o.words.push_back(SANE_Word(0));
      for (std::uint32_t i = 0; i < count; ++i) {
        SANE_Word word = 0;
        if (!ReadWord(message, word)) return false;  // ends before count: refused
        o.words.push_back(word);
      }
      o.words[0] = SANE_Word(count);
      d.constraint.word_list = o.words.data();
      return true;
    }
    case SANE_CONSTRAINT_STRING_LIST: {
      std::uint32_t count = 0;
      if (!message.U32(count)) return false;
      for (std::uint32_t i = 0; i < count; ++i) {
        std::string text;
        if (!message.Text(text)) return false;
        o.strings.push_back(std::move(text));
      }
      // Pointers are taken only once all the strings are in, as a growing vector moves its strings
      // and can leave earlier c_str() pointers dangling.
      for (const std::string& text : o.strings) o.stringList.push_back(text.c_str());
      o.stringList.push_back(nullptr);
      d.constraint.string_list = o.stringList.data();
      return true;
    }
  }
  return false;
}

}  // namespace

void WriteDescriptor(MessageWriter& message, const SANE_Option_Descriptor& d) {
  WriteText(message, d.name);
  WriteText(message, d.title);
  WriteText(message, d.desc);
  message.I32(d.type);
  message.I32(d.unit);
  message.I32(d.size);
  message.I32(d.cap);
  message.I32(d.constraint_type);
  switch (d.constraint_type) {
    case SANE_CONSTRAINT_RANGE:
      message.I32(d.constraint.range->min);
      message.I32(d.constraint.range->max);
      message.I32(d.constraint.range->quant);
      break;
    case SANE_CONSTRAINT_WORD_LIST:
      message.U32(std::uint32_t(d.constraint.word_list[0]));
      for (SANE_Word i = 1; i <= d.constraint.word_list[0]; ++i) message.I32(d.constraint.word_list[i]);
      break;
    case SANE_CONSTRAINT_STRING_LIST: {
      std::uint32_t count = 0;
      while (d.constraint.string_list[count]) ++count;
      message.U32(count);
      for (std::uint32_t i = 0; i < count; ++i) message.Text(d.constraint.string_list[i]);
      break;
    }
    // Without a constraint nothing more is sent; the constraint type already written tells the
    // reader so.
    default:
      break;
  }
}

std::unique_ptr<OwnedDescriptor> ReadDescriptor(MessageReader& message) {
  auto o = std::make_unique<OwnedDescriptor>();
  SANE_Option_Descriptor& d = o->d;
  std::int32_t type = 0, unit = 0, size = 0, cap = 0, constraint = 0;
  if (!ReadText(message, o->name, d.name) || !ReadText(message, o->title, d.title) ||
      !ReadText(message, o->description, d.desc) || !message.I32(type) || !message.I32(unit) ||
      !message.I32(size) || !message.I32(cap) || !message.I32(constraint))
    return nullptr;
  // Checked while they are still plain integers, so that only values SANE defines become enums.
  // The limit on size also bounds the buffers later made from it.
  if (type < SANE_TYPE_BOOL || type > SANE_TYPE_GROUP || unit < SANE_UNIT_NONE ||
      unit > SANE_UNIT_MICROSECOND || size < 0 || size > std::int32_t(kMaxMessageBytes) ||
      constraint < SANE_CONSTRAINT_NONE || constraint > SANE_CONSTRAINT_STRING_LIST)
    return nullptr;
  // Numbers come in whole words, a bool in exactly one: the kit sizes its
  // buffers by that.
  const bool number = type == SANE_TYPE_INT || type == SANE_TYPE_FIXED;
  // With four-byte words, a number of size 0 or 6 is refused, while size 8 passes as an array of
  // two.
  if ((number && (size == 0 || size % sizeof(SANE_Word) != 0)) ||
      (type == SANE_TYPE_BOOL && size != sizeof(SANE_Word)))
    return nullptr;
  d.type = SANE_Value_Type(type);
  d.unit = SANE_Unit(unit);
  d.size = size;
  d.cap = cap;
  d.constraint_type = SANE_Constraint_Type(constraint);
  if (!ReadConstraint(message, *o)) return nullptr;
  return o;
}

}  // namespace scankit::helper
