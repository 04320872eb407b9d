// Index of this file:
//   helpers           line colours, quick-tap rule, texts of the panel
//   capture           taking engine log lines into the store and onto the page
//   controls          the switch, clear, copy and close buttons
//   diagnostics       the configuration and login panel
//   start-up          showing the console, the start-up hook
//   template          the page's layout

#include "sdk/core/diagnostics/console/QzLog.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/DateTime.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/startup/SDKGaming.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

// ---- helpers ----

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::render::SpriteFactory;
using engine::ui::UiNode;

// What outlives a single page: the reference to the current console, and the source of the share
// link id, which can be set before a console exists.
struct ConsoleState {
    engine::Ref<QzLog> instance;
    std::function<std::string()> shareLinkId;
};

// Built on first use, so a call made during the static initialisation of another file finds it
// ready.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

// Drops the link source together with the page, so the source has to be set again after a reset.
engine::StaticReset resetConsole([] { State() = {}; });

constexpr const char* kResetUiInvoke = "ResetUI";
constexpr float kResetUiDelay = 0.5f;

// The look of the page.
constexpr const char* kMonoFont = "DejaVu Sans Mono";
constexpr int kRowFontSize = 26;
// The share of the panel's height the diagnostics take, below the lines.
constexpr float kInfoShare = 0.42f;
const Color kPanel = Color::FromRGB(0x121826, 0.94f);
const Color kInset = Color::FromRGB(0x0A0E17, 0.9f);
const Color kTitle = Color::FromRGB(0x8FA3BF);
const Color kPlain = Color::FromRGB(0xE8EDF5);
const Color kWarning = Color::FromRGB(0xFFD166);
const Color kError = Color::FromRGB(0xFF6B6B);

// "HH:mm:ss.fff " of the local clock: the row prefix.
std::string TimePrefix() {
    DateTime now = DateTime::Now();
    // A negative wallMs leaves a negative remainder: -1 % 1000 is -1, and adding 1000 turns it
    // into 999, which fits the three digits.
    int64_t ms = now.wallMs % 1000;
    if (ms < 0) ms += 1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03} ", now.hour(), now.minute(), now.second(), ms);
}

// The advert header carries the access token: the diagnostics say only that it is there.
std::string MaskHeader(const std::string& header) { return fmt::format("*** ({} chars)", header.size()); }

engine::ui::Button* MakeButton(UiNode parent, const std::string& name, const std::string& label, Color color,
                               float width) {
    UiNode node = parent.Child(name);
    node.Size({width, 96}).Sliced(SpriteFactory::RoundedRect(96, 96, 30), color).Clickable();
    // Repeats the size for layout groups that control their children: those take it from this
    // element and not from the rect.
    auto* element = node.go()->AddComponent<engine::ui::LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = 96;
    UiNode text = node.Child("Label");
    text.Stretch().Label(label, 38, Color::white(), engine::ui::TextAnchor::MiddleCenter);
    text.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    // Taps should land on the button's own graphic and not on its label.
    text.Get<engine::ui::Text>()->SetRaycastTarget(false);
    return node.Get<engine::ui::Button>();
}

// A scroll view filling `parent`, whose content grows downwards with its children.
engine::RectTransform* MakeScrollList(UiNode parent, const std::string& name, float spacing) {
    UiNode view = parent.Child(name);
    view.Stretch(16, 16, 16, 16).Sliced(SpriteFactory::RoundedRect(64, 64, 20), kInset);
    view.go()->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view.go()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;

    UiNode content = view.Child("Content");
    // Hung from the top edge and as wide as the view. The zero height is only a start; the size
    // fitter below sets it from the children.
    content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, 0}).Size({0, 0});
    auto* layout = content.go()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->padding = {20, 20, 16, 16};
    layout->spacing = spacing;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    content.go()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content.rect();
    scroll->viewport = view.rect();
    return content.rect();
}

// Builds one log row. The page's template names it as logTxtObj, and AddLogToView falls back to it
// when that is unset.
void BuildRow(GameObject& row) {
    auto* text = row.AddComponent<engine::ui::Text>();
    text->SetFont(kMonoFont);
    text->SetFontSize(kRowFontSize);
    text->SetColor(kPlain);
    text->SetRaycastTarget(false);
    text->SetRichText(false);  // a logged line is shown as written
    text->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
}

}  // namespace

