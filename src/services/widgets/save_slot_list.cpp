/*
 * Shows the save slots as rows under a cursor and builds the text of each. One pass over the slots
 * writes the rows and notes which numbers hold data, so asking about the chosen slot needs no
 * second read. Whether the cursor is run frame by frame or awaited, a submitted row's text is
 * copied to the label for the chosen slot.
 */
#include "services/widgets/save_slot_list.h"

#include "services/widgets/names.h"

namespace gorvane {

std::string SaveSlotText(const Core& core, int slot, const std::optional<SaveDataSummary>& summary,
                         std::string_view emptyKey) {
    const Localization& texts = core.localization;
    const std::string title = Format(texts.Tr("Title_SaveData"), slot);
    if (!summary) return title + "\n" + texts.Tr(emptyKey);

    // A summary names houses and places in the current language, but a hero as he was saved.
    const std::string& saved = summary->daimyoName.empty() ? summary->heroName : summary->daimyoName;
    // Only a name equal to the hero's is translated. No id is at hand, hence the 0, and the saved
    // Japanese name serves for the lookup.
    const std::string name = saved == summary->heroName ? LocalizeCharaName(core, 0, saved) : saved;
    return fmt::format("{} : {}{}{}\n{}: {}  {} {}", title, Literal(name),
                       Localization::DifficultyTag(summary->difficulty), summary->isCleared ? "★" : "",
                       texts.Tr("Title_Level"), summary->level, texts.Tr("Title_At"), Literal(summary->shiroName));
}

// `options` must stay declared before `cursor`: members are initialised in the order of
// declaration, and the cursor is built from the options.
SaveSlotList::SaveSlotList(Game& owner, const ui::Ref<>& panel, SlotListOptions listOptions)
    : Presenter(owner, panel->Find("slots")),
      options(listOptions),
      cursor(owner, root,
             {.pushes = options.pushes,
              .scrolling = options.scrolling,
              .submitsOnFirstClick = true,
              .cancel = options.cancel}),
      chosenSlotText(panel->Find<ui::Label>("chosenSlotText")) {}

void SaveSlotList::Open() {
    // Comes first, so that the cursor opens on rows that exist and are up to date.
    Refresh();
    cursor.Open();
}

void SaveSlotList::Refresh() {
    root->Resize(options.maxSaveSlots, "SaveSlotRow");
    // Emptied first, so a slot that has lost its data no longer counts as filled.
    filled.clear();
    for (int slot = 1; slot <= root->ChildCount(); ++slot) {
        const std::optional<SaveDataSummary> summary = game.saves.GetSaveDataSummary(slot);
        if (summary) filled.insert(slot);
        // Slots count from 1 and children from 0, so slot 3 is child 2.
        const auto row = root->Child(slot - 1).As<ui::Button>();
        row->SetRestingState(summary ? "" : "empty");
        row->Find<ui::Label>("label")->SetText(SaveSlotText(game, slot, summary, options.emptyKey));
    }
}

CursorEvent SaveSlotList::Update() {
    const CursorEvent event = cursor.Update();
    if (event == CursorEvent::Submitted) RepeatChosenRow();
    return event;
}

Sequence<bool> SaveSlotList::Choose() {
    const bool submitted = co_await cursor.Choose();
    // After a cancel the label keeps the text it had.
    if (submitted) RepeatChosenRow();
    co_return submitted;
}

void SaveSlotList::RepeatChosenRow() {
    // Takes the text from the row itself, so the two cannot differ at that moment and the save is
    // not read again.
    chosenSlotText->SetText(cursor.Current()->Find<ui::Label>("label")->Text());
}

}  // namespace gorvane
