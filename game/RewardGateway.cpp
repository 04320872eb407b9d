/*
 * Builds the table of callbacks through which GameManager reaches the reward layer, each one a
 * small lambda that forwards to the SDKManager singleton. The table keeps no state of its own:
 * balances and switches are read from the singleton at the moment of the call, so a table kept for
 * long still gives current values. Arguments are adapted on the way, so callers deal in plain
 * ints, strings and std::function.
 */
#include "game/GameManager.h"
#include "game/SDKManager.h"

// Every entry goes to the gateway, looked up when called (the gateway is reset with the statics).
GameManager::RewardCalls GameManager::RewardCalls::Gateway() {
    using Zorvik::Marlo::QzSDK::AdType;
    using Zorvik::Marlo::QzSDK::ExtendsSceneType;
    // Captures nothing, so each entry can hold its own copy, and no entry keeps an SDKManager
    // reference across a reset.
    auto sdk = []() -> SDKManager& { return SDKManager::Instance(); };
    RewardCalls calls;
    calls.InitSDK = [sdk](std::function<void()> success, std::function<void()> fail) {
        sdk().InitSDK(std::move(success), std::move(fail));
    };
    calls.AudioMode = [sdk] { return sdk().AudioMode(); };
    calls.BalanceStatus = [sdk] { return sdk().BalanceStatus(); };
    // Gives -1 until the first balance update has arrived, as does Bonus below.
    calls.Diamond = [sdk] { return sdk().diamond; };
    calls.Bonus = [sdk] { return sdk().bonus; };
    calls.GetCurrencyString = [](double amount) { return SDKManager::GetCurrencyString(amount); };
    calls.ExtendsSceneEntrance = [sdk](int type) {
        // The cast is unchecked, so the int must follow the numbering of ExtendsSceneType.
        return sdk().ExtendsSceneEntrance(static_cast<ExtendsSceneType>(type));
    };
    // The game's adverts are rewarded: boosters and the revival.
    calls.AdPlay = [sdk](const std::string& placement, std::function<void()> granted, std::function<void()> failed) {
        // With AdType::reward, AdPlay runs at most one of the two callbacks, and shows a toast
        // first when the advert cannot load.
        sdk().AdPlay(placement, AdType::reward, std::move(granted), std::move(failed));
    };
    calls.TrackGameIn = [sdk](int level) { sdk().TrackGameIn(level); };
    calls.TrackGamePass = [sdk](int level) { sdk().TrackGamePass(level); };
    calls.TrackKeyEvent = [sdk](const std::vector<std::string>& values) { sdk().TrackKeyEvent(values); };
    calls.GamePass = [sdk] { sdk().GamePass(); };
    calls.OpenSlot = [sdk] { sdk().OpenSlot(); };
    calls.AddNewcomer = [sdk] { sdk().AddNewcomer(); };
    calls.OpenNewcomer = [sdk] { sdk().OpenNewcomer(); };
    calls.OpenPopupBox = [sdk] { sdk().OpenPopupBox(); };
    calls.OpenBubbleBox = [sdk] { sdk().OpenBubbleBox(); };
    calls.OpenFloatBox = [sdk] { sdk().OpenFloatBox(); };
    calls.RemoveBubbleBox = [sdk] { sdk().RemoveBubbleBox(); };
    calls.RemoveFloatBox = [sdk] { sdk().RemoveFloatBox(); };
    calls.OpenSignInView = [sdk] { sdk().OpenSignInView(); };
    calls.OpenOfflineBox = [sdk] { sdk().OpenOfflineBox(); };
    calls.OpenRateGuide = [sdk] { sdk().OpenRateGuide(); };
    calls.OpenFriendsPrize = [sdk] { sdk().OpenFriendsPrize(); };
    calls.OpenLuckyDraw = [sdk] { sdk().OpenLuckyDraw(); };
    calls.OpenIntegralWall = [sdk] { sdk().OpenIntegralWall(); };
    calls.OpenBonusPool = [sdk] { sdk().OpenBonusPool(); };
    // Index 2 goes to the points mall and is not looked up in the currency table.
    calls.Withdraw = [sdk](int sysCodeIdx) { sdk().Withdraw(sysCodeIdx); };
    return calls;
}