// ---- capture ----

bool QzLog::IsQuickTap(double last, double now) {
    // Compared in whole milliseconds, so a tiny floating-point error cannot push a tap at the
    // limit over it; 250.4 ms counts as 250.
    double elapsed = (now - last) * 1000.0;
    // An infinite or NaN distance, as from a last tap at minus infinity, counts as not quick. It
    // must not reach llround, which has no defined result for it.
    if (!std::isfinite(elapsed)) return false;
    return std::llround(elapsed) <= std::llround(kQuickTapSeconds * 1000.0);
}

QzLog* QzLog::Instance() { return State().instance.get(); }

void QzLog::SetShareLinkIdSource(std::function<std::string()> source) { State().shareLinkId = std::move(source); }

// Info leaves the switch and shares the fall-back with values outside the enumeration, so the
// result is a LogVO type in each case.
int QzLog::TypeOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return LogVO::Error;
        case engine::LogType::Warning: return LogVO::Warning;
        case engine::LogType::Exception: return LogVO::Exception;
        case engine::LogType::Info: break;
    }
    return LogVO::Log;
}

// Takes the stored number and not the engine's type; one it does not know is shown as a plain
// line.
Color QzLog::ColorOf(int type) {
    switch (type) {
        case LogVO::Error:
        case LogVO::Exception: return kError;
        case LogVO::Warning: return kWarning;
        default: return kPlain;
    }
}

void QzLog::Awake() {
    State().instance = this;
    // Has to be set before the subscription below: OnEngineLog compares against it, and lines may
    // arrive from other threads as soon as the callback is in place.
    mainThread_ = std::this_thread::get_id();
    logSubscription_ =
        engine::Log::Subscribe([this](engine::LogType type, const std::string& line) { OnEngineLog(type, line); });

    // Each control is optional, so a page laid out without one of them still works.
    if (switchBtn) switchBtn->onClick().AddListener([this] { SwitchClick(); });
    if (clearBtn) clearBtn->onClick().AddListener([this] { ClearLog(); });
    if (copyBtn) copyBtn->onClick().AddListener([this] { CopyLog(); });
    if (closeBtn) closeBtn->onClick().AddListener([this] { Close(); });
    InitConfig();
    // The diagnostics show from the start, not only after the first switch tap, and follow
    // the account once a login lands.
    ResetConfigInfo();
    // The handler tests this reference before use, so a login event that finds it empty does
    // nothing.
    engine::Ref<QzLog> self(this);
    loginHandle_ = EventCenter::Register<>(
        QzSDK::kLoggedInEvent, [self] { if (self) self->ResetConfigInfo(); }, this);
}

void QzLog::OnDestroy() {
    // The callback made in Awake holds a bare this, so the subscription must not outlive the page.
    engine::Log::Unsubscribe(logSubscription_);
    logSubscription_ = 0;
    if (loginHandle_) EventCenter::Unregister(QzSDK::kLoggedInEvent, loginHandle_);
    // Clears only its own entry; a newer console may have put itself there in its Awake.
    if (State().instance.get() == this) State().instance.reset();
    QzView::OnDestroy();
}

// Receives engine lines from any thread. Those of the main thread get their row at once, the
// others wait in pending_ for the next Update, so a worker's line can appear below main-thread
// lines that were logged after it.
void QzLog::OnEngineLog(engine::LogType type, const std::string& line) {
    if (std::this_thread::get_id() != mainThread_) {
        // Rows are scene objects: they are made on the main thread only.
        std::lock_guard lock(pendingMutex_);
        // The size is tested before the push, so the queue takes up to maxLogs + 1 lines. Once it
        // is full the newest lines are dropped, whereas the store below gives up its oldest.
        if (pending_.size() <= static_cast<size_t>(FrameConst::maxLogs))
            pending_.push_back({line, kNoStackTrace, TypeOf(type)});
        return;
    }
    // The engine keeps no stack traces; an error line carries its message alone.
    HandleLog(line, kNoStackTrace, TypeOf(type));
}

