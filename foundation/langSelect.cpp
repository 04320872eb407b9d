/*
 * Builds a language dropdown from the CSV header and display names, and turns a picked option back
 * into a header name for Localization. Awake records the column behind each option, and OnChanged
 * relies on that list having the same order as the dropdown.
 */
#include "foundation/langSelect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "foundation/CsvReader.h"
#include "foundation/Localization.h"

void langSelect::Awake() {
    auto* dropdown = GetComponent<engine::ui::Dropdown>();
    if (!dropdown) return;
    dropdown->ClearOptions();
    Localization::initLocale("");
    std::string current = Localization::getLanguage();
    const auto& header = CsvReader::header();
    const auto& names = CsvReader::displayNames();
    offset_ = Localization::HasNoteColumn() ? 2 : 1;
    optionColumns_.clear();
    std::vector<std::string> options;
    int selected = 0;
    for (size_t column = static_cast<size_t>(offset_); column < names.size() && column < header.size(); ++column) {
        // Skipping makes option and column numbers differ: with names in columns 1 and 3 and an
        // empty column 2, optionColumns_ is {1, 3} and option 1 means column 3.
        if (names[column].empty()) continue;
        // The option's index is its place among the options shown, which skips empty names.
        if (header[column] == current) selected = static_cast<int>(options.size());
        options.push_back(names[column]);
        optionColumns_.push_back(static_cast<int>(column));
    }
    if (!options.empty()) dropdown->AddOptions(options);
    // Stays at option 0 when the current language is not among the options.
    dropdown->SetValueWithoutNotify(selected);
    engine::Ref<langSelect> self(this);
    dropdown->onValueChanged.AddListener([self](int option) {
        if (self) self->OnChanged(option);
    });
}

void langSelect::OnChanged(int option) {
    if (option < 0 || option >= static_cast<int>(optionColumns_.size())) return;
    auto* dropdown = GetComponent<engine::ui::Dropdown>();
    if (dropdown && option < static_cast<int>(dropdown->options.size()))
        engine::Log::Info("language picked: {}", dropdown->options[static_cast<size_t>(option)].text);
    const auto& header = CsvReader::header();
    int column = optionColumns_[static_cast<size_t>(option)];
    // The header is fetched anew on each pick, so the column stored by Awake is checked against
    // its present size.
    if (column < static_cast<int>(header.size())) Localization::setLanguage(header[static_cast<size_t>(column)]);
}
