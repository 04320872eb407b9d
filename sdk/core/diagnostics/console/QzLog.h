#pragma once
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "foundation/EventCenter.h"
#include "sdk/core/diagnostics/reports/LogVO.h"
#include "sdk/core/pages/QzView.h"

namespace Zorvik::Marlo::QzSDK {

// The in-app log console (core page Log): the log lines written while it exists, a diagnostics
// text of the SDK's keys and the login record, and buttons to copy either, clear the lines and
// open the advert kit's debugger.
//
// It listens to engine::Log, which redacts every line (registered secrets such as the access
// token and the advert header, secret JSON and query fields, e-mail addresses) before any
// listener hears it; the console redacts once more with the secrets known when it copies, so a
// line written before its secret was registered is not copied in the clear either.
//
// The store of lines (FrameConst::logList) outlives the page; rows are made only for lines
// that arrive while a console page exists. Both keep at most maxLogs + 1 entries, and at the
// cap the oldest row object is reused for the newest line.
class QzLog : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/Log";
    // The stack trace of a line that is not an error or an exception.
    static constexpr const char* kNoStackTrace = "";
    // Written after every copied line.
    static constexpr const char* kLineEnd = "\n";
    // Taps of the switch button closer than this count as quick (seconds, the bound included).
    static constexpr double kQuickTapSeconds = 0.25;
    // Quick taps on the switch button that close the console and store the flag off.
    static constexpr int kCloseTaps = 3;
    static constexpr const char* kNotLoggedIn = "Not logged in";

    // One line on screen.
    struct LogItem {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::ui::Text> text;
        LogVO log;
    };

    // Set in the page template.
    engine::Ref<engine::GameObject> logRoot;
    engine::Ref<engine::Transform> textParent;
    // The row template (a label); rows are built from it under textParent.
    engine::TemplateBuilder logTxtObj;
    engine::Ref<engine::ui::Button> switchBtn;
    engine::Ref<engine::ui::Button> clearBtn;
    engine::Ref<engine::ui::Button> copyBtn;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Text> configText;
    engine::Ref<engine::ui::Button> configCopyBtn;
    engine::Ref<engine::ui::Button> showAdDebugBtn;

    // The rows on screen, oldest first.
    std::deque<LogItem> logList;
    int click = 0;
    // Time of the last counted tap of the switch button (Time::realtimeSinceStartup).
    double lastClickTime = -std::numeric_limits<double>::infinity();

    // The console page, or nullptr.
    static QzLog* Instance();

    void HandleLog(const std::string& message, const std::string& stackTrace, int type);
    void AddLogToView(const LogVO& logVo);
    void SwitchClick();
    void ClearLog();
    void CopyLog();
    void CopyConfig();
    void ShowAdDebug();
    void ResetConfigInfo();
    void ResetUI();
    void Close();
    void InitConfig();

    // Whether a tap at `now` follows one at `last` quickly (whole milliseconds, so a frame clock's
    // rounding does not move the 250 ms bound).
    static bool IsQuickTap(double last, double now);
    // The row colour of a log level.
    static engine::Color ColorOf(int type);
    // The console's number for an engine log level.
    static int TypeOf(engine::LogType type);
    // The diagnostics text as ResetConfigInfo builds it.
    static std::string BuildConfigInfo();

    // Opens the console unless it is shown (the persistent host's ShowLogView).
    static void ShowLogView();
    // The hidden debug gestures: store the flag on (so every start opens the console) and open it.
    static void SwitchOn();
    // Whether the stored flag asks for the console at start.
    static bool IsSwitchedOn();

    // Registers the page template (once per process).
    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
    // Start-up seam: the persistent host's ShowLogView opens this page.
    static void ConnectStartup();

    // The share link id shown in the diagnostics; the reward extensions, which own the share
    // configuration, hand it over at start-up. Reset with the statics.
    static void SetShareLinkIdSource(std::function<std::string()> source);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // A line heard on another thread waits here for the main thread.
    struct Pending {
        std::string message;
        std::string stackTrace;
        int type;
    };
    void OnEngineLog(engine::LogType type, const std::string& line);
    void DrainPending();

    int logSubscription_ = 0;
    EventCenter::Handle loginHandle_;
    std::thread::id mainThread_;
    std::mutex pendingMutex_;
    std::vector<Pending> pending_;
    bool handling_ = false;
    std::deque<LogVO> nested_;  // lines logged while a line is being shown
    bool scrollToEnd_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
