#pragma once

#include "platform/ui/node.h"
#include "platform/ui/text_layout.h"

namespace gorvane::ui {

/// Rich text. Pass whatever a player wrote through `Literal` first.
class Label : public Node {
public:
    /// Also shows the text whole.
    void SetText(std::string_view markup);
    std::string Text() const { return text; }
    /// Shows the text of a key, and follows the language from then on.
    void SetKey(std::string_view textKey);
    std::string Key() const { return key; }

    Color GetColor() const { return color; }
    TextStyle Style() const { return style; }

    /// The width of a text on one line, in this label's style.
    float PreferredWidth(std::string_view markup);
    bool Overflows() { return Typeset().overflows; }
    /// The size the text is set at, below the style's when it had to shrink to fit its box.
    float FittedSize() { return style.size * Typeset().shrink; }

    /// Draws only what ends within the first bytes of the text, each character already in its final place.
    void Reveal(std::size_t bytes) { revealed = bytes; }
    /// What can be read now: the revealed part of the text, with no tags.
    std::string VisibleText();
    /// Where the character drawn at a point of this label ends in the text, in bytes; none beside the text.
    std::optional<std::size_t> CharacterEndAt(Vec2 point);

protected:
    bool Apply(const Attribute& attribute) override;
    void Localise() override;
    Vec2 ContentSize(float maxWidth) override;
    void Draw(const Brush& brush) override;

    const TextLayout& Typeset();

private:
    bool ApplyStyle(const Attribute& attribute);
    /// A key written in a layout, which a text table should hold.
    void SetKeyOf(const Attribute& attribute);
    void Change(std::string_view markup);
    void Invalidate();
    bool IsOnShow(const PlacedGlyph& glyph) const { return glyph.styled.sourceEnd <= revealed; }
    void DrawOutline(const Brush& brush) const;
    void DrawSprite(const Brush& brush, const PlacedGlyph& glyph) const;

    std::string text;
    std::string key;
    TextStyle style;
    Color color;
    Color outline = kClear;
    std::size_t revealed = std::string::npos;

    TextLayout typeset;
    /// The box that `typeset` was made for.
    std::optional<Vec2> typesetBox;
};

}  // namespace gorvane::ui
