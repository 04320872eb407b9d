#include "sdk/core/FrameConst.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<LoginInfo> FrameConst::loginInfo;
std::optional<std::string> FrameConst::adHeader_;

namespace {
engine::StaticReset resetFrameConst([] {
    FrameConst::loginInfo.reset();
    FrameConst::SetAdHeader(std::nullopt);
});
}

void FrameConst::SetAdHeader(std::optional<std::string> header) {
    if (header) engine::Log::RegisterSecret(*header);
    adHeader_ = std::move(header);
}

}  // namespace Zorvik::Marlo::QzSDK
