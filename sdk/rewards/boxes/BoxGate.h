#pragma once
#include <functional>
#include <memory>

#include "sdk/core/config/GameCode.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/pages/ViewModelBase.h"

namespace Zorvik::Marlo::QzSDK {

// The gating every reward box shares: the refusals before a request, the configuration request
// and the time check, and the claim of a box page. The models are looked up again when a reply
// arrives (a request may outlive a model reset with the statics).
class BoxGate {
public:
    using Listener = std::shared_ptr<SDKViewLifeListener>;
    using ModelRef = std::function<ViewModelBase&()>;
    // Gates of their own a box adds after the configuration arrived; false stops the request
    // without a word.
    using ExtraGate = std::function<bool(const ViewModelBase&)>;

    static constexpr const char* kRefusal = "box not available now";

    // Whether a box other than `own`, or a reward page, is on screen: one box at a time.
    static bool OtherBoxUp(SceneType own);
    // The box's page is open, another box is up, or its scene is switched off for this player:
    // the listener hears the refusal. Answers whether it refused.
    static bool Refuse(ViewModelBase& model, const Listener& listener);
    // What a refused request tells the listener.
    static ViewModelBase::Callback FailAction(const Listener& listener);
    // Stores the actions, asks for the entrance configuration, then keys the model's rules by
    // `code` and opens the page when it is time. A page refused at the daily cap is told by the
    // model's own ShowView.
    static void ReqStar(ModelRef model, GameCode code, ViewModelBase::Callback success, ViewModelBase::Callback fail,
                        ExtraGate extra = {});
    // The tap on a floating or bubble box: the partner's scene advert when it is due (the box
    // counts as shown), else the reward page with the box's placement. Then the page goes.
    static void ClaimBox(ViewModelBase& model);
    // The reward page for a box's placement (the page counts the box once the reward is granted).
    static void OpenReward(const ViewModelBase& model, std::string_view placement);
};

}  // namespace Zorvik::Marlo::QzSDK
