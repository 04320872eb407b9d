#pragma once
#include <memory>

#include "engine/core/StaticInstance.h"
#include "sdk/core/pages/ViewModelBase.h"

namespace Zorvik::Marlo::QzSDK {

// The base of each core reward feature's model: one lazily made instance per feature, reset
// with the statics. T derives from ViewModel<T> and has a constructor without arguments.
template <typename T>
class ViewModel : public ViewModelBase {
public:
    static T& Instance() { return engine::StaticInstance<T>::Get(); }
};

}  // namespace Zorvik::Marlo::QzSDK
