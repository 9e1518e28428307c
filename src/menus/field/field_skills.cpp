/*
 * Lets a member use healing skills outside battle. EnterSkillSelect opens his list and loops:
 * ChooseSkill waits for a choice, Use judges it and asks PartyCards for a target or a
 * confirmation, and one of the PerformHeal methods applies and plays the heal before the list
 * takes input again. The caster and his skills are set when the list opens, and the other steps
 * read them, so they may run only inside that loop.
 */
#include "menus/field/field_skills.h"

#include "menus/rules/healing.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

// Blink shows the frames in the first phase and alternates from there: these four phases give two
// flashes in 0.4 seconds, the party's five give three in 0.6.
constexpr std::array kSingleBlink{0.1f, 0.1f, 0.1f, 0.1f};
constexpr std::array kPartyBlink{0.2f, 0.1f, 0.1f, 0.1f, 0.1f};
constexpr float kSingleResultSeconds = 0.5f;
constexpr float kPartyResultSeconds = 0.4f;

}  // namespace

FieldSkills::FieldSkills(Game& owner, ui::Ref<> skillListPanel, PartyCards& partyCards, ui::Ref<ui::Label> messageLine,
                         ui::Ref<ui::Label> screenHint, PushRules pushes)
    : Presenter(owner, std::move(skillListPanel)),
      cards(partyCards),
      menuText(std::move(messageLine)),
      hint(std::move(screenHint)),
      cursor(owner, skillItems,
             {.rowEnd = RowEnd::Stop,
              .columnEnd = ColumnEnd::Clamp,
              .diagonal = Diagonal::VerticalFirst,
              .pushes = pushes}) {
    root->Hide();
}

Sequence<bool> FieldSkills::EnterSkillSelect(int card) {
    casterCard = card;
    skills = SkillsOf(Caster(), game.roster, game.masterData);
    // Returns before the hint, the panel or the cards are touched, so the caller has nothing to
    // undo.
    if (skills.empty()) co_return false;

    const std::string screenHint = hint->Key();
    hint->SetKey("Menu_SkillsHint");
    root->Show();
    // The rows must match the order of the skills, because the cursor's index is used directly to
    // pick from them.
    ShowSkillRows(game, skillItems, skills, SkillCost::Hidden, "FieldSkillRow");
    // The frame left by the choice of the member goes out; the caster mark stands for him while
    // the list is open.
    cards.HideAllyFrames();
    cursor.Open();
    UpdateSkillHighlight();
    cards.MarkCaster(card, true);
    while (co_await ChooseSkill()) co_await Use(*skills[cursor.Index()].skill);
    cards.MarkCaster(card, false);
    root->Hide();
    hint->SetKey(screenHint);
    co_return true;
}

Sequence<bool> FieldSkills::ChooseSkill() {
    return cursor.Choose([this](CursorEvent event) {
        // A lone skill has nothing beside it, so a push to the side is no push at all.
        if (event == CursorEvent::Blocked && cursor.LastPushWasSideways() && skills.size() < 2) return;
        if (event != CursorEvent::None) UpdateSkillHighlight();
    });
}

void FieldSkills::SetListFocused(bool focused) {
    skillItems->SetPointerEnabled(focused);
    cursor.SetParked(!focused);
}

Sequence<> FieldSkills::Use(const SkillData& skill) {
    // Judged anew on each submit, so a change in the caster's MP since the last one counts. A
    // refusal only writes a message: the list keeps the input, and the next highlight update
    // replaces the text.
    const FieldUse use = JudgeFieldUse(Caster(), skill);
    if (use == FieldUse::NotUsable) co_return menuText->SetText(Tr("Skill_Not_Usable"));
    if (use == FieldUse::NotEnoughMP) co_return menuText->SetText(Tr("Skill_Not_Enough_MP"));

    music.PlayEnterSE();
    SetListFocused(false);
    if (use == FieldUse::HealAll) {
        menuText->SetText(Tr("Heal_Confirm_All"));
        if (co_await cards.ConfirmEveryone()) co_await WithoutHint(PerformHealAll(skill));
    } else {
        menuText->SetText(Tr("Heal_Select_Target"));
        // The heal is cast only after a target is given, so a cancel changes nobody's status.
        if (const auto target = co_await cards.ChooseHealTarget()) {
            co_await WithoutHint(PerformHealSingle(*target, skill));
        }
    }
    SetListFocused(true);
    UpdateSkillHighlight();
    // Without this wait, a key still held from the last answer could act on the list as well.
    co_await input.EverythingReleased();
}

