#pragma once
#include <random>
#include <string>
#include <vector>

namespace engine::test {

// Deterministic damage to a JSON text for comparing readers with the JSON library: each call
// makes one mutant of `seed` with 1-3 edits (a byte changed to one of `alphabet`, dropped,
// doubled, or the text cut there). The same generator seed gives the same run of mutants.
class JsonMutations {
public:
    static constexpr const char* kAlphabet = "{}[],:\"\\ 0123456789.eE+-tfnulr\x80\xC3\xFF\x01";

    explicit JsonMutations(unsigned generatorSeed, std::string alphabet = kAlphabet)
        : rng_(generatorSeed), alphabet_(std::move(alphabet)) {}

    std::string Next(const std::string& seed) {
        std::string text = seed;
        int edits = 1 + static_cast<int>(rng_() % 3);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng_() % text.size();
            switch (rng_() % 4) {
                case 0: text[at] = alphabet_[rng_() % alphabet_.size()]; break;
                case 1: text.erase(at, 1); break;
                case 2: text.insert(at, 1, text[at]); break;
                default: text.resize(at); break;
            }
        }
        return text;
    }

private:
    std::mt19937 rng_;
    std::string alphabet_;
};

}  // namespace engine::test
