#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/brush.h"
#include "platform/ui/placement.h"
#include "platform/ui/ref.h"

namespace gorvane::ui {

class Stage;
struct Blueprint;
struct Layout;

struct PointerEvent {
    enum class Kind { Enter, Exit, Down, Drag, Up, Click };
    Kind kind;
    /// In the receiving node's own coordinates.
    Vec2 position;
    Vec2 movement;
};

/// A rectangle in the tree of everything on the screen; by itself, a group that draws nothing.
/// Units are those of a 1920x1080 screen, with y pointing down.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    std::string Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    Ref<> Parent() const { return parent ? parent->shared_from_this() : nullptr; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<> Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }
    std::vector<Ref<>> Children() const { return {children.begin(), children.end()}; }
    /// True for the node itself too.
    bool IsInside(const Ref<>& ancestor) const;

    /// The first descendant of that name, hidden ones included; "panel/label" looks for one inside the other.
    /// One that is missing, or of another kind, is a fault of the layout and is logged.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const {
        Ref<T> found = TryFind<T>(path);
        if (!found) ReportMissing(path);
        return found;
    }
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const {
        return Search(path).As<T>();
    }
    /// Calls `visit` for this node and then for every descendant.
    void ForEach(const std::function<void(Node&)>& visit);

    /// Adds a child made from a template that this node's layout defines or includes.
    template <class T = Node>
    Ref<T> Add(std::string_view templateName) {
        return Instantiate(templateName).As<T>();
    }
    /// Adds and destroys children, at the end, until there are `count`. Those that stay are left as they are.
    void Resize(int count, std::string_view templateName);
    void Clear() { Resize(0, {}); }
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    // The look

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool show);
    /// A node that is absent is not shown.
    bool IsShown() const { return shown && stage; }
    /// Shown, and so are all its ancestors.
    bool IsVisible() const { return IsShown() && (!parent || parent->IsVisible()); }

    /// The alpha multiplies the colours of the node and of its descendants.
    void SetAlpha(float alpha) { tint.a = alpha; }
    float Alpha() const { return tint.a; }
    /// Offset and scale (about the centre) move the picture and leave the layout alone.
    void SetOffset(Vec2 by) { offset = by; }
    Vec2 Offset() const { return offset; }
    void SetScale(float factor) { scale = factor; }
    float Scale() const { return scale; }

    /// Gives this node and its descendants the attributes that the layout writes for a state: `lit.color="yellow"`.
    /// The empty state is the plain look. A descendant with a state of its own keeps that.
    void SetState(std::string_view newState);
    std::string State() const { return state; }
    virtual void SetLit(bool lit) { SetState(lit ? "lit" : ""); }
    bool IsLit() const { return state == "lit"; }

    /// A value of this node's `<Tuning>` element: float, int, bool, Vec2, Color or std::string.
    template <class T>
    T Tuning(std::string_view key, T fallback) const;

    // Geometry; the layout is brought up to date when it is asked about.

    /// In the parent's coordinates, without the offset.
    Rect Frame();
    Vec2 Size() { return Frame().Size(); }
    /// In an ancestor's coordinates, without offsets, scales or scrolling.
    Rect FrameIn(const Ref<>& ancestor);
    Rect ScreenRect();
    void SetPosition(Vec2 position);
    void SetSize(Vec2 size);
    int Columns() const { return flow.columns; }
    /// Whether what lies outside this node's box is cut off, as a scroll view's or a mask's.
    bool Clips() const { return clips; }

    // The pointer

    /// When off, the pointer passes through this node and its descendants.
    void SetPointerEnabled(bool enabled) { pointerEnabled = enabled; }
    void OnPointer(std::function<void(const PointerEvent&)> handler) { onPointer = std::move(handler); }

protected:
    /// Takes one attribute of the layout; false when this kind of node has none of that name.
    virtual bool Apply(const Attribute& attribute);
    /// The language changed, or the node was just made.
    virtual void Localise() {}
    /// The size that the node would like for "auto", given at most that width.
    virtual Vec2 ContentSize(float maxWidth);
    virtual void Draw(const Brush& /*brush*/) {}
    virtual void DrawOverChildren(const Brush& /*brush*/) {}
    virtual Space SpaceOfChildren(Space own) { return own; }
    virtual bool TakesPointer() const { return onPointer != nullptr; }
    virtual void HandlePointer(const PointerEvent& event);

    /// To be called when `ContentSize` would now answer differently.
    void ContentChanged();
    void ClipChildren() { clips = true; }
    /// Null for the stand-in of an absent node.
    Stage* OwnStage() const { return stage; }
    /// As of the last layout; for use while drawing.
    Rect LocalRect() const { return Rect::At({}, frame.Size()); }

private:
    friend class Arranger;
    friend class PointerRouter;
    friend class Stage;
    friend class TreeWalk;

    struct Measure {
        std::optional<std::uint32_t> maxWidth;
        Vec2 size;
    };

    void Build(Stage& owner, const Layout& source, const Blueprint& plan);
    Ref<> Adopt(const Blueprint& plan);
    Ref<> Instantiate(std::string_view templateName);
    Ref<> Search(std::string_view path) const;
    std::shared_ptr<Node> Descendant(std::string_view wanted) const;
    void ReportMissing(std::string_view path) const;
    void ApplyReporting(const Attribute& attribute);
    void ApplyVariants();
    void ApplyVariantsBelow();
    std::string_view EffectiveState() const;

    void PlacementChanged();
    /// `ContentSize`, remembered: otherwise each level of nested "auto" sizes would multiply the work.
    Vec2 Measured(float maxWidth);
    void PlaceChildren();
    Space SpaceWithin(Space parents) const;
    Space ScreenSpace();

    Stage* stage = nullptr;
    const Layout* layout = nullptr;
    const Blueprint* blueprint = nullptr;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::string name;
    std::string state;

    Placement placement;
    Flow flow;
    /// The last with no limit on the width, and the last with one.
    std::array<Measure, 2> measures;
    Rect frame;
    Vec2 offset;
    float scale = 1;
    Color tint;
    /// Above 0, the node is drawn over the rest of its layer, higher over lower, and no ancestor clips it.
    int order = 0;
    std::function<void(const PointerEvent&)> onPointer;

    bool shown = true;
    bool clips = false;
    bool blocksPointer = false;
    bool pointerEnabled = true;
    /// A press here leaves the text being typed as it is.
    bool keepsField = false;
    bool childrenPlaced = false;
    bool destroyed = false;
};

}  // namespace gorvane::ui
