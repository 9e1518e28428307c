/*
 * Builds nodes from a layout's blueprints, applies their attributes and works out where they lie
 * on the screen. Build sets the stage, layout and blueprint that later calls read, then makes the
 * children recursively through Adopt. Layout is lazy: a change only clears cached measures and
 * placement flags, climbing through ancestors that fit their content, and the next question about
 * geometry places children from the root down.
 */
#include "platform/ui/node.h"

#include <bit>

#include "platform/base/log.h"
#include "platform/ui/arranger.h"
#include "platform/ui/node_kinds.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {
namespace {

const Attribute* FindVariant(const std::vector<Attribute>& attributes, std::string_view name,
                             std::string_view variant) {
    const auto found = std::ranges::find_if(
        attributes, [&](const Attribute& attribute) { return attribute.name == name && attribute.variant == variant; });
    return found == attributes.end() ? nullptr : &*found;
}

}  // namespace

// A child can outlive this node when something else shares it, and its parent pointer is a raw
// one, so it is cleared here.
Node::~Node() {
    for (const auto& child : children) child->parent = nullptr;
}

// Building

void Node::Build(Stage& owner, const Layout& source, const Blueprint& plan) {
    stage = &owner;
    layout = &source;
    blueprint = &plan;
    // Plain values go first, so that ApplyVariants can then put a state's or a language's value
    // over them.
    for (const Attribute& attribute : plan.attributes) {
        if (attribute.variant.empty()) ApplyReporting(attribute);
    }
    ApplyVariants();
    children.reserve(plan.children.size());
    for (const Blueprint& child : plan.children) Adopt(child);
    Localise();
}

// The parent is set before Build because the child's variants depend on the state it inherits.
Ref<> Node::Adopt(const Blueprint& plan) {
    const std::shared_ptr<Node> child = children.emplace_back(MakeNode(plan.kind));
    child->parent = this;
    child->Build(*stage, *layout, plan);
    child->PlacementChanged();
    return child;
}

Ref<> Node::Instantiate(std::string_view templateName) {
    if (!stage) return {};
    const Blueprint* plan = stage->Expanded(*layout, templateName);
    if (!plan) log::Error("[Layout] {}: no template \"{}\"", blueprint->place, templateName);
    return plan ? Adopt(*plan) : Ref<>();
}

// A negative count acts as 0. An empty result from Instantiate ends the second loop, so an unknown
// template is logged once instead of being tried forever.
void Node::Resize(int count, std::string_view templateName) {
    while (ChildCount() > std::max(count, 0)) children.back()->Destroy();
    while (ChildCount() < count && Instantiate(templateName)) continue;
}

void Node::Destroy() {
    if (!stage) return;
    // Erasing this node from its parent's list may drop the last other owner, so this reference
    // keeps it alive until the end.
    const auto self = shared_from_this();
    ForEach([](Node& node) { node.destroyed = true; });
    // Must come before the parent is cleared, since it reaches the parent through that pointer.
    PlacementChanged();
    if (parent) std::erase(std::exchange(parent, nullptr)->children, self);
    stage->Forget(*this);
}

// Attributes

bool Node::Apply(const Attribute& a) {
    if (placement.Apply(a) || flow.Apply(a)) {
        childrenPlaced = false;
        measures = {};
        PlacementChanged();
        return true;
    }
    // clang-format off
    if (a.Is("name")) name = a.value;
    else if (a.Is("shown")) SetShown(a.Flag());
    else if (a.Is("alpha")) tint.a = a.Number();
    else if (a.Is("tint")) tint = a.Colour();
    else if (a.Is("scale")) scale = a.Number();
    else if (a.Is("order")) order = a.Integer();
    else if (a.Is("clip")) clips = a.Flag();
    else if (a.Is("blocks")) blocksPointer = a.Flag();
    else if (a.Is("pointer")) pointerEnabled = a.Flag();
    else if (a.Is("keepsField")) keepsField = a.Flag();
    else return false;
    // clang-format on
    return true;
}

