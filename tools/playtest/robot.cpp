/*
 * Gives the player human pace and a cursor. Reading and thinking are waits in game time, and
 * choices are made by pressing arrow keys until the wanted cell is lit, as a person would. Steps
 * that do not lead where they should end in Fail instead of pressing on for ever.
 */
#include "robot.h"

#include "platform/ui/image.h"

namespace gorvane::testing {
namespace {

constexpr float kThinkingSeconds = 0.7f;
/// About 200 words a minute.
constexpr float kLettersPerSecond = 20;
/// A `Player` takes the next seed for each sitting, and two robots must not meet the same one.
constexpr std::uint64_t kSeedsPerRobot = 1000;

// Empty when the cursor is on none of them, which Pick uses to wait until the list is ready.
ui::Ref<> LitChild(const ui::Ref<>& cells) {
    for (const ui::Ref<>& cell : cells->Children()) {
        if (cell->IsLit()) return cell;
    }
    return {};
}

/// A grid's last row may be short, so it is entered last and left first.
Key KeyTowards(Vec2 from, Vec2 to) {
    // On the screen y grows downwards. From the first cell to the second of the next row this
    // gives Right, then Down; on the way back Up, then Left.
    if (to.y < from.y) return Key::Up;
    if (to.x < from.x) return Key::Left;
    return to.x > from.x ? Key::Right : Key::Down;
}

}  // namespace

Robot::Robot(std::uint64_t seed, Hands hands)
    : Player({.world = World::Shipped, .seed = seed * kSeedsPerRobot, .hands = hands}) {}

void Robot::StartAgain() {
    // Taken before the restart, which begins a new clock. Frames already holds the earlier
    // sittings, so it replaces the old sum and is not added to it.
    earlierFrames = Frames();
    Restart();
}

Robot& Robot::Think() {
    Wait(kThinkingSeconds);
    return *this;
}

Robot& Robot::Read(std::string_view node) {
    // A text of 40 letters takes 2 seconds, and Think adds 0.7.
    Wait(static_cast<float>(Text(node).size()) / kLettersPerSecond);
    return Think();
}

Robot& Robot::Pick(const ui::Ref<>& cell) {
    const ui::Ref<> cells = cell->Parent();
    WaitUntil([&] { return cells->IsVisible() && LitChild(cells); });
    Think();
    // As many presses as there are cells are enough for any direct way: in a grid of three by
    // three the farthest cell is four away. Running out means the cursor is stuck or goes astray.
    for (int pressesLeft = cells->ChildCount(); !cell->IsLit(); --pressesLeft) {
        if (pressesLeft == 0) Fail(fmt::format("the cursor of {} does not reach its cell", cells->Name()));
        Press(KeyTowards(LitChild(cells)->Frame().Origin(), cell->Frame().Origin()));
    }
    Submit();
    return *this;
}

int Robot::IndexOf(std::string_view cells, const AllyStatus& officer) {
    const std::string portrait = TheGame().portraits.Load(officer.chara_img);
    const ui::Ref<> list = Node(cells);
    for (int index = 0; index < list->ChildCount(); ++index) {
        bool showsHim = false;
        list->Child(index)->ForEach([&](ui::Node& node) {
            const auto* image = dynamic_cast<ui::Image*>(&node);
            // Officers are told apart by picture name, and hidden images are passed over, since a
            // cell may hold a portrait it does not show.
            showsHim = showsHim || (image && image->IsVisible() && image->PictureName() == portrait);
        });
        if (showsHim) return index;
    }
    Fail(fmt::format("{} does not show {}", cells, portrait));
}

Robot& Robot::AnswerYes(std::string_view panel) {
    WaitFor(panel);
    Think().Submit();
    return *this;
}

NextMarks::NextMarks(Robot& robot) {
    // The marks are looked up once, so the object serves only the scene that was on top when it
    // was made.
    robot.TheGame().engine.scenes.TopRoot()->ForEach([this](ui::Node& node) {
        if (node.Name() == "nextMark") marks.emplace_back(node.shared_from_this());
    });
}

bool NextMarks::IsAnyShown() const {
    return std::ranges::any_of(marks, [](const ui::Ref<>& mark) { return mark->IsVisible(); });
}

}  // namespace gorvane::testing
