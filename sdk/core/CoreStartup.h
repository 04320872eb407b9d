#pragma once

namespace Zorvik::Marlo::QzSDK {

// Fills the start-up hooks that the core's own pages and players answer: the UI manager takes
// the UI camera, the log console opens when switched on and the persistent audio object gets the
// SDK sound player (the features register their own: RegisterFeatures). The app calls it once,
// before the persistent host is created; calling it again changes nothing.
void ConnectCoreStartup();

}  // namespace Zorvik::Marlo::QzSDK
