#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKCommonResConfig.h"
#include "sdk/core/pages/SDKResConfig.h"

namespace Zorvik::Marlo::QzSDK {

// Opens, hides and destroys every reward page. A page type has at most one page object, made
// from the template its configuration row names, placed under the UI root and stacked by the
// sorting order of its canvas; the caller's listener hears each step of its life, and the time
// a page stayed open is reported when it is destroyed.
//
// Stacking: a new or re-shown page goes 10 orders above the pages that exist (hidden ones
// count, the floating box does not), and never at or below the highest page of its band, so
// destroying a lower page cannot make two pages share an order. Bands: Bottom from 10, Free
// (with the common and extension pages) from 100, Top from 1000. A common page may be given an
// order of its own.
class SDKUIManager {
public:
    using Listener = std::shared_ptr<SDKViewLifeListener>;

    static constexpr const char* kUIRootName = "QzSDKUIRoot";
    static constexpr const char* kUICameraName = "QzSDKUICamera";
    static constexpr const char* kCloneMarker = "(Clone)";
    static constexpr const char* kCloneReplacement = "";
    static constexpr const char* kMissingConfig = "page configuration missing";
    static constexpr const char* kPageDurationEvent = "page_duration";
    static constexpr int _sortingOrder = 100;
    static constexpr int _bottomSortingOrder = 10;
    static constexpr int _topSortingOrder = 1000;
    static constexpr int kOrderStep = 10;

    // A row of the extensions' page table. The extensions own that table and hand the core a
    // lookup at start-up; without one every extension page answers the missing configuration.
    struct ExtendsRow {
        std::string view;
        std::string sortingLayer;
    };
    using ExtendsRowLookup = std::function<std::optional<ExtendsRow>(ExtendsSceneType)>;
    static void SetExtendsResConfig(ExtendsRowLookup lookup);

    // The page rows the registered features bring (FeatureRegistry hands them over). A page
    // type the tables above name keeps their row; these answer for the types they lack, the
    // first row of a type winning as in the tables.
    struct FeatureRows {
        std::vector<SDKUIConfig> core;
        std::vector<SDKCommonUIConfig> common;
        std::vector<std::pair<ExtendsSceneType, ExtendsRow>> extends;
    };
    static void SetFeatureRows(FeatureRows rows);

    static SDKUIManager& Instance();
    // Start-up seam: the persistent host hands the UI camera over through the start-up hooks.
    static void ConnectStartup();

    // The parent of every page: the scene object named kUIRootName, made (and kept across
    // scenes) when the scene has none.
    engine::Transform* UIRoot();
    // The handed-over camera, or the camera of the object named kUICameraName.
    engine::render::Camera* UICamera();
    void SetUICamera(engine::render::Camera* camera);

    void ShowView(SceneType type, Listener listener);
    // Answers the page object, or nullptr when it could not be opened. `sortingOrder` > 0 is
    // used as given; -1 (or any value ≤ 0) stacks the page like the others.
    engine::GameObject* ShowView(SceneCommonType type, Listener listener, int sortingOrder);
    void ShowView(ExtendsSceneType type, Listener listener);

    void HideView(SceneType type);
    void HideView(SceneCommonType type);
    void HideView(ExtendsSceneType type);
    void DestroyView(SceneType type);
    void DestroyView(SceneCommonType type);
    void DestroyView(ExtendsSceneType type);

    bool IsShow(SceneType type);
    bool IsShow(ExtendsSceneType type);
    engine::GameObject* GetView(SceneType type);
    engine::GameObject* GetCommonView(SceneCommonType type);
    engine::GameObject* GetExtendsView(ExtendsSceneType type);

    // 10 × the pages that exist, less the floating box.
    int GetViewCount();

    // "1234.57": milliseconds with two decimals, '.' point whatever the locale.
    static std::string FormatDuration(double milliseconds);

private:
    struct Placement {
        std::string view;
        std::string sortingLayer;
        int base = _sortingOrder;          // band of a stacked page
        std::optional<int> explicitOrder;  // a common page's own order
    };
    enum class Kind { Core, Common, Extends };

    template <typename View, typename E>
    engine::GameObject* Show(std::map<E, engine::Ref<engine::GameObject>>& table, E type, Kind kind,
                             const Placement& placement, Listener listener);
    template <typename View, typename E>
    void Hide(std::map<E, engine::Ref<engine::GameObject>>& table, E type, Kind kind);
    template <typename View, typename E>
    void Destroy(std::map<E, engine::Ref<engine::GameObject>>& table, E type, Kind kind);

    void Fail(const Listener& listener, std::string_view name, std::string_view why);
    int PlaceOrder(int base, const engine::GameObject* self);
    void Prune();
    void Place(engine::GameObject* page, const Placement& placement, bool created);

    std::map<SceneCommonType, engine::Ref<engine::GameObject>> commonViewDic;
    engine::Ref<engine::Transform> uiRoot;
    engine::Ref<engine::render::Camera> uiCamera;
    std::map<SceneType, engine::Ref<engine::GameObject>> viewDic;
    // When each page was last shown, on the monotonic clock (seconds), by value name.
    std::map<std::string, double> viewOpenDateTime;
    std::map<ExtendsSceneType, engine::Ref<engine::GameObject>> extendsViewDic;
};

}  // namespace Zorvik::Marlo::QzSDK
