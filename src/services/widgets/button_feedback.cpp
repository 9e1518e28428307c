/*
 * Gives a button its sounds and its look by subscribing to its events. Each function returns its
 * subscription, and the handlers keep a reference to the music manager, which must therefore
 * outlive them. Colours, scales and the clip come from the button's tuning values.
 */
#include "services/widgets/button_feedback.h"

#include "platform/base/log.h"

namespace gorvane {
namespace {

using Event = ui::Button::Event;

void ApplyLook(const ui::Ref<ui::Button>& button, bool selected) {
    constexpr ui::Color kDimmed{0.3f, 0.3f, 0.3f, 1};
    button->SetColor(selected ? button->Tuning("selectedColor", ui::kWhite)
                              : button->Tuning("deselectedColor", kDimmed));
    button->SetScale(selected ? button->Tuning("selectedScale", 1.05f) : button->Tuning("normalScale", 1.0f));
}

}  // namespace

Subscription ButtonWithSE(const ui::Ref<ui::Button>& button, GlobalBGMManager& music) {
    // The clip is read once, here, so a later change of the tuning value is not heard.
    return button->events.Subscribe([&music, seClip = button->Tuning<Clip>("seClip", "")](Event event) {
        if (event != Event::Submitted) return;
        log::Info("ButtonWithSE: OnSubmit が呼ばれました");
        if (seClip.empty())
            log::Warning("GlobalBGMManager のインスタンスが見つからないか、seClip が設定されていません");
        music.PlaySE(seClip);
    });
}

Subscription UISelectHighlight(const ui::Ref<ui::Button>& button, GlobalBGMManager& music) {
    ApplyLook(button, false);
    return button->events.Subscribe([button, &music](Event event) {
        // A button that is still selected stays bright when the pointer leaves it.
        if (event == Event::Deselected || event == Event::PointerLeft) return ApplyLook(button, button->IsSelected());
        if (event == Event::Selected || event == Event::PointerEntered) ApplyLook(button, true);
        music.PlaySelectSE();
    });
}

}  // namespace gorvane
