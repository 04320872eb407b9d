/*
 * Checks the UI tween shortcuts by starting tweens on fresh components, moving time on with the
 * fixture's Step and reading the components back partway and at the end. The value checks use
 * linear easing, so the expected numbers are plain interpolation between start and target. The
 * last test covers lifetime instead: a tween has to end when its component is destroyed or when
 * DOKill is called on its target.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween::test {
namespace {

class UiTweensTest : public TweenTest {
protected:
    template <typename T>
    T* Make(const std::string& name) {
        return GameObject::CreateUI(name)->AddComponent<T>();
    }
};

TEST_F(UiTweensTest, FadeChangesOnlyAlphaOfEveryGraphicKind) {
    auto* image = Make<ui::Image>("image");
    auto* text = Make<ui::Text>("text");
    auto* raw = Make<ui::RawImage>("raw");
    auto* group = Make<ui::CanvasGroup>("group");
    image->SetColor({1, 0, 0, 1});
    text->SetColor({0, 0, 1, 0});
    // raw was given no color, so its check below relies on a white default; text starts at alpha 0
    // and so fades in while the others fade out.
    for (ui::Graphic* g : std::initializer_list<ui::Graphic*>{image, raw}) DOFade(g, 0, 1).SetEase(Ease::Linear);
    DOFade(text, 1, 1).SetEase(Ease::Linear);
    DOFade(group, 0.5f, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(raw->color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(text->color(), (Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    image->SetColor({0, 1, 0, image->alpha()});  // a colour set mid-fade stays
    Step(0.5f);
    EXPECT_EQ(image->color(), (Color{0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
}

TEST_F(UiTweensTest, ColorTweensEveryChannel) {
    auto* image = Make<ui::Image>("image");
    image->SetColor(Color::white());
    DOColor(image, {0, 0.5f, 1, 0}, 1).SetEase(Ease::Linear);
    // Halfway, green is between 1 and 0.5, which gives 0.75, while blue goes from 1 to 1 and must
    // not move.
    Step(0.5f);
    EXPECT_EQ(image->color(), (Color{0.5f, 0.75f, 1, 0.5f}));
    Step(0.5f);
    EXPECT_EQ(image->color(), (Color{0, 0.5f, 1, 0}));
}

TEST_F(UiTweensTest, FillAmountTween) {
    auto* image = Make<ui::Image>("bar");
    image->SetFillAmount(0);
    DOFillAmount(image, 1, 2).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

TEST_F(UiTweensTest, TweenDiesWithItsComponentAndDOKillFindsIt) {
    auto* image = Make<ui::Image>("image");
    auto* text = Make<ui::Text>("text");
    Tween fade = DOFade(image, 0, 1).OnComplete(Note("complete"));
    Tween color = DOColor(text, Color::black(), 1);
    Step(0.25f);
    DestroyImmediate(image);  // the component only; its object stays
    EXPECT_EQ(DOKill(text), 1);
    // These four frames bring the total to 1.25 s, past the fade's one-second length, so a fade
    // that had outlived the image would have left its completion note.
    StepFrames(4, 0.25f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(color.IsActive());
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine::tween::test
