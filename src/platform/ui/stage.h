#pragma once

#include <optional>

#include "platform/ui/button.h"
#include "platform/ui/layout_library.h"
#include "platform/ui/pictures.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text_field.h"
#include "platform/ui/tree_walk.h"

namespace gorvane::ui {

/// The size that layouts are written for.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// Everything on the screen: layers of nodes, each made from a layout file, and the current selection.
/// The pointer reaches nodes by itself. Keys never do: a controller that wants them to move or submit the
/// selection says so, which is why one press cannot be handled twice.
class Stage {
public:
    using Translator = std::function<std::string(std::string_view key)>;

    /// In pixels. A layout's root chooses its own with `<Tuning area="game|safe|screen"/>`; all share one scale.
    struct Areas {
        Rect game = Rect::At({}, kReferenceSize);
        Rect safe = game;
        Rect screen = game;
    };

    Stage(FileSystem& files, const Path& mediaFolder, Typefaces& fonts);

    /// Makes the nodes of a layout, over the layers of the same or a lower `order`. Destroying its root removes it.
    Ref<> AddLayer(std::string_view layoutName);
    /// Back to front.
    std::vector<Ref<>> Layers() const;
    /// The pictures that a layout shows as it is written, so that a display can prepare them before the layer is
    /// made, followed by those of `alsoDrawn` (resource paths). Parts written hidden, pictures that may come late and
    /// missing ones are left out.
    std::vector<const Picture*> PicturesOf(std::string_view layoutName, const std::vector<std::string>& alsoDrawn = {});
    /// The resource paths of the pictures under a node of a layout, though the node itself is written hidden, for a
    /// registration to name what its code will show. Parts written hidden within it and late pictures are left out.
    std::vector<std::string> PictureNamesIn(std::string_view layoutName, std::string_view nodeName);
    /// A number written on a node of a layout, as it is written, read without making the layer.
    std::optional<float> NumberIn(std::string_view layoutName, std::string_view nodeName, std::string_view attribute);
    void SetAreas(const Areas& newAreas);
    const Areas& ScreenAreas() const { return areas; }

    /// Rewrites every label that shows a key, and applies the attributes written for the language: `en.size`.
    void SetLanguage(std::string code, Translator newTranslator);
    const std::string& Language() const { return language; }
    std::string Translate(std::string_view key) const { return translator ? translator(key) : std::string(key); }
    /// False until a language is set: every key then stands for itself.
    bool Translates() const { return static_cast<bool>(translator); }

    Ref<Button> Selection() const { return selection; }
    void Select(const Ref<Button>& button);
    void ClearSelection() { Select({}); }
    /// Follows the selection's link, when that leads to a visible, interactable button.
    void MoveSelection(Direction direction);

    /// The field that receives the typing, if any.
    Ref<TextField> ActiveField() const { return activeField->IsVisible() ? activeField : Ref<TextField>(); }
    /// The frontmost node that takes or blocks the pointer at a point of the screen.
    Ref<> NodeAt(Vec2 point);

    void HandleInput(const InputState& input);
    /// What the mouse and the fingers hold is let go of, clicking nothing; they reach nodes again once pressed anew.
    void LetGoOfPointers() { pointers.LetGo(); }
    void Draw(DrawList& list);
    /// The nodes of the layers in sight as they would be drawn now, those out of sight included.
    std::vector<TreeWalk::Placed> Place();

    Pictures pictures;
    Typefaces& typefaces;
    /// Game time in seconds, for whatever animates by itself.
    double time = 0;
    Signal<const Ref<Button>&> buttonClicked;

private:
    friend class Node;
    friend class TextField;

    struct Layer {
        std::shared_ptr<Node> root;
        Rect Areas::*area;
        /// It hides the layers behind it, which are then neither drawn nor hit.
        bool opaque;
    };

    const Blueprint* Expanded(const Layout& layout, std::string_view templateName);
    void Forget(const Node& node);
    void Fit(const Layer& layer) const;
    float Scale() const { return areas.game.width / kReferenceSize.x; }
    Space SpaceOfLayer(const Node& root) const;
    std::size_t FirstLayerInSight() const;

    LayoutLibrary layouts;
    std::map<const Template*, Blueprint> expanded;
    Areas areas;
    std::string language;
    Translator translator;
    std::vector<Layer> layers;
    Ref<Button> selection;
    Ref<TextField> activeField;
    PointerRouter pointers{*this};
};

}  // namespace gorvane::ui