void QzLog::DrainPending() {
    std::vector<Pending> lines;
    {
        // Only the swap happens under the lock. Rows are made after it is released, so threads
        // that log meanwhile do not wait for scene work.
        std::lock_guard lock(pendingMutex_);
        lines.swap(pending_);
    }
    for (auto& p : lines) HandleLog(p.message, p.stackTrace, p.type);
}

void QzLog::Update() { DrainPending(); }

// Puts a line into the shared store first and then makes its row, so CopyLog includes it even when
// no row could be made.
void QzLog::HandleLog(const std::string& message, const std::string& stackTrace, int type) {
    LogVO vo;
    // Lines from engine::Log are redacted already; a caller handing a line in directly gets
    // the same treatment.
    vo.message = engine::Log::Redact(message);
    vo.type = type;
    // Other types get the placeholder, whatever trace the caller passed.
    vo.stackTrace = (type == LogVO::Error || type == LogVO::Exception) ? engine::Log::Redact(stackTrace)
                                                                        : std::string(kNoStackTrace);
    auto& store = FrameConst::logList;
    // The oldest entry goes only when the size is already past the limit. With maxLogs at 100, the
    // 101st line is simply added and the 102nd pushes out the first, so the store levels off at
    // 101.
    if (store.size() > static_cast<size_t>(FrameConst::maxLogs)) store.pop_front();
    store.push_back(vo);

    // Making a row may log; such lines are shown after this one, in order.
    nested_.push_back(std::move(vo));
    // A line logged while a row is being made comes in from inside the loop below. It is only
    // queued here, and the outer call shows it on its next pass; without the flag the rows would
    // be built inside one another.
    if (handling_) return;
    handling_ = true;
    while (!nested_.empty()) {
        // Taken off the queue before the row is made, because that call may add to the queue.
        LogVO next = std::move(nested_.front());
        nested_.pop_front();
        AddLogToView(next);
    }
    handling_ = false;
}

// Makes a new row until the list is past maxLogs, then refills the oldest one, so a long session
// does not keep creating objects. The refilled item goes back in at the end of the list.
void QzLog::AddLogToView(const LogVO& logVo) {
    LogItem item;
    if (logList.size() > static_cast<size_t>(FrameConst::maxLogs)) {
        item = std::move(logList.front());
        logList.pop_front();
        item.log = logVo;
    } else {
        item.obj = engine::Instantiate(logTxtObj ? logTxtObj : engine::TemplateBuilder(BuildRow),
                                       textParent.get(), false, "LogRow");
        item.log = logVo;
    }
    GameObject* go = item.obj.get();
    // An item whose object is gone is not put back. Its line has no row but remains in the store,
    // and a reused item leaves the list one shorter, so the next line makes a new row.
    if (!go) return;
    item.text = go->GetComponent<engine::ui::Text>();
    logList.push_back(item);

    if (textParent && go->transform()->parent() != textParent.get()) go->SetParent(textParent->gameObject(), false);
    go->SetActive(true);
    go->transform()->SetLocalScale({1, 1, 1});
    if (auto* text = item.text.get()) {
        // The prefix is the time the row is filled, so a line from another thread shows the time
        // of the update that drained it and not that of the logging.
        text->SetText(TimePrefix() + logVo.message);
        text->SetColor(ColorOf(logVo.type));
    }
    // A reused row still sits in its old place among its siblings and has to move to the end to
    // show as the newest.
    go->transform()->SetAsLastSibling();
    scrollToEnd_ = true;
}

void QzLog::LateUpdate() {
    if (!scrollToEnd_) return;
    scrollToEnd_ = false;
    // The newest line stays in view, once a frame however many lines came.
    if (textParent)
        if (auto* scroll = textParent->gameObject()->GetComponentInParent<engine::ui::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(0);
}

// ---- controls ----

void QzLog::SwitchClick() {
    double now = engine::Time::realtimeSinceStartup();
    // Counts taps for as long as each follows the last one quickly. If kCloseTaps were 5, one slow
    // tap and four quick ones would switch the console off; the taps before the last still toggle
    // the panel.
    if (IsQuickTap(lastClickTime, now)) {
        ++click;
        if (click >= kCloseTaps) {
            click = 0;
            // IsSwitchedOn answers false from here on, even when a locked view keeps the page
            // open.
            engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 0);
            if (!isLockView) Destroy();
            return;
        }
    } else {
        // The slow tap is itself the first of a new row, hence 1 and not 0.
        click = 1;
    }
    lastClickTime = now;
    if (auto* root = logRoot.get()) root->SetActive(!root->activeSelf());
    // Rebuilt with each toggle, so a panel being opened shows the values of that moment.
    ResetConfigInfo();
}

