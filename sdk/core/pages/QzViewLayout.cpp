/*
 * Builds the parts of the page templates. Node makes a placed, empty object, and Panel, Label,
 * ScrollList and Spinner add their components to one; CloseButton and Title build on Panel and
 * Label in turn. PageCanvas sets up a page's root, and PageScale works out the same scale without
 * needing a canvas. PrepareLabels only registers work: when it runs, it builds an inactive copy of
 * a template, queues one job for each label and a last job that drops the copy.
 */
#include "sdk/core/pages/QzViewLayout.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewAdjust.h"

namespace Zorvik::Marlo::QzSDK {

using engine::GameObject;
using engine::Vector2;

namespace {
// Shared by PageCanvas and PageScale, which must scale from the same resolution to agree.
const Vector2 kPageReference{1080, 1920};
}  // namespace

engine::ui::Canvas* QzViewLayout::PageCanvas(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kPageReference);
    root.AddComponent<engine::ui::GraphicRaycaster>();
    // Added after the scaler, because its Awake looks the scaler up once and does nothing if it
    // finds none.
    root.AddComponent<QzViewAdjust>();
    return canvas;
}

float QzViewLayout::PageScale() {
    // As a page's scaler computes it, matched as QzViewAdjust matches it.
    const int w = engine::Application::screenWidth(), h = engine::Application::screenHeight();
    // A 1440 × 3200 screen matches the width, so the scale is 1440 / 1080, about 1.33; 1536 × 2048
    // matches the height and gets 2048 / 1920, about 1.07.
    return engine::ui::CanvasScaler::ScaleWithScreenSize({static_cast<float>(w), static_cast<float>(h)},
                                                         kPageReference, QzViewAdjust::MatchFor(w, h));
}

// The parent must not be null; it is used without a test, here and in the helpers built on this
// one.
GameObject* QzViewLayout::Node(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    GameObject* go = parent->AddChild(name);
    auto* rt = go->rectTransform();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go;
}

QzViewLayout::VerticalList QzViewLayout::ScrollList(GameObject* parent, const std::string& name, Vector2 size,
                                                    Vector2 position, const std::string& contentName, float spacing) {
    engine::ui::UiNode view(Node(parent, name, size, position));
    view.go()->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view.go()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto content = view.Child(contentName);
    // The anchors span the viewport's top edge, so a width of 0 means exactly the viewport's
    // width. With the pivot at the top, added rows extend the content downwards and the first row
    // keeps its place.
    content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos({0, 0}).Size({0, 0});
    auto* layout = content.go()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    // Takes the content's height from its rows. Without it the height would stay at the 0 set
    // above and the view would find nothing to scroll.
    content.go()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content.rect();
    scroll->viewport = view.rect();
    return {view.go(), scroll, content.go()};
}

engine::ui::Image* QzViewLayout::Cover(GameObject* parent, const std::string& name, engine::Color color,
                                       bool blocksTaps) {
    GameObject* go = parent->AddChild(name);
    go->rectTransform()->StretchToParent();
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    // When this is false, taps pass through the tint to whatever lies behind it.
    image->SetRaycastTarget(blocksTaps);
    return image;
}

