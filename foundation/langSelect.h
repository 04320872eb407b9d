#pragma once
#include <vector>

#include "engine/core/Component.h"

// Fills the dropdown of its object with the game languages (their display names) and switches
// the game language when the player picks one.
class langSelect : public engine::Component {
public:
    // 1, or 2 when the table has a note column.
    int offset() const { return offset_; }
    // The header column of each option, in option order.
    const std::vector<int>& optionColumns() const { return optionColumns_; }

protected:
    void Awake() override;

private:
    void OnChanged(int option);

    int offset_ = 1;
    std::vector<int> optionColumns_;
};
