#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TestInput.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// A 1080x1920 screen (canvas units are pixels) with one overlay canvas and an EventSystem.
class CoreUiTest : public EngineTest {
protected:
    CoreUiTest() {
        Application::SetScreenSize(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }

    // A centred image box: `center` in canvas units from the parent's centre.
    ui::Image* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size,
                   Color color = Color::white()) {
        auto* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        auto* rt = go->rectTransform();
        rt->SetAnchoredPosition(center);
        rt->SetSizeDelta(size);
        auto* image = go->AddComponent<ui::Image>();
        image->SetColor(color);
        return image;
    }

    // Names of the objects hit at a screen point, nearest first.
    std::vector<std::string> HitNames(Vector2 screen);

    ui::Canvas* canvas = nullptr;
};

// Records the pointer events it receives as "<object>.<event>".
class ClickProbe : public Component,
                   public ui::IPointerDownHandler,
                   public ui::IPointerUpHandler,
                   public ui::IPointerClickHandler,
                   public ui::IPointerEnterHandler,
                   public ui::IPointerExitHandler {
public:
    explicit ClickProbe(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(ui::PointerEventData&) override { Log("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Log("up"); }
    void OnPointerClick(ui::PointerEventData& e) override {
        Log("click");
        lastClickCount = e.clickCount;
    }
    void OnPointerEnter(ui::PointerEventData&) override { Log("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Log("exit"); }
    int lastClickCount = 0;

protected:
    void Log(const char* what) { journal_->push_back(name() + "." + what); }
    std::vector<std::string>* journal_;
};

// Records drag events, and the total distance dragged.
class DragProbe : public Component, public ui::IBeginDragHandler, public ui::IDragHandler, public ui::IEndDragHandler {
public:
    explicit DragProbe(std::vector<std::string>* journal) : journal_(journal) {}
    void OnBeginDrag(ui::PointerEventData&) override { journal_->push_back(name() + ".beginDrag"); }
    void OnDrag(ui::PointerEventData& e) override {
        journal_->push_back(name() + ".drag");
        moved += e.delta;
    }
    void OnEndDrag(ui::PointerEventData&) override { journal_->push_back(name() + ".endDrag"); }
    Vector2 moved;

private:
    std::vector<std::string>* journal_;
};

}  // namespace engine::test
