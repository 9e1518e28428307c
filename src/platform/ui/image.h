#pragma once

#include "platform/ui/node.h"

namespace gorvane::ui {

/// A picture, or with `solid` a plain rectangle, multiplied by a colour.
class Image : public Node {
public:
    /// A resource path or a file's absolute path; empty shows nothing. The file is not touched until it is drawn.
    void SetPicture(std::string_view newPicture);
    /// Shows the picture if it exists; otherwise keeps the present one and answers false.
    bool TrySetPicture(std::string_view newPicture);
    std::string PictureName() const { return pictureName; }
    /// Whether it draws anything: a picture, or a plain rectangle.
    bool Paints() const { return !pictureName.empty() || solid; }

    void SetColor(Color newColor) { color = newColor; }
    Color GetColor() const { return color; }
    /// The part of the width that is drawn, from the left: a gauge.
    void SetFill(float amount);
    float Fill() const { return fill; }

protected:
    bool Apply(const Attribute& attribute) override;
    /// The picture an attribute names, which must exist: with `firstFrame` appended, the first of a flipbook's.
    std::string Existing(const Attribute& attribute, std::string_view firstFrame = "") const;
    Vec2 ContentSize(float maxWidth) override;
    void Draw(const Brush& brush) override;

private:
    enum class Fit { Stretch, Contain, Cover };

    const Picture* Loaded();
    void DrawFitted(const Brush& brush, const Rect& target) const;
    void DrawSliced(const Brush& brush, const Rect& target) const;

    std::string pictureName;
    const Picture* picture = nullptr;
    Color color;
    Fit fit = Fit::Stretch;
    /// Which part stays when `Cover` crops, and where `Contain` leaves the picture.
    Vec2 focus{0.5f, 0.5f};
    /// Nine-slice: the width of the edges that keep their size.
    float border = 0;
    /// How far the picture reaches beyond the node on every side.
    float outset = 0;
    float fill = 1;
    bool tiled = false;
    /// Nine-slice: the middle is left out, as of a frame that is empty inside.
    bool hollow = false;
    bool solid = false;
    /// Over a stand-in, such as a sharp picture over a small one: shown when decoded, without holding up a frame.
    bool late = false;
};

}  // namespace gorvane::ui
