#pragma once

#include "services/screen.h"
#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// The title's three buttons, and its two language buttons.
class TopMenu : public Presenter {
public:
    enum class Choice { NewGame, Continue, Config };

    TopMenu(Game& owner, ui::Ref<> sceneRoot, PushRules pushRules);

    /// Reads the input from the next frame on, until a button is pressed.
    Sequence<Choice> Choose();

private:
    /// True when the button under the cursor was pressed.
    bool ReadButtons();
    /// Wakes the menu, and brings the cursor back from the language buttons.
    void Arm();

    void ToggleLanguage();
    /// Sideways leads to the other language, up or down back to the three buttons.
    void NavigateLanguages();
    void FollowLanguageSelection();
    /// A click puts the cursor on a language button; none while it is on the three buttons.
    std::optional<GameLanguage> SelectedLanguage() const;
    void MarkLanguage();

    PushRules pushes;
    GridCursor cursor;
    ui::Ref<ui::Button> japaneseLangButton = Find<ui::Button>("japaneseLangButton");
    ui::Ref<ui::Button> englishLangButton = Find<ui::Button>("englishLangButton");
    const double acceptTime = clock.realTime + Tuning("submitIgnoreDurationOnEnter", 0.25f);
    /// The first Submit only wakes the menu, so that hurrying through the opening presses nothing.
    bool selectionArmed = false;
};

}  // namespace gorvane
