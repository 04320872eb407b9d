/*
 * Base for tests that drive the task centre's pages against a real local server. The constructor
 * starts the server, points the client at it, logs a device in and copies that login into the
 * shared FrameConst state, so pages start as they would after startup. A test then sets the
 * account's state with SetTasks, shows a page through its model, calls Settle to let requests and
 * the loading cover finish, and fetches the page with Open. State set after a page has loaded
 * needs another request to be seen.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/Net.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/LoginInfo.h"
#include "tests/sdk/extends/ExtendsTest.h"
#include "tests/support/RewardServerFixture.h"

namespace Zorvik::Marlo::QzSDKExtends::test {

// The task centre against the local reward server over loopback, logged in as one of its
// devices; what the player has done is the account's admin "tasks" member.
class TasksTest : public ExtendsTest {
protected:
    TasksTest() : server(requests.Options()) {
        UseServer(server.url());
        login = server.LoginDevice("tasks-device");
        EXPECT_TRUE(login.ok);
        QzSDK::FrameConst::loginInfo = QzSDK::LoginInfo::FromJson(login.loginInfo);
        QzSDK::FrameConst::SetAdHeader(login.adHeader);
        engine::test::EnsureEventSystem();
    }

    void SetTasks(const nlohmann::json& tasks) { server.SetAdminForUser(login.userId, {{"tasks", tasks}}); }

    // Steps until no request is pending and the loading cover is down.
    void Settle() {
        // Requests are waited for first, with up to five seconds, since the cover may still be up
        // when the last reply is in. The three extra frames let the page act on what it received.
        StepUntil([] { return !engine::net::HasPending(); }, std::chrono::seconds(5));
        StepUntil([] { return !QzSDK::SDKUIManager::Instance().IsShow(QzSDK::SceneType::Loading); });
        StepFrames(3);
    }

    template <typename Page>
    Page* Open(ExtendsSceneType type) {
        // Gives null when the view doesn't exist, is inactive or has no such component, so a test
        // can assert on the one result.
        engine::GameObject* go = QzSDK::SDKUIManager::Instance().GetExtendsView(type);
        return go && go->activeInHierarchy() ? go->GetComponent<Page>() : nullptr;
    }

    static void Tap(const engine::Ref<engine::ui::Button>& button) { engine::test::Tap(button->gameObject()); }
    static std::string Text(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }
    static std::string Toast() {
        QzSDK::QzToastView* toast = QzSDK::QzToastView::Instance();
        // An empty text stands for no toast as well as for a toast without its text field.
        return toast && toast->contentText ? toast->contentText->text() : std::string();
    }

    // Must stay declared before the server, whose construction takes its options from this log;
    // members are built in the order of declaration.
    engine::test::ServerRequestLog requests;
    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
};

}  // namespace Zorvik::Marlo::QzSDKExtends::test