void QzLog::ClearLog() {
    // Store and rows are emptied together, so what CopyLog gives keeps matching the list. Lines
    // still waiting in pending_ are untouched and appear with the next update.
    FrameConst::logList.clear();
    for (auto& item : logList)
        if (auto* go = item.obj.get()) engine::Destroy(go);
    logList.clear();
}

void QzLog::CopyLog() {
    std::string text;
    // Only the messages are copied, without stack traces or the time prefix of the rows.
    for (const auto& vo : FrameConst::logList) {
        // The store is a shared static, so its text is redacted once more on the way out instead
        // of relying on what HandleLog put in.
        text += engine::Log::Redact(vo.message);
        text += kLineEnd;
    }
    Platform::PlatformUtil::GetInstance().CopyToClipBoard(text);
}

// ---- diagnostics ----

void QzLog::CopyConfig() {
    // Copies the text as it is displayed, not a freshly built one; without a text element the copy
    // is empty.
    std::string text = configText ? configText->text() : std::string();
    Platform::PlatformUtil::GetInstance().CopyToClipBoard(engine::Log::Redact(text));
}

void QzLog::ShowAdDebug() { Platform::PlatformUtil::GetInstance().ShowMediationDebugger(); }

// Builds the panel's text from top to bottom: the SDK settings, a divider, then the account, or a
// notice while there is no login. Missing data changes a line instead of ending the text, so the
// panel also serves when the start-up has failed.
std::string QzLog::BuildConfigInfo() {
    std::string s;
    auto line = [&s](std::string_view label, const std::string& value) {
        s += label;
        s += value;
        s += kLineEnd;
    };
    // If the asset cannot be loaded, this call logs an error, which comes back through the log
    // subscription as a row of the console.
    if (const SDKConfig* config = SDKConfig::Instance()) {
        const LoginConfig& login = config->loginConfig;
        line("SDK version: ", config->SDK_VERSION);
        line("TopOn appKey: ", login.topOnConfig.appKey);
        line("TopOn appId: ", login.topOnConfig.appId);
        line("rewardUnitId: ", login.topOnConfig.rewardUnitId);
        line("rewardUnitId2: ", login.topOnConfig.rewardUnitId2);
        line("interUnitId: ", login.topOnConfig.interUnitId);
        line("adjustAppToken: ", login.adjustAppToken);
        line("taAppID: ", login.taAppID);
        s += fmt::format("isDebug: {}{}", login.isDebug, kLineEnd);
        s += fmt::format("enableInnerTrack: {}{}", login.enableInnerTrack, kLineEnd);
    } else {
        line("SDK configuration: ", "missing");
    }
    line("OneLinkId_Android: ", State().shareLinkId ? State().shareLinkId() : std::string());
    s += "--------";
    s += kLineEnd;

    if (FrameConst::loginInfo) {
        const LoginInfo& info = *FrameConst::loginInfo;
        s += "[Account]";
        s += kLineEnd;
        line("AdHeader: ", FrameConst::AdHeader() ? MaskHeader(*FrameConst::AdHeader()) : std::string());
        line("currency: ", info.accountDto.currency);
        s += fmt::format("userId: {}{}", info.accountDto.userId, kLineEnd);
        line("deviceId: ", info.accountDto.deviceId);
        nlohmann::json switches = nlohmann::json::object();
        // Walks the known scene names, so each gets an entry; a scene without a value shows 0 and
        // looks the same as one set to 0.
        for (std::string_view name : GameScenesMap::Names())
            switches[std::string(name)] = info.configDto.gameScenesMap.Get(name).value_or(0);
        line("gameScenesMap: ", switches.dump());
    } else {
        s += kNotLoggedIn;
    }
    // Whatever the record holds, the diagnostics never show a secret in the clear.
    return engine::Log::Redact(s);
}

