#include "platform/ui/text_field.h"

#include "platform/base/text.h"
#include "platform/base/unicode.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {
namespace {

constexpr std::size_t kMaxCharacters = 256;
constexpr double kBlinkSeconds = 1;
constexpr float kStroke = 3;

std::u32string Printable(std::string_view text) {
    std::u32string characters = unicode::Decode(text);
    std::erase_if(characters, unicode::IsControl);
    return characters;
}

}  // namespace

void TextField::SetValue(std::string_view newValue) {
    value = Printable(newValue);
    caret = value.size();
    Refresh();
}

std::string TextField::Value() const {
    return unicode::Encode(value);
}

void TextField::Activate() {
    if (OwnStage()) OwnStage()->activeField = Ref<>(shared_from_this()).As<TextField>();
}

void TextField::Deactivate() {
    if (IsActive()) OwnStage()->activeField = {};
    composition.clear();
    Refresh();
}

bool TextField::IsActive() const {
    return OwnStage() && OwnStage()->activeField.Lock().get() == this;
}

void TextField::HandlePointer(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down) Activate();
}

void TextField::Receive(const InputState& input) {
    composition = Printable(input.composition);
    for (const TextEdit& edit : input.edits) {
        if (IsActive()) Edit(edit);
    }
    Refresh();
}

void TextField::Edit(const TextEdit& edit) {
    using Kind = TextEdit::Kind;
    switch (edit.kind) {
        case Kind::Insert:
            for (const char32_t c : Printable(edit.text)) {
                if (value.size() < kMaxCharacters) value.insert(caret++, 1, c);
            }
            break;
        case Kind::Backspace:
            if (caret > 0) value.erase(--caret, 1);
            break;
        case Kind::Delete: value.erase(caret, 1); break;
        case Kind::Left: caret -= caret > 0 ? 1 : 0; break;
        case Kind::Right: caret = std::min(caret + 1, value.size()); break;
        case Kind::Home: caret = 0; break;
        case Kind::End: caret = value.size(); break;
        case Kind::Submit: Finish(onSubmit); break;
        case Kind::Cancel: Finish(onCancel); break;
    }
}

// The handler is a copy because it may replace itself.
void TextField::Finish(TextHandler handler) {
    Deactivate();
    if (handler) handler(Value());
}

void TextField::Refresh() {
    SetText(Literal(unicode::Encode(std::u32string(value).insert(caret, composition))));
}

void TextField::Draw(const Brush& brush) {
    const std::vector<PlacedGlyph>& glyphs = Typeset().glyphs;
    // A character may be set as several glyphs, as an ellipsis after a Latin letter is; they end where it ends.
    std::vector<std::size_t> firstGlyphs;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i == 0 || glyphs[i].styled.sourceEnd != glyphs[i - 1].styled.sourceEnd) firstGlyphs.push_back(i);
    }
    const auto before = [&](std::size_t character) {
        if (glyphs.empty()) return LocalRect().width * Style().align.x;
        return character < firstGlyphs.size() ? glyphs[firstGlyphs[character]].pen.x
                                              : glyphs.back().pen.x + glyphs.back().advance;
    };
    const float start = before(caret);
    const float end = before(caret + composition.size());

    // A text wider than the field, even at its smallest size, slides so that the caret stays in sight, and so that
    // no empty room opens at either side. It slides only as far as that takes: a caret moved within sight moves on
    // the text that stands still.
    float slide = 0;
    const float width = LocalRect().width;
    const float textWidth = before(firstGlyphs.size()) - before(0);
    if (!glyphs.empty() && textWidth > width) {
        const float caretInText = end - before(0);
        textLeft = std::clamp(textLeft, std::max(width - textWidth, -caretInText), std::min(0.0f, width - caretInText));
        slide = textLeft - before(0);
    } else {
        textLeft = 0;
    }
    const Brush inside = brush.Clipped(LocalRect().Grown(kStroke)).Shifted({slide, 0});
    Label::Draw(inside);
    if (!IsActive()) return;

    const float height = Style().size * 1.2f;
    const float top = (LocalRect().height - height) / 2;
    inside.Fill({start, top + height, end - start, kStroke}, GetColor());
    const bool caretOn = std::fmod(OwnStage()->time, kBlinkSeconds) < kBlinkSeconds * 0.6;
    if (caretOn) inside.Fill({end, top, kStroke, height}, GetColor());
}

}  // namespace gorvane::ui
