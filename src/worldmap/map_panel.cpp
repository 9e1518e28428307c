/*
 * Supplies the waits with which the map's panels are read and closed, each showing a mark while a
 * press would count.
 */
#include "worldmap/map_panel.h"

namespace gorvane {

// The choice is updated once a frame, starting with the current one; a cancelled answer is passed
// over and the question stays open.
Sequence<bool> SaysYes(YesNoText& choice) {
    for (;; co_await NextFrame()) {
        const std::optional<Answer> answer = choice.Update();
        if (answer && *answer != Answer::Cancelled) co_return *answer == Answer::Yes;
    }
}

Sequence<> Beckon(ui::Ref<> nextMark, Wait press) {
    nextMark->Show();
    co_await NextFrame();
    co_await std::move(press);
    nextMark->Hide();
}

MapPanel::MapPanel(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {
    Hide();
    nextMark->Hide();
}

Sequence<> MapPanel::FreshPress() {
    co_await AllReleased();
    co_await Beckon(nextMark, input.AnyPress());
}

Sequence<> MapPanel::ButtonPress() {
    // The condition holds `this`, so the panel must outlive the wait.
    return Beckon(nextMark, Until([this] { return input.SubmitPressedThisFrame() || input.CancelPressedThisFrame(); }));
}

Sequence<> MapPanel::SubmitPress() {
    return Beckon(nextMark, input.SubmitPress());
}

StoryPanel::StoryPanel(Game& owner, ui::Ref<> panel, std::string_view imageName, std::string_view textName)
    : MapPanel(owner, std::move(panel)), image(Find<ui::Image>(imageName)), label(Find<ui::Label>(textName)) {}

void StoryPanel::Open(std::string_view picture) {
    // A picture that cannot be set hides the image, so the previous event's picture does not stay.
    image->SetShown(image->TrySetPicture(picture));
    label->SetText("");
    Show();
}

}  // namespace gorvane
