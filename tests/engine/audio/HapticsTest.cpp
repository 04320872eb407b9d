#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Haptics.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::audio;

namespace {

// Adds each duration to the test's own vector, which remains readable after Haptics has let go of
// the device.
class Motor : public HapticsBackend {
public:
    explicit Motor(std::vector<int>* felt) : felt_(felt) {}
    void Vibrate(int ms) override { felt_->push_back(ms); }

private:
    std::vector<int>* felt_;
};

class HapticsTest : public test::EngineTest {};

TEST_F(HapticsTest, RecordsEveryRequestAndPassesItToTheDevice) {
    std::vector<int> felt;
    Haptics::SetBackend(std::make_unique<Motor>(&felt));
    Haptics::Vibrate(30);
    Haptics::Vibrate(0);       // nothing to feel
    Haptics::Vibrate(-10);
    Haptics::Vibrate(60000);   // a stuck motor is worse than a short buzz
    Haptics::Vibrate(15);
    // Zero and negative requests leave no entry, and 60000 is cut to 5000 both in the list and for
    // the device.
    EXPECT_EQ(Haptics::calls(), (std::vector<int>{30, 5000, 15}));
    EXPECT_EQ(felt, Haptics::calls());
}

TEST_F(HapticsTest, WithoutADeviceRequestsAreStillRecorded) {
    Haptics::Vibrate(20);
    EXPECT_EQ(Haptics::calls(), (std::vector<int>{20}));
}

TEST_F(HapticsTest, ResetForgetsCallsAndTheDevice) {
    std::vector<int> felt;
    Haptics::SetBackend(std::make_unique<Motor>(&felt));
    Haptics::Vibrate(40);
    ResetStatics();
    EXPECT_TRUE(Haptics::calls().empty());
    Haptics::Vibrate(50);
    // The 50 sent after the reset no longer reaches the old device.
    EXPECT_EQ(felt, (std::vector<int>{40}));
}

}  // namespace
