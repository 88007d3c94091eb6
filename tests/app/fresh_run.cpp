// Every app test starts from a fresh run (see support/fresh_run.h), also the
// ones without a fixture.
#include "support/each_test.h"
#include "support/fresh_run.h"

namespace {
[[maybe_unused]] const bool kFresh = testsupport::beforeEachTest([] { testsupport::freshRun(); });
}  // namespace
