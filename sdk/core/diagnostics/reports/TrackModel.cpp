/*
 * Sends reports through the PlatformUtil singleton, with Answer folding the two optional callbacks
 * into one handler that reads the native payload and runs at most one of them.
 */
#include "sdk/core/diagnostics/reports/TrackModel.h"

#include "sdk/platform/NativeReply.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

namespace {
Platform::PlatformUtil::Callback Answer(TrackModel::Done success, TrackModel::Done fail) {
    // Most reports wait for nothing: their answer needs no reading, nor a callback on the heap.
    if (!success && !fail) return [](const std::string&) {};
    // The callbacks are moved into the closure because Answer's parameters end with the call;
    // captured by reference they would dangle.
    return [success = std::move(success), fail = std::move(fail)](const std::string& payload) {
        auto reply = Platform::NativeReply::Read(payload);
        if (reply.failed()) {
            // One callback may be given without the other, and calling an empty std::function
            // throws.
            if (fail) fail();
        } else if (reply.succeeded()) {
            if (success) success();
        }
    };
}
}  // namespace

void TrackModel::ReportEvent(const std::string& eventName, const Values& values, Done success, Done fail) {
    Platform::PlatformUtil::GetInstance().ReportEvent(eventName, values, Answer(std::move(success), std::move(fail)));
}

void TrackModel::ReportAFEvent(const std::string& eventName, const Values& values, Done, Done) {
    Platform::PlatformUtil::GetInstance().ReportAFEvent(eventName, values);
}

void TrackModel::ReportUserProfile(const Values& userData, Done success, Done fail) {
    Platform::PlatformUtil::GetInstance().ReportUserProfile(userData, Answer(std::move(success), std::move(fail)));
}

}  // namespace Zorvik::Marlo::QzSDK
