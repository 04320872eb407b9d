// The lucky draw's shopping-campaign request: building its URL with the HMAC-SHA256 signature
// over the seven parameters (ten campaign ids written by the JSON writer).
#include <benchmark/benchmark.h>

#include "engine/core/Statics.h"
#include "sdk/extends/draws/LazadaUtils.h"

namespace {

namespace X = Zorvik::Marlo::QzSDKExtends;

void BM_ShoppingRequestBuildAndSign(benchmark::State& state) {
    engine::ResetStatics();
    int64_t now = 1'700'000'000'000;
    size_t length = 0;
    for (auto _ : state) {
        std::string url = X::LazadaUtils::BuildUrl("38400000-8cf0-11bd-b23e-10b96e4ef00d", "ID", ++now);
        length = url.size();
        benchmark::DoNotOptimize(url);
    }
    state.counters["url_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_ShoppingRequestBuildAndSign)->Unit(benchmark::kMicrosecond);

}  // namespace
