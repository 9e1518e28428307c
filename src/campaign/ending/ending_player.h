#pragma once

#include "campaign/ending/ending_save_panel.h"
#include "campaign/rules/ending_script.h"
#include "services/text/typewriter_effect.h"

namespace gorvane {

/// The scene "Ending": the slides, the credits, the last save, and the end of the program.
class EndingPlayer : public Screen {
public:
    using Screen::Screen;
    void Start() override { sequences.Start(Play()); }

    /// Wins over the id that the map or the battle handed over.
    void SetEndingId(std::string id) { selectedEndingId = std::move(id); }

    /// The picture of the first slide of the ending handed over, which the first frame shows; none when there is none.
    static std::vector<std::string> FirstPicture(const Game& game);

private:
    Sequence<> Play();
    /// Empty when there is nothing to play, which is logged.
    std::vector<Slide> TakeSlides();
    Sequence<> Uncover();
    /// With the slide that follows it, if any.
    Sequence<> PlaySlide(const Slide& slide, const Slide* next);
    std::string PictureOf(const Slide& slide) const;
    /// Tells the display that a coming frame draws the slide's picture.
    void ExpectPicture(const Slide& slide);
    void ShowPicture(const Slide& slide);
    Sequence<> PlayCredits();
    Sequence<> FadeOutMusic(float seconds);

    std::string selectedEndingId = Tuning<std::string>("selectedEndingId", "");
    ui::Ref<> slideShow = Find("slideShow");
    ui::Ref<> nextMark = Find("nextMark");
    ui::Ref<ui::Image> imageArea = Find<ui::Image>("imageArea");
    TypewriterEffect typewriter{game, Find<ui::Label>("textArea")};
    EndingSavePanel savePanel{
        game, Find("endingSavePanelRoot"), {Tuning("endingInputDeadzone", PlayerInputFacade::kDeadzone)}};
};

}  // namespace gorvane
