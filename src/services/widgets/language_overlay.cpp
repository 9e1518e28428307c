/*
 * Runs a choice between two languages as one coroutine: it fades a panel in, polls the input once
 * a frame until a language is set, fades the panel out and returns the choice. A click and a
 * Submit press both end in the same confirm step, and the optional that this step fills is what
 * stops the loop. The overlay object lives in the coroutine's frame, so its layer stays until the
 * answer is returned.
 */
#include "services/widgets/language_overlay.h"

#include "services/widgets/axis_latch.h"
#include "services/widgets/overlay.h"

namespace gorvane {
namespace {

using enum GameLanguage;

class LanguageOverlay : public Overlay {
public:
    LanguageOverlay(Game& owner, bool namesKeys) : Overlay(owner, "Shared/LanguageOverlay") {
        root->SetAlpha(0);
        Find("keysHint")->SetShown(namesKeys);
        for (const GameLanguage language : {Japanese, English}) {
            ButtonOf(language)->OnClick([this, language] { Confirm(language); });
        }
    }

    Sequence<GameLanguage> PlayAndWait(GameLanguage focus) {
        co_await Fade(0, 1);
        while (!selected) {
            // With two buttons a push to either side leads to the other one, so the sign is not
            // looked at.
            if (latch.Push(input.ReadNavigate().x)) focus = focus == English ? Japanese : English;
            if (!ButtonOf(focus)->IsSelected()) ButtonOf(focus)->Select();
            if (input.SubmitPressedThisFrame()) Confirm(focus);
            co_await NextFrame();
        }
        co_await Fade(1, 0);
        co_return *selected;
    }

private:
    ui::Ref<ui::Button> ButtonOf(GameLanguage language) const {
        return Find<ui::Button>(language == English ? "enButton" : "jaButton");
    }

    void Confirm(GameLanguage language) {
        // The first choice stands: a click during the fade out changes nothing. One that arrives
        // during the fade in is kept, and the loop is then skipped.
        if (selected) return;
        selected = language;
        ButtonOf(language)->Select();
    }

    Sequence<> Fade(float from, float to) {
        return Ramp(Tuning("fadeSeconds", 0.2f), TimeBase::Real,
                    [this, from, to](float progress) { root->SetAlpha(Lerp(from, to, progress)); });
    }

    AxisLatch latch{{.deadzone = Tuning("axisStepThreshold", 0.6f), .neutral = Tuning("axisNeutralDeadZone", 0.25f)}};
    std::optional<GameLanguage> selected;
};

}  // namespace

Sequence<GameLanguage> AskLanguage(Game& game, GameLanguage initialHint, bool namesKeys) {
    LanguageOverlay overlay(game, namesKeys);
    co_return co_await overlay.PlayAndWait(initialHint);
}

}  // namespace gorvane
