/*
 * Runs the tests, with a listener that gives each one a new runtime and shuts it down afterwards.
 */
#include "Host.h"

namespace test {
namespace {

class FreshRuntime final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { Restart(); }
  void OnTestEnd(const testing::TestInfo&) override { NS_ShutdownXPCOM(); }
};

}  // namespace
}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership and deletes the object.
  testing::UnitTest::GetInstance()->listeners().Append(new test::FreshRuntime);
  return RUN_ALL_TESTS();
}
