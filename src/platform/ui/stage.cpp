/*
 * Builds layers from layouts and keeps them in one list, back to front. Drawing walks it forwards
 * and hit testing backwards, both limited to the frontmost opaque layer that is shown and those
 * above it. Root frames are in layout units, and one scale, taken from the width of the game area,
 * turns them into pixels, so new areas mean fitting every root again. Layout plans can also be
 * searched for pictures and numbers without making nodes.
 */
#include "platform/ui/stage.h"

#include "platform/ui/tree_walk.h"

namespace gorvane::ui {

Stage::Stage(FileSystem& files, const Path& mediaFolder, Typefaces& fonts)
    : pictures(files, mediaFolder), typefaces(fonts), layouts(files, mediaFolder / "Scenes") {}

Ref<> Stage::AddLayer(std::string_view layoutName) {
    const Layout& layout = layouts.Get(layoutName);
    const auto root = std::make_shared<Node>();
    root->Build(*this, layout, layout.root);

    const auto area = root->Tuning<std::string>("area", "game");
    Layer layer{root, &Areas::game, root->Tuning("opaque", false)};
    // Any word other than "game" and "safe" means the whole screen.
    if (area != "game") layer.area = area == "safe" ? &Areas::safe : &Areas::screen;
    Fit(layer);
    // The search relies on the list being sorted by `order`. It lands after equals: a new 5 among
    // 0, 5, 5, 10 goes just before the 10.
    const auto above = std::ranges::upper_bound(layers, root->order, {}, [](const Layer& l) { return l.root->order; });
    layers.insert(above, std::move(layer));
    return root;
}

namespace {

// An attribute written for a variant does not count, since it holds only when that variant
// applies.
bool Says(const Blueprint& plan, std::string_view name, std::string_view value) {
    return std::ranges::any_of(plan.attributes, [&](const Attribute& attribute) {
        return attribute.Is(name) && attribute.variant.empty() && attribute.value == value;
    });
}

/// The names of the pictures a plan shows as it is written. With `evenHidden`, the plan's own though it is written
/// hidden; those of its children only as they are written. Pictures that may come late are left out: no frame waits
/// for them.
void CollectPictureNames(const Blueprint& plan, Pictures& pictures, std::vector<std::string>& found,
                         bool evenHidden = false) {
    if (!evenHidden && Says(plan, "shown", "false")) return;
    // Being late holds back this plan's own picture only; its children are still searched, each
    // judged by its own attributes.
    if (!Says(plan, "late", "true")) {
        for (const Attribute& attribute : plan.attributes) {
            if (!attribute.Is("picture") || !pictures.Exists(attribute.value)) continue;
            if (std::ranges::find(found, attribute.value) == found.end()) found.push_back(attribute.value);
        }
    }
    for (const Blueprint& child : plan.children) CollectPictureNames(child, pictures, found);
}

// Depth first, a plan before its children, so the first match as written wins when a name occurs
// twice.
const Blueprint* FindPlan(const Blueprint& plan, std::string_view nodeName) {
    if (Says(plan, "name", nodeName)) return &plan;
    for (const Blueprint& child : plan.children) {
        if (const Blueprint* found = FindPlan(child, nodeName)) return found;
    }
    return nullptr;
}

}  // namespace

std::optional<float> Stage::NumberIn(std::string_view layoutName, std::string_view nodeName,
                                     std::string_view attributeName) {
    const Blueprint* plan = FindPlan(layouts.Get(layoutName).root, nodeName);
    if (!plan) return std::nullopt;
    const auto written = std::ranges::find_if(plan->attributes, [&](const Attribute& attribute) {
        return attribute.Is(attributeName) && attribute.variant.empty();
    });
    return written != plan->attributes.end() ? std::optional(written->Number()) : std::nullopt;
}

std::vector<std::string> Stage::PictureNamesIn(std::string_view layoutName, std::string_view nodeName) {
    std::vector<std::string> names;
    if (const Blueprint* plan = FindPlan(layouts.Get(layoutName).root, nodeName))
        CollectPictureNames(*plan, pictures, names, true);
    return names;
}

std::vector<const Picture*> Stage::PicturesOf(std::string_view layoutName, const std::vector<std::string>& alsoDrawn) {
    std::vector<std::string> names;
    CollectPictureNames(layouts.Get(layoutName).root, pictures, names);
    names.insert(names.end(), alsoDrawn.begin(), alsoDrawn.end());
    std::vector<const Picture*> found;
    for (const std::string& name : names) {
        // The names in `alsoDrawn` are unchecked and may repeat the layout's, so existence and
        // duplicates are tested here for both.
        const Picture* picture = pictures.Exists(name) ? pictures.Load(name) : nullptr;
        if (picture && std::ranges::find(found, picture) == found.end()) found.push_back(picture);
    }
    return found;
}

std::vector<Ref<>> Stage::Layers() const {
    std::vector<Ref<>> roots;
    roots.reserve(layers.size());
    for (const Layer& layer : layers) roots.emplace_back(layer.root);
    return roots;
}

const Blueprint* Stage::Expanded(const Layout& layout, std::string_view templateName) {
    const auto found = layout.templates.find(templateName);
    if (found == layout.templates.end()) return nullptr;
    // The cache is keyed by the template's address, so a template must stay where it is. Map
    // entries do not move, which keeps the returned pointer good while others are added.
    const auto [entry, added] = expanded.try_emplace(&found->second);
    if (added) entry->second = Expand(found->second, {{"name", found->first}});
    return &entry->second;
}

void Stage::Forget(const Node& node) {
    // Only a root matches; for a node deeper in a layer nothing is erased.
    std::erase_if(layers, [&](const Layer& layer) { return layer.root.get() == &node; });
}

void Stage::SetAreas(const Areas& newAreas) {
    // A game area without width would make the scale 0, and Fit divides by it; the former areas
    // stay in force instead.
    if (newAreas.game.Empty()) return;
    areas = newAreas;
    for (const Layer& layer : layers) Fit(layer);
}

void Stage::Fit(const Layer& layer) const {
    // The game area has the reference size by definition. The others are converted from pixels:
    // with a game area 960 wide the scale is 0.5, and a screen of 1200 by 540 becomes 2400 by 1080
    // units.
    const Vec2 size = layer.area == &Areas::game ? kReferenceSize : (areas.*layer.area).Size() / Scale();
    // Compared before the frame is overwritten below, so that children are placed again only when
    // the size has changed.
    if (layer.root->frame.Size() != size) layer.root->childrenPlaced = false;
    layer.root->frame = Rect::At({}, size);
}

Space Stage::SpaceOfLayer(const Node& root) const {
    const auto layer = std::ranges::find(layers, &root, [](const Layer& l) -> const Node* { return l.root.get(); });
    // A root that is not in the list is given the game area.
    const Rect area = layer == layers.end() ? areas.game : areas.*layer->area;
    return {.origin = area.Origin(), .scale = Scale(), .clip = Snapped(area)};
}

void Stage::SetLanguage(std::string code, Translator newTranslator) {
    language = std::move(code);
    translator = std::move(newTranslator);
    // Language and translator are both replaced by now, so whatever a node asks of the stage
    // during the walk is answered for the new language.
    for (const Layer& layer : layers) {
        layer.root->ForEach([](Node& node) {
            node.ApplyVariants();
            node.Localise();
        });
    }
}

void Stage::Select(const Ref<Button>& button) {
    if (button == selection) return;
    std::exchange(selection, button)->Notify(Button::Event::Deselected);
    selection->Notify(Button::Event::Selected);
}

void Stage::MoveSelection(Direction direction) {
    const Ref<Button> next = selection->Neighbour(direction);
    if (next->IsVisible() && next->IsInteractable()) Select(next);
}

std::size_t Stage::FirstLayerInSight() const {
    std::size_t first = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Later layers overwrite earlier finds: with opaque layers shown at 1 and 3, the answer is
        // 3. A hidden opaque layer covers nothing, and without any the answer is 0.
        if (layers[i].opaque && layers[i].root->shown) first = i;
    }
    return first;
}

