#pragma once

class SDKTestConsole;

namespace test_console {

// Names of the scene's objects that testers and tests look for.
inline constexpr const char* kCanvasName = "ConsoleCanvas";
inline constexpr const char* kFeatureName = "Feature";
inline constexpr const char* kJudgePanelName = "JudgePanel";
inline constexpr const char* kJudgeButtonName = "JudgePanelButton";
inline constexpr const char* kJudgeCloseName = "JudgeClose";
// A feature button is named by this prefix and its operation ("Button_SDKInit").
inline constexpr const char* kButtonPrefix = "Button_";

// Builds the SDK test console scene in the current world: camera, canvas, the console's
// controls and its diagnostics panel (hidden). The reward layer's features must be registered
// (the app's start-up does it; a caller without it calls QzSDK::RegisterFeatures()).
SDKTestConsole* BuildConsoleScene();

}  // namespace test_console
