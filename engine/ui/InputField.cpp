/*
 * Edits one line of text, stored as UTF-8 but changed as code points, which is also what the caret
 * and the character limit count. Typed and assigned characters pass through Validate one at a
 * time; typing and deleting end in Commit, assignments in Apply, and both refresh the label and
 * notify only on a change. Focus begins in ActivateInputField and ends in EndEdit, which can bring
 * back the text from the start of the edit. While focused, Update applies the frame's Input and
 * then places the caret. Event handlers may destroy the field, so Update and EndEdit hold a Ref to
 * notice it.
 */
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

using utf8::Append;
using utf8::Decode;
using utf8::Encode;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }

// Letters without a Unicode table: ASCII letters, and code points from Latin-1 up that are
// not in the punctuation, symbol, control or emoji blocks.
bool IsLetter(char32_t c) {
    if (IsAsciiUpper(c) || IsAsciiLower(c)) return true;
    // Below U+00C0 only ASCII letters count; 0xD7 and 0xF7 are the multiplication and division
    // signs among the Latin-1 letters.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;   // punctuation, symbols, arrows, shapes
    if (c >= 0x3000 && c <= 0x303F) return false;   // CJK punctuation
    if (c >= 0xFE30 && c <= 0xFE4F) return false;
    if (c >= 0xFF00 && c <= 0xFF20) return false;   // full-width punctuation
    if (c >= 0x1F000) return false;                 // emoji and pictographs
    return true;
}

// Case mapping for ASCII, Latin-1 and basic Cyrillic (what names here are written in).
bool IsUpper(char32_t c) {
    return IsAsciiUpper(c) || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F);
}
bool IsLower(char32_t c) {
    return IsAsciiLower(c) || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x430 && c <= 0x44F);
}
char32_t ToUpper(char32_t c) {
    if (IsAsciiLower(c)) return c - 32;
    // The range leaves out 0xDF and 0xFF, lower-case letters whose capitals are not 32 below, so
    // they come back unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    return c;
}
char32_t ToLower(char32_t c) {
    if (IsAsciiUpper(c)) return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    return c;
}

// Width and height of `text` set in the label's font, on one line.
Vector2 Measure(const Text& label, const std::string& text) {
    // Font and size come from the label, or the caret would drift away from the glyphs. Rich text
    // is off as in UpdateLabel, so "<b>" measures as three characters.
    render::TextSettings s;
    s.text = text;
    s.fontFamily = label.font();
    s.fontSize = label.fontSize();
    s.bold = label.fontStyle() == FontStyle::Bold;
    s.richText = false;
    s.wrap = false;
    s.width = 0;
    s.height = 0;
    return render::TextLayout::Layout(s).preferredSize;
}

constexpr std::u32string_view kEmailSymbols = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

