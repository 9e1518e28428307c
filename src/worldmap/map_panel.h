#pragma once

#include "services/screen.h"
#include "services/text/typewriter_effect.h"
#include "services/widgets/yes_no_text.h"

namespace gorvane {

/// Waits for a Yes or a No. The map's questions cannot be cancelled.
Sequence<bool> SaysYes(YesNoText& choice);

/// Shows `nextMark` until `press`, which is looked for from the next frame on: a press of this frame was meant for
/// whatever came before.
Sequence<> Beckon(ui::Ref<> nextMark, Wait press);

/// A panel over the map that waits to be read. It shows its "nextMark" while a press would move it on.
class MapPanel : public Presenter {
public:
    /// Hides the panel.
    MapPanel(Game& owner, ui::Ref<> panel);

    void Show() { root->Show(); }
    void Hide() { root->Hide(); }

    /// Until the stick is back at rest, not only inside the map's dead zone: any lean of it closes a panel, and the
    /// lean that the stick passes on its way out or back is no press of its own.
    Wait AllReleased() const { return input.EverythingReleased(PlayerInputFacade::kAtRest); }
    /// Waits until everything is released, and then for a button or a direction.
    Sequence<> FreshPress();
    /// Waits for Submit or Cancel.
    Sequence<> ButtonPress();
    Sequence<> SubmitPress();

private:
    ui::Ref<> nextMark = Find("nextMark");
};

/// A picture over a typed text: a landmark, a reward or an event.
class StoryPanel : public MapPanel {
public:
    StoryPanel(Game& owner, ui::Ref<> panel, std::string_view imageName, std::string_view textName);

    /// Shows the panel with no text yet, and with no picture if there is none of that name.
    void Open(std::string_view picture);
    Sequence<> Type(std::string text) { return typewriter.PlayAndWait(std::move(text)); }

private:
    ui::Ref<ui::Image> image;
    ui::Ref<ui::Label> label;
    TypewriterEffect typewriter{game, label};
};

}  // namespace gorvane
