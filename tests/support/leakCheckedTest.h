#pragma once
// A test that must give back every host block it takes. It also switches off any allocation or file
// failure the test left injected, so that the next test starts clean.
#include <gtest/gtest.h>

#include "host/basefile.h"
#include "host/memory.h"

class LeakCheckedTest : public ::testing::Test {
 protected:
  void SetUp() override { live_ = hostmem::LiveCount(); }
  void TearDown() override {
    hostfiles::ClearFailures();
    hostmem::FailAllocationAfter(0);
    hostmem::FailAllocationsFrom(nullptr);
    EXPECT_EQ(hostmem::LiveCount(), live_) << "host blocks leaked";
  }

  Int live_ = 0;
};
