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

// A game text with one value in it (a level number, say), refilled in the new language when
// the language changes.
class localizeValue : public LocalizeBase {
public:
    std::string key;

    void SetValue(std::string value);
    void applyLocalize() override;

private:
    std::string value_;
};
