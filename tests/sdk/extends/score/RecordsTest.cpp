#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/extends/score/QzWithdrawPage.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

TEST(MallPageRecordTest, ReadsItemsAndTheirTasks) {
    auto page = QzWithdrawPage::FromJson(nlohmann::json::parse(R"({
        "amount": 12.5, "coin": 125000, "sign": true, "withdrawType": "DANA", "withdrawTypeIcon": "http://x/i.png",
        "rate": 10000, "exchange": 1.5,
        "withdrawItems": [
            {"id": 1, "goodsId": 7, "amount": 1, "maxWithdrawTimes": 1, "withdrawTimes": 0, "image": "a.png",
             "type": 1, "resetType": 3, "unCheck": 1, "title": "New",
             "tasks": [{"amount": 0, "gameCode": "sign", "title": "Sign in", "levels": 3, "currentLevel": 1,
                        "taked": 0}]},
            {"id": 2, "amount": 5, "maxWithdrawTimes": 2, "withdrawTimes": 2, "type": 2}
        ]})"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->amount, 12.5);
    EXPECT_TRUE(page->sign);
    EXPECT_EQ(page->rate, 10000);
    EXPECT_EQ(page->exchange, 1.5);
    ASSERT_EQ(page->withdrawItems.size(), 2u);
    const WithdrawItems& first = page->withdrawItems[0];
    EXPECT_EQ(first.goodsId, 7);
    EXPECT_EQ(first.resetType, WithdrawItems::kNewUserResetType);
    EXPECT_TRUE(first.IsOpen());
    ASSERT_EQ(first.tasks.size(), 1u);
    EXPECT_EQ(first.tasks[0].gameCode, "sign");
    EXPECT_EQ(first.tasks[0].levels, 3);
    EXPECT_EQ(first.tasks[0].currentLevel, 1);
    EXPECT_FALSE(page->withdrawItems[1].IsOpen());
    EXPECT_TRUE(page->withdrawItems[1].tasks.empty());
}

TEST(MallPageRecordTest, AMemberOfTheWrongTypeRefusesTheRecord) {
    for (const char* json : {R"([])", R"({"sign": 1})", R"({"withdrawItems": {}})",
                             R"({"withdrawItems": [{"tasks": [{"levels": "3"}]}]})", R"({"withdrawItems": [3]})"})
        EXPECT_FALSE(QzWithdrawPage::FromJson(nlohmann::json::parse(json))) << json;
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
