/*
 * Tests text layout, fonts and the vertices and draw calls that the interface produces. The layout
 * tests read glyphs directly, while the Overlay tests build elements on a canvas, draw them into a
 * batch and examine its vertices and runs, so colour, clipping and merging are checked as they
 * leave the painter. Changes made to an element show up in the next Draw.
 */
#include "base/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/drawing/Painter.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

/// The characters without blanks, with "|" between lines.
std::string LinesOf(const TextLayout& layout) {
    std::string text;
    size_t line = 0;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // Adds one bar for every line passed since the last glyph, so an empty line shows as two
        // bars: "a||b".
        text.append(glyph.line - std::exchange(line, glyph.line), '|');
        Utf8::Append(text, glyph.character);
    }
    return text;
}

TEST(TextLayout, BreaksAtBlanksAndHyphensAndSplitsOnlyOverlongWords) {
    // The width limit is that of asWideAs set alone in the same face and size, so the cases do not
    // depend on the font's measures. A hyphen inside a word stays at the end of its line, but the
    // minus of "-25" goes with its number. Blanks at a break vanish, and "\r\n" counts as one
    // break. A valid colour tag takes no width, whereas one with three digits is shown as text.
    const struct {
        const char *text, *asWideAs, *lines;
        bool splits = false;
    } cases[] = {
        {"one two three", "one two three", "onetwothree"},
        {"one two   three", "one two", "onetwo|three"},
        {"Каменный топор", "Каменный т", "Каменный|топор"},
        {"guarda-chuva", "guarda-ch", "guarda-|chuva"},
        {"health -25", "health -2", "health|-25"},
        {"a\r\n\nb", "wide enough", "a||b"},
        {"000000", "0000", "0000|00", true},
        {"ab", "", "a|b", true},
        {"a<color=#FF0000>b c", "ab c", "abc"},
        {"<color=#F00>1<2", "as wide as can ever be", "<color=#F00>1<2"},
    };
    for (const auto& sample : cases) {
        const TextLayout layout(sample.text, FontFace::Bold, 24,
                                TextLayout(sample.asWideAs, FontFace::Bold, 24).size.x);
        EXPECT_EQ(LinesOf(layout), sample.lines);
        EXPECT_EQ(layout.splitsWord, sample.splits) << sample.text;
    }
}

TEST(TextLayout, AnUnclosedColourLastsUntilTheNextTag) {
    const TextLayout layout("a<color=#FF0000>b\nc<color=#00ff0000>d</color>e", FontFace::Regular, 24);
    std::vector<std::optional<Vec4>> colors;
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        colors.push_back(glyph.color);
    const Vec4 red(1, 0, 0, 1);
    // The colour carries over the line break to c. The second tag replaces the first instead of
    // nesting in it, so after the closing tag e has no colour, not red. Eight digits include
    // alpha, here 0.
    EXPECT_EQ(colors, (std::vector<std::optional<Vec4>>{{}, red, red, Vec4(0, 1, 0, 0), {}}));
    // With the last argument false, tags are ordinary characters.
    EXPECT_EQ(LinesOf({"</color>", FontFace::Regular, 24, TextLayout::Unlimited, false}), "</color>");
}

TEST(Font, DrawsTheLettersOfAllFourLanguagesAndFallsBackForSymbols) {
    for (const FontFace face : {FontFace::Regular, FontFace::Bold}) {
        for (const char32_t character : std::u32string(U"ЁёЩъñ¿çãõê«—…∞✓")) {
            EXPECT_TRUE(Font::HasCharacter(face, character)) << static_cast<int>(character);
            // Having a character is not enough; it must also render to something.
            EXPECT_FALSE(Font::Render(face, character, 20, 0, 0).coverage.empty());
        }
    }
}

class Overlay : public Testing::UiTest {
protected:
    // Returns the one batch of the fixture, so a later Draw changes what an earlier reference
    // shows. DrawAll has to start it over, or the areas of earlier drawings would add up.
    const OverlayBatch& Draw() {
        Canvas::DrawAll(_batch);
        return _batch;
    }

    Area DrawnArea() {
        // Starts inside out, so the first vertex sets both corners. Positions are rounded, which
        // allows the areas to be compared exactly.
        Area area{Vec2(Infinity), Vec2(-Infinity)};
        for (const OverlayVertex& vertex : Draw().Vertices())
            area = {glm::min(area.min, glm::round(vertex.position)), glm::max(area.max, glm::round(vertex.position))};
        return area;
    }

private:
    OverlayBatch _batch;
};

