#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::test {

// Where screenshots go for a person to look at: $BALLPOP_TEST_OUTPUT, else render-output/ under
// the working directory (the build tree's tests/ when run by ctest). The folder is created.
std::string ScreenshotPath(const std::string& fileName);

// A fresh world on a fake clock, with every static reset before and after.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // Ends the world while the derived fixture's members are still alive (its components may
    // write to them from OnDestroy). Overrides must call it.
    void TearDown() override;

    void Step(float dt = 1.0f / 60.0f) { world->Step(dt); }
    void StepFrames(int n, float dt = 1.0f / 60.0f) { world->StepFrames(n, dt); }
    void StepSeconds(double s, float dt = 1.0f / 60.0f) { world->StepSeconds(s, dt); }
    // Steps frames on the fake clock until `done`, letting real time pass between frames for
    // loopback servers and threads; false when `limit` of real time ran out first.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5),
                   float dt = 1.0f / 60.0f);

    std::unique_ptr<World> world;
};

// Collects log lines for assertions.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool Contains(const std::string& text) const;
    std::vector<std::string> lines;
    std::vector<LogType> types;

private:
    int id_;
};

// A unique empty directory under the system temp dir, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine::test
