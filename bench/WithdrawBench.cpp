// Cash-out: a records reply of 1,000 payouts read and mapped, 100,000 payee accounts registered
// with the log, and the whole cash-out road on
// loopback as a player takes it (entry, the account list, the page, bind, withdraw) against
// the local reward server.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/ReplyEnvelope.h"
#include "host/AppStartup.h"
#include "protocol/Headers.h"
#include "protocol/Routes.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/rewards/withdraw/QzAccountInfo.h"
#include "sdk/rewards/withdraw/QzInvitationAdWithdrawRecord.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"
#include "sdk/rewards/withdraw/QzWithdrawView_THB.h"
#include "server/RewardServer.h"

namespace {

using Json = nlohmann::json;
namespace QzSDK = Zorvik::Marlo::QzSDK;

std::string RecordsReply(int rows) {
    Json beans = Json::array();
    for (int i = 0; i < rows; ++i)
        beans.push_back({{"amount", std::to_string(i % 50) + ".30"},
                         {"autoCheckStatus", 1},
                         {"ctime", "2026-12-30 12:00:00"},
                         {"manualCheckStatus", 1},
                         {"remark", ""},
                         {"rewardType", 0},
                         {"transferRemark", "batch " + std::to_string(i / 100)},
                         {"transferStatus", i % 6},
                         {"transferTime", "2026-12-30 12:05:00"},
                         {"withdrawType", i % 2 ? "thb_promptpay" : "virtual_card"}});
    Json data = {{"amountTotal", "12345.60"}, {"beanList", beans}, {"currency", "THB"}, {"symbol", "฿"}};
    return Json{{"code", 0}, {"message", ""}, {"data", data}}.dump();
}

void BM_WithdrawRecordsParseAndMap(benchmark::State& state) {
    std::string reply = RecordsReply(1000);
    size_t rows = 0;
    for (auto _ : state) {
        ReplyEnvelope env = ReplyEnvelope::ReadHead(reply);
        auto record = Zorvik::Marlo::QzSDKExtends::QzInvitationAdWithdrawRecord::Parse(env.dataText);
        rows += record ? record->beanList.size() : 0;
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_WithdrawRecordsParseAndMap)->Unit(benchmark::kMillisecond);

// The account-info reply of a player with 100,000 payee accounts: read, and each account's
// number and name registered with the log, as the account list does when it arrives. Then what
// one log line costs with them all registered (`line_us`), checked to mask a registered number
// and keep one that is not.
void BM_PayeeAccounts100000Register(benchmark::State& state) {
    constexpr int kAccounts = 100000;
    Json data = Json::array();
    for (int i = 0; i < kAccounts; ++i)
        data.push_back({{"withdrawType", "thb_promptpay"},
                        {"exts", {{"payeeName", "Payee " + std::to_string(100000 + i)},
                                  {"payeeAccount", "08" + std::to_string(10000000 + 7 * i)}}}});
    const std::string registered = "08" + std::to_string(10000000 + 7 * 4242);
    const std::string stranger = "08" + std::to_string(10000000 + 7 * 4242 + 1);
    const std::string line = "withdraw to " + registered + " refused; " + stranger + " tried; " +
                             std::string(200, '.');
    size_t accounts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetStatics();
        engine::Log::SetConsoleOutput(false);
        state.ResumeTiming();
        auto list = QzSDK::QzAccountInfo::ListFromJson(data);
        accounts = list ? list->size() : 0;
        for (const auto& account : list.value()) {
            engine::Log::RegisterSecret(account.exts.payeeAccount);
            engine::Log::RegisterSecret(account.exts.payeeName);
        }
    }
    std::string masked = engine::Log::Redact(line);
    if (accounts != kAccounts || masked.find(registered) != std::string::npos ||
        masked.find(stranger) == std::string::npos) {
        state.SkipWithError("the accounts were not all read, or the log did not mask as registered");
        return;
    }
    constexpr int kLines = 2000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) benchmark::DoNotOptimize(engine::Log::Redact(line));
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kLines;
    state.counters["accounts"] = static_cast<double>(accounts);
    state.counters["line_us"] = us;
    state.SetLabel("reply read + 200,000 secrets registered");
    engine::ResetStatics();
}
BENCHMARK(BM_PayeeAccounts100000Register)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "withdraw-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// One THB cash-out per iteration: the entry asks for the accounts and opens the page, the
// player types a new number, confirms and sends; the number is bound, then withdrawn. Frames
// are stepped unpaced at a quarter second, so the withdrawal's one-second wait costs four
// frames rather than sixty.
void BM_WithdrawCashOutRoad(benchmark::State& state) {
    engine::Log::SetConsoleOutput(false);
    std::string dir = MakeTempDir();
    engine::ResetStatics();
    engine::Log::SetConsoleOutput(false);
    engine::Application::SetPersistentDataPath(dir);
    reward_server::ServerOptions serverOptions;
    serverOptions.adminSecret = "bench-admin";
    reward_server::RewardServer server(dir + "/server.sqlite", serverOptions);
    server.Start();
    long failures = 0;
    {
        engine::World world;
        RewardStartupOptions options;
        options.dataDir = dir;
        options.serverUrl = server.url();
        auto startup = AppStartup::StartRewardLayer(options);
        while (!startup->started()) world.Step(1.0f / 60.0f);
        auto& login = *QzSDK::FrameConst::loginInfo;
        login.accountDto.currency = QzSDK::QzWithdrawView::kThbCode;
        // Room for a bind and a payout each iteration.
        httplib::Client admin(server.url());
        Json setting = {{"userId", login.accountDto.userId},
                        {wire::kAdminSettingKey, {{"withdraw", {{"bindLimit", 1000000}, {"balances", {{"daily_task", 1e8}}}}}}}};
        admin.Post(wire::kAdminSettingPath,
                   {{wire::kClientHeaderName, wire::kClientHeaderValue},
                    {wire::kAdminSecretHeaderName, serverOptions.adminSecret}},
                   setting.dump(),
                   "application/json");

        auto step = [&] { world.Step(0.25f); };
        auto page = [] {
            engine::GameObject* go = QzSDK::SDKUIManager::Instance().GetCommonView(QzSDK::SceneCommonType::Withdraw_THB);
            return go ? go->GetComponent<QzSDK::QzWithdrawView_THB>() : nullptr;
        };
        int id = 0;
        for (auto _ : state) {
            bool paid = false;
            ++id;
            QzSDK::QzWithdrawView::ShowView({0.01, QzSDK::QzWithdrawType::daily_task, id, "", ""}, [&] { paid = true; });
            QzSDK::QzWithdrawView_THB* thb = nullptr;
            for (int i = 0; i < 2000 && !(thb = page()); ++i) step();
            if (!thb) {
                ++failures;
                break;
            }
            thb->emailInput->SetText("08" + std::to_string(10000000 + id));
            thb->OnOkClick();
            thb->OnSendClick();
            for (int i = 0; i < 2000 && page(); ++i) step();
            if (!paid) ++failures;
        }
        state.counters["failures"] = static_cast<double>(failures);
        startup.reset();
    }
    server.Stop();
    engine::ResetStatics();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WithdrawCashOutRoad)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
