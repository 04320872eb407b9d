#pragma once
#include <string>
#include <vector>

#include "sdk/rewards/ads/AdModel.h"

namespace Zorvik::Marlo::QzSDK::test {

// An advert caller as the reward pages write one: playFinish and rewardFinish mark the reward
// earned, close grants it only when earned, loadFail and willShowFail release what the caller
// locked. Records every action that ran, in order.
struct AdCaller {
    std::vector<std::string> ran;
    bool earned = false;
    int granted = 0;
    int released = 0;

    AdModel::Actions Table() {
        auto earn = [this](const char* what) {
            return [this, what] {
                ran.push_back(what);
                earned = true;
            };
        };
        auto release = [this](const char* what) {
            return [this, what] {
                ran.push_back(what);
                ++released;
            };
        };
        return {{adCallbackType::loadShow, [this] { ran.push_back("loadShow"); }},
                {adCallbackType::playFinish, earn("playFinish")},
                {adCallbackType::rewardFinish, earn("rewardFinish")},
                {adCallbackType::close,
                 [this] {
                     ran.push_back("close");
                     if (earned) ++granted;
                 }},
                {adCallbackType::loadFail, release("loadFail")},
                {adCallbackType::willShowFail, release("willShowFail")}};
    }
};

}  // namespace Zorvik::Marlo::QzSDK::test
