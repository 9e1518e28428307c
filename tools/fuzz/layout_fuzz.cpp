// A scene's layout: read, built, animated, pointed at and drawn.

#include "fuzz.h"
#include "platform/scene/timeline.h"
#include "platform/ui/stage.h"
#include "support/folders.h"

namespace gorvane::testing {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const Path& file : FilesIn(SourceFolder() / "data/Scenes", ".xml")) seeds.push_back(FileSystem().Read(file));
    return seeds;
}

void Fuzz(std::string_view input) {
    // Kept from one input to the next, so that its typefaces are not set up anew each time.
    static sdl::Offscreen offscreen;
    SwappedDisk disk;
    disk.name = "Fuzzed.xml";
    // A view, not a copy: the input must outlive the stage's reading of the layer.
    disk.text = input;
    ui::Stage stage(disk, SourceFolder() / "data", offscreen.Typefaces());
    const ui::Ref<> root = stage.AddLayer("Fuzzed");

    const Clock clock;
    Scheduler scheduler(clock);
    Timeline(scheduler, root).Play();

    ui::DrawList list;
    stage.Draw(list);
    stage.SetLanguage("en", nullptr);
    root->SetLit(true);
    // Shows the nodes the layout hides, so that the click and the second drawing can reach them
    // too.
    root->ForEach([](ui::Node& node) { node.Show(); });
    stage.time = 1;

    InputState click;
    // Press and release fall in one frame, a whole click at the middle of the reference size, with
    // a turn of the wheel in the same input.
    click.mouse = {.id = -1, .position = ui::kReferenceSize / 2, .began = true, .ended = true};
    click.wheel = -1;
    stage.HandleInput(click);
    stage.Draw(list);
}

}  // namespace gorvane::testing
