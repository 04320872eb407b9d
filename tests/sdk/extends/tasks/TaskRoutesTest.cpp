// The task centre's routes of the local reward server, spoken to as the client does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "protocol/Tasks.h"
#include "tests/support/RewardServerFixture.h"

namespace {

using Json = nlohmann::json;

// Each test gets its own server and its own login, so the settings and claims of one test don't
// show in another. The login needs a running server, which is why it is made in the constructor
// body, after both members exist.
class TaskRoutesTest : public ::testing::Test {
protected:
    TaskRoutesTest() {
        login = server.LoginDevice("task-routes");
        EXPECT_TRUE(login.ok);
    }
    // Sends the ad header of the logged-in device, which ties the request to the account, and
    // hands back just the parsed body.
    Json Post(const char* path, const std::string& body) { return server.Post(path, body, login.adHeader).json; }
    Json Daily() { return Post(wire::kDailyTaskPath, ""); }
    // Building the body with the JSON library escapes the code, so a quote or backslash in it
    // still arrives as valid JSON and the server judges the code itself.
    Json Claim(const std::string& code) { return Post(wire::kDailyTaskClaimPath, Json{{"data", {{"gameCode", code}}}}.dump()); }

    engine::test::RewardServerFixture server;
    engine::test::RewardServerFixture::Login login;
};

TEST_F(TaskRoutesTest, TheDailyRecordCarriesTheElevenTasksAndTheScoreAsText) {
    Json reply = Daily();
    // The fallback of -1 keeps a reply without a code from passing as a success, which is 0.
    ASSERT_EQ(reply.value("code", -1), 0);
    const Json& data = reply["data"];
    EXPECT_TRUE(data["totalScore"].is_string());
    EXPECT_EQ(data["totalScore"], "0.00");
    ASSERT_EQ(data["tasks"].size(), wire::tasks::kTaskCodes.size());
    for (size_t i = 0; i < wire::tasks::kTaskCodes.size(); ++i)
        EXPECT_EQ(data["tasks"][i]["gameCode"], std::string(wire::tasks::kTaskCodes[i]));
    EXPECT_EQ(data["withdrawAmounts"].size(), 3u);
}

TEST_F(TaskRoutesTest, AClaimPaysOncePerTaskAndDayAndARefusalChangesNothing) {
    // Gives the account one withdraw step at 0.5, the amount that a single paid claim brings the
    // score to.
    server.SetAdminForUser(login.userId,
                           {{"tasks", {{"daily", {{"steps", {{{"id", 1}, {"amount", 0.5}}}}}}}}});
    struct Case {
        const char* name;
        std::string code;
        int replyCode;
        const char* score;  // after the request
    };
    // The rows share one account and depend on their order: the first raises the score to 0.50,
    // and each later one must be refused with its own code and leave 0.50 standing.
    const Case cases[] = {
        {"a done task", "play_level", 0, "0.50"},
        {"the same again", "play_level", wire::tasks::kTaskClaimedCode, "0.50"},
        {"a task not done", "sign_in", wire::tasks::kTaskNotDoneCode, "0.50"},
        {"an unknown code", "no\"such\\task", wire::tasks::kTaskUnknownCode, "0.50"},
        {"an empty code", "", 400, "0.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Claim(c.code).value("code", -1), c.replyCode);
        Json data = Daily()["data"];
        EXPECT_EQ(data["totalScore"], c.score);
    }
    Json data = Daily()["data"];
    // play_level was the one claim paid, so index 1 must be its place in the task list; a change
    // in the order of the codes moves it.
    EXPECT_EQ(data["tasks"][1]["taked"], 1);
    EXPECT_EQ(data["withdrawAmounts"][0]["status"], 1) << "the step the score reached";
    // A body without the code.
    EXPECT_EQ(Post(wire::kDailyTaskClaimPath, R"({"data":{}})").value("code", -1), 400);
}

TEST_F(TaskRoutesTest, InvitedFriendsComeTenAPage) {
    server.SetAdminForUser(login.userId, {{"tasks", {{"invite", {{"friends", 23}, {"inviteTarget", 5}}}}}});
    struct Case {
        int page;
        size_t friends;
    };
    // 23 friends at ten a page give 10, 10 and 3. Page 4 lies past the end and is still a success,
    // with an empty list.
    for (const Case& c : {Case{1, 10}, Case{2, 10}, Case{3, 3}, Case{4, 0}}) {
        Json reply = Post(wire::kInviteTaskPath, Json{{"data", {{"page", c.page}, {"size", 10}}}}.dump());
        ASSERT_EQ(reply.value("code", -1), 0);
        EXPECT_EQ(reply["data"]["friendInviteds"].size(), c.friends) << c.page;
        EXPECT_EQ(reply["data"]["inviteTarget"], 5);
    }
}

TEST_F(TaskRoutesTest, TheAdminMemberMustBeAnObject) {
    std::string error;
    // Both the member itself and the parts inside it are checked: a number for tasks and a text
    // for daily are refused alike.
    EXPECT_FALSE(server.server().SetAdminSetting(login.userId, {{"tasks", 3}}, &error));
    EXPECT_FALSE(server.server().SetAdminSetting(login.userId, {{"tasks", {{"daily", "x"}}}}, &error));
    EXPECT_TRUE(server.server().SetAdminSetting(login.userId, {{"tasks", {{"invite", {{"friends", 2}}}}}}, &error))
        << error;
}

}  // namespace