// Returns the character to insert at pos, perhaps with its case changed, or 0 to reject it. `text`
// is the content before the insertion.
char32_t InputField::Validate(ContentType type, const std::u32string& text, int pos, char32_t ch) {
    // Control characters are refused, including tab and line breaks, which keeps the field to one
    // line. U+FFFD is the usual mark of bytes that could not be decoded.
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0xFFFD) return 0;
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    // 0 stands for "no neighbour" at either end of the text.
    char32_t prev = pos > 0 ? text[static_cast<size_t>(pos - 1)] : 0;
    char32_t next = pos < static_cast<int>(text.size()) ? text[static_cast<size_t>(pos)] : 0;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password: return ch;
        case ContentType::Pin: return IsDigit(ch) ? ch : 0;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing goes in front of a leading minus.
            if (pos == 0 && !text.empty() && text[0] == U'-') return 0;
            if (IsDigit(ch)) return ch;
            // A minus fits only at the front: typed before "12" it gives "-12". A lone "-" passes
            // as a step towards a number, so the text need not parse as one at every moment.
            if (ch == U'-' && pos == 0) return ch;
            if (ch == U'.' && type == ContentType::DecimalNumber && text.find(U'.') == std::u32string::npos) return ch;
            return 0;
        }
        case ContentType::Alphanumeric: return IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch) ? ch : 0;
        case ContentType::Name: {
            if (IsLetter(ch)) {
                // Words start in capitals; the rest is lower case (after an apostrophe either).
                if (IsLower(ch) && (pos == 0 || prev == U' ')) return ToUpper(ch);
                // Typing "mcDonald" gives "Mcdonald", while "o'Neil" becomes "O'Neil" because a
                // capital after an apostrophe is kept. Only the new character is adjusted, not its
                // neighbours.
                if (IsUpper(ch) && pos > 0 && prev != U' ' && prev != U'\'') return ToLower(ch);
                return ch;
            }
            if (ch == U'\'') {
                // One apostrophe in the whole text, and only after a character that isn't a space.
                if (prev != 0 && prev != U' ' && prev != U'\'' && next != U'\'' && text.find(U'\'') == std::u32string::npos)
                    return ch;
                return 0;
            }
            if (ch == U' ') {
                // Rules out leading and double spaces and spaces beside an apostrophe. A single
                // trailing space has to pass, or the next word could not be started.
                if (pos != 0 && prev != U' ' && prev != U'\'' && next != U' ' && next != U'\'') return ch;
                return 0;
            }
            return 0;
        }
        // Checks characters, not the address as a whole: at most one @ and no two dots in a row,
        // so the second dot of "a..b" is refused.
        case ContentType::EmailAddress: {
            if (IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch)) return ch;
            if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
            if (kEmailSymbols.find(ch) != std::u32string_view::npos) return ch;
            if (ch == U'.') return prev != U'.' && next != U'.' ? ch : 0;
            return 0;
        }
    }
    return 0;
}

