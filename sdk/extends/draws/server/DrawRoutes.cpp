// The lucky draw's configuration (per account) and its shopping visit check, and the
// stand-in's tracking pings that the check reads.

#include <map>
#include <mutex>
#include <set>

#include "protocol/Draws.h"
#include "protocol/Shopping.h"
#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

namespace dr = wire::draws;

// The pings seen for the server's life.
struct PingLog {
    std::mutex mutex;
    int impressions = 0;
    std::set<std::string> clickedTokens;
};

// Eight cells of every reward type (the first with chance 0), in type order.
nlohmann::json Cells() {
    nlohmann::json cells = nlohmann::json::array();
    const char* names[] = {"Key", "Phone piece", "Voucher piece", "Thanks"};
    int id = 1;
    // Ids run on across the types, 1 to 32, so type 1 starts at 9. The braced list is evaluated
    // left to right: id++ has already moved id on when Chance is computed, so id == 2 holds just
    // for the cell with Id 1. Putting Chance ahead of Id would give the zero to the cell with Id
    // 2.
    for (int type = 0; type < 4; ++type)
        for (int i = 0; i < 8; ++i)
            cells.push_back({{"Id", id++}, {"Icon", ""}, {"Des", names[type]}, {"RewardType", type}, {"RewardCount", 1},
                             {"Chance", id == 2 ? 0 : 10}});
    return cells;
}

Reply Config(RequestContext& ctx) {
    nlohmann::json config = {{dr::kTitle, "Lucky Week"},      {dr::kPhoneTitle, "Phone"}, {dr::kPhoneIcon, ""},
                             {dr::kLazadaTitle, "Voucher"},   {dr::kLazadaIcon, ""},      {dr::kCells, Cells()},
                             {dr::kCampaignSwitch, 1}};
    // The configuration travels as JSON text inside the reply, so its reader has to parse it a
    // second time. For a non-negative userId the id falls in 1 to 1000: 2500 gives 501.
    return Reply::Ok({{dr::kConfig, config.dump()},
                      {dr::kGameKey, dr::kGameValue},
                      {dr::kId, static_cast<int64_t>(ctx.account()->userId % 1000 + 1)},
                      {dr::kPrdId, "lucky-draw"},
                      {dr::kShowLazada, 1}});
}

// Answers 1 once a click with the same token has been recorded, otherwise 0; a request without a
// token gets 0 too.
Reply Visit(RequestContext& ctx, PingLog& log) {
    auto token = ctx.request().params.find(dr::kToken);
    bool clicked = false;
    if (token != ctx.request().params.end()) {
        std::lock_guard lock(log.mutex);
        clicked = log.clickedTokens.contains(token->second);
    }
    return Reply::Ok(clicked ? 1 : 0);
}

// A click without a token still gets the plain ok but records nothing; a repeated token changes
// nothing, since the set keeps one of each.
Reply Ping(RequestContext& ctx, PingLog& log, bool click) {
    std::lock_guard lock(log.mutex);
    if (!click) {
        ++log.impressions;
    } else if (auto token = ctx.request().params.find(wire::shopping::kMacroToken); token != ctx.request().params.end()) {
        log.clickedTokens.insert(token->second);
    }
    return Reply::Raw(200, "ok");
}

}  // namespace

void RegisterDrawRoutes(RouteTable& routes) {
    // The handlers hold the log by reference, so it must live as long as the routes do.
    PingLog& log = routes.Shared<PingLog>();
    routes.Add({.path = wire::kLuckyDrawConfigPath, .handler = Config});
    routes.Add({.method = "GET", .path = wire::kLuckyDrawVisitPath,
                .handler = [&log](RequestContext& ctx) { return Visit(ctx, log); }});
    routes.Add({.method = "GET", .path = wire::kShoppingImpressionPath, .auth = RouteAuth::Public,
                .handler = [&log](RequestContext& ctx) { return Ping(ctx, log, false); }});
    routes.Add({.method = "GET", .path = wire::kShoppingClickPath, .auth = RouteAuth::Public,
                .handler = [&log](RequestContext& ctx) { return Ping(ctx, log, true); }});
}

}  // namespace reward_server
