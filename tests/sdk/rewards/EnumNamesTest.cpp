// Every value of every named enumeration of the reward layer reads back from its name; texts that
// are not a name read as nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/GameCode.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/sound/SoundName.h"
#include "sdk/rewards/ads/AdType.h"
#include "sdk/rewards/ads/BannerType.h"
#include "sdk/rewards/ads/adCallbackType.h"
#include "sdk/rewards/withdraw/QzWithdrawType.h"

namespace Zorvik::Marlo::QzSDK {
namespace {

// One enumeration, seen through its public name and parse functions (the table's own where it
// has none), with its last value as the code spells it.
struct EnumCase {
    // Shown in the trace of each check, since all the enumerations run through the same loops.
    std::string label;
    size_t count;
    // Returns a view, not a copy. The round-trip test keeps these views across calls, so the text
    // behind them must outlive the call, as a static table's does.
    std::function<std::string_view(int64_t)> name;
    std::function<std::optional<int64_t>(std::string_view)> parse;
    int64_t last;
    std::string_view lastName;
};

// Turns a typed enumeration into plain integers so that all of them fit in one list. The table
// argument is there only to deduce E and N, and N becomes the count.
template <typename E, size_t N, typename NameFn, typename ParseFn>
EnumCase Case(std::string label, const engine::EnumNames<E, N>&, NameFn name, ParseFn parse, E last,
              std::string_view lastName) {
    // The number is cast without a range check, so the name function itself has to cope with
    // values such as -1 or N.
    return {std::move(label), N, [name](int64_t v) { return std::string_view(name(static_cast<E>(v))); },
            [parse](std::string_view text) -> std::optional<int64_t> {
                // An unknown text stays empty rather than turning into 0, which is a real value in
                // these enumerations.
                auto v = parse(text);
                if (!v) return std::nullopt;
                return static_cast<int64_t>(*v);
            },
            static_cast<int64_t>(last), lastName};
}

// For a table without functions of its own, such as SoundType's. The lambdas keep a reference to
// the table, so it must outlive the case; a temporary would not do.
template <typename E, size_t N>
EnumCase Case(std::string label, const engine::EnumNames<E, N>& table, E last, std::string_view lastName) {
    return Case(
        std::move(label), table, [&table](E v) { return table.Name(v); },
        [&table](std::string_view text) { return table.Parse(text); }, last, lastName);
}

// The last value and its spelling are written by hand. Whoever appends a value to an enumeration
// must update its row here, or the count check below fails.
std::vector<EnumCase> Cases() {
    return {
        Case("SceneType", kSceneTypeNames, SceneTypeName, ParseSceneType, SceneType::Achievement, "Achievement"),
        Case("SceneCommonType", kSceneCommonTypeNames, SceneCommonTypeName, ParseSceneCommonType,
             SceneCommonType::CreditCardGiftView, "CreditCardGiftView"),
        Case("ExtendsSceneType", kExtendsSceneTypeNames, ExtendsSceneTypeName, ParseExtendsSceneType,
             ExtendsSceneType::WeMedia, "WeMedia"),
        Case("ShowType", kShowTypeNames, ShowTypeName, ParseShowType, ShowType::Top, "Top"),
        Case("GameCode", kGameCodeNames, GameCodeName, ParseGameCode, GameCode::Achievement, "Achievement"),
        Case("SoundName", kSoundNames, SoundNameText, ParseSoundName, SoundName::GameWheel, "GameWheel"),
        Case("SoundType", kSoundTypeNames, SoundType::ogg, "ogg"),
        Case("adCallbackType", kAdCallbackTypeNames, adCallbackTypeName, ParseAdCallbackType,
             adCallbackType::rewardFinish, "rewardFinish"),
        Case("AdType", kAdTypeNames, AdTypeName, [](std::string_view t) { return kAdTypeNames.Parse(t); },
             AdType::reward2, "reward2"),
        Case("BannerType", kBannerTypeNames, BannerTypeName,
             [](std::string_view t) { return kBannerTypeNames.Parse(t); }, BannerType::size_smart, "size_smart"),
        Case("QzWithdrawType", kQzWithdrawTypeNames, QzWithdrawTypeName, ParseQzWithdrawType,
             QzWithdrawType::custom_withdraw, "custom_withdraw"),
    };
}

TEST(EnumNamesTest, EveryValueReadsBackFromItsName) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.label);
        // Holds only if values start at 0 and have no gaps: rewardFinish is 7, so its table must
        // have 8 names. A name added to the table alone, or a new last value without a name,
        // breaks the equality.
        EXPECT_EQ(c.last + 1, static_cast<int64_t>(c.count)) << "the last value closes the table";
        EXPECT_EQ(c.name(c.last), c.lastName);
        std::vector<std::string_view> seen;
        for (int64_t v = 0; v < static_cast<int64_t>(c.count); ++v) {
            auto name = c.name(v);
            SCOPED_TRACE(std::string(name));
            EXPECT_FALSE(name.empty()) << "value " << v;
            EXPECT_EQ(c.parse(name), v);
            // Two values with one name could not both read back, and this check points at the
            // duplicate directly.
            for (auto other : seen) EXPECT_NE(other, name);
            seen.push_back(name);
        }
    }
}

TEST(EnumNamesTest, TextsThatAreNoNameAndValuesPastTheTableReadAsNothing) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.label);
        // The count is the first number past the table, so this and -1 probe both edges.
        EXPECT_EQ(c.name(static_cast<int64_t>(c.count)), "");
        EXPECT_EQ(c.name(-1), "");
        std::string last(c.lastName);
        std::string shouted = last;
        // Lower-case ASCII letters lie 32 above their capitals, so 'o' (111) becomes 'O' (79);
        // digits and underscores stay as they are. The last name needs at least one lower-case
        // letter, or the shouted text would still be a valid name.
        for (auto& ch : shouted) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
        // For "ogg" the texts are "", "ogg ", " ogg", "OGG" and "gg". Parsing must neither trim,
        // nor ignore case, nor accept part of a name.
        for (const std::string& text : {std::string(), last + " ", " " + last, shouted, last.substr(1)}) {
            SCOPED_TRACE("'" + text + "'");
            EXPECT_EQ(c.parse(text), std::nullopt);
        }
    }
}

// The advert's events also arrive as their numbers.
TEST(EnumNamesTest, AnAdvertEventReadsFromItsNumberInsideTheTableOnly) {
    struct Row {
        std::string_view text;
        std::optional<adCallbackType> expected;
    };
    // With 8 events, 0 and 7 are the edges that read and 8 and -1 the nearest that do not. "1x"
    // must not pass as 1, a number too large for 32 bits must not wrap round into the table, and
    // names still work beside numbers.
    for (const Row& row : std::vector<Row>{{"0", adCallbackType::loadShow},
                                           {"7", adCallbackType::rewardFinish},
                                           {"8", std::nullopt},
                                           {"-1", std::nullopt},
                                           {"1x", std::nullopt},
                                           {"99999999999", std::nullopt},
                                           {"close", adCallbackType::close}}) {
        SCOPED_TRACE(std::string(row.text));
        EXPECT_EQ(ParseAdCallbackType(row.text), row.expected);
    }
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK
