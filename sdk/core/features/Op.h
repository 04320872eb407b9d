#pragma once
#include <string_view>

namespace Zorvik::Marlo::QzSDK {

// A gateway operation's key: its name and its signature, defined once (in the header of the
// feature that answers it, or in GatewayKeys.h until that feature is built) and used both to
// answer it (Feature::Answer) and to call it (FeatureRegistry::Call). A caller or an answer of
// another signature does not compile.
//
//     inline constexpr Op<void(Listener)> kOpenSlot{"OpenSlot", "the new lucky wheel"};
//
// `what` names what the operation reaches, for the one log line of a build without it.
template <typename Sig>
struct Op;

template <typename R, typename... Args>
struct Op<R(Args...)> {
    using Signature = R(Args...);
    std::string_view name;
    std::string_view what;

    constexpr Op(std::string_view opName, std::string_view reaches) : name(opName), what(reaches) {}
};

}  // namespace Zorvik::Marlo::QzSDK
