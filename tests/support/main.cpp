#include <cstdlib>
#include <iostream>

#include <gmock/gmock.h>

namespace {

// The system keeps state for the life of the process, so one test would colour the next.
class OneTestPerProcess : public testing::Environment {
  void SetUp() override {
    if (testing::UnitTest::GetInstance()->test_to_run_count() <= 1) return;
    std::cerr << "Each test needs a process of its own: use CTest, or pick one test with "
                 "--gtest_filter.\n";
    std::exit(2);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::AddGlobalTestEnvironment(std::make_unique<OneTestPerProcess>().release());
  return RUN_ALL_TESTS();
}
