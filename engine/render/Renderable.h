#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine::render {

class Renderer;
class Camera;

struct RenderContext {
    Renderer& renderer;
    const Camera& camera;
    int screenWidth;
    int screenHeight;
};

// A component the render system draws each frame, in (sorting layer, sorting order,
// hierarchy order) order. Sprites, particles and UI canvases are renderables.
class Renderable : public Component {
public:
    virtual void Render(RenderContext& context) = 0;
    // Index of the sorting layer (SortingLayers) and order within it.
    virtual int sortingLayerIndex() const;
    virtual int sortingOrder() const { return 0; }
    // A renderable drawn as part of another (a nested canvas without its own sorting) opts out.
    virtual bool drawsItself() const { return true; }

protected:
    // Sorting setters call this when a value changes: the render system keeps its draw order
    // until the world's structure changes.
    static void NoteOrderChanged();
    // Sets a field the draw order depends on, noting the change when the value differs.
    template <typename T>
    static void SetOrderField(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        NoteOrderChanged();
    }
};

// The ordered list of named sorting layers ("Default" first).
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static int IndexOf(const std::string& name);  // unknown: the index of "Default"
    static const std::vector<std::string>& names();
};

}  // namespace engine::render
