#pragma once
#include <cstdint>

namespace Zorvik::Marlo::QzSDK {

// One eCPM band of the new-user envelope: [minECPM, maxECPM), open above when maxECPM < 0.
struct QzNewUserEcpmItem {
    double minECPM = 0;
    double maxECPM = -1;
    int32_t canTake = 1;  // 0: the envelope is refused in this band
    int32_t id = 0;

    bool Holds(double ecpm) const { return minECPM <= ecpm && (ecpm < maxECPM || maxECPM < 0); }
};

}  // namespace Zorvik::Marlo::QzSDK
