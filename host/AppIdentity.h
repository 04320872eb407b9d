#pragma once

namespace host {

// Hands the engine the app's name (its data folder) and asset folder: $BALLPOP_ASSETS when set,
// else the assets/ folder of the source tree the app was built from.
void UseAppIdentity();

}  // namespace host
