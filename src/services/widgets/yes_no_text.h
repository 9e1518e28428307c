#pragma once

#include "platform/ui/label.h"
#include "services/screen.h"
#include "services/widgets/answer.h"
#include "services/widgets/axis_latch.h"

namespace gorvane {

struct YesNoTextStyle {
    Sideways sideways;
    std::string_view color;
    /// Stands before the other word, in the place of the mark.
    std::string_view indent;
    /// A push takes the whole frame: Submit or Cancel pressed with it is not heard.
    bool pushEndsFrame = false;
};

inline constexpr YesNoTextStyle kMapYesNo{Sideways::Toggles, "#FFFF66", "   "};
inline constexpr YesNoTextStyle kMenuYesNo{Sideways::Points, "yellow", "　", true};

/// "◆Yes　No" at the end of a label's text. Either word can be clicked. It makes no sound.
class YesNoText : public Presenter {
public:
    YesNoText(Game& owner, const ui::Ref<ui::Label>& target, YesNoTextStyle textStyle, PushRules pushes = {});
    ~YesNoText();

    /// Writes `prompt` and the choice after it. The press that opens it never answers it, and a push still held
    /// from before it opened moves nothing.
    void Open(std::string prompt, Answer first = Answer::Yes);
    /// Call it in every frame in which the input belongs to the choice. An answer leaves the text as it is.
    /// A push that was already held in a frame without it moves nothing until it has been released.
    std::optional<Answer> Update();

    /// The prompt and the choice, as they stand in the label.
    std::string Text() const { return before + Word(true) + "　" + Word(false); }

private:
    std::string Word(bool yes) const;
    void MoveTo(bool yes);
    void OnClick(Vec2 point);

    ui::Ref<ui::Label> label;
    YesNoTextStyle style;
    AxisLatch latch;
    std::string before;
    bool onYes = true;
    std::int64_t openedFrame = -1;
    InputTurns turns;
    std::int64_t clickedFrame = -1;
    bool clickedYes = false;
};

}  // namespace gorvane
