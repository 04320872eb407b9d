#pragma once
#include <string>

#include "engine/ui/Event.h"

// The ball game's own values on this device: level, scores, settings, guide steps and the last
// amounts the reward gateway copied in. Every change is written through to preferences at once
// and announced on the value's change event; setting a value to what it already is does nothing.
//
// Money amounts are doubles, stored as invariant decimal text so no precision is lost.
class PlayerData {
public:
    // The one instance, created and loaded from preferences on first use.
    static PlayerData& I();

    int CurrLevel() const { return currLevel_; }
    int Score() const { return score_; }
    int ScoreTemp() const { return scoreTemp_; }
    int MusicOn() const { return musicOn_; }
    int VibrateOn() const { return vibrateOn_; }
    int Guide() const { return guide_; }
    double SilverCoin() const { return silverCoin_; }
    double GoldCoin() const { return goldCoin_; }
    double Diamond() const { return diamond_; }
    int AchieveStep() const { return achieveStep_; }
    int Novice() const { return novice_; }
    int EliCount() const { return eliCount_; }
    double Bonus() const { return bonus_; }
    int BonusGuide() const { return bonusGuide_; }

    void SetCurrLevel(int v) { Set(currLevel_, v, kCurrLevelKey, OnCurrLevelChanged); }
    void SetScore(int v) { Set(score_, v, kScoreKey, OnScoreChanged); }
    void SetScoreTemp(int v) { Set(scoreTemp_, v, kScoreTempKey, OnScoreTempChanged); }
    void SetMusicOn(int v) { Set(musicOn_, v, kMusicOnKey, OnMusicOnChanged); }
    void SetVibrateOn(int v) { Set(vibrateOn_, v, kVibrateOnKey, OnVibrateOnChanged); }
    void SetGuide(int v) { Set(guide_, v, kGuideKey, OnGuideChanged); }
    void SetSilverCoin(double v) { Set(silverCoin_, v, kSilverCoinKey, OnSilverCoinChanged); }
    void SetGoldCoin(double v) { Set(goldCoin_, v, kGoldCoinKey, OnGoldCoinChanged); }
    void SetDiamond(double v) { Set(diamond_, v, kDiamondKey, OnDiamondChanged); }
    void SetAchieveStep(int v) { Set(achieveStep_, v, kAchieveStepKey, OnAchieveStepChanged); }
    void SetNovice(int v) { Set(novice_, v, kNoviceKey, OnNoviceChanged); }
    void SetEliCount(int v) { Set(eliCount_, v, kEliCountKey, OnEliCountChanged); }
    void SetBonus(double v) { Set(bonus_, v, kBonusKey, OnBonusChanged); }
    void SetBonusGuide(int v) { Set(bonusGuide_, v, kBonusGuideKey, OnBonusGuideChanged); }

    // Reads every value from preferences (defaults where nothing is stored).
    void Load();
    // Writes all values at once (the setters already store each change).
    void Save();

    engine::ui::Event<int> OnCurrLevelChanged, OnScoreChanged, OnScoreTempChanged, OnMusicOnChanged,
        OnVibrateOnChanged, OnGuideChanged, OnAchieveStepChanged, OnNoviceChanged, OnEliCountChanged,
        OnBonusGuideChanged;
    engine::ui::Event<double> OnSilverCoinChanged, OnGoldCoinChanged, OnDiamondChanged, OnBonusChanged;

    static constexpr const char* kCurrLevelKey = "player_curr_level";
    static constexpr const char* kScoreKey = "player_score";
    static constexpr const char* kScoreTempKey = "player_score_temp";
    static constexpr const char* kMusicOnKey = "player_music_on";
    static constexpr const char* kVibrateOnKey = "player_vibrate_on";
    static constexpr const char* kGuideKey = "player_guide";
    static constexpr const char* kSilverCoinKey = "player_silver_coin";
    static constexpr const char* kGoldCoinKey = "player_gold_coin";
    static constexpr const char* kDiamondKey = "player_diamond";
    static constexpr const char* kAchieveStepKey = "player_achieve_step";
    static constexpr const char* kNoviceKey = "player_novice";
    static constexpr const char* kEliCountKey = "player_eli_count";
    static constexpr const char* kBonusKey = "player_bonus";
    static constexpr const char* kBonusGuideKey = "player_bonus_guide";

    // Invariant text of an amount (shortest form that reads back to the same double) and back.
    static std::string AmountToText(double value);
    static double ReadAmount(const std::string& key);

private:
    PlayerData();
    void Set(int& field, int value, const char* key, engine::ui::Event<int>& changed);
    void Set(double& field, double value, const char* key, engine::ui::Event<double>& changed);

    int currLevel_ = 0;
    int score_ = 0;
    int scoreTemp_ = 0;
    int musicOn_ = 1;
    int vibrateOn_ = 1;
    int guide_ = 0;
    double silverCoin_ = 0;
    double goldCoin_ = 0;
    double diamond_ = 0;
    int achieveStep_ = 0;
    int novice_ = 0;
    int eliCount_ = 0;
    double bonus_ = 0;
    int bonusGuide_ = 0;
};
