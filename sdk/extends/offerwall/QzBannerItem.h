#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/config/ConfigModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The promotion banner of the game's screens: two slides taking turns over the pictures of the
// banner record the configuration prepared (the OKSpin home placement or a link promotion),
// one move every `time` seconds. A tap opens the OKSpin offerwall or the link. It makes itself
// known to the core's banner slot, which shows it when the record or the placement is ready.
class QzBannerItem : public engine::Component {
public:
    static constexpr float kSlideWidth = 640;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr const char* kPlayName = "Play";
    static constexpr const char* kAnimatedName = "Animated";
    static constexpr const char* kStillName = "Still";
    static constexpr const char* kBannerSource = "banner";
    // The type text of the show event sent after a move.
    static constexpr const char* kMovedType = "banner_move";

    // The banner of the running scene.
    static engine::Ref<QzBannerItem> Instance;

    std::shared_ptr<QzSDK::BannerItem> bannerItem;
    std::array<engine::Ref<engine::RectTransform>, 2> items;
    int showCount = 0;

    void UpdateItem(std::shared_ptr<QzSDK::BannerItem> item);
    void Play();
    void SetImage(int slide, const std::string& url);

    // A banner under `parent` at `position` (hidden until its record is there).
    static QzBannerItem* Build(engine::GameObject* parent, engine::Vector2 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Report(const std::string& type, int n);
    void OnClick(int n);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
