#pragma once

#include "engine/scene/Math.h"

namespace Content {

/// The colours of texts, tints and bars. Those of frames and buttons are in art/screens.
namespace Palette {

inline constexpr auto Parchment = Engine::Color::Hex(0xE2DBC8);
inline constexpr auto Cream = Engine::Color::Hex(0xFFF8E4);
inline constexpr auto Muted = Engine::Color::Hex(0xA89C84);
inline constexpr auto Brass = Engine::Color::Hex(0xC9A24B);
inline constexpr auto Gold = Engine::Color::Hex(0xF5D277);
inline constexpr auto Ink = Engine::Color::Hex(0x3A2A1A);  ///< text on paper
inline constexpr auto Green = Engine::Color::Hex(0x8FD455);
inline constexpr auto Red = Engine::Color::Hex(0xF0604A);
inline constexpr auto Orange = Engine::Color::Hex(0xF29A3A);
inline constexpr auto Blue = Engine::Color::Hex(0x52BDF0);

}  // namespace Palette

/// The spacing grid and the standard sizes, in canvas units.
namespace Metrics {

inline constexpr float SmallGap = 6;
inline constexpr float Gap = 12;
inline constexpr float Margin = 24;
inline constexpr float Touch = 72;  ///< the least side of anything that is pressed
inline constexpr float Cell = 88;
inline constexpr float CloseOverhang = 14;  ///< how far a window's close button stands out beyond its right edge

inline constexpr float SmallText = 20;
inline constexpr float BodyText = 24;
inline constexpr float TitleText = 32;
inline constexpr float LeastText = 16;  ///< to which a long translation may shrink

}  // namespace Metrics

}  // namespace Content
