#pragma once
#include <string>

namespace Zorvik::Marlo::QzSDK {

// One captured log line of the log console's store.
struct LogVO {
    // The engine's levels as the console numbers them.
    enum Type : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    std::string message;
    std::string stackTrace;
    int type = Log;
};

}  // namespace Zorvik::Marlo::QzSDK
