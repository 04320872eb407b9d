#pragma once

namespace Zorvik::Marlo::QzSDK {

// Registers every reward feature of this build (FeatureRegistry). Run at start-up, and again
// after the statics are reset; registering twice replaces, never duplicates.
void RegisterFeatures();

}  // namespace Zorvik::Marlo::QzSDK
