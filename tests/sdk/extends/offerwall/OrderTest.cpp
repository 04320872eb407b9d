/*
 * Checks how the offerwall's entries are put in order and how its reply is parsed, with no server
 * involved. Each order case is written in short names; ConfigOf expands them into a config,
 * QzIntegralWallModel::Order arranges it with an optional OKSpin placement, and Names folds the
 * result back into one line of text to compare. The parsing test feeds json straight to
 * QzIntegralWallConfig::FromJson.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/extends/offerwall/QzIntegralWallModel.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

// The wall in short: apps "A3" (prdId A, index 3), promotions "p1" (Larkwood, index 1) or
// "s1" (a server OkSpin entry, index 1).
struct OrderCase {
    // Printed when the case fails, to tell the rows of the table apart.
    const char* name;
    std::vector<std::string> apps;
    std::vector<std::string> others;
    // The OKSpin placement: none when okIndex is absent; shown, ready and pictured as given.
    std::optional<int> okIndex;
    // These three describe the placement and count only when okIndex is set. The placement gets an
    // entry of its own only when all three are true.
    bool okShown = true;
    bool okReady = true;
    bool okPicture = true;
    // An app's index is raised by weight times its count in counts, so a weight of 0 or a missing
    // count leaves it alone.
    int weight = 0;
    std::map<std::string, int32_t> counts;
    std::string expected;  // entries by short name; the placement's own entry is "OK"
};

// The first character of an app's short name is its prdId and the rest its index, so prdIds here
// are one letter long. The number may be negative: "p-2" gives -2. std::stoi throws if no number
// follows the letter.
QzIntegralWallConfig ConfigOf(const OrderCase& c) {
    QzIntegralWallConfig config;
    for (const auto& a : c.apps) {
        QzIntegralItem app;
        app.prdId = a.substr(0, 1);
        app.index = std::stoi(a.substr(1));
        config.withdrawItems.push_back(app);
    }
    for (const auto& o : c.others) {
        QzOtherItem other;
        other.type = o[0] == 's' ? "OkSpin" : "Larkwood";
        // The whole short name travels in url, so that Names can print the entry after ordering.
        other.url = o;
        other.index = std::stoi(o.substr(1));
        config.otherCoinWallItems.push_back(other);
    }
    config.weight = c.weight;
    config.prdIdAdNumMap = c.counts;
    return config;
}

// An entry with an empty url must be the one Order made for the placement, because ConfigOf gives
// every promotion a url.
std::string Names(const QzIntegralWallModel::Entries& entries) {
    std::string out;
    for (const auto& e : entries) {
        if (!out.empty()) out += " ";
        if (const auto* app = std::get_if<QzIntegralItem>(&e))
            out += app->prdId;
        else {
            const auto& other = std::get<QzOtherItem>(e);
            out += other.url.empty() ? "OK" : other.url;
        }
    }
    return out;
}

TEST(OfferwallOrderTest, AppsOkSpinAndPromotionsTakeTheirPlaces) {
    // Columns follow OrderCase. With weight 2 and a count of 3, A2 moves to 2 + 2 * 3 = 8, behind
    // B5, hence "B A". OKSpin goes in before the promotions: at index 1 it takes the place, and p1
    // lands one further on, "A OK p1 B C". A server OkSpin entry appears only when the placement
    // is ready but has no picture, so the two are not shown together.
    const OrderCase cases[] = {
        {"apps by index", {"A2", "B0", "C1"}, {}, {}, true, true, true, 0, {}, "B C A"},
        {"weight 0 keeps the indexes", {"A2", "B5"}, {}, {}, true, true, true, 0, {{"A", 3}}, "A B"},
        {"weight raises by the count", {"A2", "B5"}, {}, {}, true, true, true, 2, {{"A", 3}}, "B A"},
        {"an app without a count keeps its index", {"A2", "B5"}, {}, {}, true, true, true, 2, {{"Z", 9}}, "A B"},
        {"OKSpin at 1 among three", {"A0", "B1", "C2"}, {}, 1, true, true, true, 0, {}, "A OK B C"},
        {"a promotion at the OKSpin index moves one further", {"A0", "B1", "C2"}, {"p1"}, 1, true, true, true, 0, {},
         "A OK p1 B C"},
        {"OKSpin past the apps is appended", {"A0", "B1", "C2"}, {}, 10, true, true, true, 0, {}, "A B C OK"},
        {"two promotions at 0", {"A0", "B1"}, {"p0", "q0"}, {}, true, true, true, 0, {}, "p0 q0 A B"},
        {"a promotion at n is appended after an appended OKSpin", {"A0", "B1"}, {"p2"}, 5, true, true, true, 0, {},
         "A B OK p2"},
        {"promotions past the apps go last by index", {"A0"}, {"q7", "p3"}, {}, true, true, true, 0, {}, "A p3 q7"},
        {"a server OkSpin entry with a ready placement without picture", {"A0", "B1"}, {"s1"}, 0, true, true, false, 0,
         {}, "A s1 B"},
        {"a server OkSpin entry beside a pictured placement is skipped", {"A0", "B1"}, {"s1"}, 0, true, true, true, 0,
         {}, "OK A B"},
        {"a server OkSpin entry without a ready placement is skipped", {"A0", "B1"}, {"s1"}, 0, true, false, true, 0, {},
         "A B"},
        {"a placement not shown inserts nothing", {"A0", "B1"}, {}, 0, false, true, true, 0, {}, "A B"},
        {"no placement inserts nothing", {"A0", "B1"}, {"s0"}, {}, true, true, true, 0, {}, "A B"},
        {"a negative OKSpin index is the start", {"A0", "B1"}, {}, -3, true, true, true, 0, {}, "OK A B"},
        {"a negative promotion index is the start", {"A0", "B1"}, {"p-2"}, {}, true, true, true, 0, {}, "p-2 A B"},
        {"no apps: everything appended", {}, {"p0"}, 0, true, true, true, 0, {}, "OK p0"},
    };
    for (const auto& c : cases) {
        QzIntegralWallConfig config = ConfigOf(c);
        // Stays empty without an okIndex, which is different from a placement that exists but is
        // not shown.
        std::optional<QzSDK::OKSpinPlacement> placement;
        if (c.okIndex) {
            placement.emplace();
            placement->Placement = "wall";
            placement->isShow = c.okShown ? 1 : 0;
            placement->image = c.okPicture ? "https://cdn.example/okspin.png" : "";
            placement->index = *c.okIndex;
        }
        bool ready = c.okReady;
        // Answers true for "wall" only, so Order has to ask with the placement's own name to find
        // it ready.
        auto entries = QzIntegralWallModel::Order(config, placement, [ready](const std::string& p) {
            return ready && p == "wall";
        });
        EXPECT_EQ(Names(entries), c.expected) << c.name;
    }
}

// Order writes the raised index back into the config it is given, but leaves the apps in their
// places there: A is still first with 8, although it is shown after B5. A config built anew also
// gives 8, not 14, so no weight is carried over between calls.
TEST(OfferwallOrderTest, WeightsComeFromTheReplyNotFromEarlierOrders) {
    OrderCase c{"", {"A2", "B5"}, {}, {}, true, true, true, 2, {{"A", 3}}, ""};
    QzIntegralWallConfig config = ConfigOf(c);
    // With no placement to ask about, the ready check can be null.
    QzIntegralWallModel::Order(config, std::nullopt, nullptr);
    EXPECT_EQ(config.withdrawItems[0].index, 8);
    QzIntegralWallConfig fresh = ConfigOf(c);
    QzIntegralWallModel::Order(fresh, std::nullopt, nullptr);
    EXPECT_EQ(fresh.withdrawItems[0].index, 8);
}

TEST(OfferwallConfigTest, ReadsTheReplyAndRefusesWrongTypes) {
    using nlohmann::json;
    // Numbers may arrive as text ("2", "0.5"), and a null list reads as an empty one. App B sends
    // no tasks, so its tasks are absent rather than an empty list.
    auto good = QzIntegralWallConfig::FromJson(json::parse(R"({
        "withdrawItems":[{"prdId":"A","index":"2","invitedType":2,"tasks":[{"id":7,"gameCode":"install","levels":1,
          "currentLevel":"1","amount":"0.5","taked":0}]},{"prdId":"B"}],
        "weight":1,"prdIdAdNumMap":{"A":"3"},"otherCoinWallItems":null,"rewardType":1,"amount":"2.5",
        "totalAmount":1,"minAmount":3})"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->withdrawItems.size(), 2u);
    EXPECT_EQ(good->withdrawItems[0].index, 2);
    ASSERT_TRUE(good->withdrawItems[0].tasks);
    EXPECT_DOUBLE_EQ((*good->withdrawItems[0].tasks)[0].amount, 0.5);
    EXPECT_FALSE((*good->withdrawItems[0].tasks)[0].title);
    EXPECT_FALSE(good->withdrawItems[1].tasks);
    EXPECT_EQ(good->prdIdAdNumMap.at("A"), 3);
    EXPECT_TRUE(good->otherCoinWallItems.empty());
    EXPECT_DOUBLE_EQ(good->amount, 2.5);
    EXPECT_TRUE(good->paysCash());
    // No member is required: an empty object is a valid reply.
    EXPECT_TRUE(QzIntegralWallConfig::FromJson(json::object()));
    // One wrong member refuses the whole reply, even deep inside a task. The list covers a wrong
    // root, an object in place of a list, a fraction for a whole number, a bool for a count, and
    // "nan", which common number parsers accept as a number.
    for (const char* bad : {R"([])", R"({"withdrawItems":{}})", R"({"amount":"lots"})", R"({"weight":1.5})",
                            R"({"withdrawItems":[{"tasks":[{"id":"x"}]}]})", R"({"prdIdAdNumMap":{"A":true}})",
                            R"({"amount":"nan"})"})
        EXPECT_FALSE(QzIntegralWallConfig::FromJson(json::parse(bad))) << bad;
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
