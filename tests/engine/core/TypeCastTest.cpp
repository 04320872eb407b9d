#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeCast.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Sized {
    virtual ~Sized() = default;
    int size = 2;
};
struct Named {
    virtual ~Named() = default;
    int name = 3;
};
struct Leaf : Base {
    int leaf = 4;
};
// Its Named and Sized lie past its Base, at offsets of their own.
struct Both : Base, Sized, Named {
    int both = 5;
};
struct MoreLeaf : Leaf, Named {};
struct Shared : virtual Base {
    int shared = 6;
};
struct Diamond : Shared, Sized {
    int diamond = 7;
};
// Two Named bases: a cast to Named is ambiguous and finds none.
struct FirstNamed : Named {};
struct SecondNamed : Named {};
struct TwiceNamed : Leaf, FirstNamed, SecondNamed {};

// Each cast gives what dynamic_cast gives, for objects met first and again, through the
// remembered answer of their type.
TEST(TypeCastTest, AnswersAsDynamicCastForEveryKindOfBase) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int round = 0; round < 2; ++round) {
        objects.push_back(std::make_unique<Base>());
        objects.push_back(std::make_unique<Leaf>());
        objects.push_back(std::make_unique<Both>());
        objects.push_back(std::make_unique<MoreLeaf>());
        objects.push_back(std::make_unique<Diamond>());
        objects.push_back(std::make_unique<TwiceNamed>());
    }
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& o : objects) {
            Base* p = o.get();
            SCOPED_TRACE(typeid(*p).name());
            EXPECT_EQ(TypeCast<Leaf>(p), dynamic_cast<Leaf*>(p));
            EXPECT_EQ(TypeCast<Sized>(p), dynamic_cast<Sized*>(p));
            EXPECT_EQ(TypeCast<Named>(p), dynamic_cast<Named*>(p));
            EXPECT_EQ(TypeCast<Both>(p), dynamic_cast<Both*>(p));
            EXPECT_EQ(TypeCast<Diamond>(p), dynamic_cast<Diamond*>(p));
            EXPECT_EQ(TypeCast<const Shared>(static_cast<const Base*>(p)), dynamic_cast<const Shared*>(p));
            EXPECT_EQ(TypeCast<Base>(p), p);
            if (auto* n = TypeCast<Named>(p)) {
                EXPECT_EQ(n->name, 3);
            }
            if (auto* s = TypeCast<Sized>(p)) {
                EXPECT_EQ(s->size, 2);
            }
        }
    // From a base that is not the first: the whole object is found from where the pointer is.
    Both both;
    Named* named = &both;
    EXPECT_EQ(TypeCast<Sized>(named), static_cast<Sized*>(&both));
    EXPECT_EQ(TypeCast<Both>(named), &both);
    EXPECT_EQ(TypeCast<Leaf>(static_cast<Base*>(nullptr)), nullptr);
}

// Threads meeting a type for the first time at once all get the right answer.
TEST(TypeCastTest, ThreadsMeetingATypeAtOnceAgree) {
    struct Late : Base, Named {};
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                Late late;
                Base* p = &late;
                wrong[t] += TypeCast<Named>(p) != static_cast<Named*>(&late);
                wrong[t] += TypeCast<Sized>(p) != nullptr;
            }
        });
    for (auto& th : threads) th.join();
    for (int w : wrong) EXPECT_EQ(w, 0);
}

class CastComponent : public Component {};
class Listener {
public:
    virtual ~Listener() = default;
};
class ListeningComponent : public CastComponent, public Listener {};

// Component look-ups find bases and interfaces of the components an object carries.
using ComponentLookUpTest = engine::test::EngineTest;
TEST_F(ComponentLookUpTest, FindsBasesAndInterfaces) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* plain = a->AddComponent<CastComponent>();
    auto* listening = b->AddComponent<ListeningComponent>();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(a->GetComponent<CastComponent>(), plain);
        EXPECT_EQ(a->GetComponent<Listener>(), nullptr);
        EXPECT_EQ(b->GetComponent<CastComponent>(), listening);
        EXPECT_EQ(b->GetComponent<Listener>(), static_cast<Listener*>(listening));
        EXPECT_EQ(b->GetComponents<Listener>().size(), 1u);
        EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
    }
}

}  // namespace
