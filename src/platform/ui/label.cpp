/*
 * Shows rich text, given directly or by a key that is translated again when the language changes.
 * A new text or style discards the cached layout, and Typeset makes another when it is next needed
 * or when the box has changed size. Drawing, hit testing and reading the visible text all walk the
 * same placed glyphs, and skip those beyond the revealed bytes.
 */
#include "platform/ui/label.h"

#include "platform/base/text.h"
#include "platform/base/unicode.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {
namespace {

constexpr std::string_view kSpriteFolder = "Images/Icons/";

float TextSize(const Attribute& a) {
    const float size = a.Number();
    if (size <= 0) a.Reject("a size above 0");
    return size;
}

/// 0 keeps the text at its size however little of it fits, as when a node turns off the shrinking of its template.
float SmallestTextSize(const Attribute& a) {
    const float size = a.Number();
    if (size < 0) a.Reject("a size of 0 or more");
    return size;
}

}  // namespace

void Label::SetText(std::string_view markup) {
    // A key left in place would replace this text at the next Localise.
    key.clear();
    Change(markup);
}

void Label::SetKey(std::string_view textKey) {
    key = textKey;
    Localise();
}

void Label::Localise() {
    // Without a stage the key is merely kept, and a later call to Localise can translate it.
    if (!key.empty() && OwnStage()) Change(WithLineBreaks(OwnStage()->Translate(key)));
}

void Label::Change(std::string_view markup) {
    // Comes before the comparison, so that setting the same text again still ends a partial
    // reveal.
    revealed = std::string::npos;
    if (text == markup) return;
    text = markup;
    Invalidate();
}

void Label::Invalidate() {
    // An empty box equals no size, which forces Typeset to lay the text out again.
    typesetBox.reset();
    ContentChanged();
}

// A translation equal to its key is taken to mean that the table has no such text.
void Label::SetKeyOf(const Attribute& a) {
    SetKey(a.value);
    // The key stays on the screen as it is written, and the log says where it was written.
    if (!a.value.empty() && OwnStage() && OwnStage()->Translates() && OwnStage()->Translate(a.value) == a.value) {
        a.Reject("the key of a text");
    }
}

bool Label::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("text")) SetText(WithLineBreaks(a.value));
    else if (a.Is("key")) SetKeyOf(a);
    else if (a.Is("color")) color = a.Colour();
    else if (a.Is("outline")) outline = a.Colour();
    else if (ApplyStyle(a)) Invalidate();
    else return Node::Apply(a);
    // clang-format on
    return true;
}

// Answers true for what changes the layout, so that Apply discards it. The two colours are handled
// in Apply, as they leave the glyphs where they are.
bool Label::ApplyStyle(const Attribute& a) {
    // clang-format off
    if (a.Is("size")) style.size = std::min(TextSize(a), kMaxTextSize);
    else if (a.Is("minSize")) style.minSize = SmallestTextSize(a);
    else if (a.Is("face")) style.face = a.Choice<Face>({"text", "heading"});
    else if (a.Is("align")) style.align.x = a.Alignment({"left", "center", "right"});
    else if (a.Is("valign")) style.align.y = a.Alignment({"top", "middle", "bottom"});
    else if (a.Is("lineSpacing")) style.lineSpacing = a.Number();
    else if (a.Is("letterSpacing")) style.letterSpacing = a.Number();
    else if (a.Is("wrap")) style.wrap = a.Flag();
    else if (a.Is("overflow")) style.overflow = a.Choice<Overflow>({"visible", "ellipsis"});
    else return false;
    // clang-format on
    return true;
}

float Label::PreferredWidth(std::string_view markup) {
    // An endless box leaves no reason to wrap or shrink, so the result is the natural width.
    return OwnStage() ? LayOutText(markup, style, {INFINITY, INFINITY}, OwnStage()->typefaces).size.x : 0;
}

