#pragma once
#include <functional>
#include <string>

namespace Zorvik::Marlo::QzSDK {

// The native withdraw page of one coin system.
class WithdrawModel {
public:
    // `callback` (may be absent) gets the status text the native layer sends when the page
    // finishes; the coin accounts are read again first, as the page may have changed them.
    static void OpenWithdraw(const std::string& sysCode, std::function<void(const std::string&)> callback);
};

}  // namespace Zorvik::Marlo::QzSDK
