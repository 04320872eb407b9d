#pragma once
#include <string>

namespace Zorvik::Marlo::QzSDK {

// What a caller hears of the page it opened: shown (created), opened (visible), failed (not
// opened, with a text), hidden, destroyed. Callers subclass it and hand it over as a shared
// object: the page keeps the listener of the latest ShowView for as long as it lives.
class SDKViewLifeListener {
public:
    virtual ~SDKViewLifeListener() = default;
    virtual void OnShow() {}
    virtual void OnOpen() {}
    virtual void OnFail(const std::string& /*error*/) {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}

protected:
    SDKViewLifeListener() = default;
};

}  // namespace Zorvik::Marlo::QzSDK
