#include "sdk/core/pages/SDKUIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/pages/QzAdLoadView.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/core/pages/QzLoadingView.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/QzViewBanner.h"
#include "sdk/core/pages/SDKCommonResConfig.h"
#include "sdk/core/diagnostics/reports/SDKReport.h"
#include "sdk/core/pages/SDKResConfig.h"

namespace Zorvik::Marlo::QzSDK {

namespace {

std::unique_ptr<SDKUIManager>& Held() {
    static std::unique_ptr<SDKUIManager> held;
    return held;
}

SDKUIManager::ExtendsRowLookup& ExtendsLookup() {
    static SDKUIManager::ExtendsRowLookup lookup;
    return lookup;
}

SDKUIManager::FeatureRows& FeatureRowTable() {
    static SDKUIManager::FeatureRows rows;
    return rows;
}

engine::StaticReset resetUiManager([] {
    Held().reset();
    ExtendsLookup() = nullptr;
    FeatureRowTable() = {};
});

template <typename Row, typename E>
const Row* FeatureRow(const std::vector<Row>& rows, E type) {
    for (const auto& row : rows)
        if (row.type == type) return &row;
    return nullptr;
}

std::string_view NameOf(SceneType t) { return SceneTypeName(t); }
std::string_view NameOf(SceneCommonType t) { return SceneCommonTypeName(t); }
std::string_view NameOf(ExtendsSceneType t) { return ExtendsSceneTypeName(t); }

// The pages of the core layer itself, registered with each manager (a registration replaces).
void RegisterCorePages() {
    QzLoadingView::RegisterTemplate();
    QzToastView::RegisterTemplate();
    QzAdLoadView::RegisterTemplate();
}

template <typename M>
void PruneTable(M& table) {
    for (auto it = table.begin(); it != table.end();) it = it->second ? std::next(it) : table.erase(it);
}

template <typename M, typename E>
engine::GameObject* Live(M& table, E type) {
    auto it = table.find(type);
    if (it == table.end()) return nullptr;
    if (!it->second) {
        table.erase(it);
        return nullptr;
    }
    return it->second.get();
}

}  // namespace

void SDKUIManager::SetExtendsResConfig(ExtendsRowLookup lookup) { ExtendsLookup() = std::move(lookup); }

void SDKUIManager::SetFeatureRows(FeatureRows rows) { FeatureRowTable() = std::move(rows); }

SDKUIManager& SDKUIManager::Instance() {
    auto& held = Held();
    if (!held) {
        RegisterCorePages();
        held.reset(new SDKUIManager());
    }
    return *held;
}

void SDKUIManager::ConnectStartup() {
    StartupHooks hooks = StartupHooks::Get();
    hooks.handUiCamera = [](engine::Component* camera) {
        SDKUIManager::Instance().SetUICamera(dynamic_cast<engine::render::Camera*>(camera));
    };
    StartupHooks::Set(std::move(hooks));
}

engine::Transform* SDKUIManager::UIRoot() {
    if (auto* root = uiRoot.get()) return root;
    engine::GameObject* go = engine::GameObject::Find(kUIRootName);
    if (!go) {
        go = engine::GameObject::Create(kUIRootName);
        engine::DontDestroyOnLoad(go);
    }
    uiRoot = go->transform();
    return uiRoot.get();
}

engine::render::Camera* SDKUIManager::UICamera() {
    if (auto* camera = uiCamera.get()) return camera;
    if (auto* go = engine::GameObject::Find(kUICameraName)) uiCamera = go->GetComponent<engine::render::Camera>();
    return uiCamera.get();
}

void SDKUIManager::SetUICamera(engine::render::Camera* camera) { uiCamera = camera; }

std::string SDKUIManager::FormatDuration(double milliseconds) { return fmt::format("{:.2f}", milliseconds); }

void SDKUIManager::Prune() {
    PruneTable(viewDic);
    PruneTable(commonViewDic);
    PruneTable(extendsViewDic);
}

int SDKUIManager::GetViewCount() {
    Prune();
    int pages = static_cast<int>(viewDic.size() + commonViewDic.size() + extendsViewDic.size());
    if (viewDic.count(SceneType::FloatBox)) --pages;
    return kOrderStep * pages;
}

int SDKUIManager::PlaceOrder(int base, const engine::GameObject* self) {
    int order = base + GetViewCount();
    int bandEnd = base >= _topSortingOrder ? INT_MAX : (base >= _sortingOrder ? _topSortingOrder : _sortingOrder);
    engine::GameObject* floatBox = Live(viewDic, SceneType::FloatBox);
    auto raise = [&](const auto& table) {
        for (const auto& [type, ref] : table) {
            engine::GameObject* page = ref.get();
            if (!page || page == self || page == floatBox) continue;
            auto* canvas = page->template GetComponent<engine::ui::Canvas>();
            if (!canvas) continue;
            int o = canvas->ownSortingOrder();
            if (o >= base && o < bandEnd && o + kOrderStep > order) order = o + kOrderStep;
        }
    };
    raise(viewDic);
    raise(commonViewDic);
    raise(extendsViewDic);
    return order;
}

void SDKUIManager::Place(engine::GameObject* page, const Placement& placement, bool created) {
    auto* canvas = page->GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    if (created) {
        canvas->SetWorldCamera(uiCamera.get());
        canvas->SetSortingLayerName(placement.sortingLayer);
    }
    canvas->SetSortingOrder(placement.explicitOrder ? *placement.explicitOrder : PlaceOrder(placement.base, page));
}

void SDKUIManager::Fail(const Listener& listener, std::string_view name, std::string_view why) {
    engine::Log::Warning("[SDKUIManager] {} not opened: {}", name, why);
    if (listener) listener->OnFail(kMissingConfig);
}

template <typename View, typename E>
engine::GameObject* SDKUIManager::Show(std::map<E, engine::Ref<engine::GameObject>>& table, E type, Kind kind,
                                       const Placement& placement, Listener listener) {
    const std::string name(NameOf(type));
    engine::GameObject* page = Live(table, type);
    if (!page) {
        if (!engine::Resources::HasTemplate(placement.view)) {
            Fail(listener, name, "no template " + placement.view);
            return nullptr;
        }
        engine::Ref<engine::GameObject> made = engine::Instantiate(placement.view, UIRoot(), true);
        View* view = made ? made->template GetComponent<View>() : nullptr;
        if (!view) {
            if (made) engine::Destroy(made.get());
            Fail(listener, name, "template " + placement.view + " has no page component");
            return nullptr;
        }
        view->listener = listener;
        view->sceneType = type;
        if constexpr (requires { view->RefreshBanner(); }) view->RefreshBanner();
        if (listener) {
            listener->OnShow();
            engine::Log::Info("[SDKUIManager] {} OnShow", name);
        }
        if (!made) return nullptr;  // the listener closed it again
        if (auto at = made->name.find(kCloneMarker); at != std::string::npos)
            made->name.replace(at, std::char_traits<char>::length(kCloneMarker), kCloneReplacement);
        Place(made.get(), placement, true);
        auto* t = made->transform();
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
        t->SetLocalRotationZ(0);
        made->SetActive(true);
        if (auto l = view->listener) {
            l->OnOpen();
            engine::Log::Info("[SDKUIManager] {} OnOpen", name);
        }
        if (!made) return nullptr;
        table[type] = made;
        SdkUtil::SetParticleLayer(made->transform(), placement.sortingLayer, -1);
        if (kind == Kind::Core) QzViewBanner::Open(name, view->GetInstanceID());
        page = made.get();
    } else {
        engine::Ref<engine::GameObject> existing = page;
        page->SetActive(true);
        Place(page, placement, false);
        View* view = page->template GetComponent<View>();
        if (view) {
            if (view->listener && !listener)
                engine::Log::Warning("[SDKUIManager] {} shown again without a listener: the earlier one hears no more",
                                     name);
            view->listener = listener;
            if (kind == Kind::Core) QzViewBanner::Open(name, view->GetInstanceID());
            if (listener) {
                listener->OnOpen();
                engine::Log::Info("[SDKUIManager] {} OnOpen", name);
            }
        }
        page = existing.get();
    }
    viewOpenDateTime[name] = engine::Time::realtimeSinceStartup();
    return page;
}

template <typename View, typename E>
void SDKUIManager::Hide(std::map<E, engine::Ref<engine::GameObject>>& table, E type, Kind kind) {
    engine::GameObject* page = Live(table, type);
    if (!page) return;
    const std::string name(NameOf(type));
    page->SetActive(false);
    View* view = page->template GetComponent<View>();
    if (!view) return;
    if (auto l = view->listener) {
        l->OnHide();
        engine::Log::Info("[SDKUIManager] {} OnHide", name);
    }
    if (kind == Kind::Core) QzViewBanner::Close(name, view->GetInstanceID());
}

template <typename View, typename E>
void SDKUIManager::Destroy(std::map<E, engine::Ref<engine::GameObject>>& table, E type, Kind kind) {
    engine::Ref<engine::GameObject> page = Live(table, type);
    if (!page) return;
    const std::string name(NameOf(type));
    // Out of the table first: a listener that opens the type again gets a new page.
    table.erase(type);
    View* view = page->template GetComponent<View>();
    int owner = view ? view->GetInstanceID() : 0;
    if (view && view->listener) {
        auto l = view->listener;
        l->OnDestroy();
        engine::Log::Info("[SDKUIManager] {} OnDestroy", name);
    }
    if (page) {
        page->SetActive(false);
        engine::Destroy(page.get());
    }
    if (kind == Kind::Core) QzViewBanner::Close(name, owner);
    auto opened = viewOpenDateTime.find(name);
    if (opened == viewOpenDateTime.end()) return;
    double ms = (engine::Time::realtimeSinceStartup() - opened->second) * 1000.0;
    viewOpenDateTime.erase(opened);
    SDKReport::Report(kPageDurationEvent,
                      SDKReport::Values{{SDKReport::kDurationKey, FormatDuration(ms)}, {SDKReport::kPageKey, name}});
}

void SDKUIManager::ShowView(SceneType type, Listener listener) {
    const SDKResConfig* config = SDKResConfig::Instance();
    const SDKUIConfig* row = config ? config->GetConfig(type) : nullptr;
    if (!row) row = FeatureRow(FeatureRowTable().core, type);
    if (!row) {
        Fail(listener, SceneTypeName(type), "no configuration row");
        return;
    }
    Placement placement{row->view, row->sortingLayer, _sortingOrder, std::nullopt};
    if (row->showType == ShowType::Top) placement.base = _topSortingOrder;
    if (row->showType == ShowType::Bottom) placement.base = _bottomSortingOrder;
    Show<QzView>(viewDic, type, Kind::Core, placement, std::move(listener));
}

engine::GameObject* SDKUIManager::ShowView(SceneCommonType type, Listener listener, int sortingOrder) {
    const SDKCommonResConfig* config = SDKCommonResConfig::Instance();
    const SDKCommonUIConfig* row = config ? config->GetConfig(type) : nullptr;
    if (!row) row = FeatureRow(FeatureRowTable().common, type);
    if (!row) {
        Fail(listener, SceneCommonTypeName(type), "no configuration row");
        return nullptr;
    }
    Placement placement{row->view, row->sortingLayer, _sortingOrder, std::nullopt};
    if (sortingOrder > 0) placement.explicitOrder = sortingOrder;
    return Show<QzCommonView>(commonViewDic, type, Kind::Common, placement, std::move(listener));
}

void SDKUIManager::ShowView(ExtendsSceneType type, Listener listener) {
    std::optional<ExtendsRow> row;
    if (auto& lookup = ExtendsLookup()) row = lookup(type);
    if (!row)
        for (const auto& [rowType, featureRow] : FeatureRowTable().extends)
            if (rowType == type) {
                row = featureRow;
                break;
            }
    if (!row) {
        Fail(listener, ExtendsSceneTypeName(type), "no configuration row");
        return;
    }
    Placement placement{row->view, row->sortingLayer.empty() ? SDKResConfig::kDefaultSortingLayer : row->sortingLayer,
                        _sortingOrder, std::nullopt};
    Show<QzExtendsView>(extendsViewDic, type, Kind::Extends, placement, std::move(listener));
}

void SDKUIManager::HideView(SceneType type) { Hide<QzView>(viewDic, type, Kind::Core); }
void SDKUIManager::HideView(SceneCommonType type) { Hide<QzCommonView>(commonViewDic, type, Kind::Common); }
void SDKUIManager::HideView(ExtendsSceneType type) { Hide<QzExtendsView>(extendsViewDic, type, Kind::Extends); }
void SDKUIManager::DestroyView(SceneType type) { Destroy<QzView>(viewDic, type, Kind::Core); }
void SDKUIManager::DestroyView(SceneCommonType type) { Destroy<QzCommonView>(commonViewDic, type, Kind::Common); }
void SDKUIManager::DestroyView(ExtendsSceneType type) {
    Destroy<QzExtendsView>(extendsViewDic, type, Kind::Extends);
}

bool SDKUIManager::IsShow(SceneType type) {
    auto* page = Live(viewDic, type);
    return page && page->activeSelf();
}

bool SDKUIManager::IsShow(ExtendsSceneType type) {
    auto* page = Live(extendsViewDic, type);
    return page && page->activeSelf();
}

engine::GameObject* SDKUIManager::GetView(SceneType type) { return Live(viewDic, type); }
engine::GameObject* SDKUIManager::GetCommonView(SceneCommonType type) { return Live(commonViewDic, type); }
engine::GameObject* SDKUIManager::GetExtendsView(ExtendsSceneType type) { return Live(extendsViewDic, type); }

}  // namespace Zorvik::Marlo::QzSDK
