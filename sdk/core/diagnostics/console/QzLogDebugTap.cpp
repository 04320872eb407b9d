/*
 * Counts a run of quick taps on the object's button and switches the log console on when the run
 * is long enough.
 */
#include "sdk/core/diagnostics/console/QzLogDebugTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "sdk/core/diagnostics/console/QzLog.h"

namespace Zorvik::Marlo::QzSDK {

void QzLogDebugTap::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddListener([this] { OpenDebug(); });
}

void QzLogDebugTap::OpenDebug() {
    double now = engine::Time::realtimeSinceStartup();
    if (!QzLog::IsQuickTap(lastClickTime, now)) {
        // The slow tap itself starts the new run, so seven quick ones after it reach kOpenTaps.
        click = 1;
        lastClickTime = now;
        return;
    }
    if (++click >= kOpenTaps) {
        click = 0;
        QzLog::SwitchOn();
        return;
    }
    lastClickTime = now;
}

}  // namespace Zorvik::Marlo::QzSDK
