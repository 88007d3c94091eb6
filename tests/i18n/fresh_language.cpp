// Every translation test starts as a fresh run: nothing chosen yet, and the
// desktop's own locale source.
#include "i18n/i18n.h"
#include "support/each_test.h"

namespace {
[[maybe_unused]] const bool kFresh = testsupport::beforeEachTest(i18n::reset);
}  // namespace
