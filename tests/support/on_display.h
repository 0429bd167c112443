// The fixture of the tests of either window: the display opened once, as the
// program opens it at start-up, for every test that needs it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hlavni/application.h"

namespace window_testing {

class OnDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool open = false;
    std::string reason;
    if (!open) {
      ASSERT_TRUE(open = application::Initialize(false, &reason)) << reason;
    }
  }
};

}  // namespace window_testing
