#pragma once
// Everything of the tween library, for convenience.
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/UiTweens.h"