Vec2 Label::ContentSize(float maxWidth) {
    return LayOutText(text, style, {maxWidth, INFINITY}, OwnStage()->typefaces).size;
}

const TextLayout& Label::Typeset() {
    const Vec2 box = Size();
    if (typesetBox != box && OwnStage()) typeset = LayOutText(text, style, box, OwnStage()->typefaces);
    typesetBox = box;
    return typeset;
}

std::string Label::VisibleText() {
    std::u32string visible;
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : Typeset().glyphs) {
        if (!IsOnShow(glyph) || glyph.styled.sprite) continue;
        // Line breaks are recovered from the glyphs: a new baseline starts a new line, whether the
        // text was broken by hand or by wrapping.
        if (baseline && glyph.pen.y != *baseline) visible += '\n';
        baseline = glyph.pen.y;
        visible += glyph.styled.character;
    }
    return unicode::Encode(visible);
}

std::optional<std::size_t> Label::CharacterEndAt(Vec2 point) {
    for (const PlacedGlyph& glyph : Typeset().glyphs) {
        const float em = glyph.styled.size;
        // The pen is on the baseline, so the box starts one em above it: at size 20, spacing 1.2
        // and pen height 50 it runs from 30 to 54.
        const Rect box{glyph.pen.x, glyph.pen.y - em, glyph.advance, em * style.lineSpacing};
        if (IsOnShow(glyph) && box.Contains(point)) return glyph.styled.sourceEnd;
    }
    return std::nullopt;
}

void Label::Draw(const Brush& brush) {
    // DrawOutline and DrawSprite read `typeset` directly, so it must be up to date before either
    // is called.
    Typeset();
    // The whole outline goes first; drawn glyph by glyph, it would cover the ink of the neighbour
    // before.
    if (outline.a > 0) DrawOutline(brush);
    for (const PlacedGlyph& glyph : typeset.glyphs) {
        const StyledCharacter& styled = glyph.styled;
        if (!IsOnShow(glyph) || styled.character == ' ') continue;
        if (styled.sprite) {
            DrawSprite(brush, glyph);
        } else {
            // A colour from the markup replaces the label's but still fades with it: alpha 0.5 in
            // a label of alpha 0.5 gives 0.25.
            const Color ink = styled.color ? styled.color->WithAlpha(styled.color->a * color.a) : color;
            brush.Glyph(style.face, styled.character, glyph.pen, styled.size, ink);
        }
    }
}

void Label::DrawOutline(const Brush& brush) const {
    // Offsets in pixels. The diagonal 1.4 is about 2 divided by the root of 2, which keeps the
    // outline evenly thick; the last copy reaches further down and right.
    constexpr Vec2 kAround[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1.4f, -1.4f}, {1.4f, -1.4f}, {-1.4f, 1.4f}, {2, 3}};
    for (const PlacedGlyph& glyph : typeset.glyphs) {
        if (!IsOnShow(glyph) || glyph.styled.sprite || glyph.styled.character == ' ') continue;
        for (const Vec2 shift : kAround) {
            brush.Glyph(style.face, glyph.styled.character, glyph.pen + shift, glyph.styled.size, outline);
        }
    }
}

void Label::DrawSprite(const Brush& brush, const PlacedGlyph& glyph) const {
    // Sprite numbers start at 1, because 0 marks an ordinary character.
    const Picture* picture =
        OwnStage()->pictures.Load(std::string(kSpriteFolder) + typeset.sprites[glyph.styled.sprite - 1]);
    const float em = glyph.styled.size;
    // At size 20 the icon is 24 pixels square, from 19.6 above the baseline to 4.4 below it.
    const Rect target = Rect::At(glyph.pen + Vec2{0.05f, -0.98f} * em, Vec2{1.2f, 1.2f} * em);
    if (picture) brush.Draw(*picture, Rect::At({}, *picture->size), target);
}

}  // namespace gorvane::ui
