#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Event.h"
#include "protocol/Newcomer.h"
#include "sdk/extends/framework/ViewModel.h"
#include "sdk/extends/newcomer/QznewcomerTask.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The newcomer programme's record from the reward server, the task page it opens and the
// task claim. Every fresh record goes to infoSyncListener; every counter that grew goes to
// NewcomerWelfareDataListener.
class QzNewcomerWelfareTaskModel : public ViewModel<QzNewcomerWelfareTaskModel, QznewcomerTask> {
public:
    static engine::ui::Event<const QznewcomerTask&>& infoSyncListener();
    static engine::ui::Event<int32_t, int32_t>& NewcomerWelfareDataListener();

    // A GET of the record. Code 100 ends the programme on this device; any refusal reaches
    // `fail` with its message, a transport failure with its error. Either may be empty.
    void ReqConfig(std::function<void(const QznewcomerTask&)> success, std::function<void(const std::string&)> fail);
    // Claims one task; code 0 calls `success`, anything else `fail` with the message.
    void TakeNewcomerTask(int32_t id, std::function<void()> success, std::function<void(const std::string&)> fail);

    // By the gate and when the page is not open: a fresh record, then the task page.
    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;
};

// The intro pop-up's model: it opens only before the programme started.
class QzNewcomerWelfareModel : public ViewModel<QzNewcomerWelfareModel> {
public:
    // A programme countdown runs (the entrance and the task page tick only then).
    bool isStar = false;

    void Show(Listener listener) override;
    void ReqStar(Callback, Callback) override {}
};

}  // namespace Zorvik::Marlo::QzSDKExtends
