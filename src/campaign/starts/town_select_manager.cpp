#include "campaign/starts/town_select_manager.h"

#include "campaign/rules/campaign_starts.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "services/widgets/hint_bar.h"

namespace gorvane {

void TownSelectManager::Start() {
    if (townButtons->ChildCount() != kStartTownCount)
        return log::Error("[TownSelect] TownButtons は 8 個すべて割り当ててください。");
    WriteTownNames();
    OnLanguageChanged([this] { WriteTownNames(); });
    // The pointer passing over a town is heard as the cursor is, though the cursor stays where it is.
    for (const ui::Ref<>& town : townButtons->Children()) {
        Keep(town.As<ui::Button>()->events.Subscribe([this](ui::Button::Event event) {
            if (event == ui::Button::Event::PointerEntered) music.PlaySelectSE();
        }));
    }
    ShowTownUnderCursor();
    sequences.Start(Run());
}

Sequence<> TownSelectManager::Run() {
    while (true) {
        if (!co_await cursor.Choose([this](CursorEvent) { ShowTownUnderCursor(); })) continue;
        ShowTownUnderCursor();
        // A click is sounded by the music service.
        if (input.SubmitPressedThisFrame()) music.OnButtonConfirm();
        // Yes takes the cursor, and is heard doing so, as the town does when the cursor comes back to it.
        music.PlaySelectSE();
        log::Info("[TownSelect] 町{} を確認中… (Yes/No)", TownId());
        questionText->SetText(Format(Tr("TownSelect_Confirm"), TownName(TownId())));
        game.engine.scenes.Foresee(SceneAfterStartTown(game));
        // Yes and No stand side by side, and Cancel leads back as No does, so the hint says so while they are asked.
        const Answer answer = co_await WithHint(hint, "Question_Hint", question.Ask());
        if (answer == Answer::Yes && CommitStartTown(data, TownId())) break;
        // No is pressed like Yes, where Cancel presses nothing.
        if (answer == Answer::No) music.OnButtonConfirm();
        music.PlaySelectSE();
    }
    music.OnButtonConfirm();
    LoadScene(SceneAfterStartTown(game));
}

void TownSelectManager::WriteTownNames() {
    for (int index = 0; index < kStartTownCount; ++index)
        townButtons->Child(index)->Find<ui::Label>("label")->SetText(TownName(index + 1));
}

std::string TownSelectManager::TownName(int townId) const {
    return game.strategyData.GetTownDisplayName(townId, game.localization.Current());
}

void TownSelectManager::ShowTownUnderCursor() {
    map.MarkTown(TownId());
    townNote->SetKey(fmt::format("TownSelect_Note_{}", TownId()));
}

}  // namespace gorvane