TEST_F(Overlay, ALabelShrinksOnlyAsFarAsItMustAndMay) {
    auto& label = canvas.AddChild("label").Add<Label>();
    label.SetStyle({.size = 30, .minSize = 15});
    label.SetText("Переработка");
    // Measured at the full size of 30, so the cases below are shares of the room it really needs.
    const float width = label.ContentWidth();
    // At 0.71 of the width 21.3 would fit, and the size goes down to the whole 21. At 0.4 it would
    // take 12, which is below the minimum, so the label stays at 15 and overflows.
    const struct {
        float width, size;
        bool overflows;
    } cases[] = {{width, 30, false}, {width * 0.71f, 21, false}, {width * 0.4f, 15, true}};
    for (const auto& room : cases) {
        label.Rectangle().SetSizeDelta({room.width, 100});
        EXPECT_EQ(label.Shown().fontSize, room.size);
        EXPECT_EQ(label.Overflows(), room.overflows);
    }
}

TEST_F(Overlay, SpritesTextsAndPlainColourShareOneDrawCall) {
    Box(canvas, "plain", {0, 0}, {100, 100});
    for (const SpritePtr& sprite : Sprite::LoadAll("Atlasses/minimapAtlas/")) {
        SceneObject& marker = Box(canvas, "marker", {0, 0}, {40, 40});
        marker.Require<Image>().SetSprite(sprite);
        marker.Add<Label>().SetText(sprite->Name());
    }
    // Makes sure that the sprites were found, since a single plain box would trivially need one
    // run.
    ASSERT_GT(canvas.ChildCount(), 10);
    EXPECT_EQ(Draw().Runs().size(), 1u);
}

TEST_F(Overlay, AFillShowsItsShareFromTheRightSide) {
    auto& image = Box(canvas, "bar", {100, 100}, {200, 100}).Require<Image>();
    // The bar covers x 100 to 300 and y 100 to 200. A quarter is 50 wide from the left, or from
    // the right when reversed, and 25 high from the bottom. A radial fill starts at the top and
    // goes clockwise, so a quarter is the upper right one; reversed, half of it is the left side.
    // An amount of 7 counts as full.
    const struct {
        Image::Fill fill;
        bool reversed;
        float amount;
        Area drawn;
    } cases[] = {
        {Image::Fill::Horizontal, false, 0.25f, {{100, 100}, {150, 200}}},
        {Image::Fill::Horizontal, true, 0.25f, {{250, 100}, {300, 200}}},
        {Image::Fill::Vertical, false, 0.25f, {{100, 100}, {300, 125}}},
        {Image::Fill::Radial, false, 0.25f, {{200, 150}, {300, 200}}},
        {Image::Fill::Radial, true, 0.5f, {{100, 100}, {200, 200}}},
        {Image::Fill::Radial, false, 7, {{100, 100}, {300, 200}}},
    };
    for (const auto& sample : cases) {
        image.fill = sample.fill;
        image.fillReversed = sample.reversed;
        image.SetFillAmount(sample.amount);
        // The pointer difference prints the index of the failing case.
        EXPECT_TRUE(DrawnArea() == sample.drawn) << &sample - cases;
    }
}

TEST_F(Overlay, GroupsMultiplyAlphaAndClipsDropWhatIsOutside) {
    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& list = Box(canvas, "list", {10, 20}, {100, 100});
    list.Add<Clip>();
    list.Add<CanvasGroup>().SetAlpha(0.4f);
    Box(list, "outside", {0, 150}, {50, 50});
    // Four vertices are the list's own rectangle; the child above the clip adds none.
    ASSERT_EQ(Draw().Vertices().size(), 4u);
    // The alphas multiply along the parents: 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(Draw().Vertices()[0].color.a, 51);
    EXPECT_EQ(Draw().Runs()[0].style.scissor, (PixelRect{10, 20, 100, 100}));
}

TEST(Atlas, StartsAfreshOnceOldPicturesSpillOntoAnotherPage) {
    Atlas atlas(64);
    const auto picture = [] { return Sprite::Create(std::make_shared<Texture>(14, 14, Pixel(255))); };
    const SpritePtr kept = picture();
    atlas.Find(kept, 1);
    atlas.BeginFrame();
    // Four pictures of 14 fit along a side of 64, so a page takes 16. The kept one and these 15
    // fill it, and the next has to go onto another page.
    for (int i = 0; i < 15; ++i)
        atlas.Find(picture(), 1);
    const SpritePtr late = picture();
    EXPECT_NE(atlas.Find(late, 1).texture, atlas.Find(kept, 1).texture);
    atlas.BeginFrame();
    // The new frame drops the 15 pictures no longer in use, so the two that are asked for again
    // fit on one page.
    EXPECT_EQ(atlas.Find(late, 1).texture, atlas.Find(kept, 1).texture);
}

}  // namespace
}  // namespace Engine
