#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Statics.h"
#include "game/SDKManager.h"

// The one seam between the game's screens and the reward layer. A screen names the gateway
// entry it means, and the call goes to SDKManager::Instance():
//
//     RewardGateway::Call<&SDKManager::OpenSlot>();
//     double cash = RewardGateway::Call<&SDKManager::diamond>();   // a kept value reads the same way
//
// A test or tool steers one entry with a function of the entry's own signature, which then
// answers in its place until the statics are reset:
//
//     RewardGateway::Steer<&SDKManager::AdPlay>([](const std::string&, AdType, auto ok, auto) { ok(); });
//
// Entries are SDKManager's member functions (const or not), its static functions and its
// public fields. Main thread only.
class RewardGateway {
    template <typename T>
    struct Entry;
    template <typename R, typename... A>
    struct Entry<R (SDKManager::*)(A...)> {
        using Signature = R(A...);
        template <auto M, typename... X>
        static R Run(X&&... x) { return (SDKManager::Instance().*M)(std::forward<X>(x)...); }
    };
    template <typename R, typename... A>
    struct Entry<R (SDKManager::*)(A...) const> {
        using Signature = R(A...);
        template <auto M, typename... X>
        static R Run(X&&... x) { return (SDKManager::Instance().*M)(std::forward<X>(x)...); }
    };
    template <typename R, typename... A>
    struct Entry<R (*)(A...)> {
        using Signature = R(A...);
        template <auto M, typename... X>
        static R Run(X&&... x) { return M(std::forward<X>(x)...); }
    };
    template <typename T>
        requires std::is_object_v<T>
    struct Entry<T SDKManager::*> {
        using Signature = T();
        template <auto M>
        static T Run() { return SDKManager::Instance().*M; }
    };

public:
    template <auto M>
    using Signature = typename Entry<decltype(M)>::Signature;

    // The steered answer of entry M; empty while the gateway answers.
    template <auto M>
    static std::function<Signature<M>>& Steered() {
        static std::function<Signature<M>> steered;
        static engine::StaticReset reset([] { steered = nullptr; });
        return steered;
    }

    template <auto M, typename Fn>
    static void Steer(Fn&& fn) { Steered<M>() = std::forward<Fn>(fn); }

    template <auto M, typename... X>
    static decltype(auto) Call(X&&... x) {
        if (const auto& steered = Steered<M>()) return steered(std::forward<X>(x)...);
        return Entry<decltype(M)>::template Run<M>(std::forward<X>(x)...);
    }
};
