#include "tools/test_console/TestListeners.h"

#include "engine/core/Log.h"
#include "sdk/extends/tasks/DailyTaskModel.h"
#include "sdk/rewards/boxes/PopupBoxModel.h"

namespace test_console {

void LogLifeEvent(const std::string& name, const char* event, const std::string& error) {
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

void TestDailyTaskLifeListener::OnShow() { LogLifeEvent(name_, "shown"); }
void TestDailyTaskLifeListener::OnOpen() { LogLifeEvent(name_, "opened"); }

void TestDailyTaskLifeListener::OnFail(const std::string& error) {
    LogLifeEvent(name_, "failed", error);
    if (name_ == kNoviceTask) Zorvik::Marlo::QzSDK::PopupBoxModel::Instance().Show(nullptr);
}

void TestDailyTaskLifeListener::OnHide() { LogLifeEvent(name_, "hidden"); }

void TestDailyTaskLifeListener::OnDestroy() {
    LogLifeEvent(name_, "destroyed");
    if (name_ == kSignIn) Zorvik::Marlo::QzSDKExtends::DailyTaskModel::Instance().ShowGuideView(nullptr);
}

void TestLogLifeListener::OnShow() { LogLifeEvent(name_, "shown"); }
void TestLogLifeListener::OnOpen() { LogLifeEvent(name_, "opened"); }
void TestLogLifeListener::OnFail(const std::string& error) { LogLifeEvent(name_, "failed", error); }
void TestLogLifeListener::OnHide() { LogLifeEvent(name_, "hidden"); }
void TestLogLifeListener::OnDestroy() { LogLifeEvent(name_, "destroyed"); }
