#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKCommonResConfig.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/pages/SDKViewLifeListener.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {

// Writes each life call as "<tag>.<call>" (a failure with its text).
class JournalListener : public SDKViewLifeListener {
public:
    JournalListener(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void OnShow() override { Add("show"); }
    void OnOpen() override { Add("open"); }
    void OnFail(const std::string& error) override { Add("fail:" + error); }
    void OnHide() override { Add("hide"); }
    void OnDestroy() override { Add("destroy"); }

private:
    void Add(const std::string& what) { journal_->push_back(tag_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

class TestCorePage : public QzView {};
class TestCommonPage : public QzCommonView {};
class TestExtendsPage : public QzExtendsView {};

// The UI manager with page tables of test templates: every core type on "Test/Core/<name>"
// (Toast, Loading and AdLoad keep their own pages), common types on "Test/Common/<name>".
class PagesTest : public SdkCoreTest {
protected:
    PagesTest() {
        engine::Application::SetScreenSize(1080, 1920);
        RegisterTestTemplates();
        SDKResConfig core;
        for (SceneType type : kSceneTypeNames.Values()) {
            if (type == SceneType::None) continue;
            std::string name(SceneTypeName(type));
            SDKUIConfig row{type, "Test/Core/" + name, "Default", ShowType::Free};
            if (type == SceneType::Toast || type == SceneType::Loading || type == SceneType::AdLoad)
                row = {type, "QzSDK/UI/" + name, "Default", ShowType::Top};
            if (type == SceneType::Settlement) row.showType = ShowType::Top;      // a Top test page
            if (type == SceneType::Achievement) row.showType = ShowType::Bottom;  // a Bottom test page
            core.uiConfig.push_back(row);
        }
        SDKResConfig::SetInstance(core);
        SDKCommonResConfig common;
        for (SceneCommonType type : kSceneCommonTypeNames.Values()) {
            common.uiConfig.push_back({type, "Test/Common/" + std::string(SceneCommonTypeName(type)), "Default"});
        }
        SDKCommonResConfig::SetInstance(common);
    }

    static void RegisterTestTemplates() {
        for (SceneType type : kSceneTypeNames.Values()) {
            if (type == SceneType::None) continue;
            engine::Resources::RegisterTemplate("Test/Core/" + std::string(SceneTypeName(type)), [type](engine::GameObject& root) {
                QzViewLayout::PageCanvas(root);
                root.AddComponent<TestCorePage>()->sceneType = type;
            });
        }
        for (SceneCommonType type : kSceneCommonTypeNames.Values()) {
            engine::Resources::RegisterTemplate("Test/Common/" + std::string(SceneCommonTypeName(type)),
                                                [type](engine::GameObject& root) {
                                                    QzViewLayout::PageCanvas(root);
                                                    root.AddComponent<TestCommonPage>()->sceneType = type;
                                                });
        }
        engine::Resources::RegisterTemplate("Test/Extends/Page", [](engine::GameObject& root) {
            QzViewLayout::PageCanvas(root);
            root.AddComponent<TestExtendsPage>();
        });
    }

    static SDKUIManager& UI() { return SDKUIManager::Instance(); }

    static int OrderOf(engine::GameObject* page) {
        auto* canvas = page ? page->GetComponent<engine::ui::Canvas>() : nullptr;
        return canvas ? canvas->ownSortingOrder() : -1;
    }
    static int OrderOf(SceneType type) { return OrderOf(UI().GetView(type)); }

    std::shared_ptr<JournalListener> Listener(const std::string& tag) {
        return std::make_shared<JournalListener>(&journal, tag);
    }

    size_t Calls(const char* method) const { return host.CallsTo(method).size(); }

    // The reports of one event sent so far, as their value maps.
    std::vector<nlohmann::json> Reports(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& call : host.CallsTo("ReportEvent"))
            if (Text(call, 0) == event) out.push_back(nlohmann::json::parse(Text(call, 1)));
        return out;
    }

    std::vector<std::string> journal;
};

}  // namespace Zorvik::Marlo::QzSDK::test
