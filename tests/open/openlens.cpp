// Every molspin-open test program draws through molspin-open's lens, as the program does.
#include <gtest/gtest.h>

#include "geometry/frame.h"

namespace {

class openlens : public ::testing::Environment {
 public:
  void SetUp() override { setlonglens(); }
};

::testing::Environment* const Lens = ::testing::AddGlobalTestEnvironment(new openlens);

}  // namespace
