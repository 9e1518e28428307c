/*
 * Maps layout tags to the node classes they create, through one table that both the check and the
 * factory search.
 */
#include "platform/ui/node_kinds.h"

#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/flipbook.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/snapshot.h"
#include "platform/ui/text_field.h"
#include "platform/ui/tilemap.h"
#include "platform/ui/track.h"

namespace gorvane::ui {
namespace {

struct Kind {
    std::string_view tag;
    std::shared_ptr<Node> (*make)();
};

// Gives every class a maker of the same signature, so that plain function pointers fit in the
// table.
template <class T>
std::shared_ptr<Node> Make() {
    return std::make_shared<T>();
}

constexpr Kind kKinds[] = {
    {"Node", Make<Node>},           {"Image", Make<Image>},       {"Label", Make<Label>},
    {"Button", Make<Button>},       {"Slider", Make<Slider>},     {"ScrollView", Make<ScrollView>},
    {"TextField", Make<TextField>}, {"Flipbook", Make<Flipbook>}, {"Camera", Make<Camera>},
    {"Tilemap", Make<Tilemap>},     {"Snapshot", Make<Snapshot>}, {"Track", Make<Track>},
};

}  // namespace

bool IsNodeKind(std::string_view tag) {
    return std::ranges::find(kKinds, tag, &Kind::tag) != std::end(kKinds);
}

// The kind must be one that IsNodeKind accepts, because the entry found is used without a check.
std::shared_ptr<Node> MakeNode(std::string_view kind) {
    return std::ranges::find(kKinds, kind, &Kind::tag)->make();
}

}  // namespace gorvane::ui
