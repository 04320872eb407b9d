#pragma once
#include <cstdint>
#include <string>

namespace Zorvik::Marlo::QzSDKExtends {

// One task: its kind (gameCode), its text, its progress towards `levels` and its reward. The
// daily list, an invited friend's games and a mall item's tasks all read this record.
struct TaskInfo {
    std::string gameCode;
    std::string title;
    int32_t levels = 0;
    int32_t currentLevel = 0;
    double amount = 0;
    int32_t taked = 0;  // 1 once claimed
};
// The malls' name of the same record.
using Tasks = TaskInfo;

}  // namespace Zorvik::Marlo::QzSDKExtends
