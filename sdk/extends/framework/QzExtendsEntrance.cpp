/*
 * Drives an entrance button from the gate and from the steps registered in ExtendsEntrances. A
 * refresh sets the button's visibility and then runs the row's show step, which gets the entrance
 * itself and can call its badge methods; a tap runs the click step. The offerwall's badge compares
 * the offers with counts kept in Prefs: ShowIntegralWallTips loads them and marks the badge due,
 * and ClearIntegralWallTips writes them back, so a change counts as new until it is acknowledged.
 */
#include "sdk/extends/framework/QzExtendsEntrance.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "foundation/DateTime.h"
#include "foundation/ImageLoader.h"
#include "foundation/JsonFields.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/platform/PlatformUtil.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

// The home pop-up is tried once a run.
bool& HomeTried() {
    static bool tried = false;
    return tried;
}
engine::StaticReset resetHomeTried([] { HomeTried() = false; });

// The stored offer counts; a damaged entry reads as none.
std::map<std::string, int> StoredCounts() {
    std::map<std::string, int> out;
    auto json = JsonFields::ParseObject(engine::Prefs::GetString(QzExtendsEntrance::kItemDicKey));
    if (!json) return out;
    // An entry whose count is not an integer is skipped alone, and its offer then counts as new.
    for (const auto& [id, count] : json->items())
        if (count.is_number_integer()) out[id] = count.get<int>();
    return out;
}

// The stored featured offers; a damaged entry reads as none.
std::vector<std::string> StoredFeatured() {
    std::vector<std::string> out;
    auto json = JsonFields::Parse(engine::Prefs::GetString(QzExtendsEntrance::kItemShowListKey));
    if (!json || !json->is_array()) return out;
    for (const auto& id : *json)
        if (id.is_string()) out.push_back(id.get<std::string>());
    return out;
}

}  // namespace

// An entry holding an empty function counts as not registered.
bool QzExtendsEntrance::Open(ExtendsSceneType type) {
    const auto& opens = ExtendsEntrances::Get().opens;
    auto it = opens.find(type);
    if (it == opens.end() || !it->second) return false;
    auto open = it->second;  // the open may register again
    open();
    return true;
}

void QzExtendsEntrance::Awake() {
    FindBadge();
    if (auto* button = GetComponent<engine::ui::Button>()) {
        // The listener keeps a Ref and checks it at each tap, so a tap after the entrance is gone
        // does nothing.
        engine::Ref<QzExtendsEntrance> self(this);
        button->onClick().AddListener([self] {
            if (auto* entrance = self.get()) entrance->OpenView();
        });
    }
    // Made active by its own refresh, the button has just been refreshed.
    if (!flushing_) FlushUI();
}

// Looks up just what is still unset, so references already assigned are kept and repeated calls
// are cheap. A child that is not there leaves its reference null, which the callers check.
void QzExtendsEntrance::FindBadge() {
    if (!light)
        if (auto* go = gameObject()->FindChild(kLightName)) light = go->GetComponent<engine::ui::Animation>();
    if (!tips) tips = gameObject()->FindChild(kTipsName);
}

void QzExtendsEntrance::FlushUI() {
    bool on = QzSDKExtends::SceneEntrance(sceneType);
    // SetActive(true) can run Awake before it returns. The flag keeps that Awake from refreshing
    // again, which would run the show step twice.
    flushing_ = true;
    gameObject()->SetActive(on);
    flushing_ = false;
    if (!on) return;
    const auto& rows = ExtendsEntrances::Get().rows;
    auto it = rows.find(sceneType);
    if (it == rows.end() || !it->second.show) return;
    auto show = it->second.show;
    show(*this);
}

void QzExtendsEntrance::OpenView() {
    const auto& rows = ExtendsEntrances::Get().rows;
    auto it = rows.find(sceneType);
    if (it == rows.end() || !it->second.click) return;
    auto click = it->second.click;
    click(*this);
}

void QzExtendsEntrance::ShowBadge() {
    FindBadge();
    if (auto* l = light.get()) {
        l->gameObject()->SetActive(true);
        l->SetEnabled(true);
    }
    if (auto* t = tips.get()) t->SetActive(true);
}

void QzExtendsEntrance::HideBadge() {
    FindBadge();
    if (auto* l = light.get()) {
        l->gameObject()->SetActive(false);
        l->SetEnabled(false);
    }
    if (auto* t = tips.get()) t->SetActive(false);
}

