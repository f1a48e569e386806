#pragma once
#include "scankit/DeviceOptions.h"
#include "scankit/Sources.h"

#include <gtest/gtest.h>

#include <string>

namespace scankit {

// The tests' own scanner and SANE's test devices, by display name.
inline const std::string kScripted = "Quillow Scripted scanner";
inline const std::string kTestFlatbed = "Noname frontend-tester (test:0)";

class KitFixture : public ::testing::Test {
 protected:
  void SetUp() override { SuppressKitDialogs(true); }
  void TearDown() override { ShutdownKit(); }

  static void Open(const std::string& name) { ASSERT_TRUE(OpenSource(name)) << LastErrorText(); }

  // An option's value as the device reports it; "" when it has no such option.
  static std::string Option(const std::string& name) {
    for (const auto& option : ListDeviceOptions())
      if (option.name == name) return option.value;
    return "";
  }
};

}  // namespace scankit
