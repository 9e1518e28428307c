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
    bool Update();
    void ReadLanguageInput();
    void MarkLanguage();

    PushRules pushes;
    GridCursor cursor;
    ClickWatch clicks{game.engine};
    ui::Ref<ui::Button> japaneseLangButton = Find<ui::Button>("japaneseLangButton");
    ui::Ref<ui::Button> englishLangButton = Find<ui::Button>("englishLangButton");
    const double acceptTime = clock.realTime + Tuning("submitIgnoreDurationOnEnter", 0.25f);
    /// The first Submit only wakes the menu, so that hurrying through the opening presses nothing.
    bool armed = false;
};

}  // namespace gorvane
