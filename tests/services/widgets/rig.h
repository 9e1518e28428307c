#pragma once

#include <gmock/gmock.h>

#include "services/screen.h"
#include "support/campaign.h"
#include "support/fixture_world.h"

namespace gorvane::testing {

/// A player before an empty scene that knows the templates of one shared layout.
class Rig : public Player {
public:
    explicit Rig(const std::string& layout = "Shared/Theme", PlayerSetup options = {}) : Player(std::move(options)) {
        TheGame().engine.scenes.Register(
            layout, [this](ui::Ref<> root) { return std::make_unique<Screen>(TheGame(), std::move(root)); });
        Open(layout);
    }

    ~Rig() { EXPECT_THAT(log.problems, ::testing::Not(::testing::Contains(::testing::StartsWith("[Layout]")))); }

    template <class T = ui::Node>
    ui::Ref<T> Add(std::string_view templateName) {
        return TheGame().engine.scenes.TopRoot()->Add<T>(templateName);
    }

    /// Stands in for a screen's `Update`.
    void EveryFrame(std::function<void()> update) {
        updates = TheGame().engine.earlyUpdate.Subscribe(std::move(update));
    }
    /// Updates a widget every frame, and collects whatever it reports.
    template <class Widget, class Report>
    void Drive(Widget& widget, std::vector<Report>& reports) {
        EveryFrame([&] {
            using Result = decltype(widget.Update());
            const Result result = widget.Update();
            if (result != Result()) reports.push_back(*std::optional<Report>(result));
        });
    }
    SequenceHandle Start(Sequence<> sequence) { return sequences.Start(std::move(sequence)); }

    Player& ClickOn(const ui::Ref<>& node) { return ClickAt(node->ScreenRect().Centre()); }
    /// Leans the stick and leaves it there.
    Player& Lean(Vec2 stick) {
        Device().input.MoveStick(stick);
        return Step(2);
    }

private:
    Subscription updates;
    Sequences sequences{TheGame().engine.scheduler};
};

}  // namespace gorvane::testing