Ref<> Stage::NodeAt(Vec2 point) {
    // The test comes before the decrement: of five layers with the first in sight at 3, it visits
    // 4 and 3, then stops.
    for (std::size_t i = layers.size(); i-- > FirstLayerInSight();) {
        Node& root = *layers[i].root;
        if (Node* hit = TreeWalk::Hit(root, SpaceOfLayer(root), point)) return hit->shared_from_this();
    }
    return {};
}

void Stage::HandleInput(const InputState& input) {
    // Typing goes first, so a press that activates another field in this same input does not send
    // it these edits. The locked pointer keeps the field alive while its submit or cancel handler
    // runs.
    if (const auto field = ActiveField().Lock()) field->Receive(input);
    pointers.Route(input);
}

void Stage::Draw(DrawList& list) {
    for (std::size_t i = FirstLayerInSight(); i < layers.size(); ++i) {
        TreeWalk::Draw(*layers[i].root, SpaceOfLayer(*layers[i].root), list);
    }
}

std::vector<TreeWalk::Placed> Stage::Place() {
    std::vector<TreeWalk::Placed> nodes;
    for (std::size_t i = FirstLayerInSight(); i < layers.size(); ++i) {
        // Uses the same layers, order and spaces as Draw, so that the two agree on where a node
        // is.
        std::ranges::move(TreeWalk::Place(*layers[i].root, SpaceOfLayer(*layers[i].root)), std::back_inserter(nodes));
    }
    return nodes;
}

}  // namespace gorvane::ui
