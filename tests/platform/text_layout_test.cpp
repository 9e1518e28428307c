/*
 * Checks how marked-up text is broken into lines, fitted to a box and placed, and how the markup
 * itself is parsed. Layout runs against a fake face with square characters, so expected breaks can
 * be counted by hand: a box 70 wide holds seven. Most cases go through a helper that flattens a
 * layout into one string, while those about positions, sizes or shrinking read the layout
 * directly. The markup tests at the end need no face and look at the parsed characters or the
 * stripped text.
 */
#include "platform/ui/text_layout.h"

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "support/square_text.h"

namespace gorvane::ui {
namespace {

using testing::LaidOutLines;
using testing::SquareFace;

/// Every character is 10 by 10. Lines are joined by "|".
std::string Set(std::string_view markup, Vec2 box, TextStyle style = {}) {
    // Size and line spacing are overwritten here, so a case can vary wrapping, overflow or the
    // minimum size but not these two. A box 99 high therefore has room for nine lines.
    style.size = 10;
    style.lineSpacing = 1;
    SquareFace face;
    const TextLayout layout = LayOutText(markup, style, box, face);
    // The "!" records the overflow flag, so an expected string without it also asserts that the
    // layout reported no overflow.
    return Join(LaidOutLines(layout), "|") + (layout.overflows ? "!" : "");
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
    EXPECT_EQ(Set("one two three", {70, 99}), "one two|three");
    EXPECT_EQ(Set("abcdefgh", {50, 99}), "abcde|fgh");
    // Three characters fit, but the fourth is っ, so 持 goes down with it and the first line stays
    // one short.
    EXPECT_EQ(Set("城を持って", {30, 99}), "城を|持って") << "a small kana does not begin a line";
    EXPECT_EQ(Set("a <nobr>b c d</nobr>", {50, 99}), "a|b c d");
    EXPECT_EQ(Set("城<nobr>を落</nobr>とす", {30, 99}), "城を落|とす") << "a line may break where a run ends";
    // "Superb Great-" is 13 characters and would fit in 18, yet the whole word moves down, where
    // "Great-Bladed Spear" fills the line exactly.
    EXPECT_EQ(Set("Superb Great-Bladed Spear", {180, 99}), "Superb|Great-Bladed Spear") << "a hyphened word kept whole";
    EXPECT_EQ(Set("well-known", {60, 99}), "well-|known") << "but broken at its hyphen when it is alone";
    // The hyphened word is 11 characters against a line of 8, so moving it down whole would gain
    // nothing and its hyphens become break points.
    EXPECT_EQ(Set("a bbb-ccc-ddd", {80, 99}), "a bbb-|ccc-ddd") << "or when no line would hold it whole";
    EXPECT_EQ(Set("a bbb-ccc d", {70, 99}), "a|bbb-ccc|d") << "whole on a line it fills, the space after it aside";
    EXPECT_EQ(Set("aa あいうえ-かきく", {80, 99}), "aa あいうえ-|かきく") << "and Japanese is no such word";
}

TEST(TextLayout, AParagraphDoesNotEndOnAWordAlone) {
    // Filling lines greedily would give "aaa bb cc|ddd". Moving "cc" down still leaves two words
    // above, and "cc ddd" takes 60 of the 90.
    EXPECT_EQ(Set("aaa bb cc ddd", {90, 99}), "aaa bb|cc ddd");
    EXPECT_EQ(Set("aaa bb cc ddd    ", {90, 99}), "aaa bb|cc ddd") << "spaces at its end take no room";
    // "cc bare-handed." would need 15 characters where 14 fit, so the last word stays alone.
    EXPECT_EQ(Set("aa bb cc bare-handed.", {140, 99}), "aa bb cc|bare-handed.");
    EXPECT_EQ(Set("a aa bb cccc", {70, 99}), "a aa|bb cccc") << "the last line filled to its end";
    EXPECT_EQ(Set("aaa bb cc ddd\naaa bb cc ddd", {90, 99}), "aaa bb|cc ddd|aaa bb|cc ddd");
    // Not when the line above would be left with one word, or the last line would not hold two.
    EXPECT_EQ(Set("aaa bb cc dd ee", {90, 99}), "aaa bb cc|dd ee") << "a last line of two words";
    EXPECT_EQ(Set("aa bb cc とす", {80, 99}), "aa bb cc|とす") << "nor one that may break between its characters";
    EXPECT_EQ(Set("aa bb Cをddd", {80, 99}), "aa bb Cを|ddd") << "nor does it take more than a word";
    // Taking "bb" down would leave "aaa" by itself on the line above.
    EXPECT_EQ(Set("aaa bb ccc", {60, 99}), "aaa bb|ccc");
    EXPECT_EQ(Set("aaaa bb cc dd", {50, 99}), "aaaa|bb cc|dd") << "the line above, not the first";
    EXPECT_EQ(Set("aaa bb cc dddddddd", {100, 99}), "aaa bb cc|dddddddd");
    // The unbreakable run counts as one word here: "bb cc" comes down together, and "a aaa" still
    // has two.
    EXPECT_EQ(Set("a aaa <nobr>bb cc</nobr> ddd", {110, 99}), "a aaa|bb cc ddd");
    EXPECT_EQ(Set("天下布武を目指そう", {40, 99}), "天下布武|を目指そ|う");
    // What is taken is one word, though hyphens may join it; Japanese with spaces in it keeps its lines.
    EXPECT_EQ(Set("aa bb well-known cc", {170, 99}), "aa bb|well-known cc");
    EXPECT_EQ(Set("幕府はA B Cを参詣道の守護に任じた。", {180, 99}), "幕府はA B Cを参詣道の守護に任じ|た。");
}

TEST(TextLayout, HangsAJapaneseClosingMarkPastTheEndOfALineRatherThanTakeTheCharacterBeforeItDown) {
    // Five characters fill the line and 。 is drawn as a sixth, outside the box, without counting
    // as overflow.
    EXPECT_EQ(Set("城を落とす。次へ", {50, 99}), "城を落とす。|次へ");
    EXPECT_EQ(Set("名槍「御手杵」を伝え", {60, 99}), "名槍「御手杵」|を伝え") << "which would split a name";
    EXPECT_EQ(Set("天下布武を目指す。", {40, 99}), "天下布武|を目指す。") << "the end of a paragraph too";
    // Both marks would have to hang for す to stay. With one allowed and neither able to begin a
    // line, す goes down with them.
    EXPECT_EQ(Set("城を落とす」。次", {50, 99}), "城を落と|す」。次") << "but one mark at most";
    EXPECT_EQ(Set("城を落とす。", {50, 99}, {.wrap = false}), "城を落とす。!") << "and only where lines break";

    SquareFace face;
    const TextStyle centred{.size = 10, .lineSpacing = 1, .align = {0.5f, 0}};
    const TextLayout layout = LayOutText("城を落とす。次へ", centred, {50, 99}, face);
    EXPECT_EQ(layout.size, (Vec2{50, 20})) << "a line is as wide as what it holds within the box";
    EXPECT_FLOAT_EQ(layout.glyphs.front().pen.x, 0) << "and is placed by that width";
}

TEST(TextLayout, HandlesWhatDoesNotFit) {
    EXPECT_EQ(Set("aa bb cc", {20, 20}), "aa|bb|cc!");
    // The second line has room for four characters, so "bb" loses one to make way for three dots.
    // Text cut this way does not set the overflow flag.
    EXPECT_EQ(Set("aa bb cc", {40, 20}, {.overflow = Overflow::Ellipsis}), "aa|b...");
    EXPECT_EQ(Set("aa bb", {20, 20}, {.overflow = Overflow::Ellipsis}), "aa|bb") << "what fits is not cut";
    EXPECT_EQ(Set("a <nobr>bcdefg</nobr>", {40, 99}), "a|bcdefg!") << "an unbreakable word sticks out whole";
    EXPECT_EQ(Set("天下布武", {30, 10}, {.wrap = false, .overflow = Overflow::Ellipsis}), "天下…");
    // The text face sets its ellipsis at mid-height, as Japanese wants it; English trails off on the line.
    EXPECT_EQ(Set("Sixth Heaven", {40, 10}, {.wrap = false, .overflow = Overflow::Ellipsis}), "S...");
    // The character before an ellipsis decides its form: after a Latin letter it becomes three
    // full stops, after 城 it stays as it is.
    EXPECT_EQ(Set("Cry… 城……", {120, 10}), "Cry... 城……");
    EXPECT_EQ(Set("回復はHP", {40, 10}, {.wrap = false, .overflow = Overflow::Ellipsis}), "回復は…")
        << "the dots follow what is left of the line";
    // The line with its hung mark is already six wide. Both 。 and す are dropped so that the
    // ellipsis ends within the five that fit.
    EXPECT_EQ(Set("城を落とす。次へ", {50, 10}, {.overflow = Overflow::Ellipsis}), "城を落と…")
        << "a mark that hung past the end makes room for them as well";
    EXPECT_EQ(Set("天下", {15, 10}, {.wrap = false, .overflow = Overflow::Ellipsis}), "…") << "or they stand alone";
    // Four characters at the minimum size of 8 need exactly 32. One unit less and even the
    // smallest size overflows.
    EXPECT_EQ(Set("abcd", {32, 10}, {.minSize = 8, .wrap = false}), "abcd");
    EXPECT_EQ(Set("abcd", {31, 10}, {.minSize = 8, .wrap = false}), "abcd!");
}

TEST(TextLayout, ShrinksRatherThanCutAWordUnlessItMust) {
    EXPECT_EQ(Set("ab cdefgh", {50, 30}), "ab|cdefg|h");
    EXPECT_EQ(Set("ab cdefgh", {50, 30}, {.minSize = 7}), "ab|cdefgh");
    // Ten characters at size 8 still need 80, so the word would be cut anyway and the text keeps
    // its full size.
    EXPECT_EQ(Set("abcdefghij", {50, 30}, {.minSize = 8}), "abcde|fghij");

    SquareFace face;
    const TextStyle shrinking{.size = 10, .minSize = 7, .lineSpacing = 1};
    // Six characters at size 8 take 48 of the 50. An exact fit would be about 8.33, so the
    // expected 0.8 also pins down the step between the sizes tried.
    EXPECT_FLOAT_EQ(LayOutText("ab cdefgh", shrinking, {50, 30}, face).shrink, 0.8f);
    EXPECT_FLOAT_EQ(LayOutText("ab cdefg", shrinking, {50, 30}, face).shrink, 1);
    EXPECT_FLOAT_EQ(LayOutText("abcdefghij", shrinking, {50, 30}, face).shrink, 1) << "cut at every size";
}

TEST(TextLayout, PlacesLinesByTheirAlignmentWithTheLeadingAroundThemHoldingNoInk) {
    SquareFace face;
    const TextStyle style{.size = 10, .lineSpacing = 1.5f, .align = {0.5f, 1}};
    const TextLayout layout = LayOutText("ab\n<align=right>cd</align>", style, {100, 40}, face);
    // The baseline of a plain top-aligned line serves as the reference, which keeps the face's own
    // ascent out of the expected numbers.
    const float topBaseline =
        LayOutText("ab", {.size = 10, .lineSpacing = 1, .align = {0, 0}}, {100, 40}, face).glyphs[0].pen.y;
    ASSERT_EQ(layout.glyphs.size(), 4);
    EXPECT_NEAR(layout.glyphs[0].pen.x, 40, 1e-4);
    // Two lines of 15 leave 10 of the 40 free, all of it above because the text is aligned to the
    // bottom. Half of the 5 of leading adds 2.5.
    EXPECT_NEAR(layout.glyphs[0].pen.y - topBaseline, 10 + 2.5, 1e-4) << "ten to spare, and half the leading";
    // The tag overrides the style's centring for its own line: 100 less a width of 20.
    EXPECT_NEAR(layout.glyphs[2].pen.x, 80, 1e-4);
    EXPECT_NEAR(layout.glyphs[2].pen.y - layout.glyphs[0].pen.y, 15, 1e-4);
    EXPECT_FLOAT_EQ(LayOutText("ab\n\ncd", style, {100, 99}, face).size.y, 45) << "a blank line keeps its height";
    const TextLayout withSprite = LayOutText("<sprite name=\"coin\">a", style, {100, 40}, face);
    ASSERT_EQ(withSprite.glyphs.size(), 2);
    EXPECT_NEAR(withSprite.glyphs[1].pen.x - withSprite.glyphs[0].pen.x, 13, 1e-4) << "a sprite is wider than a letter";
    // Sharing out infinite spare room would put the glyphs at infinity, so the pen has to stay at
    // the start.
    const float unbounded = std::numeric_limits<float>::infinity();
    EXPECT_EQ(LayOutText("ab", style, {unbounded, unbounded}, face).glyphs[0].pen.x, 0) << "no room to share out";
    // The second line does not fit the height, so the first must end in an ellipsis. At 20 + 13 +
    // 10 it would be 43 wide, so the sprite gives way.
    const TextLayout cut = LayOutText("城城<sprite name=\"coin\">\nbb",
                                      {.size = 10, .lineSpacing = 1, .overflow = Overflow::Ellipsis}, {40, 10}, face);
    ASSERT_FALSE(cut.glyphs.empty());
    EXPECT_EQ(cut.glyphs.back().styled.character, U'…');
    EXPECT_EQ(cut.glyphs.back().styled.sprite, 0) << "the dots that take a sprite's place are no sprite";
    const TextLayout trailing = LayOutText("Wait…", style, {100, 40}, face);
    // Four letters and three full stops. The 7 expected of the source end below is a byte count
    // instead: four letters plus the three UTF-8 bytes of the ellipsis.
    ASSERT_EQ(trailing.glyphs.size(), 7);
    EXPECT_EQ(trailing.glyphs.back().styled.sourceEnd, std::string_view("Wait…").size())
        << "full stops that stand for an ellipsis are typed with it, not with the letter before it";
    // Fifteen a line, but the outer halves of the leading may lie outside the box.
    for (const Overflow overflow : {Overflow::Visible, Overflow::Ellipsis}) {
        // The two lines take 30 with their leading, but 2.5 at the top and at the bottom may fall
        // outside, which makes 25 just enough. Ellipsis mode must not cut the second line either.
        const TextLayout snug =
            LayOutText("ab\ncd", {.size = 10, .lineSpacing = 1.5f, .overflow = overflow}, {100, 25}, face);
        EXPECT_FALSE(snug.overflows);
        EXPECT_THAT(LaidOutLines(snug), ::testing::ElementsAre("ab", "cd"));
    }
}

TEST(Markup, TagsNestAndStyleTheirText) {
    const StyledText text = ParseMarkup(R"(<color=#FF0000>a<size=50%>b</size></color>c<sprite name="coin">)", 30);
    // A sprite takes up one character among the rest, while its name goes into a separate list.
    ASSERT_EQ(text.characters.size(), 4);
    EXPECT_EQ(text.characters[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.characters[1].size, 15);
    EXPECT_EQ(text.characters[2].color, std::nullopt);
    EXPECT_EQ(text.characters[2].size, 30);
    EXPECT_THAT(text.sprites, ::testing::ElementsAre("coin"));
    EXPECT_EQ(StripMarkup(R"(<color=#FF0000>a</color><sprite name="coin">b)"), "ab") << "a sprite is no text";
    // Signed sizes are relative to the base of 30, and results are held between 0 and 400: 30 - 40
    // gives 0, not -10.
    for (const auto& [markup, size] : {std::pair("<size=+4>d", 34), std::pair("<size=-4>d", 26),
                                       std::pair("<size=-40>d", 0), std::pair("<size=999>d", 400)}) {
        EXPECT_EQ(ParseMarkup(markup, 30).characters[0].size, size) << markup;
    }

    const StyledText aligned = ParseMarkup("<align=left>a<align=center>b</align>c</align>d", 30);
    std::vector<std::optional<float>> aligns;
    for (const StyledCharacter& c : aligned.characters) aligns.push_back(c.align);
    // Closing the inner tag brings back the outer alignment. Once none is open there is no value
    // at all, which differs from an explicit left of 0.
    EXPECT_THAT(aligns, ::testing::ElementsAre(0.0f, 0.5f, 0.0f, std::nullopt));
    EXPECT_THAT(ParseMarkup(R"(<sprite name="the_icon_of_a_rather_long_name">)", 30).sprites,
                ::testing::ElementsAre("the_icon_of_a_rather_long_name"));
}

TEST(Markup, WhatIsMalformedOrLiteralIsShownAsText) {
    // A tag that fails to parse stays in the text character for character. Sprite names holding
    // dots or slashes count as malformed, as does a value on a tag that takes none.
    for (const char* text : {"<color=#12>a", "a < b > c", "<size=big>", "<color=red", "<sprite name=\"../x\">",
                             "<sprite name=\"x.png\">", "<sprite=\"coin\">", "<nobr=1>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    EXPECT_EQ(StripMarkup(Literal("<size=99>Bob")), "<size=99>Bob");
    // The byte C3 opens a two-byte UTF-8 sequence that "<" cannot complete. It alone is replaced,
    // and the tag after it is still recognised and removed.
    EXPECT_EQ(StripMarkup("a\xC3</color>"), "a\uFFFD");
    EXPECT_EQ(StripMarkup("</size>a</color>b"), "ab") << "a tag closed before any was opened";
    EXPECT_EQ(StripMarkup("a\tb\u0007c"), "a bc") << "a tab is a space, and other controls are dropped";
    std::string sprites;
    // The loop runs to 1000 inclusive and so writes 1001 tags, one above the limit. Repeated names
    // are not merged, or the list would hold a single entry.
    for (int i = 0; i <= 1000; ++i) sprites += "<sprite name=\"coin\">";
    const StyledText many = ParseMarkup(sprites, 30);
    EXPECT_EQ(many.sprites.size(), 1000);
    EXPECT_EQ(StripMarkup(sprites), "<sprite name=\"coin\">") << "the sprite beyond the last is text";
}

}  // namespace
}  // namespace gorvane::ui