// An unknown name or a bad value is logged and skipped, and the attributes after it still apply.
void Node::ApplyReporting(const Attribute& attribute) {
    try {
        if (!Apply(attribute))
            throw LayoutError(fmt::format("<{}> has no attribute {}", blueprint->kind, attribute.name));
    } catch (const LayoutError& error) {
        log::Error("[Layout] {}: {}", blueprint->place, error.what());
    }
}

/// Of each attribute that has variants: the state's value, else the language's, else the plain one.
void Node::ApplyVariants() {
    const std::vector<Attribute>& attributes = blueprint->attributes;
    const auto find = [&](const Attribute& like, std::string_view variant) {
        return FindVariant(attributes, like.name, variant);
    };
    for (const Attribute& attribute : attributes) {
        if (attribute.variant.empty()) continue;
        const Attribute* plain = find(attribute, "");
        // With no plain value there would be nothing to go back to once the state or language no
        // longer matches.
        if (!plain) {
            log::Error("[Layout] {}: {}.{} needs a plain {} to return to", blueprint->place, attribute.variant,
                       attribute.name, attribute.name);
            continue;
        }
        // An empty state is not looked up: it would match the plain attribute and hide the
        // language's value.
        const Attribute* chosen = EffectiveState().empty() ? nullptr : find(attribute, EffectiveState());
        if (!chosen) chosen = find(attribute, stage->Language());
        ApplyReporting(chosen ? *chosen : *plain);
    }
}

// Stops at a child with a state of its own, because everything below it inherits from that child
// and not from here.
void Node::ApplyVariantsBelow() {
    ApplyVariants();
    for (const auto& child : children) {
        if (child->state.empty()) child->ApplyVariantsBelow();
    }
}

// The nearest state that is not empty, from this node upwards. The view points into that node's
// string, so it holds only until that state changes.
std::string_view Node::EffectiveState() const {
    return state.empty() && parent ? parent->EffectiveState() : state;
}

void Node::SetState(std::string_view newState) {
    if (!stage || state == newState) return;
    state = newState;
    ApplyVariantsBelow();
}

// Tries the language's value, then the plain one, then the fallback; states play no part. A value
// that cannot be read as T is logged and also gives the fallback.
template <class T>
T Node::Tuning(std::string_view key, T fallback) const {
    if (!blueprint) return fallback;
    const Attribute* found = stage ? FindVariant(blueprint->tuning, key, stage->Language()) : nullptr;
    if (!found) found = FindVariant(blueprint->tuning, key, "");
    if (!found) return fallback;
    try {
        if constexpr (std::same_as<T, float>) return found->Number();
        if constexpr (std::same_as<T, int>) return found->Integer();
        if constexpr (std::same_as<T, bool>) return found->Flag();
        if constexpr (std::same_as<T, Vec2>) return found->Pair();
        if constexpr (std::same_as<T, Color>) return found->Colour();
        if constexpr (std::same_as<T, std::string>) return found->value;
    } catch (const LayoutError& error) {
        log::Error("[Layout] {}: {}", blueprint->place, error.what());
    }
    return fallback;
}

// The template's body is in this source file, so other files can use only the types instantiated
// here.
template float Node::Tuning(std::string_view, float) const;
template int Node::Tuning(std::string_view, int) const;
template bool Node::Tuning(std::string_view, bool) const;
template Vec2 Node::Tuning(std::string_view, Vec2) const;
template Color Node::Tuning(std::string_view, Color) const;
template std::string Node::Tuning(std::string_view, std::string) const;

// Searching

bool Node::IsInside(const Ref<>& ancestor) const {
    const auto wanted = ancestor.Lock();
    for (const Node* node = this; node; node = node->parent) {
        if (node == wanted.get()) return true;
    }
    return false;
}

// Looks at all direct children before going deeper, then searches each child's whole subtree in
// turn.
std::shared_ptr<Node> Node::Descendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child;
    }
    for (const auto& child : children) {
        if (auto found = child->Descendant(wanted)) return found;
    }
    return nullptr;
}