void InputField::SetText(const std::string& value) { Apply(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(value, false); }

// Replays the value as if typed at the end, so each character is judged against what was accepted
// before it. For an integer field "1a-2" becomes "12": the letter is refused, and so is a minus
// that isn't in front.
void InputField::Apply(const std::string& value, bool notify) {
    std::u32string filtered;
    for (char32_t ch : Decode(value)) {
        // A limit of 0 or less means no limit. It counts accepted characters, so refused ones take
        // no room.
        if (characterLimit > 0 && static_cast<int>(filtered.size()) >= characterLimit) break;
        char32_t c = Validate(contentType, filtered, static_cast<int>(filtered.size()), ch);
        if (c) filtered.push_back(c);
    }
    std::string next = Encode(filtered);
    caret_ = std::min(caret_, static_cast<int>(filtered.size()));
    // A focused field puts the caret at the end of the new text; otherwise it only stays within
    // range.
    if (focused_) caret_ = static_cast<int>(filtered.size());
    // Compared after filtering, so a value that filters down to the present text raises no event.
    bool changed = next != text_;
    text_ = std::move(next);
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int codePoints) {
    caret_ = std::clamp(codePoints, 0, static_cast<int>(Decode(text_).size()));
}

std::string InputField::displayText() const {
    if (contentType != ContentType::Password && contentType != ContentType::Pin) return text_;
    std::string mask;
    size_t n = Decode(text_).size();
    // One mask character per code point, not per byte, so a caret index means the same place in
    // the real and the shown text.
    for (size_t i = 0; i < n; ++i) Append(mask, asteriskChar);
    return mask;
}

void InputField::Commit(std::u32string next, int caret) {
    std::string encoded = Encode(next);
    // Set before the early return, so the caret moves even if the text stays the same.
    caret_ = std::clamp(caret, 0, static_cast<int>(next.size()));
    if (encoded == text_) return;
    text_ = std::move(encoded);
    UpdateLabel();
    // Comes last, when text, caret and label already agree for the handler.
    onValueChanged.Invoke(text_);
}

// Works on a copy and commits once, so several characters in a frame raise one event. With "12",
// the caret at 1 and "a5" typed into an integer field, the "a" is skipped and the result is "152"
// with the caret at 2.
void InputField::Insert(const std::u32string& typed) {
    std::u32string current = Decode(text_);
    int caret = std::clamp(caret_, 0, static_cast<int>(current.size()));
    for (char32_t ch : typed) {
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        char32_t c = Validate(contentType, current, caret, ch);
        if (!c) continue;
        current.insert(current.begin() + caret, c);
        ++caret;
    }
    Commit(std::move(current), caret);
}

void InputField::ActivateInputField() {
    // Press, click and selection all lead here; returning when already focused keeps the later
    // ones from replacing originalText_ or moving the caret.
    if (focused_ || !IsInteractable()) return;
    // Set before the selection changes, because OnSelect calls this method again and must find the
    // edit already open.
    focused_ = true;
    originalText_ = text_;
    caret_ = static_cast<int>(Decode(text_).size());
    // Becoming the selection makes a press elsewhere end the edit.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
    UpdateLabel();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
    // ending_ guards the stretch where focused_ is still true: restoring the text can raise
    // onValueChanged, and a handler may ask to end the edit again.
    if (!focused_ || ending_) return;
    ending_ = true;
    Ref<InputField> self(this);
    if (restore) Apply(originalText_, true);
    // Cleared before the selection is dropped, so a resulting OnDeselect returns at the first
    // check.
    focused_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    if (!self) return;
    UpdateLabel();
    // Reset before the event, so that an onEndEdit handler can reopen the field and end that edit
    // too.
    ending_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        // Typed text is shown as typed, never read as markup.
        if (t->richText()) t->SetRichText(false);
        std::string shown = displayText();
        if (t->text() != shown) t->SetText(std::move(shown));
    }
    // The placeholder depends on the text alone, so it stays visible in a focused field until
    // something is typed.
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
    // Restarting the blink shows the caret right after an edit.
    blinkStart_ = Time::unscaledTime();
    UpdateCaret();
}

