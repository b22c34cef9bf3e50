#pragma once

#include "engine/ui/text/Font.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A text broken into lines. Lines break at line feeds, after blanks and hyphens, and inside a word only when it is
/// wider than a whole line. In rich text "<color=#RRGGBB>" or "<color=#RRGGBBAA>" colours everything up to the next
/// colour tag or "</color>"; anything else in angle brackets is ordinary text.
struct TextLayout {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    struct Glyph {
        char32_t character = 0;
        float x = 0;  ///< from the start of its line
        size_t line = 0;
        std::optional<glm::vec4> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, FontFace face, float fontSize, float wrapWidth = Unlimited, bool isRich = true);

    std::vector<Glyph> glyphs;      ///< without the blanks
    std::vector<float> lineWidths;  ///< without trailing blanks
    glm::vec2 size{0};
    float fontSize = 0;
    float endX = 0;  ///< where a further character would go on the last line
    bool splitsWord = false;
};

}  // namespace Engine
