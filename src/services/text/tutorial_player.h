#pragma once

#include "services/screen.h"

namespace gorvane {

/// The scene "Tutorial": the panels of the current language in turn, then back to where it was asked to return.
class TutorialPlayer : public Screen {
public:
    TutorialPlayer(Game& owner, ui::Ref<> sceneRoot);

    void Start() override { sequences.Start(Play()); }

private:
    Sequence<> Play();
    Sequence<> ShowPanel(ui::Ref<> panel);
    Sequence<> FadeCover(float from, float to);
    std::vector<ui::Ref<>> PanelsOfLanguage() const;
    std::string NextSceneName() const;
    void Leave();

    std::vector<ui::Ref<>> panels = Find("panels")->Children();
    ui::Ref<> cover = Find("fader");
    ui::Ref<ui::Label> pageText = Find<ui::Label>("pageText");
    const std::string nextSceneName = Tuning<std::string>("nextSceneName", "MainMap");
    const float fadeDuration = Tuning("fadeDuration", 0.35f);
};

}  // namespace gorvane
