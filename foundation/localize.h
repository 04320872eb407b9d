#pragma once
#include <string>

#include "foundation/LocalizeBase.h"

// Fills the label of its object with the game text of `key`.
class localize : public LocalizeBase {
public:
    std::string key;

    void applyLocalize() override;
    // Shows the text as it reads in `language` (a preview; the current language is unchanged).
    void testLocalize(const std::string& language);
};
