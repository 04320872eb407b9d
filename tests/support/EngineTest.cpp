/*
 * Gives tests a world to step, captured log lines, a temporary folder and a place for screenshots.
 * The fixture resets the statics before it builds the world and again after dropping it, so static
 * state does not carry from one test to the next.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace engine::test {

// The condition is asked before the clock, so one that already holds returns true without a step,
// even with a zero limit.
bool EngineTest::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, float dt) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string ScreenshotPath(const std::string& fileName) {
    const char* env = std::getenv("BALLPOP_TEST_OUTPUT");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "render-output";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return (dir / fileName).string();
}

EngineTest::EngineTest() {
    ResetStatics();
    Log::SetMinimumConsoleType(LogType::Warning);
    world = std::make_unique<World>();
}

void EngineTest::TearDown() {
    world.reset();
    ResetStatics();
}

EngineTest::~EngineTest() {
    world.reset();
    ResetStatics();
}

LogCapture::LogCapture() {
    // The callback holds this, so the destructor has to unsubscribe. Entries at the same index in
    // lines and types belong to one message.
    id_ = Log::Subscribe([this](LogType type, const std::string& line) {
        lines.push_back(line);
        types.push_back(type);
    });
}

LogCapture::~LogCapture() { Log::Unsubscribe(id_); }

bool LogCapture::Contains(const std::string& text) const {
    for (auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ballpop-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::test
