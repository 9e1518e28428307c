/*
 * Checks the placed nodes of a stage for anything a player should see but cannot.
 * `NodesOutOfSight` takes each node with its area and clip, forgives what scrolling or a camera
 * explains, asks `LookOf` whether there is anything to see, and reports what remains under the
 * name that `PathOf` builds. A node in a list gets a second check, against the whole stretch that
 * the list can scroll through, so one node can yield two faults.
 */
#include "support/layout_faults.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"
#include "platform/ui/camera.h"
#include "platform/ui/markup.h"
#include "platform/ui/scroll_view.h"

namespace gorvane::testing {
namespace {

/// Its name and those of its ancestors, outermost first.
std::string PathOf(const ui::Node& node) {
    std::vector<std::string> names;
    for (ui::Ref<> at = node.Parent(); at; at = at->Parent()) {
        if (!at->Name().empty()) names.insert(names.begin(), at->Name());
    }
    names.push_back(node.Name().empty() ? "(unnamed)" : node.Name());
    return Join(names, "/");
}

/// What a player would see of a node, or nothing when it draws nothing of its own and cuts nothing off.
std::string LookOf(ui::Node& node) {
    if (const auto* label = dynamic_cast<ui::Label*>(&node)) {
        const std::string shown = ui::StripMarkup(label->Text());
        return shown.find_first_not_of(" \n") == shown.npos ? "" : fmt::format("the text \"{}\"", shown);
    }
    const auto* image = dynamic_cast<ui::Image*>(&node);
    // A button that draws nothing is still where the pointer reaches it.
    const bool button = dynamic_cast<ui::Button*>(&node);
    if (image && (image->Paints() || button)) {
        const char* kind = button ? "button" : "picture";
        return image->PictureName().empty() ? fmt::format("a plain {}", kind)
                                            : fmt::format("the {} {}", kind, image->PictureName());
    }
    return node.Clips() ? "the box of what it shows" : "";
}

/// How far a box lies beyond another on each side: left, top, right, bottom. Less than a pixel is rounding.
std::array<float, 4> Beyond(const Rect& area, const Rect& box) {
    // A side counts only when the area sticks out there: with the area's left edge at -5 and the
    // box's at 0, left is 5. An edge that lies inside gives a negative number, which becomes 0.
    const auto past = [](float by) { return by > 1 ? by : 0; };
    return {past(box.x - area.x), past(box.y - area.y), past(area.Right() - box.Right()),
            past(area.Bottom() - box.Bottom())};
}

}  // namespace

std::vector<std::string> NodesOutOfSight(ui::Stage& stage) {
    std::vector<std::string> faults;
    // Areas are in screen pixels; faults are reported in the layout's reference units, so that the
    // numbers can be compared with the layout at any window size.
    const float unitsPerPixel = ui::kReferenceSize.x / stage.ScreenAreas().game.width;
    const auto report = [&](const ui::Node& node, std::string_view look, std::string_view where,
                            const std::array<float, 4>& cut) {
        faults.push_back(fmt::format("{} ({}) lies {} by {:.0f} {:.0f} {:.0f} {:.0f} (left top right bottom)",
                                     PathOf(node), look, where, cut[0] * unitsPerPixel, cut[1] * unitsPerPixel,
                                     cut[2] * unitsPerPixel, cut[3] * unitsPerPixel));
    };
    const auto alongOnly = [](std::array<float, 4> cut, ui::Axis axis) {
        // Sides are ordered left, top, right, bottom, so index `across` and the one two further on
        // are an opposite pair. For a vertical axis 0 and 2 are cleared, which leaves top and
        // bottom.
        const int across = axis == ui::Axis::Vertical ? 0 : 1;
        cut[across] = cut[across + 2] = 0;
        return cut;
    };
    for (const ui::TreeWalk::Placed& placed : stage.Place()) {
        const Rect& area = placed.area;
        std::array<float, 4> cut = Beyond(area, placed.clip);
        ui::Ref<ui::ScrollView> list;
        bool inWorld = false;
        // The walk goes on to the root: each enclosing list forgives the cut along its own axis,
        // so a row in a vertical list inside a horizontal one is forgiven both ways. Only the
        // nearest list is kept for the reach check below.
        for (ui::Ref<> at = placed.node->Parent(); at; at = at->Parent()) {
            inWorld = inWorld || at.As<ui::Camera>();
            if (const auto scrolling = at.As<ui::ScrollView>()) {
                if (!list) list = scrolling;
                const std::array<float, 4> along = alongOnly(cut, scrolling->ScrollAxis());
                for (std::size_t side = 0; side < cut.size(); ++side) cut[side] = along[side] > 0 ? 0 : cut[side];
            }
        }
        if (inWorld || area.Empty()) continue;
        const std::string look = LookOf(*placed.node);
        if (look.empty()) continue;
        // A backdrop larger than all it can be seen in, to leave room for a drift, shows none of its edges.
        const bool picture = dynamic_cast<ui::Image*>(placed.node) && !dynamic_cast<ui::Button*>(placed.node);
        const bool bleeds = picture && area.Intersection(placed.clip) == placed.clip;
        if (!bleeds && std::ranges::any_of(cut, [](float by) { return by > 0; })) {
            const bool wholly = !area.Overlaps(placed.clip);
            const bool screen = placed.clip == stage.ScreenAreas().game;
            report(*placed.node, look,
                   fmt::format("{}outside {}", wholly ? "wholly " : "", screen ? "the screen" : "its clip"), cut);
        }
        if (!list) continue;
        const ui::Axis axis = list->ScrollAxis();
        // The reach is the viewport moved back by what has been scrolled and lengthened by all
        // that can be. A viewport at y 200, 100 pixels high and showing 50 units, has 2 pixels to
        // a unit; scrolled by 30 of at most 80, its reach starts at 140 and is 260 high.
        const Rect view = list->ScreenRect();
        const float pixelsPerUnit = ui::Along(axis, view.Size()) / list->ViewLength();
        const Vec2 toStart = axis == ui::Axis::Vertical ? Vec2{0, 1} : Vec2{1, 0};
        const Rect reach = Rect::At(view.Origin() - toStart * (list->Scroll() * pixelsPerUnit),
                                    view.Size() + toStart * (list->MaxScroll() * pixelsPerUnit));
        const std::array<float, 4> unreached = alongOnly(Beyond(area, reach), axis);
        if (std::ranges::any_of(unreached, [](float by) { return by > 0; })) {
            report(*placed.node, look, "where no scrolling of its list reaches", unreached);
        }
    }
    return faults;
}

}  // namespace gorvane::testing
