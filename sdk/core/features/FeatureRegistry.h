#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKCommonResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

class ViewModelBase;

// What one reward feature brings to the reward layer. A feature is a folder (models, pages,
// templates, server routes); it describes itself in one of these and registers it once at
// start-up, so the facades (SDKUIManager, the game's gateway) find it without knowing it.
struct Feature {
    // How logs name it: "the floating box", "the rating page".
    std::string name;
    // Page rows of the three page tables. The configuration assets' rows come first; these
    // stand in for a page type the assets do not name.
    std::vector<SDKUIConfig> pages;
    std::vector<SDKCommonUIConfig> commonPages;
    std::vector<std::pair<ExtendsSceneType, SDKUIManager::ExtendsRow>> extendsPages;
    // The feature's models by scene-type name (SceneTypeName), for pages that credit a play to
    // the feature that led to them (the reward page's rebate step).
    std::map<std::string, std::function<ViewModelBase*()>, std::less<>> models;
    // Gateway operations it answers, by operation name; each a std::function of the signature
    // its caller uses (see FeatureRegistry::Call).
    std::map<std::string, std::any, std::less<>> operations;
    // Runs at registration: templates, start-up hooks and seams the feature fills in.
    std::function<void()> connect;

    template <typename Sig>
    Feature& Operation(std::string opName, std::function<Sig> op) {
        operations[std::move(opName)] = std::move(op);
        return *this;
    }
};

// The features of this build. Registering a feature again (by name) replaces it. Cleared with
// the statics; the build's feature list registers them again at start-up.
class FeatureRegistry {
public:
    static void Register(Feature feature);
    static bool Has(std::string_view featureName);
    static std::vector<std::string> Names();

    // The model registered under a scene-type name (the newest registration first), or nullptr.
    static ViewModelBase* ModelFor(std::string_view sceneTypeName);

    // The registered operation of that name and signature, or nullptr (none, or another
    // signature).
    template <typename Sig>
    static const std::function<Sig>* Find(std::string_view opName) {
        const std::any* op = FindAny(opName);
        return op ? std::any_cast<std::function<Sig>>(op) : nullptr;
    }

    // Runs the operation; without one, logs "<what> is not available in this build" and
    // answers false. `what` names the feature for the player-facing log.
    template <typename Sig, typename... Args>
    static bool Call(std::string_view opName, std::string_view what, Args&&... args) {
        const std::function<Sig>* op = Find<Sig>(opName);
        if (!op || !*op) {
            NotAvailable(what);
            return false;
        }
        (*op)(std::forward<Args>(args)...);
        return true;
    }

    // The one log line of a call into a feature this build does not have.
    static void NotAvailable(std::string_view what);

private:
    static const std::any* FindAny(std::string_view opName);
};

}  // namespace Zorvik::Marlo::QzSDK
