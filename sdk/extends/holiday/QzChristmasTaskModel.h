#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

struct QzChristmasTree {
    int32_t unlockLevel = 0;  // total shakes that unlock the tree
    int32_t video = 0;        // 1: an advert may unlock it
};

struct QzChristmasConfigModel {
    std::vector<QzChristmasTree> Trees;
    int32_t level = 0;  // finished levels per shake chance
    std::string title;  // the no-chance toast; {0}: levels still to finish

    // The reply's data: a text holding the configuration under the same key.
    static bool Read(const nlohmann::json& data, QzChristmasConfigModel& out);
};

// The holiday tree event: finished levels earn shake chances; shakes unlock the trees. The
// four counters are stored; the configuration comes from the reward server.
class QzChristmasTaskModel : public ViewModel<QzChristmasTaskModel> {
public:
    std::optional<QzChristmasConfigModel> Config;
    bool isLoading = false;

    QzChristmasTaskModel() { sceneType = ExtendsSceneType::ChristmasTask; }

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
    void ReqConfig(std::function<void(const QzChristmasConfigModel&)> success, std::function<void(const std::string&)> fail);
    // One finished level (the gateway's AddChristmas).
    void AddChristmasTaskLevel();

    // Called with the new count whenever the stored chances grow; answers a key for Unsubscribe.
    int SubscribeShakeTimeUpdate(std::function<void(int)> listener);
    void UnsubscribeShakeTimeUpdate(int key);

    static int level();
    static void SetLevel(int v);
    static int currentLevel();
    static void SetCurrentLevel(int v);
    static int CanShakeTimes();
    void SetCanShakeTimes(int v);
    static int HasShakeTimes();
    static void SetHasShakeTimes(int v);

    // The no-chance toast: the title with a literal {0} replaced by the levels still to finish.
    static std::string NoChanceText(const std::string& title, int levelsLeft);

private:
    std::map<int, std::function<void(int)>> shakeTimeUpdate_;
    int nextKey_ = 1;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
