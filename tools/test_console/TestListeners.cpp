/*
 * Sends page life events to the log through one shared formatter; the daily-task variant logs
 * through its base class first, then checks its name to decide whether to open another page.
 */
#include "tools/test_console/TestListeners.h"

#include "engine/core/Log.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"

namespace test_console {

void LogLifeEvent(const std::string& name, const char* event, const std::string& error) {
    // A failure without text also takes this branch, giving "[TestListener] SignIn failed" with no
    // trailing colon.
    if (error.empty())
        engine::Log::Info("[TestListener] {} {}", name, event);
    else
        engine::Log::Info("[TestListener] {} {}: {}", name, event, error);
}

}  // namespace test_console

using test_console::LogLifeEvent;

void TestViewLifeListener::OnShow() { LogLifeEvent(name_, "shown"); }
void TestViewLifeListener::OnOpen() { LogLifeEvent(name_, "opened"); }
void TestViewLifeListener::OnFail(const std::string& error) { LogLifeEvent(name_, "failed", error); }
void TestViewLifeListener::OnHide() { LogLifeEvent(name_, "hidden"); }
void TestViewLifeListener::OnDestroy() { LogLifeEvent(name_, "destroyed"); }

void TestDailyTaskLifeListener::OnFail(const std::string& error) {
    TestViewLifeListener::OnFail(error);
    if (name() == kNoviceTask) Zorvik::Marlo::QzSDK::PopupBoxModel::Instance().Show(nullptr);
}

void TestDailyTaskLifeListener::OnDestroy() {
    TestViewLifeListener::OnDestroy();
    // Compares the string's text, case included, so a listener named "signin" would log the event
    // and open nothing.
    if (name() == kSignIn) Zorvik::Marlo::QzSDKExtends::DailyTaskModel::Instance().ShowGuideView(nullptr);
}
