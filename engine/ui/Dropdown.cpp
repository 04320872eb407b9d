/*
 * Keeps a selected index into a list of options, shows that option in a caption, and opens a
 * pop-up list to choose another. A left click runs Show, which builds a full-canvas blocker and a
 * list with one button per option. Choosing an item goes through Set, which updates value and
 * caption before notifying, and then Hide; a tap on the blocker only hides. The list and blocker
 * exist only while open and are torn down together by DestroyList.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Anchors a child across the top of its parent, `top` units down, `height` tall.
void PlaceRow(RectTransform* rt, float top, float height) {
    // Anchored to both top corners, the row takes its parent's width; the pivot on its top edge
    // makes the negative y a plain distance down.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, -top});
}

}  // namespace

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

// Clamps to the valid range, so 7 with three options becomes 2, and an empty list gives 0. The
// caption is refreshed even when the index stays the same, because the option's text or image may
// have changed.
void Dropdown::Set(int v, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_ && !options.empty()) {
        RefreshShownValue();
        return;
    }
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    // Listeners run last, so they already see the new value and caption.
    if (notify && changed) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<render::Sprite>>& images) {
    for (auto& i : images) options.emplace_back(std::string{}, i);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Stays a default option when the index is out of range, as with an empty list, so the caption
    // doesn't keep a removed option's content.
    OptionData shown;
    if (value_ >= 0 && value_ < static_cast<int>(options.size())) shown = options[static_cast<size_t>(value_)];
    if (Text* t = captionText.get()) t->SetText(shown.text);
    if (Image* img = captionImage.get()) {
        img->SetSprite(shown.image);
        img->SetEnabled(shown.image != nullptr);
    }
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

// Does nothing while a list is already open. Rows are built once from the current options, so
// later changes to the options don't reach an open list.
void Dropdown::Show() {
    if (!IsInteractable() || list_) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) {
        Log::Warning("Dropdown '{}' is not under a canvas; its list cannot open", gameObject()->name);
        return;
    }
    // The blocker sits under the root canvas and can outlive this component, so its listener holds
    // a Ref and tests it instead of capturing a raw this.
    Ref<Dropdown> self(this);

    // A clear full-canvas catcher just under the list: a tap outside the list closes it.
    GameObject* blocker = GameObject::CreateUI("Blocker", root->transform());
    blocker->rectTransform()->StretchToParent();
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    // Sorting layer is compared before sorting order, so blocker and list must share a layer for
    // the order one below to put the blocker right behind the list.
    blockerCanvas->SetSortingLayerName(root->sortingLayerName());
    blockerCanvas->SetSortingOrder(listSortingOrder - 1);
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    auto* blockerButton = blocker->AddComponent<Button>();
    blockerButton->SetTransition(Selectable::Transition::None);
    blockerButton->onClick().AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    int count = static_cast<int>(options.size());
    float contentHeight = count * itemHeight;
    // A maxListHeight of 0 or less means no limit. Ten items of 60 with a limit of 240 give a
    // content height of 600 and a list height of 240.
    float height = maxListHeight > 0 ? std::min(contentHeight, maxListHeight) : contentHeight;

    GameObject* listGo = GameObject::CreateUI("Dropdown List", transform());
    auto* lrt = listGo->rectTransform();
    // Hangs from the dropdown's bottom edge at the same width: bottom anchors with the pivot on
    // the list's top.
    lrt->SetAnchors({0, 0}, {1, 0});
    lrt->SetPivot({0.5f, 1});
    lrt->SetSizeDelta({0, height});
    lrt->SetAnchoredPosition({0, 0});
    auto* listCanvas = listGo->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingLayerName(root->sortingLayerName());
    listCanvas->SetSortingOrder(listSortingOrder);
    listGo->AddComponent<Image>()->SetColor(listColor);
    listGo->AddComponent<RectMask2D>();
    list_ = listGo;

    // No room below the dropdown on the canvas: open upwards.
    RectTransform* rootRt = root->rectTransform();
    // The corner is brought into the root canvas's local space so that it can be compared with
    // that canvas's own rect.
    Vector3 bottom = rootRt->InverseTransformPoint(lrt->GetWorldCorners()[0]);
    if (bottom.y < rootRt->rect().yMin()) {
        lrt->SetAnchors({0, 1}, {1, 1});
        lrt->SetPivot({0.5f, 0});
        lrt->SetAnchoredPosition({0, 0});
    }

    GameObject* content = GameObject::CreateUI("Content", listGo->transform());
    PlaceRow(content->rectTransform(), 0, contentHeight);
    // Scrolling is added only when content overflows, which also keeps the hidden height above
    // zero for the division below.
    if (contentHeight > height) {
        auto* scroll = listGo->AddComponent<ScrollRect>();
        scroll->content = content->rectTransform();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        // Start with the selected item in view.
        float hidden = contentHeight - height;
        // Centres the selected row where the range allows. With 60-high items, a 240-high list and
        // value 5 of ten, top is 300 - 90 = 210, which then rounds to 240, the edge of item 4.
        float top = std::clamp(value_ * itemHeight - (height - itemHeight) * 0.5f, 0.0f, hidden);
        // On an item's edge, so a list a whole number of items high shows only whole items.
        if (itemHeight > 0) top = std::min(std::round(top / itemHeight) * itemHeight, hidden);
        // The normalized position is 1 at the top and 0 at the bottom, hence the inversion: 240 of
        // 360 hidden gives about 0.33.
        scroll->SetVerticalNormalizedPosition(1 - top / hidden);
    }

    for (int i = 0; i < count; ++i) BuildItem(content, i);
}

// Builds one row: a background with a button, an optional icon and a label. The index must be
// valid in options, as it is used unchecked.
GameObject* Dropdown::BuildItem(GameObject* parent, int index) {
    const OptionData& option = options[static_cast<size_t>(index)];
    GameObject* item = GameObject::CreateUI("Item " + std::to_string(index) + ": " + option.text, parent->transform());
    PlaceRow(item->rectTransform(), index * itemHeight, itemHeight);
    auto* background = item->AddComponent<Image>();
    background->SetColor(index == value_ ? selectedItemColor : itemColor);
    auto* button = item->AddComponent<Button>();
    Ref<Dropdown> self(this);
    button->onClick().AddListener([self, index] {
        if (self) self->OnItemChosen(index);
    });

    // Running left edge for the label. With an itemHeight of 60 an icon is 44 wide, so the label
    // starts at 20 + 44 + 12 = 76 instead of 20.
    float left = 20;
    if (option.image) {
        float side = std::max(0.0f, itemHeight - 16);
        GameObject* icon = GameObject::CreateUI("Item Image", item->transform());
        auto* irt = icon->rectTransform();
        irt->SetAnchors({0, 0.5f}, {0, 0.5f});
        irt->SetPivot({0, 0.5f});
        irt->SetSizeDelta({side, side});
        irt->SetAnchoredPosition({left, 0});
        auto* img = icon->AddComponent<Image>();
        img->SetSprite(option.image);
        img->SetPreserveAspect(true);
        // Icon and label take no hits, leaving the row's background to receive them.
        img->SetRaycastTarget(false);
        left += side + 12;
    }
    GameObject* label = GameObject::CreateUI("Item Label", item->transform());
    auto* lrt = label->rectTransform();
    lrt->StretchToParent();
    lrt->SetOffsetMin({left, 0});
    lrt->SetOffsetMax({-20, 0});
    auto* text = label->AddComponent<Text>();
    if (Text* caption = captionText.get()) {
        text->SetFont(caption->font());
        text->SetFontSize(caption->fontSize());
        text->SetFontStyle(caption->fontStyle());
    }
    text->SetColor(itemTextColor);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    text->SetText(option.text);

    // Called once the row is complete, so the callback can override anything set above.
    if (onItemCreated) onItemCreated(item, option, index);
    return item;
}

void Dropdown::OnItemChosen(int index) {
    // The value is set first, so onValueChanged listeners run while the list is still open.
    Set(index, true);
    Hide();
}

void Dropdown::Hide() { DestroyList(true); }

// Clears both refs whether or not they held an object, so repeated calls are harmless and Show can
// open a new list.
void Dropdown::DestroyList(bool deactivate) {
    for (Ref<GameObject>* ref : {&list_, &blocker_}) {
        if (GameObject* go = ref->get()) {
            // Hidden at once so it takes no more taps this frame; freed at the end of it.
            if (deactivate) go->SetActive(false);
            Destroy(go);
        }
        ref->reset();
    }
}

void Dropdown::OnDisable() {
    DestroyList(true);
    Selectable::OnDisable();
}

// The list goes with this object; the blocker lives under the canvas and must be removed.
void Dropdown::OnDestroy() { DestroyList(false); }

}  // namespace engine::ui
