/*
 * Shows the tutorial's panels one by one, between a cover that clears at the start and closes at
 * the end. Play waits for each panel's text and a press before it goes on, then leaves for the
 * scene named in the hand-over data, or for the default one.
 */
#include "services/text/tutorial_player.h"

#include "services/text/typewriter_effect.h"

namespace gorvane {
namespace {

/// The run of digits that ends a name.
std::optional<int> TailNumber(std::string_view name) {
    // For "panel12" this parses "12". In a name of digits alone the search finds nothing, and npos
    // + 1 wraps to 0, so the whole name is parsed.
    return ParseInt(name.substr(name.find_last_not_of("0123456789") + 1));
}

}  // namespace

TutorialPlayer::TutorialPlayer(Game& owner, ui::Ref<> sceneRoot) : Screen(owner, std::move(sceneRoot)) {
    for (const ui::Ref<>& panel : panels) panel->Hide();
    cover->Show();
    // The cover is opaque from construction on, so no panel shows before Play fades it.
    cover->SetAlpha(1);
}

Sequence<> TutorialPlayer::Play() {
    co_await FadeCover(1, 0);
    const std::vector<ui::Ref<>> chosen = PanelsOfLanguage();
    for (int i = 0; i < Count(chosen); ++i) {
        pageText->SetText(fmt::format("{} / {}", i + 1, chosen.size()));
        co_await ShowPanel(chosen[i]);
    }
    pageText->Hide();
    game.engine.scenes.Foresee(NextSceneName());
    co_await FadeCover(0, 1);
    Leave();
}

std::vector<ui::Ref<>> TutorialPlayer::PanelsOfLanguage() const {
    const Vec2 range = IsEnglish() ? Tuning("englishRange", Vec2{101, 116}) : Tuning("japaneseRange", Vec2{1, 16});
    std::vector<ui::Ref<>> chosen;
    for (const ui::Ref<>& panel : panels) {
        const std::optional<int> number = TailNumber(panel->Name());
        if (number && *number >= RoundToInt(range.x) && *number <= RoundToInt(range.y)) chosen.push_back(panel);
    }
    // When no panel's number lies in the range, all panels are shown.
    return chosen.empty() ? panels : chosen;
}

Sequence<> TutorialPlayer::ShowPanel(ui::Ref<> panel) {
    panel->Show();
    const auto label = panel->TryFind<ui::Label>("text");
    TypewriterEffect typewriter(game, label);
    co_await typewriter.PlayUntilReadable(label->Text(), true);

    // A press while the text types only completes it, so the mark that asks for the next press waits for the text.
    const ui::Ref<> nextMark = panel->TryFind("nextMark");
    nextMark->Show();
    co_await input.NewPressAndRelease();
    nextMark->Hide();
    panel->Hide();
}

Sequence<> TutorialPlayer::FadeCover(float from, float to) {
    cover->Show();
    co_await Ramp(fadeDuration, TimeBase::Game, [&](float t) { cover->SetAlpha(Lerp(from, to, t)); });
    // A cover faded to 0 is hidden, while one faded to 1 stays up during the change of scene.
    cover->SetShown(to > 0);
}

std::string TutorialPlayer::NextSceneName() const {
    const std::string& returnTo = game.handOver.tutorial.ReturnTo;
    return returnTo.empty() ? nextSceneName : returnTo;
}

void TutorialPlayer::Leave() {
    // The name is taken before ReturnTo goes back to the default, or the requested scene would be
    // lost. The next visit does not inherit the request.
    const std::string next = NextSceneName();
    game.handOver.tutorial.ReturnTo = nextSceneName;
    ReturnToScene(next);
}

}  // namespace gorvane
