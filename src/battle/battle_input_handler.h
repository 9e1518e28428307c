#pragma once

#include "battle/battle_presenter.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/member_skills.h"

namespace gorvane {

/// Asks the player for the party's orders. Each character's cursors come back where he left them, in any battle.
class BattleInputHandler : public BattlePresenter {
public:
    explicit BattleInputHandler(Battle& shared);

    /// Until every living ally has a command, or the whole party has been told to flee or to fight by itself.
    Sequence<> CollectOrders();

    /// Which of the command buttons answer a click, rather than letting it fall to the scenery behind them.
    enum class ClickableCommands { All, AutoOnly, None };
    void SetClickableCommands(ClickableCommands clickable);

private:
    enum class Outcome { Decided, Back, DecidedForAll };

    /// `canGoBack`: whether a living ally was asked before this one, whom Cancel would ask again.
    Sequence<Outcome> HandleCommandInputForAlly(Unit ally, bool canGoBack);
    /// Nothing when the player goes back; likewise below, where a click that hands the party to auto battle also
    /// gives nothing.
    Sequence<std::optional<CommandType>> CommandInputPhase(Unit ally, bool canGoBack);
    Sequence<bool> ChooseAttack(Unit ally);
    Sequence<bool> ChooseSkill(Unit ally);
    Sequence<const SkillData*> SkillSelectionPhase(Unit ally);
    Sequence<const SkillData*> BrowseSkills(Unit ally, const std::vector<MemberSkill>& skills);
    Sequence<> RefuseForLackOfMP();
    Sequence<std::optional<int>> SkillTargetSelectionPhase(Unit ally, const SkillData& skill);
    /// `remembered` follows the cursor.
    /// `cancel`: `First` or `Last`.
    Sequence<std::optional<int>> TargetSelectionPhase(Side side, int& remembered,
                                                      CancelOrder cancel = CancelOrder::First);
    Sequence<bool> ConfirmWholeSide(Side side);

    /// Outside the menu itself the two auto buttons alone answer a click.
    void SetMenuActive(bool active);
    std::optional<CommandType> AutoClicked() const;
    /// Whether auto battle is on, switched on by a click on either auto button at any step of the orders, which then
    /// end.
    bool HandedToAuto();
    CursorMemory& MemoryOf(Unit ally) const;
    std::optional<Unit> ClickedUnit(Side side) const;
    bool GoesBack() const { return input.CancelPressedThisFrame() || clicks.Was(backArea); }

    const PushRules pushes{.deadzone = Tuning("inputDeadzone", PlayerInputFacade::kDeadzone)};
    ui::Ref<> commandArea = Find("commandArea");
    ui::Ref<> commandHint = Find("commandHint");
    ui::Ref<ui::Label> commandHintLabel = commandHint->Find<ui::Label>("label");
    ui::Ref<> autoButton = Find("autoButton");
    ui::Ref<> fullPowerAutoButton = Find("fullPowerAutoButton");
    ui::Ref<> skillCommandArea = Find("skillCommandArea");
    ui::Ref<> skillContent = Find("skillContent");
    /// The scenery, on which a click leaves the skill list or a choice of target.
    ui::Ref<> backArea = Find("backArea");
    GridCursor commandCursor{game, commandArea, {.columns = 1, .pushes = pushes, .submitsOnFirstClick = true}};
    GridCursor skillCursor{game, skillContent, {.columns = 1, .pushes = pushes, .scrolling = Scrolling::FourthRow}};
    ClickWatch clicks{game.engine};
};

}  // namespace gorvane
