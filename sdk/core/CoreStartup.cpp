#include "sdk/core/CoreStartup.h"

#include "sdk/core/sound/AudioManager.h"
#include "sdk/core/diagnostics/console/QzLog.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

void ConnectCoreStartup() {
    SDKUIManager::ConnectStartup();
    QzLog::ConnectStartup();
    AudioManager::Register();
}

}  // namespace Zorvik::Marlo::QzSDK
