#include "worldmap/map_panel.h"

namespace gorvane {

Sequence<bool> SaysYes(YesNoText& choice) {
    for (;; co_await NextFrame()) {
        const std::optional<Answer> answer = choice.Update();
        if (answer && *answer != Answer::Cancelled) co_return *answer == Answer::Yes;
    }
}

MapPanel::MapPanel(Game& owner, ui::Ref<> panel, float inputDeadzone)
    : Presenter(owner, std::move(panel)), deadzone(inputDeadzone) {
    Hide();
    nextMark->Hide();
}

Sequence<> MapPanel::FreshPress() {
    co_await AllReleased();
    co_await Beckon(input.AnyPress());
}

Sequence<> MapPanel::ButtonPress() {
    return Beckon(Until([this] { return input.SubmitPressedThisFrame() || input.CancelPressedThisFrame(); }));
}

Sequence<> MapPanel::SubmitPress() {
    return Beckon(input.SubmitPress());
}

Sequence<> MapPanel::Beckon(Wait press) {
    nextMark->Show();
    // A press of this frame was meant for whatever came before.
    co_await NextFrame();
    co_await std::move(press);
    nextMark->Hide();
}

StoryPanel::StoryPanel(Game& owner, ui::Ref<> panel, float inputDeadzone, std::string_view imageName,
                       std::string_view textName)
    : MapPanel(owner, std::move(panel), inputDeadzone),
      image(Find<ui::Image>(imageName)),
      label(Find<ui::Label>(textName)) {}

void StoryPanel::Open(std::string_view picture) {
    image->SetShown(image->TrySetPicture(picture));
    label->SetText("");
    Show();
}

}  // namespace gorvane