void QzLog::ResetConfigInfo() {
    if (auto* text = configText.get()) text->SetText(BuildConfigInfo());
    // Drops a layout pass that is still waiting, so several refreshes in quick succession end in a
    // single pass, half a second after the last.
    CancelInvoke(kResetUiInvoke);
    Invoke(kResetUiInvoke, [this] { ResetUI(); }, kResetUiDelay);
}

void QzLog::ResetUI() {
    auto* text = configText.get();
    // The call comes with a delay, so the text and its parent are looked up and checked anew.
    if (!text) return;
    GameObject* parent = text->gameObject()->parent();
    if (!parent) return;
    if (auto* layout = parent->GetComponent<engine::ui::VerticalLayoutGroup>()) layout->spacing = 1;
    // Run at once, so the scroll content takes its height from the new text without waiting for a
    // later layout pass.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(parent->rectTransform());
}

void QzLog::Close() {
    // A locked view ignores the button. Unlike the row of quick taps, closing leaves the stored
    // switch alone, so the console still counts as switched on.
    if (!isLockView) Destroy();
}

// ---- start-up ----

void QzLog::InitConfig() {
    // Runs once, from Awake; a second call would add the listeners again and make one tap act
    // twice.
    if (configCopyBtn) configCopyBtn->onClick().AddListener([this] { CopyConfig(); });
    if (showAdDebugBtn) showAdDebugBtn->onClick().AddListener([this] { ShowAdDebug(); });
}

void QzLog::ShowLogView() {
    // The template has to be known before the manager is asked to show the page.
    RegisterTemplate();
    auto& manager = SDKUIManager::Instance();
    if (!manager.IsShow(SceneType::Log)) manager.ShowView(SceneType::Log, nullptr);
}

void QzLog::SwitchOn() {
    // Stored before the page is shown, so the choice holds whichever way the console is opened
    // below.
    engine::Prefs::SetInt(SDKGaming::kLogConsoleFlagKey, 1);
    if (SDKGaming* host = SDKGaming::instance()) {
        host->ShowLogView();
    } else {
        ShowLogView();
    }
}

// A flag that was never stored reads as 0 and so counts as off.
bool QzLog::IsSwitchedOn() { return engine::Prefs::GetInt(SDKGaming::kLogConsoleFlagKey, 0) == 1; }

void QzLog::ConnectStartup() {
    RegisterTemplate();
    // Starts from the current hooks and changes one of them, so those set elsewhere keep their
    // values when the record is written back.
    StartupHooks hooks = StartupHooks::Get();
    hooks.showLogView = [] { QzLog::ShowLogView(); };
    StartupHooks::Set(std::move(hooks));
}

// ---- template ----

