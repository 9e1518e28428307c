#pragma once

#include "platform/ui/slider.h"
#include "services/screen.h"
#include "services/widgets/axis_latch.h"
#include "services/widgets/click_watch.h"

namespace gorvane {

struct SettingsOptions {
    /// The select sound at every change of row.
    bool soundsRows = false;
    /// After every change, which is in force by then. The music service stores the volumes by itself.
    std::function<void()> onChanged = {};
};

/// The template "SettingsPanel": the two volumes, the battle speed and the typewriter.
class SettingsPanel : public Presenter {
public:
    /// Hides the panel.
    SettingsPanel(Game& owner, ui::Ref<> panel, SettingsOptions panelOptions = {});

    /// On the first row, with the enter sound. A push still held from before it opened changes nothing.
    void Open();
    /// Call it in every frame while the panel is open. Cancel closes it, with the cancel sound.
    void Update();
    bool IsOpen() const { return root->IsShown(); }
    /// Opens it, and calls `Update` from the next frame on until it has closed.
    Sequence<> Run();

private:
    enum Row { kMusic, kEffects, kBattleSpeed, kTypewriter, kRowCount };

    void Close();
    void ReadClicks();
    /// One push to the left (-1) or right (+1) on the present row.
    void Adjust(int push);
    void SetVolumeStep(int step);
    void DragVolume(Row slider, float value);
    void Changed();
    void Draw();

    SettingsOptions options;
    std::array<ui::Ref<>, kRowCount> markers;
    std::array<ui::Ref<ui::Slider>, 2> sliders;
    /// Of the last two rows: the left and the right option.
    std::array<std::array<ui::Ref<ui::Button>, 2>, 2> choices;
    AxisLatch vertical;
    AxisLatch horizontal;
    ClickWatch clicks{game.engine};
    int row = kMusic;
    std::array<int, 2> volumeSteps{};
};

}  // namespace gorvane
