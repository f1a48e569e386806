/*
 * Fills %1 to %9 from the values; a mark without a value stays as written, so "%3" with two values
 * remains "%3".
 */
#include "scankit/KitText.h"

namespace scankit {

std::string KitText::English() const {
  std::string text;
  for (size_t i = 0; i < form.size(); ++i) {
    const size_t index = i + 1 < form.size() ? size_t(form[i + 1] - '1') : values.size();
    if (form[i] == '%' && index < values.size() && index < 9) {
      text += values[index];
      ++i;
    } else {
      text += form[i];
    }
  }
  return text;
}

}  // namespace scankit