void QzLog::RegisterTemplate() {
    // Both ConnectStartup and ShowLogView come through here, so a template that is already
    // registered is left as it is.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

void QzLog::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzLog>();
    page->sceneType = SceneType::Log;

    UiNode rootNode(&root);
    // The tool bar stays when the panel is switched off, so the game can be played under it.
    UiNode bar = rootNode.Child("ToolBar");
    // Anchored to the full width, so the width is a difference: -48 leaves 24 free on each side.
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, -24}).Size({-48, 136});
    bar.Sliced(SpriteFactory::RoundedRect(96, 96, 36), kPanel);
    auto* barLayout = bar.go()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The 20 above and below a button 96 high add up to the bar's height of 136.
    barLayout->padding = {20, 20, 20, 20};
    barLayout->spacing = 16;
    barLayout->childAlignment = engine::ui::TextAnchor::MiddleLeft;
    // Widths from the buttons' layout elements; the spacer takes what they leave, so the
    // close button sits at the right edge.
    barLayout->childControlWidth = true;
    barLayout->childControlHeight = false;
    barLayout->childForceExpandWidth = false;
    barLayout->childForceExpandHeight = false;
    page->switchBtn = MakeButton(bar, "SwitchButton", "Log", Color::FromRGB(0x3A86FF), 200);
    page->clearBtn = MakeButton(bar, "ClearButton", "Clear", Color::FromRGB(0xEF476F), 200);
    page->copyBtn = MakeButton(bar, "CopyButton", "Copy", Color::FromRGB(0x06A77D), 200);
    UiNode spacer = bar.Child("Spacer");
    spacer.go()->AddComponent<engine::ui::LayoutElement>()->flexibleWidth = 1;
    // The empty label leaves the place to the cross icon added below.
    page->closeBtn = MakeButton(bar, "CloseButton", "", Color::FromRGB(0x3D4A63), 96);
    UiNode cross = UiNode(page->closeBtn->gameObject()).Child("Icon");
    cross.Size({44, 44}).Image(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64), Color::white());
    cross.Get<engine::ui::Image>()->SetRaycastTarget(false);

    UiNode panel = rootNode.Child("LogRoot");
    // The top inset is the bar's offset of 24, its height of 136 and a gap of 24, together 184; a
    // change to the bar has to be repeated here.
    panel.Stretch(24, 24, 24, 184);
    page->logRoot = panel.go();

    UiNode lines = panel.Child("Lines");
    // The lines take the upper 58 percent and the diagnostics the rest. Each is 12 shorter than
    // its band, on the side facing the other, which leaves 24 between them.
    lines.Anchors({0, kInfoShare}, {1, 1}).Pivot({0.5f, 1}).Pos({0, 0}).Size({0, -12});
    lines.Sliced(SpriteFactory::RoundedRect(96, 96, 36), kPanel);
    UiNode linesTitle = lines.Child("Title");
    linesTitle.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, -14}).Size({-64, 56});
    linesTitle.Label("LOG", 34, kTitle, engine::ui::TextAnchor::MiddleLeft);
    linesTitle.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    UiNode linesBody = lines.Child("Body");
    // The title's offset of 14 and height of 56 make the 70 kept free at the top.
    linesBody.Stretch(0, 0, 0, 70);
    page->textParent = MakeScrollList(linesBody, "Scroll", 6)->gameObject()->transform();
    page->logTxtObj = BuildRow;

    UiNode info = panel.Child("Diagnostics");
    info.Anchors({0, 0}, {1, kInfoShare}).Pivot({0.5f, 0}).Pos({0, 0}).Size({0, -12});
    info.Sliced(SpriteFactory::RoundedRect(96, 96, 36), kPanel);
    UiNode infoTitle = info.Child("Title");
    infoTitle.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, -14}).Size({-64, 56});
    infoTitle.Label("DIAGNOSTICS", 34, kTitle, engine::ui::TextAnchor::MiddleLeft);
    infoTitle.Get<engine::ui::Text>()->SetFontStyle(engine::ui::FontStyle::Bold);
    UiNode infoButtons = info.Child("Buttons");
    infoButtons.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos({0, 20}).Size({-40, 96});
    auto* infoLayout = infoButtons.go()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    infoLayout->spacing = 16;
    infoLayout->childControlWidth = true;
    infoLayout->childControlHeight = true;
    // Unlike in the tool bar, the two buttons stretch to fill the whole width, so their 300 is
    // only a preferred size.
    infoLayout->childForceExpandWidth = true;
    infoLayout->childForceExpandHeight = true;
    page->configCopyBtn = MakeButton(infoButtons, "CopyInfoButton", "Copy info", Color::FromRGB(0x06A77D), 300);
    page->showAdDebugBtn = MakeButton(infoButtons, "AdDebugButton", "Ad debugger", Color::FromRGB(0x8338EC), 300);
    UiNode infoBody = info.Child("Body");
    // The 120 at the bottom clears the buttons, which end at 20 + 96 = 116.
    infoBody.Stretch(0, 120, 0, 70);
    engine::RectTransform* infoContent = MakeScrollList(infoBody, "Scroll", 0);
    UiNode config = UiNode(infoContent->gameObject()).Child("ConfigText");
    config.Label("", kRowFontSize, kPlain, engine::ui::TextAnchor::UpperLeft);
    auto* configLabel = config.Get<engine::ui::Text>();
    configLabel->SetFont(kMonoFont);
    // Values are shown as written, so a '<' in one is not taken for markup.
    configLabel->SetRichText(false);
    configLabel->SetRaycastTarget(false);
    configLabel->SetLineSpacing(1.1f);
    configLabel->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
    page->configText = configLabel;
}

}  // namespace Zorvik::Marlo::QzSDK
