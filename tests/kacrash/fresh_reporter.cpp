// Every crash-reporter test starts from a process that never installed it.
#include "kacrash/kacrash_detail.h"
#include "support/each_test.h"

namespace {
[[maybe_unused]] const bool kFresh = testsupport::beforeEachTest(kacrash::detail::reset);
}  // namespace
