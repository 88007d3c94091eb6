/*
 * Makes a given function run at the start of every test, by hooking a listener into googletest's
 * event stream.
 */
#include "support/each_test.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {
struct Reset : ::testing::EmptyTestEventListener {
    void (*reset)();
    explicit Reset(void (*r)()) : reset(r) {}
    void OnTestStart(const ::testing::TestInfo&) override { reset(); }
};
}  // namespace

bool beforeEachTest(void (*reset)()) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reset(reset));
    return true;
}

}  // namespace testsupport
