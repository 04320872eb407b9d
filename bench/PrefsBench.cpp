// Cost of a preferences write as the game pays it: one durable write-through per Set.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"

namespace {

// A fresh data folder for one benchmark run, on the same disk as the usual temp folder.
class BenchDataDir {
public:
    BenchDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        engine::ResetStatics();
        engine::Application::SetPersistentDataPath(path_);
    }
    ~BenchDataDir() {
        engine::ResetStatics();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchDataDir dir;
    if (!dir.ok()) return state.SkipWithError("no temp folder");
    engine::Prefs::SetInt("bench.int", -1);  // opens the store outside the timed loop
    if (!engine::Prefs::IsPersistent()) return state.SkipWithError("prefs store did not open");
    int i = 0;
    for (auto _ : state) engine::Prefs::SetInt("bench.int", i++);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetString1KB(benchmark::State& state) {
    BenchDataDir dir;
    if (!dir.ok()) return state.SkipWithError("no temp folder");
    std::string value(1024, 'x');
    engine::Prefs::SetString("bench.string", "");
    if (!engine::Prefs::IsPersistent()) return state.SkipWithError("prefs store did not open");
    unsigned i = 0;
    for (auto _ : state) {
        // A different value each time, so every Set is a real write.
        for (int d = 0; d < 8; ++d) value[static_cast<size_t>(d)] = static_cast<char>('a' + ((i >> (4 * d)) & 0xf));
        ++i;
        engine::Prefs::SetString("bench.string", value);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_PrefsSetString1KB);

// Reads are served from memory; for comparison with the writes above.
void BM_PrefsGetInt(benchmark::State& state) {
    BenchDataDir dir;
    if (!dir.ok()) return state.SkipWithError("no temp folder");
    engine::Prefs::SetInt("bench.int", 7);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("bench.int"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
