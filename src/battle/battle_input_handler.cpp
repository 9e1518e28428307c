/*
 * Collects the party's orders before a round. CollectOrders walks the living allies, and for each
 * one a loop of phases reads the command, then a skill if needed, then a target, writing the
 * result into the shared `orders`. An empty optional or null from a phase means that it was left
 * without a choice, either by going back or because auto battle took over; callers tell the two
 * apart by `orders.autoBattleEnabled`. Cursor positions are written to a memory kept per character
 * as they change.
 */
#include "battle/battle_input_handler.h"

#include "battle/rules/targets.h"

namespace gorvane {
namespace {

/// Between a press and what it opens. The battle speed leaves it alone.
constexpr float kMenuPauseSeconds = 0.1f;

}  // namespace

BattleInputHandler::BattleInputHandler(Battle& shared) : BattlePresenter(shared) {
    commandCursor.SetShown(false);
    SetClickableCommands(ClickableCommands::None);
}

Sequence<> BattleInputHandler::CollectOrders() {
    const Units living = field.Living(Side::Allies);
    for (int i = 0; i < Count(living);) {
        // Lets a frame pass, so that the press which settled one ally is not read again for the
        // next.
        co_await NextFrame();
        const Outcome outcome = co_await HandleCommandInputForAlly(living[i], i > 0);
        panels.ClearAllHighlights();
        if (outcome == Outcome::DecidedForAll) break;
        // Going back from the first ally asks him again, because the index stops at 0. With allies
        // 0 and 2 living, going back from 2 returns to 0, the fallen 1 being absent from the list.
        i = outcome == Outcome::Back ? std::max(i - 1, 0) : i + 1;
    }
    commandCursor.SetShown(false);
    battleLog.ClearBattleLogIfSkillNote();
}

Sequence<BattleInputHandler::Outcome> BattleInputHandler::HandleCommandInputForAlly(Unit ally, bool canGoBack) {
    // The loop ends when the command phase is cancelled. Backing out of a target or skill choice
    // only goes round again, to the same ally's commands.
    while (const std::optional<CommandType> command = co_await CommandInputPhase(ally, canGoBack)) {
        orders.allyCommands[ally.index].command = *command;
        switch (*command) {
            case CommandType::Attack:
                if (co_await ChooseAttack(ally)) co_return Outcome::Decided;
                break;
            case CommandType::Skill:
                if (co_await ChooseSkill(ally)) co_return Outcome::Decided;
                break;
            case CommandType::Defend: co_return Outcome::Decided;
            case CommandType::Run: orders.SelectRunForAll(); co_return Outcome::DecidedForAll;
            case CommandType::Auto:
            case CommandType::FullPowerAuto:
                orders.EnableAuto(*command == CommandType::FullPowerAuto);
                co_return Outcome::DecidedForAll;
        }
        // The choices above also fail when auto battle was switched on during them, and then no
        // further ally is asked.
        if (orders.autoBattleEnabled) co_return Outcome::DecidedForAll;
    }
    co_return Outcome::Back;
}

Sequence<std::optional<CommandType>> BattleInputHandler::CommandInputPhase(Unit ally, bool canGoBack) {
    // A reference into the character's memory, so each cursor move is remembered even if the menu
    // is then cancelled. It is used across many frames, so the memory's entries must stay where
    // they are.
    int& remembered = MemoryOf(ally).commandIndex;
    panels.HighlightActor(ally);
    commandCursor.Open(remembered);
    commandHintLabel->SetKey(canGoBack ? "Battle_Hint_Commands" : "Battle_Hint_CommandsFirst");
    SetMenuActive(true);

    std::optional<CommandType> shortcut;
    CursorEvent event = CursorEvent::None;
    while (!shortcut && event != CursorEvent::Submitted && event != CursorEvent::Cancelled) {
        co_await NextFrame();
        // Shortcuts are tested before the cursor, so a frame that triggers one does not also move
        // or submit a row.
        if (input.RightShoulderPressedThisFrame()) {
            shortcut = CommandType::FullPowerAuto;
        } else if (input.LeftShoulderPressedThisFrame()) {
            shortcut = CommandType::Auto;
        } else if (const std::optional<CommandType> clicked = AutoClicked()) {
            // The two buttons switch auto battle on by themselves, as the shoulder buttons do: no row is chosen.
            shortcut = clicked;
        } else {
            event = commandCursor.Update();
            remembered = commandCursor.Index();
        }
    }
    SetMenuActive(false);
    // After a cancel the shortcut is still empty, so the caller receives nothing and takes it as
    // going back.
    if (event != CursorEvent::Submitted) co_return shortcut;

    music.PlayEnterSE();
    co_await Seconds(kMenuPauseSeconds);
    // The row index is the command's value, so the menu's rows must stand in the same order as
    // CommandType.
    co_return static_cast<CommandType>(remembered);
}

Sequence<bool> BattleInputHandler::ChooseAttack(Unit ally) {
    // A lone enemy is taken as target 0 without asking.
    std::optional<int> target = 0;
    if (field.Size(Side::Enemies) > 1) {
        panels.ClearAllHighlights();
        target = co_await TargetSelectionPhase(Side::Enemies, MemoryOf(ally).attackTargetIndex);
    }
    // Left alone when the choice was abandoned, so the earlier target stays in the order.
    if (target) orders.allyCommands[ally.index].targetIndex = *target;
    co_return target.has_value();
}

Sequence<bool> BattleInputHandler::ChooseSkill(Unit ally) {
    // Going back from the target choice reopens the skill list; going back from the list itself
    // gives null and ends the loop.
    while (const SkillData* skill = co_await SkillSelectionPhase(ally)) {
        const std::optional<int> target = co_await SkillTargetSelectionPhase(ally, *skill);
        battleLog.ClearBattleLogIfSkillNote();
        if (target) {
            orders.allyCommands[ally.index] = {CommandType::Skill, *target, skill->skill_id};
            co_return true;
        }
        if (orders.autoBattleEnabled) break;
    }
    battleLog.ClearBattleLogIfSkillNote();
    co_return false;
}

Sequence<const SkillData*> BattleInputHandler::SkillSelectionPhase(Unit ally) {
    const std::vector<MemberSkill> skills = SkillsOf(*field.battleAllies[ally.index], game.roster, game.masterData);
    // No skills looks the same to the caller as going back, and it keeps the indexing below from
    // reading an empty list.
    if (skills.empty()) co_return nullptr;

    ShowSkillRows(game, skillContent, skills, SkillCost::Shown);
    skillCommandArea->Show();
    skillCursor.Open(MemoryOf(ally).skillIndex);
    battleLog.ShowSkillNoteInLog(skills[skillCursor.Index()].skill);
    co_await Seconds(kMenuPauseSeconds);
    const SkillData* chosen = co_await BrowseSkills(ally, skills);
    skillCommandArea->Hide();
    co_return chosen;
}

Sequence<const SkillData*> BattleInputHandler::BrowseSkills(Unit ally, const std::vector<MemberSkill>& skills) {
    while (!GoesBack() && !HandedToAuto()) {
        const CursorEvent event = skillCursor.Update();
        const SkillData* skill = skills[skillCursor.Index()].skill;
        if (event != CursorEvent::None) MemoryOf(ally).skillIndex = skillCursor.Index();
        if (event == CursorEvent::Moved) battleLog.ShowSkillNoteInLog(skill);
        if (event == CursorEvent::Submitted) {
            // A cost equal to the MP left is allowed: 5 MP pays for a 5 MP skill. A refusal keeps
            // the player in the list.
            if (skill->skill_mp <= field.battleAllies[ally.index]->currentMP) {
                music.PlayEnterSE();
                co_return skill;
            }
            co_await RefuseForLackOfMP();
        }
        co_await NextFrame();
    }
    co_return nullptr;
}

Sequence<> BattleInputHandler::RefuseForLackOfMP() {
    battleLog.LogBattle(Tr("Battle_NotEnoughMP"));
    co_await battleLog.WaitForEnter(BattleLog::Dismissal::SubmitOrCancel);
    co_await Seconds(kMenuPauseSeconds);
    battleLog.LogBattle("");
}

Sequence<std::optional<int>> BattleInputHandler::SkillTargetSelectionPhase(Unit ally, const SkillData& skill) {
    const Side side = TargetSide(skill);
    if (AimsAtOne(skill)) {
        CursorMemory& memory = MemoryOf(ally);
        // Enemy and ally targets are remembered apart, so a healing choice does not move the
        // cursor used for attacks by skill.
        co_return co_await TargetSelectionPhase(
            side, side == Side::Enemies ? memory.enemySkillTargetIndex : memory.allySkillTargetIndex,
            CancelOrder::Last);
    }
    // A skill aimed at neither one nor all asks for nothing and keeps the index already in the
    // order.
    if (!AimsAtAll(skill)) co_return orders.allyCommands[ally.index].targetIndex;
    if (co_await ConfirmWholeSide(side)) co_return AllyCommand::kAllTargets;
    co_return std::nullopt;
}

// `cancel` settles a frame that holds both a confirm and a back press: with First the phase is
// left, with Last the target is chosen. `remembered` follows the cursor even if the choice is
// abandoned later.
Sequence<std::optional<int>> BattleInputHandler::TargetSelectionPhase(Side side, int& remembered, CancelOrder cancel) {
    Unit target = RememberedOrFirstLiving(field, {side, remembered});
    AxisLatch latch(pushes);
    std::optional<int> chosen;
    while (!chosen) {
        panels.HighlightTargets(side, {target});
        // Waiting before the first read keeps the press that opened this phase from choosing a
        // target.
        co_await NextFrame();
        if (HandedToAuto() || (cancel == CancelOrder::First && GoesBack())) break;
        if (const int direction = latch.Push(input.ReadNavigate().x)) {
            target = NextLiving(field, target, direction);
            remembered = target.index;
        } else if (const std::optional<Unit> clicked = ClickedUnit(side); clicked || input.SubmitPressedThisFrame()) {
            // A click chooses the clicked unit, even when the cursor is on another.
            chosen = remembered = clicked.value_or(target).index;
            music.PlayEnterSE();
        } else if (GoesBack()) {
            break;
        }
    }
    panels.HighlightTargets(side, {});
    co_return chosen;
}

Sequence<bool> BattleInputHandler::ConfirmWholeSide(Side side) {
    const auto confirms = [&] { return input.SubmitPressedThisFrame() || ClickedUnit(side); };
    panels.HighlightTargets(side, field.Living(side));
    co_await NextFrame();
    co_await Until([&] { return HandedToAuto() || confirms() || GoesBack(); });
    panels.HighlightTargets(side, {});
    // Asked again to learn why the wait ended, which holds only while this frame's input is still
    // readable. Auto battle outranks a confirm, and a confirm outranks going back.
    co_return !orders.autoBattleEnabled && confirms();
}

void BattleInputHandler::SetClickableCommands(ClickableCommands clickable) {
    commandArea->SetPointerEnabled(clickable != ClickableCommands::None);
    for (const ui::Ref<>& button : commandArea->Children()) {
        button->SetPointerEnabled(clickable == ClickableCommands::All || button == autoButton ||
                                  button == fullPowerAutoButton);
    }
}

void BattleInputHandler::SetMenuActive(bool active) {
    // The two auto buttons stay clickable while a skill or target is being chosen, which is how
    // HandedToAuto can interrupt those phases.
    SetClickableCommands(active ? ClickableCommands::All : ClickableCommands::AutoOnly);
    commandHint->SetShown(active);
    backArea->SetShown(!active);
}

std::optional<CommandType> BattleInputHandler::AutoClicked() const {
    if (clicks.Was(autoButton)) return CommandType::Auto;
    if (clicks.Was(fullPowerAutoButton)) return CommandType::FullPowerAuto;
    return std::nullopt;
}

// More than a test: a click seen here switches auto battle on. It also answers true when auto
// battle was on already.
bool BattleInputHandler::HandedToAuto() {
    if (const std::optional<CommandType> clicked = AutoClicked()) {
        orders.EnableAuto(*clicked == CommandType::FullPowerAuto);
    }
    return orders.autoBattleEnabled;
}

CursorMemory& BattleInputHandler::MemoryOf(Unit ally) const {
    // Keyed by character and not by party slot, so a changed party order does not mix up the
    // positions.
    return game.handOver.cursorMemoryByCharaId[field.battleAllies[ally.index]->chara_id];
}

std::optional<Unit> BattleInputHandler::ClickedUnit(Side side) const {
    // Only living units are tried, so a click on a fallen one's card counts as no click.
    for (const Unit unit : field.Living(side)) {
        if (clicks.Was(panels.Of(unit).Card())) return unit;
    }
    return std::nullopt;
}

}  // namespace gorvane
