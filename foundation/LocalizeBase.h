#pragma once
#include "engine/core/Component.h"

// A page component that fills itself from the game texts and refills on a language change.
class LocalizeBase : public engine::Component {
public:
    virtual void applyLocalize() = 0;
    virtual void doLocalize() { applyLocalize(); }

protected:
    // Fills itself and registers for language changes when its object is created.
    void Awake() override;
};
