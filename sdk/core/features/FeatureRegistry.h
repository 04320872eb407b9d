#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "sdk/core/features/Op.h"
#include "sdk/core/pages/SDKCommonResConfig.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

class ViewModelBase;

// What an operation that opens a page hands the page: told of the page's life.
using PageListener = std::shared_ptr<SDKViewLifeListener>;

// What one reward feature brings to the reward layer. A feature is a folder (models, pages,
// templates, server routes); it describes itself in one of these and registers it once at
// start-up, so the facades (SDKUIManager, the game's gateway) find it without knowing it.
struct Feature {
    // Its identity: registering a feature of the same id again replaces it.
    std::string id;
    // How logs name it: "the floating box", "the rating page".
    std::string name;
    // Page rows of the three page tables. The configuration assets' rows come first; these
    // stand in for a page type the assets do not name. Rows added with Page() bring their
    // template's builder, which the registry registers under the row's path.
    std::vector<SDKUIConfig> pages;
    std::vector<SDKCommonUIConfig> commonPages;
    std::vector<std::pair<ExtendsSceneType, SDKUIManager::ExtendsRow>> extendsPages;
    std::vector<std::pair<std::string, engine::TemplateBuilder>> templates;
    // The feature's models by scene-type name (SceneTypeName), for pages that credit a play to
    // the feature that led to them (the reward page's rebate step).
    std::map<std::string, std::function<ViewModelBase*()>, std::less<>> models;
    // Gateway operations it answers, by the key's name; each holds a std::function of the
    // key's signature (see Answer).
    std::map<std::string, std::any, std::less<>> operations;
    // Runs at registration, after the templates: start-up hooks and seams the feature fills in.
    std::function<void()> connect;

    // Answers the operation `op`; `fn` must be callable with the key's signature.
    template <typename Sig, typename Fn>
        requires std::is_constructible_v<std::function<Sig>, Fn&&>
    Feature& Answer(const Op<Sig>& op, Fn&& fn) {
        operations[std::string(op.name)] = std::function<Sig>(std::forward<Fn>(fn));
        return *this;
    }

    // A page row and the builder of its template.
    Feature& Page(SDKUIConfig row, engine::TemplateBuilder build);
    Feature& Page(SDKCommonUIConfig row, engine::TemplateBuilder build);
    Feature& Page(ExtendsSceneType type, SDKUIManager::ExtendsRow row, engine::TemplateBuilder build);
};

// The features of this build. Cleared with the statics; the build's feature list registers
// them again at start-up.
class FeatureRegistry {
public:
    // Registers the feature: its templates, its rows and models, then runs its connect. The
    // same id again replaces the earlier registration. Refused, with a log line naming both,
    // when the feature has no id, or when another feature already answers one of its
    // operations, page rows or models: one answer each, whatever the order of registration.
    static bool Register(Feature feature);
    static bool Has(std::string_view featureId);
    // Display names, in registration order.
    static std::vector<std::string> Names();

    // The model registered under a scene-type name, or nullptr.
    static ViewModelBase* ModelFor(std::string_view sceneTypeName);

    // The registered answer to `op`, or nullptr when no feature of this build answers it.
    template <typename Sig>
    static const std::function<Sig>* Find(const Op<Sig>& op) {
        const std::any* answer = FindAny(op.name);
        return answer ? std::any_cast<std::function<Sig>>(answer) : nullptr;
    }

    // Runs the operation; when no feature of this build answers it, logs "<what> is not
    // available in this build" and answers false.
    template <typename Sig, typename... Args>
        requires std::is_invocable_v<const std::function<Sig>&, Args&&...>
    static bool Call(const Op<Sig>& op, Args&&... args) {
        const std::function<Sig>* answer = Find(op);
        if (!answer || !*answer) {
            NotAvailable(op.what);
            return false;
        }
        (*answer)(std::forward<Args>(args)...);
        return true;
    }

    // The one log line of a call into a feature this build does not have.
    static void NotAvailable(std::string_view what);

private:
    static const std::any* FindAny(std::string_view opName);
};

}  // namespace Zorvik::Marlo::QzSDK
