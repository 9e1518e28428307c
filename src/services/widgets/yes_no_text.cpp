/*
 * Writes a yes-or-no choice behind a prompt in a label and reads the answer from stick, Submit,
 * Cancel or a click. Each move of the cursor goes through MoveTo, which rewrites the whole text.
 * The label's pointer handler only notes the clicked word and the frame, for Update to pick up.
 */
#include "services/widgets/yes_no_text.h"

namespace gorvane {

YesNoText::YesNoText(Game& owner, const ui::Ref<ui::Label>& target, YesNoTextStyle textStyle, PushRules pushes)
    : Presenter(owner, target), label(target), style(textStyle), latch(pushes) {
    label->OnPointer([this](const ui::PointerEvent& event) {
        if (event.kind == ui::PointerEvent::Kind::Click) OnClick(event.position);
    });
}

YesNoText::~YesNoText() {
    // The handler captures `this`, so it must not stay on the label once this object is gone.
    label->OnPointer({});
}

void YesNoText::Open(std::string prompt, Answer first) {
    before = std::move(prompt);
    latch.Reset(input.ReadNavigate().x);
    openedFrame = clock.frame;
    MoveTo(first == Answer::Yes);
}

std::optional<Answer> YesNoText::Update() {
    if (turns.Resumes(clock.frame)) latch.HoldOff(input.ReadNavigateLastFrame().x);
    if (clock.frame == openedFrame) return std::nullopt;
    if (const int push = latch.Push(input.ReadNavigate().x)) {
        MoveTo(IsYesAfter(push, style.sideways, onYes));
        if (style.pushEndsFrame) return std::nullopt;
    }

    // A click counts only in the frame that noted it; one made while Update is not being called is
    // dropped.
    const bool clicked = clickedFrame == clock.frame;
    if (clicked) MoveTo(clickedYes);
    if (clicked || input.SubmitPressedThisFrame()) return onYes ? Answer::Yes : Answer::No;
    if (input.CancelPressedThisFrame()) return Answer::Cancelled;
    return std::nullopt;
}

std::string YesNoText::Word(bool yes) const {
    const std::string word = Tr(yes ? "Common_Yes" : "Common_No");
    return yes == onYes ? fmt::format("<color={}>◆{}</color>", style.color, word) : std::string(style.indent) + word;
}

void YesNoText::MoveTo(bool yes) {
    onYes = yes;
    label->SetText(Text());
}

void YesNoText::OnClick(Vec2 point) {
    const std::optional<std::size_t> end = label->CharacterEndAt(point);
    if (!end || *end <= before.size()) return;
    // Offsets are compared with byte sizes that include the colour tags. After a 10-byte prompt
    // and a 29-byte first word, ends 11 to 39 mean Yes, and anything later, the gap included,
    // means No.
    clickedYes = *end <= before.size() + Word(true).size();
    clickedFrame = clock.frame;
}

}  // namespace gorvane
