#pragma once
#include "scankit/DeviceOptions.h"
#include "scankit/Images.h"
#include "scankit/Sources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace scankit {

struct ImageDeleter {
  void operator()(KitImage* image) const { FreeImage(image); }
};
using Image = std::unique_ptr<KitImage, ImageDeleter>;

// The tests' own scanner and SANE's test devices, by display name.
inline const std::string kScripted = "Quillow Scripted scanner";
inline const std::string kTestFlatbed = "Noname frontend-tester (test:0)";

class KitFixture : public ::testing::Test {
 protected:
  void SetUp() override { SuppressKitDialogs(true); }
  void TearDown() override { ShutdownKit(); }

  static void Open(const std::string& name) { ASSERT_TRUE(OpenSource(name)) << LastErrorText(); }

  // Makes the open test device take seconds for a page, so it can be
  // cancelled while it runs.
  static void SlowDownTestDevice() {
    for (auto [option, value] : {std::pair{"resolution", "200"}, {"read-limit", "1"},
                                 {"read-limit-size", "1024"}, {"read-delay", "1"},
                                 {"read-delay-duration", "200000"}})
      ASSERT_TRUE(SetDeviceOption(option, value)) << option;
  }

  // An option's value as the device reports it; "" when it has no such option.
  static std::string Option(const std::string& name) {
    for (const auto& option : ListDeviceOptions())
      if (option.name == name) return option.value;
    return "";
  }
};

}  // namespace scankit
