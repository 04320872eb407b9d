#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

// Where the game's screens live: every screen is created under the object of this name and
// built from the template at kScreenTemplateFolder + its class name ("UI/Screens/PanelGame").
inline constexpr const char* kUiRootName = "UIRoot";
inline constexpr const char* kScreenTemplateFolder = "UI/Screens/";

// Base of every game screen: one instance per screen class, found in the scene (inactive ones
// too) or created from its template on the first Show, and never destroyed by Hide.
//
// A screen class that declares `static void BuildTemplate(engine::GameObject& root)` has its
// template registered on first use, so a screen needs nothing else to be shown.
template <typename T>
class Singleton : public engine::Component {
public:
    // The screen's instance, or null when there is none in the scene.
    static T* Instance() {
        auto& cached = Cached();
        if (cached && !cached->gameObject()->markedForDestroy()) return cached.get();
        cached = engine::Ref<T>();
        for (T* found : engine::FindObjectsOfType<T>(true)) {
            if (found->gameObject()->markedForDestroy()) continue;
            cached = engine::Ref<T>(found);
            break;
        }
        return cached.get();
    }
    static T* I() { return Instance(); }

    // Creates the screen when needed, activates it and brings it in front of its siblings.
    static T* Show() {
        T* screen = Instance();
        if (!screen) {
            EnsureTemplate();
            engine::GameObject* root = engine::GameObject::Find(kUiRootName);
            if (!root) engine::Log::Warning("{}: no '{}' in the scene; created at the root", ScreenName(), kUiRootName);
            engine::GameObject* go = engine::Instantiate(TemplatePath(), root ? root->transform() : nullptr);
            if (!go) return nullptr;
            screen = go->GetComponent<T>();
            if (!screen) {
                engine::Log::Error("{}: its template has no {} component", TemplatePath(), ScreenName());
                engine::Destroy(go);
                return nullptr;
            }
            Cached() = engine::Ref<T>(screen);
        }
        screen->gameObject()->SetActive(true);
        screen->transform()->SetAsLastSibling();
        return screen;
    }

    static void Hide() {
        if (T* screen = Instance()) screen->gameObject()->SetActive(false);
    }

    // True when the screen exists and is shown.
    static bool IsShown() {
        T* screen = Instance();
        return screen && screen->gameObject()->activeInHierarchy();
    }

    static std::string ScreenName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }
    static std::string TemplatePath() { return kScreenTemplateFolder + ScreenName(); }

    static void EnsureTemplate() {
        if constexpr (requires(engine::GameObject& g) { T::BuildTemplate(g); }) {
            if (!engine::Resources::HasTemplate(TemplatePath()))
                engine::Resources::RegisterTemplate(TemplatePath(), [](engine::GameObject& root) { T::BuildTemplate(root); });
        }
    }

private:
    static engine::Ref<T>& Cached() {
        static engine::Ref<T> cached;
        static engine::StaticReset reset([] { cached = engine::Ref<T>(); });
        return cached;
    }
};
