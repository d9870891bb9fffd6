#include "support/StateReset.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {
class ResetListener : public ::testing::EmptyTestEventListener {
public:
    explicit ResetListener(void (*reset)()) : reset(reset) {}
    void OnTestStart(const ::testing::TestInfo&) override { reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset(); }

private:
    void (*reset)();
};
}  // namespace

bool ResetStateAroundEachTest(void (*reset)()) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener(reset));
    return true;
}

}  // namespace testsupport
