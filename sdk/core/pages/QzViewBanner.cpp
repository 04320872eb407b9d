/*
 * Keeps a list of open pages as pairs of name and owner, and calls the hide or show control only
 * when that list gains its first entry or loses its last. Open, Close and CloseOwner all work on
 * the one shared state, so the banner follows the pages however their calls interleave.
 */
#include "sdk/core/pages/QzViewBanner.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

struct Entry {
    std::string name;
    int owner = 0;
};

struct BannerState {
    QzViewBanner::Control control;
    std::vector<Entry> open;
};

BannerState& State() {
    static BannerState state;
    return state;
}
// Drops the installed control together with the list, and makes no show call.
engine::StaticReset resetBanner([] { State() = {}; });

void Hide(const std::string& entrance) {
    engine::Log::Info("[QzViewBanner] hide banner for {}", entrance);
    if (auto& hide = State().control.hide)
        hide(entrance);
    else
        Platform::PlatformUtil::GetInstance().HideBanner();
}

void Show(const std::string& entrance) {
    engine::Log::Info("[QzViewBanner] show banner after {}", entrance);
    if (auto& show = State().control.show)
        show(entrance);
    else
        Platform::PlatformUtil::GetInstance().ShowBanner();
}

}  // namespace

void QzViewBanner::SetControl(Control control) { State().control = std::move(control); }

// Compares whole names with case: "Toast" is filtered, "toast" is not.
bool QzViewBanner::IsFiltered(std::string_view pageName) {
    static constexpr std::array<std::string_view, 6> kFilter = {"Log",       "Loading", "FloatBox",
                                                                "BubbleBox", "AdLoad",  "Toast"};
    return std::find(kFilter.begin(), kFilter.end(), pageName) != kFilter.end();
}

void QzViewBanner::Open(std::string_view pageName, int owner) {
    if (IsFiltered(pageName)) return;
    auto& open = State().open;
    for (const auto& e : open)
        if (e.name == pageName && e.owner == owner) return;
    open.push_back({std::string(pageName), owner});
    // A size of 1 just after the insertion means the list was empty. With A then B opened, and A
    // then B closed, there is one hide, for A, and one show, after B.
    if (open.size() == 1) Hide(open.front().name);
}

void QzViewBanner::Close(std::string_view pageName, int owner) {
    auto& open = State().open;
    auto it = std::find_if(open.begin(), open.end(), [&](const Entry& e) { return e.name == pageName && e.owner == owner; });
    if (it == open.end()) return;
    // Copied because the erase destroys the entry, and the name is still needed for the show call.
    std::string name = it->name;
    open.erase(it);
    if (open.empty()) Show(name);
}

// Entries opened with the default owner share the value 0, so passing 0 removes all of them.
void QzViewBanner::CloseOwner(int owner) {
    auto& open = State().open;
    std::string last;
    bool removed = false;
    for (auto it = open.begin(); it != open.end();) {
        if (it->owner == owner) {
            last = it->name;
            it = open.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // Without `removed`, an owner that holds no entry would trigger a show whenever the list is
    // already empty, for example a page destroyed after its entry was closed.
    if (removed && open.empty()) Show(last);
}

bool QzViewBanner::suppressed() { return !State().open.empty(); }

std::vector<std::string> QzViewBanner::openPages() {
    std::vector<std::string> names;
    for (const auto& e : State().open) names.push_back(e.name);
    return names;
}

}  // namespace Zorvik::Marlo::QzSDK
