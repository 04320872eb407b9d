/*
 * Builds the lucky wheel's page and handles its buttons. The template creates the fixed parts and
 * stores references to them in the page; Start then connects the buttons and lets Layout make one
 * segment for each award of the model. A spin click goes through the shared mini game helper to
 * GameStart, which asks the model to finish. The isLockView flag decides whether the close button
 * works.
 */
#include "sdk/rewards/wheel/QzTurntableView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ButtonCustom.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/rewards/minigames/MiniGameArt.h"
#include "sdk/rewards/minigames/MiniGameShow.h"
#include "sdk/rewards/wheel/QzTurntableItem.h"
#include "engine/ui/ParticleSystem.h"
#include "sdk/rewards/wheel/QzTurntablePointer.h"
#include "sdk/rewards/wheel/TurntableModel.h"

namespace Zorvik::Marlo::QzSDK {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;

namespace {

TurntableModel& Model() { return TurntableModel::Instance(); }

// The wheel's diameter, from which the segments, rim, peg and pointer positions follow. The icon
// and amount offsets in BuildSegment are fixed numbers and have to be adjusted by hand if it
// changes.
constexpr float kWheelSize = 820;
// World units: small against a segment's arc.
constexpr float kPegRadius = 0.03f;

}  // namespace

void QzTurntableView::Start() {
    if (auto* b = backBtn.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = playBtn.get()) {
        b->onClick().AddListener([this] { PlayClick(); });
        b->isOpenClickScale = true;
    }
    Layout();
}

void QzTurntableView::Layout() {
    const auto& awards = Model().Awards();
    const int n = static_cast<int>(awards.size());
    // Without awards the wheel stays empty and the rest of the page still works.
    if (n == 0 || !itemOri || !itemParent) return;
    for (int i = 0; i < n; ++i) {
        GameObject* go = engine::Instantiate(itemOri, itemParent.get(), false, "Segment" + std::to_string(i));
        go->SetActive(true);
        // Each new segment goes before its siblings, so the Texts node, made with the template,
        // stays last and the amounts are drawn over the slices.
        go->transform()->SetAsFirstSibling();
        auto* item = go->GetComponent<QzTurntableItem>();
        if (!item) continue;
        item->Layout(360.0f / static_cast<float>(n), i, awards[static_cast<size_t>(i)]);
        // The label moves to the shared text node keeping its place in the world, so this has to
        // follow the item's Layout, which turns and scales it. Moved earlier, it would miss the
        // segment's turn. The item still reaches it through awardText.
        if (auto* text = item->awardText.get(); text && textParent) text->transform()->SetParent(textParent.get(), true);
        items.push_back(engine::Ref<QzTurntableItem>(item));
    }
}

void QzTurntableView::PlayClick() {
    // The cast relies on the helper handing back the page it was given.
    MiniGameShow::SpinClick(*this, Model(), kPlacement,
                            [](QzView& page) { static_cast<QzTurntableView&>(page).GameStart(); });
}

void QzTurntableView::GameStart() {
    // The actions hold a checked reference instead of this, so one that runs after the page is
    // destroyed does nothing.
    engine::Ref<QzTurntableView> self(this);
    // The finish request runs neither action, so a rewarded spin leaves the page locked.
    Model().ReqFinished([self] {
        if (auto* page = self.get()) page->Play();
    },
                        [self] {
                            if (auto* page = self.get()) page->isLockView = false;
                        });
}

engine::Task QzTurntableView::GameEnd() {
    // The page stays locked during this wait and is unlocked before the settlement is shown.
    co_await engine::Seconds(kEndSeconds);
    isLockView = false;
    Model().ShowSettlement();
    ++playTimes;
}

void QzTurntableView::CloseView() {
    // While the page is locked a tap on the close button is ignored and not reported either.
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

// ---- template ----

void QzTurntableView::RegisterTemplate() {
    // Repeated calls keep the template that is already registered.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

namespace {

// One segment: a pie slice from 12 o'clock, turned by its layout, and its content on the
// slice's middle line.
void BuildSegment(GameObject& root) {
    root.rectTransform()->SetSizeDelta({kWheelSize, kWheelSize});
    auto* item = root.AddComponent<QzTurntableItem>();
    auto* bg = root.AddComponent<engine::ui::Image>();
    bg->SetSprite(SpriteFactory::Circle(256));
    // The fill amount set in the item's Layout cuts the circle to a slice only with this filled
    // type; with eight segments an eighth of it remains.
    bg->SetType(engine::ui::Image::Type::Filled);
    bg->SetFillMethod(engine::ui::Image::FillMethod::Radial360);
    bg->SetFillOrigin(engine::ui::Image::Radial360Top);
    bg->SetRaycastTarget(false);
    item->bgImage = bg;
    GameObject* content = QzViewLayout::Node(&root, "Content", {kWheelSize, kWheelSize});
    item->containerTrans = content->transform();
    auto* icon = QzViewLayout::Node(content, "Icon", {90, 90}, {0, 300})->AddComponent<engine::ui::Image>();
    icon->SetRaycastTarget(false);
    item->iconImage = icon;
    item->awardText = QzViewLayout::Label(content, "Amount", "", 44, QzViewLayout::kText, {200, 90}, {0, 220});
    // The peg at the slice's edge that the pointer ticks on.
    auto* peg = QzViewLayout::Node(&root, QzTurntablePointer::kPegName, {12, 12}, {0, kWheelSize / 2 - 10});
    // The peg sits 400 units above the centre on the unturned segment, while the content is turned
    // half a slice away. After Layout the pegs therefore stand on the borders between segments,
    // not in their middles. The pointer recognises them by the node's name.
    peg->AddComponent<engine::physics::CircleCollider2D>(kPegRadius);
}

}  // namespace

// Nodes are created from back to front: dim, rim, wheel, hub, pointer. The hub and pointer are
// siblings of the wheel, not children, so turning the wheel would leave them still.
void QzTurntableView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzTurntableView>();
    page->sceneType = SceneType::Turntable;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    QzViewLayout::Label(&root, "Title", "Lucky Wheel", 84, QzViewLayout::kAccent, {900, 130}, {0, 760});
    page->currentText = QzViewLayout::Label(&root, "Plays", "", 48, QzViewLayout::kTextSoft, {800, 80}, {0, 660});
    auto* rim = QzViewLayout::Node(&root, "Rim", {kWheelSize + 60, kWheelSize + 60}, {0, 80})
                    ->AddComponent<engine::ui::Image>();
    rim->SetSprite(SpriteFactory::Circle(256));
    rim->SetColor(QzViewLayout::kAccent);
    page->light = rim;
    GameObject* wheel = QzViewLayout::Node(&root, "Wheel", {kWheelSize, kWheelSize}, {0, 80});
    page->itemParent = wheel->transform();
    // Being a child of the wheel, this node carries the amounts along when the wheel turns.
    GameObject* texts = QzViewLayout::Node(wheel, "Texts", {kWheelSize, kWheelSize});
    page->textParent = texts->transform();
    // This stores the function itself; it runs once per award when Layout instantiates it.
    page->itemOri = BuildSegment;
    page->grayMat = engine::ui::Material::Grayscale();

    auto* hub = QzViewLayout::Node(&root, "Hub", {150, 150}, {0, 80})->AddComponent<engine::ui::Image>();
    hub->SetSprite(SpriteFactory::Circle(128));
    hub->SetColor(QzViewLayout::kAccent);
    // The pointer rests at 0 degrees, where its tick returns; the arrow picture inside it is
    // turned to point down at the wheel.
    GameObject* pointerGo = QzViewLayout::Node(&root, "Pointer", {110, 110}, {0, 80 + kWheelSize / 2 + 20});
    auto* arrow = QzViewLayout::Node(pointerGo, "Arrow", {70, 110})->AddComponent<engine::ui::Image>();
    arrow->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Arrow, 64));
    arrow->transform()->SetLocalEulerAngles({0, 0, -90});
    arrow->SetRaycastTarget(false);
    pointerGo->AddComponent<engine::physics::CircleCollider2D>(kPegRadius, engine::Vector2{}, true);
    auto* pointer = pointerGo->AddComponent<QzTurntablePointer>();
    // A few sparks at the arrow's tip on every tick.
    auto* sparks = QzViewLayout::Node(pointerGo, "PointerParticle", {20, 20}, {0, -50})->AddComponent<engine::ui::ParticleSystem>();
    // Sparks must wait for a tick and not burst when the page opens.
    sparks->playOnAwake = false;
    sparks->duration = 0.3f;
    sparks->burstCount = 6;
    sparks->startColor = QzViewLayout::kAccent;
    sparks->sprite = SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 32);
    pointer->pointerParticle = sparks;

    GameObject* videoMark = nullptr;
    page->playBtn = MiniGameArt::ActionButton(&root, "SpinButton", "Spin", {520, 150}, {0, -560},
                                              Color::FromRGB(0x2BB673), &videoMark);
    page->videoObj = videoMark;
    page->backBtn = MiniGameArt::CloseButton(&root, {440, 860});
}

}  // namespace Zorvik::Marlo::QzSDK