void QzExtendsEntrance::ShowPointsMallTips() {
    // The flag is stored only once the first record is found paid out; until then each call asks
    // for the records again.
    if (engine::Prefs::GetInt(kPointsMallTipsKey, 0) == 1) return;
    engine::Ref<QzExtendsEntrance> self(this);
    QzSDK::QzWithdrawUtils::GetWithdrawRecord(
        QzSDK::QzWithdrawType::new_user_envelope,
        [self](const QzSDK::QzWithdrawUtils::Record& record) {
            if (record.beanList.empty() || !record.beanList.front().paidOut()) return;
            engine::Prefs::SetInt(kPointsMallTipsKey, 1);
            if (auto* entrance = self.get()) entrance->ShowBadge();
        },
        nullptr);
}

void QzExtendsEntrance::HidePointsMallTips() { HideBadge(); }

void QzExtendsEntrance::ShowIntegralWallTips(const std::vector<WallOffer>& offers) {
    // Starts from the acknowledged counts, dropping unsaved ones from an earlier call. With a
    // stored as 3, a now at 4 or an unknown b makes the badge due; a known offer without a task
    // list keeps its stored count. Nothing here clears showTips, so a badge already due stays due.
    itemDic = StoredCounts();
    std::vector<WallOffer> candidates;
    for (const WallOffer& offer : offers) {
        int count = offer.taskCount.value_or(0);
        auto known = itemDic.find(offer.prdId);
        if (known == itemDic.end()) {
            itemDic[offer.prdId] = count;
            showTips = true;
        } else if (offer.taskCount && known->second != count) {
            known->second = count;
            showTips = true;
        }
        if (offer.homeImage.empty()) continue;
        WallOffer candidate = offer;
        // With the bonus, an installed offer at place 2 sorts as 1000002, behind one at place 5
        // that is not installed. This relies on the places themselves staying below the bonus.
        if (offer.invited || Platform::PlatformUtil::GetInstance().IsInstalled(offer.pkgName))
            candidate.index += kInstalledIndexBonus;
        candidates.push_back(std::move(candidate));
        ImageLoader::SetImage(offer.homeImage, nullptr);
    }
    if (!QzSDK::QzSDK::IsInstallDay(DateTime::Now()) && !candidates.empty()) {
        // The sort is stable, so offers with equal places keep the order they came in.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const WallOffer& a, const WallOffer& b) { return a.index < b.index; });
        ShowHomeView(candidates);
    }
    ShowTips();
}

void QzExtendsEntrance::ShowHomeView(const std::vector<WallOffer>& candidates) {
    // An empty list returns before the try is marked as used, so a later call with candidates can
    // still open the pop-up.
    if (HomeTried() || candidates.empty()) return;
    HomeTried() = true;
    itemShowList = StoredFeatured();
    const WallOffer* chosen = nullptr;
    for (const WallOffer& c : candidates)
        if (std::find(itemShowList.begin(), itemShowList.end(), c.prdId) == itemShowList.end()) {
            chosen = &c;
            break;
        }
    // With candidates a, b, c and a stored, b is chosen and the list becomes a, b. Once all three
    // are stored, a is chosen again and the list restarts with a alone.
    if (!chosen) {
        chosen = &candidates.front();
        itemShowList.clear();
    }
    itemShowList.push_back(chosen->prdId);
    if (auto open = ExtendsEntrances::Get().openHome) open(*chosen);
    engine::Prefs::SetString(kItemShowListKey, nlohmann::json(itemShowList).dump());
}

void QzExtendsEntrance::ShowTips() {
    if (!showTips) return;
    // With no known offer the due mark is dropped, so a later ClearIntegralWallTips does nothing
    // either.
    showTips = !itemDic.empty();
    if (!showTips) return;
    ShowBadge();
}

void QzExtendsEntrance::ClearIntegralWallTips() {
    // Counts are written only when a due badge is acknowledged; otherwise the stored ones stay as
    // they are.
    if (!showTips) return;
    showTips = false;
    engine::Prefs::SetString(kItemDicKey, nlohmann::json(itemDic).dump());
    FindBadge();
    // Unlike HideBadge, this stops the animation but leaves its object active.
    if (auto* l = light.get()) l->SetEnabled(false);
    if (auto* t = tips.get()) t->SetActive(false);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
