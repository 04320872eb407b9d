// The reward layer as a player meets it while playing: the game's own scene, the real reward
// layer through the desktop host, the reward server shaping the account.
#include "tests/game/RewardPlayFixture.h"

#include "engine/core/Time.h"
#include "game/PlayerData.h"
#include "sdk/rewards/boxes/QzPopupBoxView.h"

using namespace gametest;
namespace QzSDK = Zorvik::Marlo::QzSDK;
using QzSDK::SceneType;

namespace {

class RewardPlayThroughTest : public RewardPlayTest {
protected:
    static std::vector<SceneType> BoxesUp() {
        std::vector<SceneType> up;
        for (auto t : {SceneType::FloatBox, SceneType::BubbleBox, SceneType::PopupBox, SceneType::OfflineBox})
            if (IsShown(t)) up.push_back(t);
        return up;
    }
    static void NoThanksOnPopup() {
        auto* page = Page(SceneType::PopupBox)->GetComponent<QzSDK::QzPopupBoxView>();
        engine::test::Tap(page->noThanksBtn->gameObject());
    }
};

// Pop after pop on the first level. `popupOnly` switches the other boxes off, to see the
// pop-up box keep its rules: shown on its 5th try, then again only after 5 more tries and 30 s
// since it closed.
TEST_F(RewardPlayThroughTest, PlayingShowsOneBoxAtATimeAndThePopupBoxKeepsItsRules) {
    struct Case {
        const char* name;
        nlohmann::json admin;
        int minPopups;
    };
    const Case cases[] = {
        {"every box on", nlohmann::json::object(), 0},
        {"only the pop-up box", {{"switches", {{"Openbox__bubble", 0}, {"Openbox__float", 0}}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.admin.empty()) Admin(c.admin);
        ASSERT_NO_FATAL_FAILURE(c.admin.empty() ? Launch() : Relaunch());
        ASSERT_NO_FATAL_FAILURE(Play());
        int pops = 0, popupShows = 0, popsSincePopup = 0;
        double popupClosedAt = -1;
        for (int tries = 0; tries < 80 && !game()->levelEnded; ++tries) {
            if (!PopOne()) {
                Wait(1.0);
                if (IsShown(SceneType::PopupBox)) NoThanksOnPopup();
                continue;
            }
            ++pops;
            ++popsSincePopup;
            FollowSpotlight();
            Wait(1.2);
            auto up = BoxesUp();
            ASSERT_LE(up.size(), 1u) << "after pop " << pops << " boxes on screen at once";
            if (!up.empty() && up[0] == SceneType::PopupBox) {
                ++popupShows;
                if (popupClosedAt >= 0) {
                    EXPECT_GE(popsSincePopup, 5) << "the pop-up box came back after " << popsSincePopup << " pops";
                    EXPECT_GT(engine::Time::time() - popupClosedAt, 30.0) << "the pop-up box came back too soon";
                }
                NoThanksOnPopup();
                Wait(0.3);
                EXPECT_FALSE(IsShown(SceneType::PopupBox));
                popupClosedAt = engine::Time::time();
                popsSincePopup = 0;
            }
        }
        EXPECT_GE(pops, 10);
        EXPECT_GE(popupShows, c.minPopups);
    }
}

}  // namespace
