#include "sdk/core/CoreStartup.h"

#include "sdk/core/AudioManager.h"
#include "sdk/core/QzLog.h"
#include "sdk/core/QzRateView.h"
#include "sdk/core/SDKUIManager.h"

namespace Zorvik::Marlo::QzSDK {

void ConnectCoreStartup() {
    SDKUIManager::ConnectStartup();
    QzLog::ConnectStartup();
    AudioManager::Register();
    QzRateView::ConnectStartup();
}

}  // namespace Zorvik::Marlo::QzSDK
