#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;
class Text;

// A single-line text entry. A tap focuses it (it becomes the EventSystem's selection);
// pressing anything else, Enter or Escape (which restores the text it had when focused)
// ends the edit. While focused it takes the frame's typed text (Input::inputString, UTF-8)
// and keys: Backspace, Delete, Left, Right, Home, End.
//
// Text is UTF-8; the caret and characterLimit count code points. Every character typed or
// set goes through the content type's filter (IntegerNumber: digits and a leading '-';
// DecimalNumber: also one '.'; Alphanumeric: ASCII letters and digits; Name: letters,
// capitalised per word, single spaces and one apostrophe; EmailAddress: letters, digits,
// one '@', the usual symbols and no doubled '.'; Password and Pin: shown masked).
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // Code points; 0 = no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    char32_t asteriskChar = U'*';
    bool readOnly = false;
    // The caret drawn while focused (a child "Caret" of the text component); width 0 hides it.
    float caretWidth = 3;
    float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it on

    Event<const std::string&> onValueChanged;
    // The edit ended (Enter, Escape, focus lost, DeactivateInputField) with this text.
    Event<const std::string&> onEndEdit;
    // Enter was pressed (before onEndEdit).
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Filtered and cut to the limit like typing; notifies when it changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return caret_; }
    void SetCaretPosition(int codePoints);

    // What the text component shows (the text, or its mask).
    std::string displayText() const;

    // The character `ch` becomes when typed at code point `pos` of `text` (0: refused).
    static char32_t Validate(ContentType type, const std::u32string& text, int pos, char32_t ch);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(const std::string& value, bool notify);
    void Insert(const std::u32string& typed);
    void Commit(std::u32string next, int caret);
    void EndEdit(bool restore);
    void UpdateLabel();
    void UpdateCaret();

    std::string text_;
    std::string originalText_;
    int caret_ = 0;
    bool focused_ = false;
    bool ending_ = false;
    double blinkStart_ = 0;
    Ref<GameObject> caretObject_;
};

}  // namespace engine::ui
