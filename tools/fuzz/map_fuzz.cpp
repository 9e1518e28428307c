// The country's map: read, asked about and drawn.

#include "core/masterdata/table.h"
#include "fuzz.h"
#include "platform/ui/camera.h"
#include "platform/ui/stage.h"
#include "services/country/map_file.h"
#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

void Draw(const WorldMap& map) {
    static sdl::Offscreen offscreen;
    SwappedDisk disk;
    disk.name = "Fuzzed.xml";
    // The layout is fixed and holds just a camera and a tilemap, so what varies from input to
    // input is the map alone.
    disk.text = R"(<Layout><Camera name="camera" unit="64"><Tilemap name="tiles" unit="64"/></Camera></Layout>)";
    ui::Stage stage(disk, SourceFolder() / "data", offscreen.Typefaces());
    const ui::Ref<> root = stage.AddLayer("Fuzzed");
    root->Find<ui::Camera>("camera")->LookAt(map.Centre());
    ui::DrawList list;
    // One tilemap takes the layers in turn, and each is drawn before the next replaces it.
    for (const auto& layer : map.layers) {
        root->Find<ui::Tilemap>("tiles")->SetLayer(layer);
        stage.Draw(list);
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    return {FileSystem().Read(SourceFolder() / "data" / kMapFile), FileSystem().Read(FixtureWorldFolder() / kMapFile)};
}

void Fuzz(std::string_view input) {
    WorldMap map;
    try {
        map = ParseWorldMap(input);
    } catch (const DataError&) {
        // A DataError is the reader's proper answer to a malformed map and ends the input quietly;
        // an exception of another type leaves Fuzz and counts as a fault.
        return;
    }
    for (const Place& place : map.places) {
        // The place's own cell and its four neighbours: for (3, 5) also (4, 5), (2, 5), (3, 6) and
        // (3, 4). The region is asked for only where the cell is walkable.
        for (const Cell step : {Cell{0, 0}, Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            if (map.IsWalkable(place.cell + step)) map.RegionAt(place.cell + step);
        }
    }
    Draw(map);
}

}  // namespace gorvane::testing
