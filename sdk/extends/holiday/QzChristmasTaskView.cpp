/*
 * Runs the holiday tree page: a strip of three trees, a shake that spends a chance, an advert that
 * unlocks the tree on screen, and a toast. currentIndex is the tree on screen and unlockIndex the
 * one that offers the shake; FlushBtn and FlushUI redraw from these and the model, so they are
 * called after a change. isLockView blocks shaking, paging and closing while a shake plays. Tween
 * and advert callbacks hold a Ref to the page and check it before use.
 */
#include "sdk/extends/holiday/QzChristmasTaskView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/ButtonCustom.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/holiday/QzChristmasBoxView.h"
#include "sdk/extends/holiday/QzChristmasTaskModel.h"
#include "sdk/rewards/ads/AdModel.h"
#include "sdk/rewards/minigames/MiniGameArt.h"
#include "sdk/rewards/withdraw/QzWithdrawView.h"

namespace Zorvik::Marlo::QzSDKExtends {

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;
using Ev = SDKExtendsReportEvent;

namespace {

QzChristmasTaskModel& Model() { return QzChristmasTaskModel::Instance(); }

// Without login data the symbol is empty and amounts appear as bare numbers.
std::string Symbol() { return QzSDK::FrameConst::loginInfo ? QzSDK::FrameConst::loginInfo->accountDto.symbol : ""; }

// Accepts a null tree, so a lookup for an index without a tree object simply finds nothing.
GameObject* Child(GameObject* tree, const char* name) { return tree ? tree->FindChild(name) : nullptr; }

// Replaces {0} and {1} literally.
std::string Fill(std::string text, const std::string& a, const std::string& b = "") {
    // {0} is done before {1}, so a {1} inside the first value would be replaced too. With b left
    // empty, a {1} in the text disappears.
    for (auto [mark, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

std::string T(const char* key) { return LanguageManager::Ins().GetTextByKey(key); }

}  // namespace

// Gives one prize per tree, in tree order and rising. The code is uppercased before it is
// compared, and an unlisted currency gets the last row.
std::array<int, 3> QzChristmasTaskView::AmountsFor(const std::string& currency) {
    std::string code = currency;
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // char parameter.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    using W = QzSDK::QzWithdrawView;
    if (code == W::kIdrCode) return {300000, 750000, 1500000};
    if (code == W::kBrlCode) return {10, 25, 50};
    if (code == W::kThbCode) return {60, 150, 300};
    if (code == W::kRubCode) return {200, 500, 1000};
    if (code == W::kNgnCode) return {800, 2000, 4000};
    return {20, 50, 100};
}

void QzChristmasTaskView::Start() {
    SDKExtendsReport::Report(Ev::tree_icon_pageshow);
    _amounts = AmountsFor(QzSDK::QzWithdrawView::AccountCurrency());
    // The heading shows the third and largest prize.
    if (auto* t = rewardText.get()) t->SetText(Symbol() + std::to_string(_amounts[2]));
    if (auto* b = closeBtn.get()) b->onClick().AddListener([this] { CloseView(); });
    if (auto* b = nextBtn.get()) b->onClick().AddListener([this] { OnNextBtnClick(); });
    if (auto* b = lastBtn.get()) b->onClick().AddListener([this] { OnLastBtnClick(); });
    if (auto* b = shakeBtn.get()) b->onClick().AddListener([this] { OnShakeClick(); });
    if (auto* b = videoBtn.get()) b->onClick().AddListener([this] { OnVideoBtnCick(); });
    const auto& config = Model().Config;
    // The last tree whose threshold is reached wins: with thresholds 0, 5 and 12 and 7 shakes
    // made, both indexes become 1. If none is reached, they keep their initial values.
    if (config)
        for (size_t i = 0; i < config->Trees.size(); ++i)
            if (QzChristmasTaskModel::HasShakeTimes() >= config->Trees[i].unlockLevel)
                currentIndex = unlockIndex = static_cast<int>(i);
    // The strip is shifted against the shown tree's own offset: tree 0 lies at -kStride in the
    // strip, so the strip goes to +kStride; tree 1 needs 0 and tree 2 needs -kStride.
    if (auto* c = treeContent.get()) c->SetAnchoredPosition({kStride - kStride * static_cast<float>(currentIndex), kContentY});
    FlushBtn();
    FlushUI();
    // The toast's resting height is recorded before a tween can move it.
    if (auto* t = toast.get()) yPos = t->transform()->localPosition().y;
}

// The template builds three trees, so index 2 is the last and has no next arrow, as index 0 has no
// previous one.
void QzChristmasTaskView::FlushBtn() {
    if (auto* b = nextBtn.get()) b->gameObject()->SetActive(currentIndex < 2);
    if (auto* b = lastBtn.get()) b->gameObject()->SetActive(currentIndex > 0);
}

// Redraws the tree on screen. When the configuration is absent or lists fewer trees than the page
// holds, the parts are left as they are.
void QzChristmasTaskView::FlushUI() {
    const auto& config = Model().Config;
    const int trees = config ? static_cast<int>(config->Trees.size()) : 0;
    if (currentIndex >= trees) return;
    const auto& tree = config->Trees[static_cast<size_t>(currentIndex)];
    const int u = tree.unlockLevel, h = QzChristmasTaskModel::HasShakeTimes(), c = QzChristmasTaskModel::CanShakeTimes();
    if (auto* t = shakeText.get()) t->SetText(Fill(T("christmas_shake_times"), std::to_string(c)));
    // A tree is locked while the total of shakes is below its threshold: 3 shakes against 5 is
    // locked and fills the tip with "3/5".
    const bool locked = h < u;
    if (auto* t = tipsText.get()) {
        // The text's parent is the tip's background box, so hiding it removes both together.
        if (auto* box = t->transform()->parent()) box->gameObject()->SetActive(locked);
        if (locked) t->SetText(Fill(T("christmas_unlock_tips"), std::to_string(h) + "/" + std::to_string(u)));
    }
    if (auto* v = videoBtn.get()) v->gameObject()->SetActive(locked && tree.video == 1);
    // Paging away from the tree at unlockIndex hides the shake button, even on earlier trees that
    // are already unlocked.
    if (auto* s = shakeBtn.get()) s->gameObject()->SetActive(currentIndex == unlockIndex);
    GameObject* obj = currentIndex < static_cast<int>(TreesObj.size()) ? TreesObj[static_cast<size_t>(currentIndex)].get() : nullptr;
    if (auto* prize = Child(obj, kPrizeName))
        if (auto* text = prize->GetComponent<engine::ui::Text>())
            text->SetText(Fill(T("christmas_tree_prize"), Symbol() + std::to_string(_amounts[static_cast<size_t>(currentIndex)])));
    // The first tree is never greyed and its lock stays as built, hidden.
    if (currentIndex > 0) {
        if (auto* lock = Child(obj, kLockName)) lock->SetActive(locked);
        // Grey while locked: each picture of the parts at its own colour's brightness.
        for (const char* name : {kTreeName, kShakeName})
            if (auto* part = Child(obj, name))
                for (auto* img : part->GetComponentsInChildren<engine::ui::Image>(true)) {
                    // try_emplace keeps the colour seen first. Reading it again on a later call
                    // would take the grey for the picture's own colour, and unlocking could not
                    // restore it.
                    auto [it, added] = ownColours_.try_emplace(img, img->color());
                    const Color own = it->second;
                    // A colour of 0.2, 0.6, 0.2 gives 0.06 + 0.354 + 0.022 = 0.436 for all three
                    // channels. Alpha is kept, so the crown's invisible base stays invisible.
                    const float l = 0.3f * own.r + 0.59f * own.g + 0.11f * own.b;
                    img->SetColor(locked ? Color{l, l, l, own.a} : own);
                }
    }
}

void QzChristmasTaskView::OnShakeClick() {
    if (isLockView) return;
    // Trees are reported from 1, while the indexes start at 0.
    SDKExtendsReport::Values values{{kTreeKey, std::to_string(currentIndex + 1)}};
    auto& model = Model();
    if (QzChristmasTaskModel::CanShakeTimes() <= 0) {
        // Config is absent until a fetch succeeds, so the stored level stands in for it. With 3
        // levels per chance and 1 finished, the toast says 2.
        const int perChance = model.Config ? model.Config->level : QzChristmasTaskModel::level();
        const std::string title = model.Config ? model.Config->title : "";
        PopUp(QzChristmasTaskModel::NoChanceText(title, perChance - QzChristmasTaskModel::currentLevel()), false, 2);
        values[kResultKey] = kNo;
    } else {
        isLockView = true;
        // Both counters are written before the animation starts, so AfterShake judges the next
        // tree by the new total.
        model.SetCanShakeTimes(QzChristmasTaskModel::CanShakeTimes() - 1);
        QzChristmasTaskModel::SetHasShakeTimes(QzChristmasTaskModel::HasShakeTimes() + 1);
        GameObject* obj = currentIndex < static_cast<int>(TreesObj.size()) ? TreesObj[static_cast<size_t>(currentIndex)].get() : nullptr;
        GameObject* part = Child(obj, kShakeName);
        engine::Ref<QzChristmasTaskView> self(this);
        // Shake calls back at once when the tree has no such part, so the lock taken above is
        // released either way.
        Shake(part ? part->transform() : nullptr, [self] {
            if (auto* page = self.get()) page->AfterShake();
        });
        values[kResultKey] = kYes;
    }
    SDKExtendsReport::Report(Ev::tree_shake_click, values);
}

void QzChristmasTaskView::Shake(engine::Transform* part, std::function<void()> finish) {
    if (!part) {
        finish();
        return;
    }
    // The starting angles are kept so that the last step returns exactly to them. The part swings
    // 15 degrees out in 0.2 s, 30 back in 0.4 s and 15 home in 0.2 s, which averages 75 degrees a
    // second in each step.
    const engine::Vector3 e = part->localEulerAngles();
    engine::Ref<engine::Transform> target(part);
    engine::tween::DOTween::Sequence()
        .Append(engine::tween::DOLocalRotate(part, {e.x, e.y, e.z + 15}, 0.2f))
        .Append(engine::tween::DOLocalRotate(part, {e.x, e.y, e.z - 15}, 0.4f))
        .Append(engine::tween::DOLocalRotate(part, e, 0.2f))
        .OnComplete([target, finish] {
            if (auto* t = target.get()) engine::tween::DOKill(t);
            finish();
        });
}

void QzChristmasTaskView::AfterShake() {
    // Released first, because OnNextBtnClick below does nothing while the lock is set.
    isLockView = false;
    const auto& config = Model().Config;
    const int trees = config ? static_cast<int>(config->Trees.size()) : 0;
    if (currentIndex + 1 < trees) {
        // Reaching the threshold is enough: 5 shakes unlock a next tree that asks for 5, and the
        // page moves on to it. With 4 only the texts are refreshed.
        if (QzChristmasTaskModel::HasShakeTimes() < config->Trees[static_cast<size_t>(currentIndex + 1)].unlockLevel) {
            FlushUI();
        } else {
            // Set before paging, so that the FlushUI inside OnNextBtnClick already shows the shake
            // button on the new tree.
            unlockIndex = currentIndex + 1;
            OnNextBtnClick();
        }
    } else {
        FlushUI();
    }
    // Every finished shake offers the reward box, whether or not it unlocked a tree.
    QzChristmasBoxModel::Instance().Show(nullptr);
}

// Moves the strip by a relative step, then sets the exact place for currentIndex. A second tap
// during the 0.2 s starts from a point between two trees, and the step alone would end beside the
// right place.
void QzChristmasTaskView::Slide(float by) {
    auto* c = treeContent.get();
    if (!c) return;
    engine::Ref<QzChristmasTaskView> self(this);
    const engine::Vector2 from = c->anchoredPosition();
    engine::tween::DOAnchorPos(c, {from.x + by, from.y}, 0.2f).OnComplete([self] {
        auto* page = self.get();
        if (page && page->treeContent)
            page->treeContent->SetAnchoredPosition({kStride - kStride * static_cast<float>(page->currentIndex), kContentY});
    });
}

void QzChristmasTaskView::OnNextBtnClick() {
    if (isLockView || currentIndex > 1) return;
    // The index changes first because the redraws, the report and the end of the slide all read
    // it. The strip moves left to bring in the tree on the right.
    ++currentIndex;
    FlushBtn();
    FlushUI();
    SDKExtendsReport::Report(Ev::tree_morereward_click, SDKExtendsReport::Values{{kTreeKey, std::to_string(currentIndex + 1)}});
    Slide(-kStride);
}

void QzChristmasTaskView::OnLastBtnClick() {
    if (isLockView || currentIndex <= 0) return;
    --currentIndex;
    FlushBtn();
    FlushUI();
    Slide(kStride);
}

// Plays a rewarded advert for the tree on screen. The unlocking waits for the close callback, so
// the page changes only after the advert has gone.
void QzChristmasTaskView::OnVideoBtnCick() {
    SDKExtendsReport::Report(Ev::tree_unlock_click);
    engine::Ref<QzChristmasTaskView> self(this);
    auto unlock = [self] {
        if (auto* page = self.get()) page->isLockView = false;
    };
    // The flag is shared because the callbacks outlive this call. Either finish callback sets it;
    // an advert closed before both leaves it false and unlocks nothing.
    auto rewarded = std::make_shared<bool>(false);
    QzSDK::AdModel::Actions actions;
    actions[QzSDK::adCallbackType::loadShow] = [] {};
    actions[QzSDK::adCallbackType::loadFail] = unlock;
    actions[QzSDK::adCallbackType::willShowFail] = unlock;
    actions[QzSDK::adCallbackType::playFinish] = [rewarded] { *rewarded = true; };
    actions[QzSDK::adCallbackType::rewardFinish] = [rewarded] { *rewarded = true; };
    actions[QzSDK::adCallbackType::close] = [self, rewarded, unlock] {
        unlock();
        auto* page = self.get();
        if (!*rewarded || !page) return;
        const auto& config = Model().Config;
        // Config and index are read when the advert closes, not when it was started, so the range
        // is checked here.
        if (!config || page->currentIndex >= static_cast<int>(config->Trees.size())) return;
        // The total is raised to the tree's threshold, so 3 shakes against 12 become 12. The
        // unlocking is thereby stored, and Start finds the tree open the next time.
        QzChristmasTaskModel::SetHasShakeTimes(config->Trees[static_cast<size_t>(page->currentIndex)].unlockLevel);
        page->unlockIndex = page->currentIndex;
        page->FlushUI();
    };
    QzSDK::AdModel::Play(kPlacement, QzSDK::AdType::reward, QzSDK::BannerType::size_smart, std::move(actions));
}

// Sets the spacing to 0 and one frame later to 1, marking the group dirty each time, so that the
// toast is laid out again around its new text. The group is held by a Ref because it may be
// destroyed during the wait.
engine::Task QzChristmasTaskView::Relayout() {
    auto* parent = contentText ? contentText->transform()->parent() : nullptr;
    auto* group = parent ? parent->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>() : nullptr;
    if (!group) co_return;
    engine::Ref<engine::ui::VerticalLayoutGroup> keep(group);
    group->spacing = 0;
    group->SetDirty();
    co_await engine::NextFrame();
    if (auto* g = keep.get()) {
        g->spacing = 1;
        g->SetDirty();
    }
}

// Shows a toast that rises 30 units into place and later 30 more on its way out: with a resting
// height of 300 it moves from 270 to 300 and then to 330. flip mirrors the height to -300.
void QzChristmasTaskView::PopUp(const std::string& str, bool flip, float duration) {
    auto* t = toast.get();
    if (!t) return;
    // At -100000 yPos counts as not recorded and is read from the toast here; any other value is
    // kept.
    if (std::abs(yPos + 100000) < 0.001f) yPos = t->transform()->localPosition().y;
    if (auto* text = contentText.get()) text->SetText(str);
    StartCoroutine(Relayout());
    // While a toast is up, a new call changes only its text and layout. The first call's timing
    // goes on, and its duration is the one that counts.
    if (running) return;
    running = true;
    const float end = flip ? -yPos : yPos;
    auto* group = canvasGroup.get();
    if (group) {
        group->SetAlpha(0);
        engine::tween::DOFade(group, 1, 0.3f);
    }
    auto p = t->transform()->localPosition();
    t->transform()->SetLocalPosition({p.x, end - 30, p.z});
    engine::tween::DOLocalMoveY(t->transform(), end, 0.3f);
    StartCoroutine(ToastOut(duration, end));
}

// The delay runs alongside the 0.3 s entry, so a duration of 2 starts the exit 2 s after PopUp.
// running is cleared when the exit ends, at about 2.3 s, and only then can a new toast play its
// entry.
engine::Task QzChristmasTaskView::ToastOut(float delay, float end) {
    co_await engine::Seconds(delay);
    auto* t = toast.get();
    if (!t) co_return;
    if (auto* group = canvasGroup.get()) engine::tween::DOFade(group, 0, 0.3f);
    engine::Ref<QzChristmasTaskView> self(this);
    engine::tween::DOLocalMoveY(t->transform(), end + 30, 0.3f).OnComplete([self] {
        if (auto* page = self.get()) page->running = false;
    });
}

// Refused during a shake, so the page stays until AfterShake has released the lock and offered the
// reward box.
void QzChristmasTaskView::CloseView() {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

// ---- template ----

namespace {

// One tree: its picture, the shakeable crown, the lock and the prize label.
GameObject* BuildTree(GameObject* parent, int index) {
    using QzSDK::QzViewLayout;
    GameObject* tree = QzViewLayout::Node(parent, "Tree" + std::to_string(index), {700, 1000},
                                          {-QzChristmasTaskView::kStride + QzChristmasTaskView::kStride * static_cast<float>(index), 0});
    auto* trunk = QzViewLayout::Node(tree, QzChristmasTaskView::kTreeName, {90, 160}, {0, -330})->AddComponent<engine::ui::Image>();
    trunk->SetColor(Color::FromRGB(0x8D6E63));
    // The crown that shakes: three tiers, narrower towards the top.
    GameObject* crown = QzViewLayout::Node(tree, QzChristmasTaskView::kShakeName, {520, 600}, {0, 20});
    auto* crownImg = crown->AddComponent<engine::ui::Image>();
    // The crown's own picture is invisible; the tiers below it carry the colour and turn with it
    // when it shakes.
    crownImg->SetColor({1, 1, 1, 0});
    for (int tier = 0; tier < 3; ++tier) {
        // The widths are 520, 380 and 240. The tiers are 200 high but stand 190 apart, so they
        // overlap by 10 and leave no gap.
        const float width = 520.0f - 140.0f * static_cast<float>(tier);
        auto* leaves = QzViewLayout::Node(crown, "Tier" + std::to_string(tier), {width, 200},
                                          {0, -190.0f + 190.0f * static_cast<float>(tier)})
                           ->AddComponent<engine::ui::Image>();
        leaves->SetSprite(SpriteFactory::RoundedRect(64, 64, 28));
        leaves->SetColor(Color::FromRGB(tier % 2 ? 0x388E3C : 0x2E7D32));
        leaves->SetRaycastTarget(false);
    }
    auto* star = QzViewLayout::Node(tree, "Star", {110, 110}, {0, 360})->AddComponent<engine::ui::Image>();
    star->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 128));
    star->SetColor(QzViewLayout::kAccent);
    QzViewLayout::Label(tree, QzChristmasTaskView::kPrizeName, "", 60, QzViewLayout::kAccent, {700, 90}, {0, -450});
    GameObject* lock = QzViewLayout::Node(tree, QzChristmasTaskView::kLockName, {200, 200}, {0, 40});
    auto* lockImg = lock->AddComponent<engine::ui::Image>();
    lockImg->SetSprite(SpriteFactory::RoundedRect(64, 64, 12));
    lockImg->SetColor(Color{0.1f, 0.1f, 0.15f, 0.85f});
    QzViewLayout::Label(lock, "Label", "Locked", 40, QzViewLayout::kText, {200, 80}, {0, 0});
    // Hidden at first; FlushUI shows it when a later tree comes on screen still locked.
    lock->SetActive(false);
    return tree;
}

}  // namespace

// Builds the page in code and fills the references that Start and the redraws use. The child names
// given here must match the constants FlushUI and OnShakeClick search by.
void QzChristmasTaskView::BuildTemplate(GameObject& root) {
    using QzSDK::QzViewLayout;
    QzViewLayout::PageCanvas(root);
    auto* page = root.AddComponent<QzChristmasTaskView>();
    page->sceneType = ExtendsSceneType::ChristmasTask;
    QzViewLayout::Cover(&root, "Night", Color::FromRGB(0x0D1B3E), true);
    QzViewLayout::Label(&root, "Title", "Holiday Trees", 80, QzViewLayout::kAccent, {900, 120}, {0, 820});
    page->rewardText = QzViewLayout::Label(&root, "Reward", "", 56, QzViewLayout::kText, {900, 90}, {0, 720});
    // This start position puts tree 0 in the middle; Start moves the strip if a later tree is
    // already unlocked.
    GameObject* strip = QzViewLayout::Node(&root, "Trees", {2200, 1000}, {kStride, kContentY});
    page->treeContent = strip->rectTransform();
    // The order matters: the same index picks the tree object, its entry in the configuration and
    // its prize.
    for (int i = 0; i < 3; ++i) page->TreesObj.push_back(engine::Ref<GameObject>(BuildTree(strip, i)));
    GameObject* tips = QzViewLayout::Node(&root, "TipsBox", {760, 90}, {0, -610});
    auto* tipsBg = tips->AddComponent<engine::ui::Image>();
    tipsBg->SetSprite(SpriteFactory::RoundedRect(64, 64, 20));
    tipsBg->SetColor(Color{0, 0, 0, 0.45f});
    // The text must be a direct child of the tip box, because FlushUI hides the box through the
    // text's parent.
    page->tipsText = QzViewLayout::Label(tips, "Tips", "", 40, QzViewLayout::kText, {740, 80}, {0, 0});
    // Only the unlock button costs an advert: the others carry no mark.
    auto plain = [&root](const char* name, const char* label, engine::Vector2 size, engine::Vector2 at, Color color) {
        GameObject* mark = nullptr;
        auto* button = QzSDK::MiniGameArt::ActionButton(&root, name, label, size, at, color, &mark);
        if (mark) mark->SetActive(false);
        return button;
    };
    page->shakeBtn = plain("ShakeButton", "Shake", {460, 130}, {0, -725}, Color::FromRGB(0x2BB673));
    page->shakeText = QzViewLayout::Label(&root, "ShakeTimes", "", 40, QzViewLayout::kTextSoft, {600, 70}, {0, -815});
    GameObject* videoMark = nullptr;
    page->videoBtn = QzSDK::MiniGameArt::ActionButton(&root, "VideoButton", "Unlock", {360, 100}, {0, -895},
                                                      Color::FromRGB(0xFF7043), &videoMark);
    page->nextBtn = plain("Next", ">", {110, 110}, {470, 0}, QzViewLayout::kAccent);
    page->lastBtn = plain("Last", "<", {110, 110}, {-470, 0}, QzViewLayout::kAccent);
    page->closeBtn = QzSDK::MiniGameArt::CloseButton(&root, {460, 880});
    GameObject* toastGo = QzViewLayout::Node(&root, "Toast", {800, 110}, {0, 300});
    auto* toastBg = toastGo->AddComponent<engine::ui::Image>();
    toastBg->SetSprite(SpriteFactory::RoundedRect(64, 64, 24));
    toastBg->SetColor(QzViewLayout::kToast);
    page->canvasGroup = toastGo->AddComponent<engine::ui::CanvasGroup>();
    // The toast is hidden by its alpha and stays active; PopUp fades it in and never switches the
    // object on.
    page->canvasGroup->SetAlpha(0);
    toastGo->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Relayout finds the layout group through this text's parent, so the text has to sit directly
    // under the toast.
    page->contentText = QzViewLayout::Label(toastGo, "Text", "", 40, QzViewLayout::kText, {780, 100}, {0, 0});
    page->toast = toastGo;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