// For "panel/label" it finds the first "panel", then searches for "label" below it. Another
// "panel" is not tried if that fails.
Ref<> Node::Search(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto first = Descendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Search(path.substr(slash + 1)) : first;
}

void Node::ReportMissing(std::string_view path) const {
    if (blueprint) log::Warning("[Layout] {}: no node \"{}\" of the expected kind", blueprint->place, path);
}

// While the walk runs, `visit` must not add to or remove from a child list that is being iterated.
void Node::ForEach(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEach(visit);
}

// Geometry

void Node::SetShown(bool show) {
    if (std::exchange(shown, show) != show) PlacementChanged();
}

void Node::SetPosition(Vec2 position) {
    if (std::exchange(placement.position, position) != position) PlacementChanged();
}

void Node::SetSize(Vec2 size) {
    placement.width = {Length::Kind::Fixed, size.x};
    placement.height = {Length::Kind::Fixed, size.y};
    PlacementChanged();
}

// Climbs together with ContentChanged: a label in an "auto" column in a fixed panel marks the
// column, then the panel, and stops there because the panel's own size cannot change.
void Node::PlacementChanged() {
    if (!parent) return;
    parent->childrenPlaced = false;
    parent->ContentChanged();
}

void Node::ContentChanged() {
    measures = {};
    if (placement.FitsContent()) PlacementChanged();
}

Vec2 Node::ContentSize(float maxWidth) {
    return Arranger(*this).Measure(maxWidth);
}

Vec2 Node::Measured(float maxWidth) {
    // Unlimited and limited widths have a slot each, so asking for infinity, 300 and infinity
    // again measures twice, not three times.
    Measure& measure = measures[std::isinf(maxWidth) ? 0 : 1];
    // Compared by their bits, so that a width that is no number is not measured over and over.
    const auto key = std::bit_cast<std::uint32_t>(maxWidth);
    if (measure.maxWidth != key) measure = {key, ContentSize(maxWidth)};
    return measure.size;
}

void Node::PlaceChildren() {
    // The flag is set before placing, so a change that happens during Place clears it again and is
    // not lost.
    if (!std::exchange(childrenPlaced, true)) Arranger(*this).Place();
}

// Recurses to the root first, because each parent needs its own final size before it can place its
// children.
Rect Node::Frame() {
    if (parent) {
        parent->Frame();
        parent->PlaceChildren();
    }
    return frame;
}

Rect Node::FrameIn(const Ref<>& ancestor) {
    // Frame() brings the whole chain of ancestors up to date, so the loop can read their frames
    // directly. A node at (10, 5) in a panel at (100, 50) starts at (110, 55) in the panel's
    // parent.
    Vec2 origin = Frame().Origin();
    const auto end = ancestor.Lock();
    for (const Node* node = parent; node && node != end.get(); node = node->parent)
        origin = origin + node->frame.Origin();
    return Rect::At(origin, frame.Size());
}

Space Node::SpaceWithin(Space parents) const {
    // Scaling is about the centre: at scale 0.5 a width of 200 shifts by 200 * 0.25 = 50 and
    // covers 50 to 150. The origin is converted before the scale is multiplied in, as it is in the
    // parent's coordinates.
    parents.origin = parents.ToScreen(frame.Origin() + offset + frame.Size() * ((1 - scale) / 2));
    parents.scale *= scale;
    parents.tint = parents.tint * tint;
    return parents;
}

Space Node::ScreenSpace() {
    if (!parent) return SpaceWithin(stage ? stage->SpaceOfLayer(*this) : Space());
    const Space parents = parent->ScreenSpace();
    parent->PlaceChildren();
    return SpaceWithin(parent->SpaceOfChildren(parents));
}

Rect Node::ScreenRect() {
    // Taken first because it updates the layout, while LocalRect only reads the frame as it
    // stands.
    const Space space = ScreenSpace();
    return space.ToScreen(LocalRect());
}

void Node::HandlePointer(const PointerEvent& event) {
    // Calls a copy, so a handler may replace `onPointer` while it runs.
    if (const auto handler = onPointer) handler(event);
}

}  // namespace gorvane::ui
