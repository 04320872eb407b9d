#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::render {

// An HTML colour text as a colour, or nothing when the text is not one:
//   "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA"  hex digits in either case; a short form doubles
//                                            each digit ("#F80" is "#FF8800"); no alpha is 1
//   a colour name                            "red", "white", "grey"/"gray", "lightblue", ...
//                                            (the rich-text names), in any case
// Nothing else is read: no spaces, quotes, "rgb(...)" or a missing '#'.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine::render
