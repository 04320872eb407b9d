#pragma once

// Declarations of the engine's scene and UI types, for headers that only hold pointers or
// references to them (Ref<T> fields, parameters). Include the type's own header to use it.
namespace engine {

class Component;
class GameObject;
class RectTransform;
class Transform;

namespace render {
class Camera;
class Texture;
struct Sprite;
}  // namespace render

namespace ui {
class Animation;
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class HorizontalLayoutGroup;
class Image;
class InputField;
class Material;
class RawImage;
class ScrollRect;
class Text;
}  // namespace ui

}  // namespace engine
