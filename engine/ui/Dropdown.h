#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Image;
class Text;

// A control that shows the selected option (captionText, captionImage) and, when tapped,
// a generated list of every option below it (above when there is no room); tapping an item
// selects it and closes the list, tapping anywhere else just closes it.
//
// The list is built in code: a panel under the dropdown with its own sorting (drawn above
// the rest of the canvas), one item per option (a background Image with a Button, a label
// Text styled like the caption, an Image for the option's sprite when it has one), scrolled
// when taller than maxListHeight. onItemCreated lets callers restyle each item.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<render::Sprite> image;
        OptionData() = default;
        OptionData(std::string t, std::shared_ptr<render::Sprite> i = nullptr) : text(std::move(t)), image(std::move(i)) {}  // NOLINT
    };

    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Edit freely, then call RefreshShownValue (AddOptions and ClearOptions do it themselves).
    std::vector<OptionData> options;

    // Look of the generated list (canvas units).
    float itemHeight = 80;
    float maxListHeight = 600;
    Color listColor = Color::white();
    Color itemColor = Color::white();
    Color selectedItemColor = Color::FromRGB(0xDDE6F5);
    Color itemTextColor = Color::black();
    // Sorting order of the list's canvas (drawn above the page it opens on).
    int listSortingOrder = 30000;
    std::function<void(GameObject* item, const OptionData& option, int index)> onItemCreated;

    Event<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; notifies when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void AddOptions(const std::vector<std::shared_ptr<render::Sprite>>& images);
    void ClearOptions();
    // Shows the selected option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list (null when hidden); its items are named "Item <index>: <text>".
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    GameObject* BuildItem(GameObject* parent, int index);
    void OnItemChosen(int index);
    void DestroyList(bool deactivate);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
