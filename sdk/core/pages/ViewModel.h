#pragma once
#include <memory>

#include "engine/core/Statics.h"
#include "sdk/core/pages/ViewModelBase.h"

namespace Zorvik::Marlo::QzSDK {

// The base of each core reward feature's model: one lazily made instance per feature, reset
// with the statics. T derives from ViewModel<T> and has a constructor without arguments.
template <typename T>
class ViewModel : public ViewModelBase {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        static engine::StaticReset reset([] { slot.reset(); });
        return slot;
    }
};

}  // namespace Zorvik::Marlo::QzSDK
