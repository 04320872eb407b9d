#pragma once
#include <string>

#include "sdk/core/pages/SDKViewLifeListener.h"

// The page-life listeners the test console hands the reward pages: each logs every life event
// of its page under the name it was given.
class TestViewLifeListener : public Zorvik::Marlo::QzSDK::SDKViewLifeListener {
public:
    explicit TestViewLifeListener(std::string name) : name_(std::move(name)) {}
    void OnShow() override;
    void OnOpen() override;
    void OnFail(const std::string& error) override;
    void OnHide() override;
    void OnDestroy() override;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Logs like TestViewLifeListener, and chains a second page for two names: the novice task's
// failure opens the pop-up box, the sign-in page's end opens the daily-task guide.
class TestDailyTaskLifeListener : public TestViewLifeListener {
public:
    static constexpr const char* kNoviceTask = "NoviceTask";
    static constexpr const char* kSignIn = "SignIn";

    using TestViewLifeListener::TestViewLifeListener;
    void OnFail(const std::string& error) override;
    void OnDestroy() override;
};

// Logs only; for callers outside the console.
class TestLogLifeListener : public TestViewLifeListener {
public:
    using TestViewLifeListener::TestViewLifeListener;
};

namespace test_console {
// The log line of one life event: "[TestListener] <name> <event>" (a failure adds its text).
void LogLifeEvent(const std::string& name, const char* event, const std::string& error = {});
}  // namespace test_console
