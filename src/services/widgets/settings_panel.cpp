/*
 * Runs a four-row settings panel on stick, click and slider input. Update hears Cancel first, then
 * a change of row, a sideways push and clicks, and redraws last. Pushes and clicks on an option
 * change values through Adjust, slider drags through DragVolume, and both finish in Changed.
 * Volumes are held here as whole steps, read from the music service at opening, while battle speed
 * and typewriter are read from the game data at each draw.
 */
#include "services/widgets/settings_panel.h"

namespace gorvane {
namespace {

constexpr int kVolumeSteps = 4;

int StepOf(float volume) {
    // Rounds to the nearest step: 0.6 * 4 is 2.4, so step 2, which VolumeOf turns back into 0.5.
    return RoundToInt(Clamp01(volume) * kVolumeSteps);
}
float VolumeOf(int step) {
    return static_cast<float>(step) / kVolumeSteps;
}

}  // namespace

SettingsPanel::SettingsPanel(Game& owner, ui::Ref<> panel, SettingsOptions panelOptions)
    : Presenter(owner, std::move(panel)),
      options(std::move(panelOptions)),
      markers{Find("BGMButton"), Find("SEButton"), Find("BattleSpeedButton"), Find("TypewriterButton")},
      sliders{Find<ui::Slider>("bgmSlider"), Find<ui::Slider>("seSlider")},
      choices{{{Find<ui::Button>("battleSpeedNormalButton"), Find<ui::Button>("battleSpeedDoubleButton")},
               {Find<ui::Button>("typewriterOnButton"), Find<ui::Button>("typewriterOffButton")}}} {
    root->Hide();
    for (const Row slider : {kMusic, kEffects}) {
        sliders[slider]->OnDrag([this, slider](float value) { DragVolume(slider, value); });
    }
}

void SettingsPanel::Open() {
    root->Show();
    row = kMusic;
    volumeSteps = {StepOf(music.BgmVolume()), StepOf(music.SeVolume())};
    vertical.Reset(input.ReadNavigate().y);
    horizontal.Reset(input.ReadNavigate().x);
    Draw();
    music.PlayEnterSE();
}

Sequence<> SettingsPanel::Run() {
    Open();
    while (IsOpen()) {
        co_await NextFrame();
        Update();
    }
}

void SettingsPanel::Update() {
    if (!IsOpen()) return;
    // Returning here skips Draw, which on the last two rows would select a button again after
    // Close has cleared the selection.
    if (input.CancelPressedThisFrame()) return Close();

    const Vec2 stick = input.ReadNavigate();
    if (const int push = vertical.Push(stick.y)) {
        // A positive push lowers the row number: from row 0 it gives -1, which wraps round to 3.
        // The sideways push comes after this, so a diagonal one adjusts the new row.
        row = Wrap(row - push, kRowCount);
        if (options.soundsRows) music.PlaySelectSE();
    }
    if (const int push = horizontal.Push(stick.x)) Adjust(push);
    ReadClicks();
    Draw();
}

void SettingsPanel::Close() {
    music.PlayCancelSE();
    stage.ClearSelection();
    root->Hide();
}

void SettingsPanel::ReadClicks() {
    for (int each = 0; each < kRowCount; ++each) {
        if (clicks.Was(markers[each])) row = each;
    }
    for (const Row each : {kBattleSpeed, kTypewriter}) {
        const auto& [left, right] = choices[each - kBattleSpeed];
        if (!clicks.Was(left) && !clicks.Was(right)) continue;
        // Adjust works on the present row, so the row must be set first.
        row = each;
        Adjust(clicks.Was(left) ? -1 : 1);
    }
}

void SettingsPanel::Adjust(int push) {
    switch (row) {
        case kBattleSpeed: data.SetBattleSpeedMode(push > 0 ? 1 : 0); break;
        // The left option is "on", hence the test for a negative push; for the battle speed the
        // right option is mode 1.
        case kTypewriter: data.SetTypewriterEnabled(push < 0); break;
        default: SetVolumeStep(volumeSteps[row] + push);
    }
    Changed();
}

void SettingsPanel::SetVolumeStep(int step) {
    volumeSteps[row] = std::clamp(step, 0, kVolumeSteps);
    // Both volumes are written, whichever row changed, so the other one also takes the value of
    // its step.
    music.SetBgmVolume(VolumeOf(volumeSteps[kMusic]));
    music.SetSeVolume(VolumeOf(volumeSteps[kEffects]));
}

void SettingsPanel::DragVolume(Row slider, float value) {
    row = slider;
    // Draw puts the slider back on its step, so a drag that stays nearest to the same step only
    // moves the row and makes no sound.
    if (StepOf(value) == volumeSteps[row]) return;
    SetVolumeStep(StepOf(value));
    Changed();
}

void SettingsPanel::Changed() {
    if (options.onChanged) options.onChanged();
    music.PlayEnterSE();
}

void SettingsPanel::Draw() {
    for (int each = 0; each < kRowCount; ++each) markers[each]->SetLit(each == row);
    for (const Row each : {kMusic, kEffects}) sliders[each]->SetValue(VolumeOf(volumeSteps[each]));

    ui::Ref<ui::Button> selection;
    for (const Row each : {kBattleSpeed, kTypewriter}) {
        // Doubles as an index into the pair: false is 0, the left button, and true is 1, the
        // right.
        const bool right = each == kBattleSpeed ? data.battleSpeedMode == 1 : !data.typewriterEnabled;
        const auto& pair = choices[each - kBattleSpeed];
        pair[right]->SetRestingState("chosen");
        pair[!right]->SetRestingState("");
        if (each == row) selection = pair[right];
    }
    // Draw runs in every open frame, so the stage is told only of a difference. On a volume row
    // the selection to match is an empty one.
    if (stage.Selection() != selection) stage.Select(selection);
}

}  // namespace gorvane
