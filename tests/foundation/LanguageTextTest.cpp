/*
 * Checks the two components that fill a ui::Text from the reward-text table, LanguageText and
 * LocationController. A test chooses the language, instantiates a registered template and steps a
 * frame, after which the label can be read. The language has to be set before that frame, since a
 * LanguageText label is filled once and keeps its text. Both components share the LanguageManager
 * object, so a language chosen for one label holds for those built after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/LocationController.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A known font on the label, so that a test can tell whether the controller replaced it.
constexpr const char* kStartFont = "DejaVu Sans";

// Reward-text labels built from templates, as pages build them, over a small text table.
class LanguageTextTest : public test::EngineTest {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(data.path());
        Resources::SetAssetRoot(assets.path());
        std::filesystem::create_directories(assets.path() + "/sdk");
        // "thai_blank" has an English text beside its empty Thai cell, so a fallback to English
        // would show up as "Only English".
        std::ofstream(assets.path() + "/sdk/languages.json") << R"({"dataArray": [
            {"key": "claim", "english": "Claim", "thai": "รับ", "spanish": "Reclamar"},
            {"key": "thai_blank", "english": "Only English", "thai": ""}
        ]})";
        Application::SetLocaleOverride("en_US.UTF-8");
        // Registered anew for each test; the templates only run on Instantiate, after the table
        // and locale are in place.
        RegisterTemplates();
    }

    static void RegisterTemplates() {
        // Templates stay registered for the process; registering again replaces them.
        Resources::RegisterTemplate("Test/LanguageTextLabel", [](GameObject& root) {
            auto* text = root.AddComponent<ui::Text>();
            // Filler text: if it is still there after the first frame, the component did not write
            // to the label.
            text->SetText("template text");
            root.AddComponent<LanguageText>()->LanguageKey = "claim";
        });
        Resources::RegisterTemplate("Test/LanguageTextNoLabel", [](GameObject& root) {
            root.AddComponent<LanguageText>()->LanguageKey = "claim";
        });
        Resources::RegisterTemplate("Test/LocationLabel", [](GameObject& root) {
            auto* text = root.AddComponent<ui::Text>();
            text->SetText("template text");
            text->SetFont(kStartFont);
            // The controller's text field stays unset here, so it has to find the Text on its own
            // object.
            root.AddComponent<Tivoran::LocationController>()->id = "claim";
        });
        // The controller sits on a button and fills the label of its child.
        Resources::RegisterTemplate("Test/LocationChildLabel", [](GameObject& root) {
            // The label sits on a child, so the controller gets a direct pointer to it. The child
            // belongs to the same root and is built together with the controller.
            auto* label = root.AddChild("Label")->AddComponent<ui::Text>();
            label->SetText("child text");
            auto* controller = root.AddComponent<Tivoran::LocationController>();
            controller->id = "claim";
            controller->text = label;
        });
    }

    // The template's label after its first frame.
    ui::Text* Show(const std::string& path) {
        // Instantiate only builds the objects; the frame that follows lets the components fill the
        // label. The search includes children, so it works for a label on the root as well as
        // below it.
        GameObject* go = Instantiate(path);
        Step();
        return go ? go->GetComponentInChildren<ui::Text>() : nullptr;
    }

    void Language(ECountryCode code) { LanguageManager::Ins().ChangeLanguages(static_cast<int>(code)); }

    test::TempDir data, assets;
};

TEST_F(LanguageTextTest, LanguageTextShowsItsKeyInTheCurrentLanguage) {
    struct Case {
        ECountryCode language;
        const char* key;
        const char* expected;
    };
    // English and Thai read their own columns, and MX reads the spanish one.
    const Case cases[] = {
        {ECountryCode::EN, "claim", "Claim"},
        {ECountryCode::TH, "claim", "รับ"},
        {ECountryCode::MX, "claim", "Reclamar"},
        {ECountryCode::TH, "thai_blank", ""},  // an empty cell is shown empty
        {ECountryCode::EN, "missing", ""},     // unlike game texts, an unknown key shows nothing
    };
    for (const auto& c : cases) {
        Language(c.language);
        // The same name is registered again in each round and replaces the round before. The
        // builder holds c by reference, so it must be instantiated within this round, as Show does
        // next.
        Resources::RegisterTemplate("Test/LanguageTextCase", [&](GameObject& root) {
            root.AddComponent<ui::Text>()->SetText("template text");
            root.AddComponent<LanguageText>()->LanguageKey = c.key;
        });
        ui::Text* text = Show("Test/LanguageTextCase");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.expected) << c.key << " in " << static_cast<int>(c.language);
    }
}

TEST_F(LanguageTextTest, LabelsAreFilledOnceWhenFirstActiveAndDoNotFollowLaterChanges) {
    Language(ECountryCode::EN);
    Resources::RegisterTemplate("Test/LanguageTextHidden", [](GameObject& root) {
        root.AddComponent<ui::Text>()->SetText("template text");
        root.AddComponent<LanguageText>()->LanguageKey = "claim";
        // Switched off while the template is built, so the component does not start with the
        // object's creation.
        root.SetActive(false);
    });
    GameObject* hidden = Instantiate("Test/LanguageTextHidden");
    ASSERT_NE(hidden, nullptr);
    Step();
    EXPECT_EQ(hidden->GetComponent<ui::Text>()->text(), "template text");  // not active yet

    // The language changes while the label is still off. It then shows Thai, so the text is looked
    // up at first activation and not when the object is built.
    Language(ECountryCode::TH);
    hidden->SetActive(true);
    Step();
    EXPECT_EQ(hidden->GetComponent<ui::Text>()->text(), "รับ");

    Language(ECountryCode::EN);
    // Switching off and on again is not a new start: the language is English by now, yet the Thai
    // text stays.
    hidden->SetActive(false);
    hidden->SetActive(true);
    Step();
    EXPECT_EQ(hidden->GetComponent<ui::Text>()->text(), "รับ");
}

// Each language gets a newly built label. In English both the text is filled and kStartFont is
// kept; in Thai the font set by the template gives way to the manager's ThaiFont().
TEST_F(LanguageTextTest, LocationControllerSwitchesToTheThaiFontOnlyInThai) {
    Language(ECountryCode::EN);
    ui::Text* english = Show("Test/LocationLabel");
    EXPECT_EQ(english->text(), "Claim");
    EXPECT_EQ(english->font(), kStartFont);

    Language(ECountryCode::TH);
    ui::Text* thai = Show("Test/LocationLabel");
    EXPECT_EQ(thai->text(), "รับ");
    EXPECT_EQ(thai->font(), LanguageManager::Ins().ThaiFont());
}

TEST_F(LanguageTextTest, LocationControllerWithABlankIdKeepsTheTextButStillSwitchesTheFont) {
    Language(ECountryCode::TH);
    // Spaces and a tab count as blank just like an empty id, so none of them is looked up as a
    // key, which would have emptied the label. The font step does not depend on the id.
    for (const char* id : {"", "   ", "\t"}) {
        Resources::RegisterTemplate("Test/LocationBlank", [id](GameObject& root) {
            root.AddComponent<ui::Text>()->SetText("keep me");
            root.AddComponent<Tivoran::LocationController>()->id = id;
        });
        ui::Text* text = Show("Test/LocationBlank");
        EXPECT_EQ(text->text(), "keep me") << "id '" << id << "'";
        EXPECT_EQ(text->font(), LanguageManager::Ins().ThaiFont());
    }
}

TEST_F(LanguageTextTest, LocationControllerFillsTheLabelItIsGiven) {
    Language(ECountryCode::MX);
    // The controller is on the root and the label on its child; "Reclamar" in the child shows that
    // the text pointer was followed.
    GameObject* go = Instantiate("Test/LocationChildLabel");
    Step();
    EXPECT_EQ(go->FindChild("Label")->GetComponent<ui::Text>()->text(), "Reclamar");

    // Without a label anywhere both stop quietly.
    Resources::RegisterTemplate("Test/LocationNoLabel", [](GameObject& root) {
        root.AddComponent<Tivoran::LocationController>()->id = "claim";
    });
    // There is no text to compare here; the test passes when both objects are built and the frame
    // runs through without a crash.
    ASSERT_NE(Instantiate("Test/LocationNoLabel"), nullptr);
    ASSERT_NE(Instantiate("Test/LanguageTextNoLabel"), nullptr);
    Step();
}

}  // namespace
