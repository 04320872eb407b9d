#pragma once

namespace host {

// The presentation layer's showcase: a canvas with images, texts in three scripts, a button
// that tweens and a scrolling list. Shown until the game takes over the app.
void BuildDemoScene();

}  // namespace host
