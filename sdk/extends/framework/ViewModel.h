#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/StaticInstance.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKViewLifeListener.h"

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::ExtendsSceneType;
using QzSDK::SDKViewLifeListener;

// What every extension model shares, whatever its record: the page it acts on, the caller's
// listener, the stored request callbacks, the loading cover, the page-show report and the
// calls that open, test and close its page. The core's models have a base of their own
// (QzSDK::ViewModelBase); the two are unrelated.
class ExtendsModelBase {
public:
    using Callback = std::function<void()>;
    using Listener = std::shared_ptr<SDKViewLifeListener>;

    // The failure text of a refused show or a failed request.
    static constexpr const char* kBlank = "";
    // One page-show event for every extension page; its one value names the page.
    static constexpr const char* kPageShowEvent = "sdk_extends_page_show";
    static constexpr const char* kSceneKey = "scene";

    // Set by the feature's Show before its request; ShowView and DestroyView act on it.
    ExtendsSceneType sceneType = ExtendsSceneType::None;
    Listener listener;

    ExtendsModelBase() = default;
    ExtendsModelBase(const ExtendsModelBase&) = delete;
    ExtendsModelBase& operator=(const ExtendsModelBase&) = delete;
    virtual ~ExtendsModelBase() = default;

    // Starts the feature's request: SetReqCallBack(success, fail), then RequestGet or
    // RequestPost.
    virtual void ReqStar(Callback success, Callback fail) = 0;
    // Opens the feature; each feature gives its own.
    virtual void Show(Listener listener) = 0;

    void SetReqCallBack(Callback success, Callback fail);
    void ReqSuccessCallback();
    void ReqFailCallback();
    // Whether the page of `scene` is open and active.
    static bool ViewIsShow(ExtendsSceneType scene);
    static void ShowLoading();
    static void HideLoading();
    // The page-show report, then the UI manager opens `sceneType` with `listener`.
    void ShowView();
    void DestroyView();
    static void ReportEvent_pageShow(ExtendsSceneType scene);

protected:
    // Steps 1 to 3 of opening a feature: refused (OnFail with the blank text) when `gate` is
    // given and closed, or the page is open; otherwise the listener and page are kept and the
    // request starts, its failure reaching the listener. Answers whether it started.
    bool OpenFeature(Listener listener, ExtendsSceneType page, std::optional<ExtendsSceneType> gate);

    // The request of a feature: the loading cover, then GET (no body) or POST of the reward
    // server plus `path`. A reply with code 0 whose data `keep` accepts hides the cover, opens
    // the page and calls the stored success callback; any other reply or a transport failure
    // hides the cover and calls the stored failure callback.
    using Keep = std::function<bool(const nlohmann::json& data)>;
    void RequestGet(const std::string& path, std::optional<SdkUtil::QueryData> query, Keep keep);
    // `fields` go under the envelope's data key.
    void RequestPost(const std::string& path, const nlohmann::json& fields, Keep keep);
    // A POST that sends no body at all.
    void RequestPost(const std::string& path, Keep keep);

private:
    void SendPost(const std::string& path, std::string body, Keep keep);
    void Answer(const std::string& reply, const Keep& keep);
    void Failed(const std::string& why);

    Callback reqSuccess;
    Callback reqFail;
    // Lets an answer find the model again: a reset model drops its answers.
    std::shared_ptr<ExtendsModelBase*> self_ = std::make_shared<ExtendsModelBase*>(this);
};

// The base of each extension model: one lazily made instance per feature (reset with the
// statics) and the feature's last decoded record. T derives from ViewModel<T, Record> and has
// a constructor without arguments; rule pages without a record leave Record as it is.
template <typename T, typename Record = std::monostate>
class ViewModel : public ExtendsModelBase {
public:
    // The last record; pages read it when they start.
    std::optional<Record> commonData;

    static T& Instance() { return engine::StaticInstance<T>::Get(); }
};

}  // namespace Zorvik::Marlo::QzSDKExtends