Sequence<> FieldSkills::PerformHealSingle(int target, const SkillData& skill) {
    AllyStatus& patient = *cards.Party()[target];
    const int gain = Heal(patient, CastHeal(Caster(), skill, game.random));
    music.PlaySE(healSEClip);
    UpdateSkillHighlight();
    co_await Blink({target}, kSingleBlink);
    // Two cards can change, the patient's and the caster's. When he heals himself, the second
    // redraw repeats the first.
    cards.Redraw(target);
    cards.Redraw(casterCard);
    co_await ShowResult(Format(Tr("Heal_Log_Single"), OfficerName(game, patient), gain), kSingleResultSeconds);
}

Sequence<> FieldSkills::PerformHealAll(const SkillData& skill) {
    // Cast once, outside the loop, so each member is given the same amount. The message names this
    // amount, while the single heal's message names what Heal returned.
    const int amount = CastHeal(Caster(), skill, game.random);
    music.PlaySE(healSEClip);
    for (const int card : cards.Everyone()) {
        Heal(*cards.Party()[card], amount);
        cards.Redraw(card);
    }
    co_await Blink(cards.Everyone(), kPartyBlink);
    co_await ShowResult(Format(Tr("Heal_Log_All"), amount), kPartyResultSeconds);
}

Sequence<> FieldSkills::WithoutHint(Sequence<> heal) {
    hint->Hide();
    co_await std::move(heal);
    hint->Show();
}

Sequence<> FieldSkills::Blink(std::vector<int> healed, std::span<const float> phases) {
    cards.SetHealing(true);
    bool on = true;
    for (const float seconds : phases) {
        cards.ShowFrames(on ? healed : std::vector<int>());
        on = !on;
        co_await Seconds(seconds);
    }
    // Needed after an odd number of phases, which ends with the frames lit.
    cards.HideAllyFrames();
    cards.SetHealing(false);
}

Sequence<> FieldSkills::ShowResult(std::string text, float seconds) {
    menuText->SetText(text);
    co_await Seconds(seconds);
    // Keys must come up before a new press counts, or one held since the heal would dismiss the
    // result at once.
    co_await input.EverythingReleased();
    nextMark->Show();
    co_await Until([this] { return !input.AllReleased() || input.Devices().pressed.Has(Key::MouseLeft); });
    nextMark->Hide();
    // The click that dismisses the result ends on its release, and must not choose the row under it.
    co_await Until([this] { return !input.Devices().held.Has(Key::MouseLeft); });
}

void FieldSkills::UpdateSkillHighlight() {
    music.PlaySelectSE();
    // The index needs at least one skill, which the early return in EnterSkillSelect ensures.
    menuText->SetText(Describe(*skills[cursor.Index()].skill));
}

std::string FieldSkills::Describe(const SkillData& skill) const {
    const Localization& texts = game.localization;
    return fmt::format("<color=#FFA500>『{}』</color>\n{}{}{}", SkillName(game, skill),
                       WithLineBreaks(texts.Pick(skill.note, skill.note_en)),
                       Format(Tr("Label_MP_Cost"), skill.skill_mp),
                       IsUsableInField(skill) ? fmt::format("\n<color=#7FFF00>{}</color>", Tr("Label_Usable")) : "");
}

}  // namespace gorvane
