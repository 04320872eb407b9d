/*
 * Keeps the player's values in memory and mirrors them to preferences. The single instance is
 * created and loaded when first asked for, and from then on the getters read plain fields while
 * the setters pass through Set, which updates the field, stores the value and then raises the
 * event. Whole numbers are stored as ints and amounts as text. Starting the program also connects
 * the sound and vibration gates to these settings.
 */
#include "game/PlayerData.h"

#include <charconv>
#include <memory>

#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "foundation/AudioManager.h"
#include "foundation/VibrateTool.h"

namespace {
// The foundation's sound and vibration gates read the player's settings. Wired once for the
// process, before any sound can play (the gates are code, not state, and survive resets).
[[maybe_unused]] const bool kSwitchesWired = [] {
    // Only the lambda is stored during static initialisation. PlayerData::I() runs when the gate
    // is asked, so preferences are not read before main, and a reset instance is picked up again
    // without new wiring.
    Halcyra::AudioManager::SetSoundSwitch([] { return PlayerData::I().MusicOn() != 0; });
    VibrateTool::SetVibrationSwitch([] { return PlayerData::I().VibrateOn() != 0; });
    return true;
}();

std::unique_ptr<PlayerData>& Holder() {
    static std::unique_ptr<PlayerData> instance;
    // A static reset drops the instance, and the next I() loads a new one. A reference kept across
    // the reset would dangle, so callers should ask I() again.
    static engine::StaticReset reset([] { instance.reset(); });
    return instance;
}
}  // namespace

PlayerData& PlayerData::I() {
    auto& holder = Holder();
    if (!holder) {
        // The constructor is private, which rules out make_unique; the new has to stand inside a
        // member.
        holder.reset(new PlayerData());
        holder->Load();
    }
    return *holder;
}

PlayerData::PlayerData() = default;

std::string PlayerData::AmountToText(double value) {
    char buffer[64];
    // to_chars ignores the locale, so the decimal sign is a point on every device and ReadAmount
    // can parse it. The shortest form of a double fits well within 64 characters.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

double PlayerData::ReadAmount(const std::string& key) {
    if (!engine::Prefs::HasKey(key)) return 0;
    std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) return engine::Prefs::GetFloat(key, 0);  // an entry written as a float
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12.5" reads as 12.5, but "12.5x" and "12,5" stop early and
    // give 0 instead of a partial amount.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// Fills the fields directly, so no change events are raised and listeners have to read the values
// themselves. Sound and vibration default to on, the rest to 0.
void PlayerData::Load() {
    using engine::Prefs;
    currLevel_ = Prefs::GetInt(kCurrLevelKey, 0);
    score_ = Prefs::GetInt(kScoreKey, 0);
    scoreTemp_ = Prefs::GetInt(kScoreTempKey, 0);
    musicOn_ = Prefs::GetInt(kMusicOnKey, 1);
    vibrateOn_ = Prefs::GetInt(kVibrateOnKey, 1);
    guide_ = Prefs::GetInt(kGuideKey, 0);
    silverCoin_ = ReadAmount(kSilverCoinKey);
    goldCoin_ = ReadAmount(kGoldCoinKey);
    diamond_ = ReadAmount(kDiamondKey);
    achieveStep_ = Prefs::GetInt(kAchieveStepKey, 0);
    novice_ = Prefs::GetInt(kNoviceKey, 0);
    eliCount_ = Prefs::GetInt(kEliCountKey, 0);
    bonus_ = ReadAmount(kBonusKey);
    bonusGuide_ = Prefs::GetInt(kBonusGuideKey, 0);
}

void PlayerData::Save() {
    using engine::Prefs;
    Prefs::SetInt(kCurrLevelKey, currLevel_);
    Prefs::SetInt(kScoreKey, score_);
    Prefs::SetInt(kScoreTempKey, scoreTemp_);
    Prefs::SetInt(kMusicOnKey, musicOn_);
    Prefs::SetInt(kVibrateOnKey, vibrateOn_);
    Prefs::SetInt(kGuideKey, guide_);
    // Amounts must go out through AmountToText, the form ReadAmount expects.
    Prefs::SetString(kSilverCoinKey, AmountToText(silverCoin_));
    Prefs::SetString(kGoldCoinKey, AmountToText(goldCoin_));
    Prefs::SetString(kDiamondKey, AmountToText(diamond_));
    Prefs::SetInt(kAchieveStepKey, achieveStep_);
    Prefs::SetInt(kNoviceKey, novice_);
    Prefs::SetInt(kEliCountKey, eliCount_);
    Prefs::SetString(kBonusKey, AmountToText(bonus_));
    Prefs::SetInt(kBonusGuideKey, bonusGuide_);
    Prefs::Save();
}

// The event comes last, so a listener that reads the field or the preferences finds the new value.
// A listener that sets the same value again returns at the first line, which ends the recursion.
void PlayerData::Set(int& field, int value, const char* key, engine::ui::Event<int>& changed) {
    if (field == value) return;
    field = value;
    engine::Prefs::SetInt(key, value);
    changed.Invoke(value);
}

void PlayerData::Set(double& field, double value, const char* key, engine::ui::Event<double>& changed) {
    if (field == value) return;  // exact: an amount that did not change is not written again
    field = value;
    engine::Prefs::SetString(key, AmountToText(value));
    changed.Invoke(value);
}
