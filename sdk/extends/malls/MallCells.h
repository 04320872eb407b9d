#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/extends/score/QzWithdrawPage.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// One cell of a mall's item rows: the item it shows, its face and selection frame, and the
// action of a tap on it. The mall pages share the cells and the task rows.
class BaseMallTaskGroupItem : public engine::Component {
public:
    WithdrawItems data;
    std::function<void()> clickAction;
    engine::Ref<engine::ui::Button> bg;
    engine::Ref<engine::GameObject> select;
    int32_t itemIndex = 0;
    engine::Ref<engine::ui::Text> cash;

    virtual void InitData();
    virtual void Init(std::function<void()> action);
    void ButtonState(bool isMySelf);
    // An HTML colour ("#RRGGBB"); transparent black (logged) when it does not parse.
    static engine::Color String2Color(const std::string& text);

protected:
    // The item's price with the account's currency symbol.
    void FillCash();

private:
    bool wired_ = false;
};

class MoneyGroupItem : public BaseMallTaskGroupItem {
public:
    static constexpr const char* kCountColor = "#7A6E9C";
    engine::Ref<engine::ui::Text> des, des1, count;
    engine::Ref<engine::ui::Image> bgIcon;
    void InitData() override;
};

class CardGroupItem : public BaseMallTaskGroupItem {
public:
    engine::Ref<engine::ui::Image> icon;
    void InitData() override;
};

class GoodsGroupItem : public BaseMallTaskGroupItem {
public:
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::ui::Image> icon;
    void InitData() override;
};

// One task row of an item: its text with the progress, and its button (go, sign, signed).
class PointsMallTaskInfoItem : public engine::Component {
public:
    static constexpr const char* kGoMark = "Go";
    static constexpr const char* kSignMark = "Sign";
    static constexpr const char* kSignedMark = "Signed";
    static constexpr const char* kOpening = " (";
    static constexpr const char* kSeparator = "/";
    static constexpr const char* kClosing = ")";

    engine::Ref<engine::ui::Text> taskInfo;
    engine::Ref<engine::ui::Button> taskBtn;

    void Init(const Tasks& task, bool sign, std::function<void()> action);
    // The row's text: title, progress and target.
    static std::string InfoText(const Tasks& task);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