void InputField::UpdateCaret() {
    Text* label = textComponent.get();
    GameObject* caret = caretObject_.get();
    bool want = focused_ && label && caretWidth > 0 && label->gameObject()->activeInHierarchy();
    if (!want) {
        // Hidden rather than destroyed, so the next edit reuses the object.
        if (caret) caret->SetActive(false);
        return;
    }
    if (!caret) {
        // Made on first need as a child of the label, which lets it be placed relative to the
        // label's rect.
        caret = GameObject::CreateUI("Caret", label->transform());
        auto* img = caret->AddComponent<Image>();
        // The caret must not catch presses meant for the field beneath it.
        img->SetRaycastTarget(false);
        caretObject_ = caret;
    }
    // The rate is in blinks per second: 2 gives a period of 0.5 s with the caret on for the first
    // 0.25 s. Zero or less keeps it on.
    bool on = caretBlinkRate <= 0 ||
              std::fmod(Time::unscaledTime() - blinkStart_, 1.0 / caretBlinkRate) < 0.5 / caretBlinkRate;
    caret->SetActive(on);
    if (!on) return;

    // Single line: the caret sits after the shown prefix, placed as the label aligns its text.
    std::string shown = displayText();
    std::u32string points = Decode(shown);
    int at = std::clamp(caret_, 0, static_cast<int>(points.size()));
    // Measured on the shown text, so a password's caret follows the mask characters.
    float prefix = at > 0 ? Measure(*label, Encode(points.substr(0, static_cast<size_t>(at)))).x : 0;
    float full = shown.empty() ? 0 : Measure(*label, shown).x;
    // A fixed character gives the caret its height even when the field is empty.
    float lineHeight = Measure(*label, "|").y;
    Rect r = label->rectTransform()->rect();
    float x = r.xMin() + prefix;
    switch (HorizontalIndex(label->alignment())) {
        // Centred text starts half its full width left of the centre: with centre 100, full width
        // 80 and prefix 30, the caret is at 90.
        case 1: x = r.center().x - full / 2 + prefix; break;
        case 2: x = r.xMax() - full + prefix; break;
        default: break;
    }
    float y = r.center().y;
    switch (VerticalIndex(label->alignment())) {
        // y is the middle of the line, so top alignment puts it half a line below the upper edge.
        case 0: y = r.yMax() - lineHeight / 2; break;
        case 2: y = r.yMin() + lineHeight / 2; break;
        default: break;
    }
    auto* crt = caret->rectTransform();
    // Both anchors sit on the label's bottom left corner, so the size delta is the actual size and
    // the position is an offset from that corner. That is why r.xMin() and r.yMin() are subtracted
    // below.
    crt->SetAnchors({0, 0}, {0, 0});
    crt->SetPivot({0.5f, 0.5f});
    crt->SetSizeDelta({caretWidth, lineHeight});
    crt->SetAnchoredPosition({x - r.xMin(), y - r.yMin()});
    if (auto* img = caret->GetComponent<Image>()) img->SetColor(label->color());
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(PointerEventData&) { ActivateInputField(); }
// Losing the selection closes the edit and keeps the typed text.
void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::Start() { UpdateLabel(); }

void InputField::OnDisable() {
    // Ends the edit before the base class shuts down, so onEndEdit is still raised for a field
    // disabled while in use.
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A field made non-interactable during an edit keeps what was typed so far.
    if (!IsInteractable()) {
        EndEdit(false);
        return;
    }
    Ref<InputField> self(this);
    // Typed text first, then keys: a frame's text arrives before the keys that follow it.
    if (!readOnly && !Input::inputString().empty()) Insert(Decode(Input::inputString()));
    for (const auto& key : Input::keyEvents()) {
        // Checked for each event, since a handler run by the text or an earlier key may have
        // closed or destroyed the field; the remaining keys are then dropped.
        if (!self || !focused_) return;
        if (!key.down) continue;
        // Decoded again for each key, because the one before may have changed the text.
        std::u32string current = Decode(text_);
        int n = static_cast<int>(current.size());
        int caret = std::clamp(caret_, 0, n);
        switch (key.key) {
            case KeyCode::Backspace:
                if (!readOnly && caret > 0) {
                    // Removes the code point before the caret: "abc" with the caret at 2 becomes
                    // "ac" with the caret at 1.
                    current.erase(current.begin() + caret - 1);
                    Commit(std::move(current), caret - 1);
                }
                break;
            case KeyCode::Delete:
                if (!readOnly && caret < n) {
                    current.erase(current.begin() + caret);
                    Commit(std::move(current), caret);
                }
                break;
            case KeyCode::Left: caret_ = std::max(0, caret - 1); break;
            case KeyCode::Right: caret_ = std::min(n, caret + 1); break;
            // With a single line, Up and Down have no row to go to and act as Home and End.
            case KeyCode::Home:
            case KeyCode::Up: caret_ = 0; break;
            case KeyCode::End:
            case KeyCode::Down: caret_ = n; break;
            case KeyCode::Return:
                // onSubmit runs while the field is still focused, so it comes before onEndEdit.
                // The handler may destroy the field, hence the check.
                onSubmit.Invoke(text_);
                if (self) EndEdit(false);
                return;
            // Brings back the text from when the edit began and ignores the frame's later keys.
            case KeyCode::Escape: EndEdit(true); return;
            default: break;
        }
        // Keeps the caret lit after a key, also one that only moved it.
        blinkStart_ = Time::unscaledTime();
    }
    // Runs in focused frames even without input, because this call is what makes the caret blink.
    if (self) UpdateCaret();
}

}  // namespace engine::ui
