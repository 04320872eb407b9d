// A signed route the client can check its header signing against.
#include <charconv>

#include "server/Protocol.h"
#include "server/RequestContext.h"
#include "server/RouteModules.h"
#include "server/RouteTable.h"

namespace reward_server {

namespace {

Reply Verify(RequestContext& ctx) {
    nlohmann::json header = RequestContext::ReadObject(ctx.request().get_header_value(protocol::kAdHeaderName))
                                .value_or(nlohmann::json());
    int64_t ts = 0;
    if (header.is_object() && header.contains(protocol::kHeaderTime) && header[protocol::kHeaderTime].is_string())
    {
        const std::string& text = header[protocol::kHeaderTime].get_ref<const std::string&>();
        std::from_chars(text.data(), text.data() + text.size(), ts);  // checked by the signature step
    }
    return Reply::Ok({{"userId", ctx.account()->userId}, {"ts", ts}});
}

}  // namespace

void RegisterHeaderRoutes(RouteTable& routes) {
    routes.Add({.path = protocol::kHeaderVerifyPath, .signedHeader = true, .handler = Verify});
}

}  // namespace reward_server
