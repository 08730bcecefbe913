// MinGW's sin and pow compute in the x87, which a JVM keeps at 53 bits and MinGW's start-up code sets to 64. The tests
// run as under a JVM.
#include <gtest/gtest.h>

#include "util/types.h"

namespace velk {
namespace {

struct jvmprecision : testing::Environment {
    void SetUp() override {
        const u16 control = 0x027F;  // 53 bits, to nearest, no exceptions
        asm volatile("fldcw %0" : : "m"(control));
    }
};

const auto* const REGISTERED = testing::AddGlobalTestEnvironment(new jvmprecision);

}  // namespace
}  // namespace velk
