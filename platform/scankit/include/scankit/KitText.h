#pragma once
// A text the kit shows the user: its English form with %1, %2 for the values
// in it, so that a front end can show it in the interface language.
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
// Marks a form for Qt's translation tools, which read it from the source.
#define QT_TRANSLATE_NOOP(scope, x) x  // as Qt has it
#endif

namespace scankit {

struct KitText {
  std::string form;
  std::vector<std::string> values;

  // The form with its values in place.
  std::string English() const;
};

}  // namespace scankit
