// The forward JSON readers over the same replies, in MB/s: the hand-written scanner and the one
// on simdjson's On-Demand parser, each walking every value (strings decoded, numbers read) and
// each checking a whole reply with Skip; the JSON library's document parse beside them.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/ConfigReplies.h"
#include "foundation/JsonReader.h"
#include "foundation/simdjson/SimdJsonReader.h"

namespace {

// The name ends up as the last part of a benchmark's name. The text is the input, which the
// readers and the library parse are given by reference to this one string.
struct Reply {
    const char* name;
    std::string text;
};

// Built on the first call and constant from then on. The registered benchmarks keep pointers to
// the elements, so the vector must not be copied per call, grown or reordered after registration.
const std::vector<Reply>& Replies() {
    static const std::vector<Reply> replies = [] {
        std::string client = bench::LargeClientConfigReply();
        // get() returns the string with its escapes already decoded, so the inner text is shorter
        // than its escaped form in the reply. A reply without that string would throw here, during
        // static initialisation.
        std::string inner = nlohmann::json::parse(client)["data"]["config"].get<std::string>();
        return std::vector<Reply>{
            {"sdk_config", bench::LargeSdkConfigReply()},
            {"client_config", client},        // one long escaped string
            {"client_config_inner", inner},   // the string above, read as JSON
            {"small", R"({"code":0,"message":"ok","data":{"userCoin":{"coin":12.5,"sysCode":"gold"},)"
                      R"("list":[1,"two",null,true],"time":1767000000123}})"},
        };
    }();
    return replies;
}

// Reads every value, as a mapping into records does.
template <class Reader>
bool Walk(Reader& r, std::string& text, size_t& count) {
    // The count only gives the work a visible result: one per value, plus key lengths and number
    // magnitudes. {"ok":true} adds 1 for the object, 2 for the key and 1 for the boolean, 4 in
    // all.
    ++count;
    switch (r.Peek()) {
        case JsonReader::Type::Object: {
            if (!r.BeginObject()) return false;
            std::string_view key;
            while (r.NextMember(key)) {
                count += key.size();
                if (!Walk(r, text, count)) return false;
            }
            // A false NextMember ends the loop whether the object closed or the input broke, so
            // ok() decides between the two.
            return r.ok();
        }
        case JsonReader::Type::Array:
            if (!r.BeginArray()) return false;
            while (r.NextElement())
                if (!Walk(r, text, count)) return false;
            return r.ok();
        case JsonReader::Type::String: return r.ReadString(text);
        case JsonReader::Type::Number: {
            typename Reader::Number n;
            if (!r.ReadNumber(n)) return false;
            count += n.magnitude;
            return true;
        }
        case JsonReader::Type::Boolean: {
            bool b = false;
            return r.ReadBool(b);
        }
        case JsonReader::Type::Null: return r.ReadNull();
        case JsonReader::Type::Invalid: break;
    }
    // Reached only for Invalid, as the other cases return on their own.
    return r.Fail();
}

template <class Reader>
void BM_JsonReaderWalk(benchmark::State& state, const Reply* reply) {
    // Both outlive the iterations: the string's capacity is reused, and the count simply runs on,
    // wrapping if it must.
    std::string text;
    size_t count = 0;
    for (auto _ : state) {
        Reader r(reply->text);
        // AtEnd is asked only after a successful walk, and turns down a reply with content left
        // after its top value.
        bool read = Walk(r, text, count) && r.AtEnd();
        if (!read) state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply->text.size()));
}

template <class Reader>
void BM_JsonReaderSkip(benchmark::State& state, const Reply* reply) {
    for (auto _ : state) {
        Reader r(reply->text);
        bool read = r.Skip() && r.AtEnd();
        if (!read) state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply->text.size()));
}

void BM_JsonLibraryParse(benchmark::State& state, const Reply* reply) {
    for (auto _ : state) {
        // No callback and no exceptions: bad input gives a discarded document, tested next. The
        // document's destruction falls inside the timed iteration too.
        nlohmann::json doc = nlohmann::json::parse(reply->text, nullptr, false);
        if (doc.is_discarded()) state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply->text.size()));
}

// Initialising this constant runs the registration before main, giving names such as
// BM_JsonReaderWalk/Scanner/small.
const bool registered = [] {
    // Must stay a reference: the address of a loop copy would dangle by the time the benchmarks
    // run.
    for (const Reply& reply : Replies()) {
        std::string of = std::string("/") + reply.name;
        auto unit = reply.text.size() > 4096 ? benchmark::kMillisecond : benchmark::kNanosecond;
        benchmark::RegisterBenchmark(("BM_JsonReaderWalk/Scanner" + of).c_str(), BM_JsonReaderWalk<JsonReader>, &reply)
            ->Unit(unit);
        benchmark::RegisterBenchmark(("BM_JsonReaderWalk/Simdjson" + of).c_str(), BM_JsonReaderWalk<SimdJsonReader>,
                                     &reply)
            ->Unit(unit);
        benchmark::RegisterBenchmark(("BM_JsonReaderSkip/Scanner" + of).c_str(), BM_JsonReaderSkip<JsonReader>, &reply)
            ->Unit(unit);
        benchmark::RegisterBenchmark(("BM_JsonReaderSkip/Simdjson" + of).c_str(), BM_JsonReaderSkip<SimdJsonReader>,
                                     &reply)
            ->Unit(unit);
        benchmark::RegisterBenchmark(("BM_JsonLibraryParse" + of).c_str(), BM_JsonLibraryParse, &reply)->Unit(unit);
    }
    return true;
}();

}  // namespace