engine::ui::Image* QzViewLayout::Panel(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                                       engine::Color color, float radius) {
    GameObject* go = Node(parent, name, size, position);
    auto* image = go->AddComponent<engine::ui::Image>();
    // Two corners and 4 pixels between them: a radius of 40 gives a sprite 84 pixels wide. Slicing
    // stretches only the middle, so the corners keep their shape at any panel size that has room
    // for them.
    int side = static_cast<int>(radius * 2 + 4);
    image->SetSprite(engine::render::SpriteFactory::RoundedRect(side, side, radius));
    image->SetType(engine::ui::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

engine::ui::Text* QzViewLayout::Label(GameObject* parent, const std::string& name, const std::string& text,
                                      int fontSize, engine::Color color, Vector2 size, Vector2 position,
                                      engine::ui::TextAnchor anchor) {
    GameObject* go = Node(parent, name, size, position);
    auto* label = go->AddComponent<engine::ui::Text>();
    label->SetFont(LanguageManager::Ins().DefaultFont());
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(anchor);
    // Keeps a label from catching taps meant for the button or panel it lies on.
    label->SetRaycastTarget(false);
    return label;
}

engine::ui::Button* QzViewLayout::CloseButton(GameObject* parent, const std::string& name, Vector2 position) {
    // A radius of 48 is half of the 96 unit side, which turns the rounded panel into a disc.
    auto* close = Panel(parent, name, {96, 96}, position, kCardButton, 48);
    auto* cross = Node(close->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(engine::render::SpriteFactory::MakeIcon(engine::render::SpriteFactory::Icon::Cross, 64));
    cross->SetColor(kSoftInk);
    // The button sits on the disc, so the cross lets taps through to it.
    cross->SetRaycastTarget(false);
    return close->gameObject()->AddComponent<engine::ui::Button>();
}

void QzViewLayout::ClearRows(GameObject* content) {
    if (!content) return;
    engine::Transform* t = content->transform();
    // Stops at 1 to spare the header, child 0. Counting down keeps the remaining indices right
    // even if a row leaves its parent during the loop.
    for (int i = t->childCount() - 1; i >= 1; --i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // Destruction waits for the end of the frame, so the old rows are switched off now;
        // otherwise they would be laid out among rows added in the same frame. Until then
        // childCount still includes them.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

engine::ui::Text* QzViewLayout::Title(GameObject* parent, const std::string& languageKey, int fontSize,
                                      engine::Color color, Vector2 size, Vector2 position) {
    // Created empty, as the text comes from the LanguageText component through its key.
    auto* title = Label(parent, "Title", "", fontSize, color, size, position);
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    title->gameObject()->AddComponent<LanguageText>()->LanguageKey = languageKey;
    return title;
}

GameObject* QzViewLayout::Spinner(GameObject* parent, const std::string& name, float diameter, Vector2 position,
                                  engine::Color color) {
    GameObject* go = Node(parent, name, {diameter, diameter}, position);
    auto* image = go->AddComponent<engine::ui::Image>();
    // The ring's thickness follows its size: a diameter of 100 gives a band of 12.
    image->SetSprite(engine::render::SpriteFactory::Ring(static_cast<int>(diameter), diameter * 0.12f));
    image->SetType(engine::ui::Image::Type::Filled);
    image->SetFillMethod(engine::ui::Image::FillMethod::Radial360);
    image->SetFillOrigin(engine::ui::Image::Radial360Top);
    // The missing quarter is what makes the turning visible; a closed ring of one colour would
    // look still.
    image->SetFillAmount(0.75f);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    auto clip = engine::ui::AnimationClip::Create("spin");
    // The empty path addresses the animated object itself. The angle falls from 0 to -360 in one
    // second, a clockwise turn, and since both ends look the same the loop has no visible jump.
    clip->SetCurve("", engine::ui::AnimatedProperty::LocalRotationZ, engine::ui::AnimationCurve::Linear(0, 0, 1, -360));
    clip->wrapMode = engine::ui::WrapMode::Loop;
    auto* animation = go->AddComponent<engine::ui::Animation>();
    animation->clip = clip;
    return go;
}

namespace {
constexpr const char* kGlyphSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 /+-*%@!?.,:'";
}  // namespace

void QzViewLayout::PrepareLabels(const std::string& templatePath, std::function<void(GameObject& page)> more) {
    // The path and `more` are captured by value, because the preparation runs after this
    // function's arguments are gone.
    engine::Resources::RegisterPreparation(templatePath, [templatePath, more = std::move(more)] {
        // Under an inactive holder nothing of the copy wakes: no page logic runs.
        GameObject* holder = GameObject::Create("Prepare " + templatePath);
        holder->SetActive(false);
        GameObject* page = engine::Instantiate(templatePath, holder->transform());
        // With no page there will be no later job to drop the holder, so it is destroyed here.
        if (!page) {
            engine::Destroy(holder);
            return;
        }
        // Runs before the labels are collected, so those it adds are prepared too.
        if (more) more(*page);
        float scale = 1;
        if (auto* scaler = page->GetComponent<engine::ui::CanvasScaler>())
            scale = scaler->ComputeScaleFactor(engine::Application::screenWidth(), engine::Application::screenHeight());
        engine::Ref<GameObject> keep(holder);
        // The flag includes inactive objects; without it the search would find nothing, since the
        // whole copy lies under an inactive holder.
        for (auto* text : page->GetComponentsInChildren<engine::ui::Text>(true)) {
            // Screen pixels per unit of the label, as the page's canvas draws it.
            float pixels = scale;
            // Multiplies the scales from the label up to, but not including, the page root, whose
            // share is already in `scale`. With a page scale of 1.5 and one parent at 0.8 the
            // label is laid out at 1.2 pixels per unit. The absolute value keeps a mirrored object
            // from giving a negative size.
            for (auto* t = text->transform(); t && t != page->transform(); t = t->parent()) pixels *= std::abs(t->localScale().x);
            // A label the page fills in when it opens shows the letters, figures and marks its
            // texts are mostly made of, so its font is open with their glyphs loaded.
            if (text->text().empty()) text->SetText(kGlyphSample);
            // One job for each label lets the layout work be spread out. The reference is tested
            // when the job runs, so a label that has gone by then is skipped.
            engine::Resources::Prepare([label = engine::Ref<engine::ui::Text>(text), pixels] {
                if (auto* t = label.get()) t->GetMesh(pixels);
            });
        }
        // Queued after the label jobs because they need the copy alive.
        engine::Resources::Prepare([keep] {
            if (auto* h = keep.get()) engine::Destroy(h);
        });
    });
}

}  // namespace Zorvik::Marlo::QzSDK
