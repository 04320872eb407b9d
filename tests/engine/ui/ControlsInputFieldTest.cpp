/*
 * Feeds characters and key presses into the engine's input and checks what an input field makes of
 * them: its text, the label showing it, the placeholder, the caret and the events. Input is
 * handled in frames, so Type and Press inject and then run one Step, and a field reacts while it
 * has focus, gained by a tap or by ActivateInputField. The values and ended vectors record change
 * and end-of-edit notices in order. Losing focus by Return, Escape, a tap elsewhere or code ends
 * the edit and reports the final text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TestInput.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public test::EngineTest {
protected:
    void SetUp() override {
        canvas = test::MakeCanvas();
        go = GameObject::CreateUI("Email", canvas->transform());
        go->rectTransform()->SetSizeDelta({600, 100});
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        auto* label = GameObject::CreateUI("Text", go->transform());
        label->rectTransform()->StretchToParent();
        shown = label->AddComponent<Text>();
        auto* hint = GameObject::CreateUI("Placeholder", go->transform());
        hint->rectTransform()->StretchToParent();
        placeholder = hint->AddComponent<Text>();
        placeholder->SetText("Enter text...");
        field->textComponent = shown;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const std::string& s) { values.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        Step();
    }
    void Type(const std::string& utf8) {
        Input::InjectText(utf8);
        Step();
    }
    // Down and up are injected together, so one call is a complete key stroke within a single
    // frame.
    void Press(KeyCode key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        Step();
    }

    Canvas* canvas = nullptr;
    GameObject* go = nullptr;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesAndTypingEditsUtf8) {
    EXPECT_TRUE(placeholder->enabled());
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";

    test::Tap(go);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), go);
    Type("héllo");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(shown->text(), "héllo");
    EXPECT_FALSE(placeholder->enabled());
    // The five letters arrived in one frame as one text, so there is one notice, not five.
    EXPECT_EQ(values, std::vector<std::string>{"héllo"});

    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "hé");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "h") << "a two-byte letter goes in one step";
    // One Backspace empties the field; the extra one checks that deleting from an empty text does
    // nothing.
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, EnterEndsTheEdit) {
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](const std::string& s) { submitted.push_back(s); });
    test::Tap(go);
    Type("abc");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(submitted, std::vector<std::string>{"abc"});
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    Type("more");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    test::Tap(go);
    Type("x");
    test::TapAt({20, 20});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"x"});
}

TEST_F(InputFieldTest, EscapeRestoresTheTextItHadWhenFocused) {
    field->SetText("abc");
    // SetText notifies too, and that notice would otherwise come first in values.
    values.clear();
    test::Tap(go);
    Type("def");
    EXPECT_EQ(field->text(), "abcdef");
    // Escape puts the old text back, which is a change of its own, and the edit ends with the
    // restored text rather than the typed one.
    Press(KeyCode::Escape);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    EXPECT_EQ(values, (std::vector<std::string>{"abcdef", "abc"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->characterLimit = 5;
    field->ActivateInputField();
    // Five of the seven characters fit although each takes three bytes, so the limit does not
    // count bytes. After one deletion there is room for one more, and of "ab" the a is kept.
    Type("日本語テキスト");
    EXPECT_EQ(field->text(), "日本語テキ");
    Type("x");
    EXPECT_EQ(field->text(), "日本語テキ") << "full";
    Press(KeyCode::Backspace);
    Type("ab");
    EXPECT_EQ(field->text(), "日本語テa");
}

TEST_F(InputFieldTest, CaretMovesAndEditsInTheMiddle) {
    field->ActivateInputField();
    Type("ac");
    // The caret stood after c; one step left puts it between a and c, where b goes in. Home then
    // lets Delete take the a, which lies after the caret.
    Press(KeyCode::Left);
    Type("b");
    EXPECT_EQ(field->text(), "abc");
    Press(KeyCode::Home);
    Press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "bc");
    Press(KeyCode::End);
    Type("d");
    EXPECT_EQ(field->text(), "bcd");
    EXPECT_EQ(field->caretPosition(), 3);
}

struct FilterCase {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
    const char* shown;  // null: the text itself
};

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    using CT = InputField::ContentType;
    // Filtering looks at the text so far as well as the character. A minus is accepted at the
    // start alone, so "-12a3-4" becomes -1234, and a second decimal point is dropped. Names get a
    // capital at the start of a word and small letters after it, and lose the doubled space. The
    // Standard literal is split in two because the hex escape would otherwise swallow the c after
    // \x7f.
    const FilterCase cases[] = {
        {CT::Standard, "a\tb\x7f" "c", "abc", nullptr},
        {CT::IntegerNumber, "-12a3-4", "-1234", nullptr},
        {CT::IntegerNumber, "5-", "5", nullptr},
        {CT::DecimalNumber, "3.14.15", "3.1415", nullptr},
        {CT::DecimalNumber, "-.5x", "-.5", nullptr},
        {CT::Alphanumeric, "ab_C 9!é", "abC9", nullptr},
        {CT::Name, "jOHN  o'neil''x", "John O'neilx", nullptr},
        {CT::Name, " élodie", "Élodie", nullptr},
        {CT::EmailAddress, "Me..x@@a.b#c é", "Me.x@a.b#c", nullptr},
        {CT::Password, "s3cr3t!", "s3cr3t!", "*******"},
        {CT::Pin, "12a34", "1234", "****"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The previous case's edit is ended first, so the type changes and the text is cleared
        // while the field is unfocused.
        field->DeactivateInputField();
        field->contentType = c.type;
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        // One character per frame, as a person types.
        std::string typed = c.typed;
        for (size_t i = 0; i < typed.size();) {
            // The lead byte of a UTF-8 character tells its length: é starts with 0xC3 and takes
            // two bytes. Cutting between them would inject half a character.
            size_t len = 1;
            unsigned char b = static_cast<unsigned char>(typed[i]);
            if (b >= 0xF0) len = 4;
            else if (b >= 0xE0) len = 3;
            else if (b >= 0xC0) len = 2;
            Type(typed.substr(i, len));
            i += len;
        }
        EXPECT_EQ(field->text(), c.expected);
        EXPECT_EQ(shown->text(), c.shown ? c.shown : c.expected);
    }
}

TEST_F(InputFieldTest, SetTextIsFilteredAndLimited) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    // The x is filtered out first and then the limit applies, giving 123; counting the x against
    // the limit would leave 12.
    field->SetText("12x345");
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(values, std::vector<std::string>{"123"});
    field->SetText("123");
    EXPECT_EQ(values.size(), 1u) << "no change, no notice";
    field->SetTextWithoutNotify("9");
    EXPECT_EQ(field->text(), "9");
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(shown->text(), "9");
}

TEST_F(InputFieldTest, CodeActivationAndDeactivation) {
    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    Type("42");
    field->DeactivateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"42"});
    field->DeactivateInputField();
    EXPECT_EQ(ended.size(), 1u) << "ends once";

    // A field that is not interactable takes focus neither from code nor from a tap.
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    test::Tap(go);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, CaretFollowsTheTextWhileFocused) {
    // A blink rate of 0 keeps the caret steadily on, so the activeSelf check does not depend on
    // timing.
    field->caretBlinkRate = 0;
    shown->SetFontSize(40);
    field->ActivateInputField();
    Step();
    GameObject* caret = shown->gameObject()->FindChild("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->activeSelf());
    auto caretX = [&] { return caret->transform()->localPosition().x; };
    float start = caretX();
    EXPECT_NEAR(start, shown->rectTransform()->rect().xMin(), 0.5f) << "left-aligned, empty: at the left edge";

    Type("WWW");
    float after = caretX();
    EXPECT_GT(after, start + 30);
    Press(KeyCode::Left);
    EXPECT_LT(caretX(), after);
    EXPECT_GT(caretX(), start);

    field->DeactivateInputField();
    EXPECT_FALSE(caret->activeSelf());
}

TEST_F(InputFieldTest, FocusMovesBetweenFields) {
    auto* other = GameObject::CreateUI("Other", canvas->transform());
    other->rectTransform()->SetSizeDelta({600, 100});
    // Placed 300 below the first field, with both 100 high, so a tap on one cannot hit the other.
    other->rectTransform()->SetAnchoredPosition({0, -300});
    other->AddComponent<Image>();
    auto* second = other->AddComponent<InputField>();
    Step();

    test::Tap(go);
    Type("first");
    test::Tap(other);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(second->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    Type("second");
    EXPECT_EQ(field->text(), "first");
    EXPECT_EQ(second->text(), "second");
}

}  // namespace
