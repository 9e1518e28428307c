#pragma once

#include "services/widgets/yes_no_buttons.h"
#include "town/forge/forge_reels.h"
#include "town/rules/forging.h"

namespace gorvane {

/// The scene "Forge": gold buys a random new item, or a new quality and prefix for one that is owned.
/// The latter is picked on the equipment screen, which then loads this scene again.
class ForgeManager : public Screen {
public:
    using Screen::Screen;

    void Start() override;

    /// Drops whatever is going on, and asks whether to reforge that item.
    void StartRerollFor(int invId);
    /// Answer the question of price, while it is asked, in the player's stead.
    void OnPressYesButton() { pressedAnswer = Answer::Yes; }
    void OnPressNoButton() { pressedAnswer = Answer::Cancelled; }

    /// When set, it is called in place of the sale that an overfull kind forces.
    std::function<void()> onOverCapacity;

private:
    /// What the player has asked for. The price holds for every further try.
    struct Order {
        int cost = 0;
        int rerolledInvId = 0;  ///< 0 for a new item.

        bool IsReroll() const { return rerolledInvId != 0; }
    };

    static YesNoOptions Row(std::string_view left, std::string_view right);

    Sequence<> Run(std::optional<Order> first);
    Sequence<Answer> AskMain();
    /// For a moment, Cancel is the only answer that `Counts`.
    void BlockSubmit();
    bool Counts(Answer answer) const;
    Sequence<> Fulfil(Order order);
    Sequence<bool> Confirm(Order order);
    /// None when the item to reforge is gone.
    std::optional<ForgedItem> Roll(Order order);
    /// True when the player pays for another try.
    Sequence<bool> Preview(const ForgedItem& item, Order order);
    Sequence<> Acquire(const ForgedItem& item, Order order);

    void OpenPicker();
    void BackToTown();

    std::vector<LevelCostTier> GenerateCostTiers() const;
    bool CanPay(Order order) const { return game.roster.gold >= order.cost; }
    std::string NameOf(const ForgedItem& item) const;
    void UpdateGoldText();
    /// Shown on the main panel; an empty one is none.
    void SetMessage(const std::string& text);

    YesNoButtons mainRow{game, Find("mainPanel"), Row("mainGenerateButton", "mainRerollButton")};
    YesNoButtons confirmRow{game, Find("confirmPanel"), Row("confirmYesButton", "confirmNoButton")};
    YesNoButtons postConfirmRow{game, Find("postConfirmPanel"), Row("btnAcquire", "btnRedo")};
    ForgeReels reels{game, Find("reelPanel")};
    ui::Ref<ui::Label> orderText = Find<ui::Label>("orderText");
    ui::Ref<ui::Label> subjectText = Find<ui::Label>("subjectText");
    ui::Ref<ui::Label> priceText = Find<ui::Label>("priceText");
    ui::Ref<> resultPanel = Find("resultPanel");
    ui::Ref<ui::Label> resultText = Find<ui::Label>("resultText");
    ui::Ref<ui::Label> resultStatusText = Find<ui::Label>("ResultItemStatus");
    ui::Ref<> resultKind = Find("resultKind");
    ui::Ref<ui::Label> goldText = Find<ui::Label>("goldText");
    ui::Ref<> messagePanel = Find("messagePanel");
    ui::Ref<ui::Label> messageText = Find<ui::Label>("messageText");
    ui::Ref<> smith = Find("smith");
    std::optional<Answer> pressedAnswer;
    double blockSubmitUntil = 0;
};

}  // namespace gorvane
