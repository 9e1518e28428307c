/*
 * Draws one picture stretched, fitted or cut into nine slices, or else a plain rectangle. Setting
 * a picture stores its name and drops the old pointer; the stage's cache is asked for it when the
 * node is measured or drawn. Draw picks the way from the border and tiling, and limits the drawn
 * width by clipping.
 */
#include "platform/ui/image.h"

#include "platform/base/numbers.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {
namespace {

/// A stretch of a picture along one axis, and where it goes.
struct Span {
    float from;
    float length;
    float to;
    float targetLength;
};

/// The two edges of a nine-slice and what lies between them: one stretched span, or repeats of it.
/// The middle ones, if any, follow the two edges.
std::vector<Span> Slice(float size, float border, float start, float length, bool tiled) {
    // The cap also ends the loop when the borders take up the whole picture and `at` no longer
    // advances.
    constexpr std::size_t kMaxSpans = 256;
    // In a target narrower than two borders each edge gets half of it, and takes as little from
    // the picture, so edges are cropped rather than squeezed.
    const float edge = std::min(border, length / 2);
    const float middle = size - 2 * border;
    const float end = start + length - edge;
    std::vector<Span> spans{{0, edge, start, edge}, {size - edge, edge, end, edge}};
    if (!tiled) spans.push_back({border, middle, start + edge, length - 2 * edge});
    for (float at = start + edge; tiled && at < end && spans.size() < kMaxSpans; at += middle) {
        // The last repeat is cut, not squeezed: a size of 30 with border 10 over a length of 45
        // gives middles of 10, 10 and 5.
        const float piece = std::min(middle, end - at);
        spans.push_back({border, piece, at, piece});
    }
    return spans;
}

}  // namespace

void Image::SetPicture(std::string_view newPicture) {
    // Setting the same name again keeps the loaded picture and asks for no new layout, so this may
    // be called every frame.
    if (pictureName == newPicture) return;
    pictureName = newPicture;
    picture = nullptr;
    ContentChanged();
}

bool Image::TrySetPicture(std::string_view newPicture) {
    // Without a stage there is nothing to ask, so the answer is false and the picture stays.
    const bool exists = OwnStage() && OwnStage()->pictures.Exists(newPicture);
    if (exists) SetPicture(newPicture);
    return exists;
}

void Image::SetFill(float amount) {
    fill = Clamp01(amount);
}

std::string Image::Existing(const Attribute& a, std::string_view firstFrame) const {
    // Said here, with the file and line, rather than by the picture cache when the node is first drawn.
    if (!a.value.empty() && OwnStage() && !OwnStage()->pictures.Exists(a.value + std::string(firstFrame))) {
        a.Reject("a picture that exists");
    }
    return a.value;
}

bool Image::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("picture")) SetPicture(Existing(a));
    else if (a.Is("color")) color = a.Colour();
    else if (a.Is("solid")) solid = a.Flag();
    else if (a.Is("fit")) fit = a.Choice<Fit>({"stretch", "contain", "cover"});
    else if (a.Is("focus")) focus = a.Pair();
    else if (a.Is("border")) border = a.Number();
    else if (a.Is("outset")) outset = a.Number();
    else if (a.Is("tiled")) tiled = a.Flag();
    else if (a.Is("hollow")) hollow = a.Flag();
    else if (a.Is("late")) late = a.Flag();
    else if (a.Is("fill")) SetFill(a.Number());
    else return Node::Apply(a);
    // clang-format on
    return true;
}

const Picture* Image::Loaded() {
    // A null answer is not remembered: the next call asks the cache again.
    if (!picture && OwnStage()) picture = OwnStage()->pictures.Load(pictureName);
    return picture;
}

Vec2 Image::ContentSize(float maxWidth) {
    // Loaded must run before `picture` is read, since it is what fills it. A node with children is
    // measured by them instead.
    return ChildCount() == 0 && Loaded() ? *picture->size : Node::ContentSize(maxWidth);
}

void Image::Draw(const Brush& whole) {
    const Rect target = LocalRect().Grown(outset);
    // The gauge clips and does not scale: a fill of 0.25 on a target 200 wide shows its left 50
    // pixels. The outset counts as part of that width.
    const Brush brush = fill < 1 ? whole.Clipped({target.x, target.y, target.width * fill, target.height}) : whole;
    if (Loaded()) {
        // With a border or tiling, `fit` and `focus` have no effect.
        border > 0 || tiled ? DrawSliced(brush, target) : DrawFitted(brush, target);
    } else if (solid) {
        brush.Fill(target, color);
    }
}

void Image::DrawFitted(const Brush& brush, const Rect& target) const {
    // The largest rectangle of the given proportions inside `outer`, placed by `focus`. Cover
    // applies it to the picture: for a 200x100 picture on a 50x50 target the scale is 2, so the
    // 100x100 part at (50, 0) is shown.
    const auto largestInside = [&](const Rect& outer, Vec2 shape) {
        const Vec2 size = shape * std::min(outer.width / shape.x, outer.height / shape.y);
        return Rect::At(outer.Origin() + (outer.Size() - size) * focus, size);
    };
    // Cover divides by the target's width and height, so neither may be zero.
    if (target.Empty()) return;
    const Rect source = Rect::At({}, *picture->size);
    brush.Draw(*picture, fit == Fit::Cover ? largestInside(source, target.Size()) : source,
               fit == Fit::Contain ? largestInside(target, source.Size()) : target, color, late);
}

void Image::DrawSliced(const Brush& brush, const Rect& target) const {
    const std::vector<Span> columns = Slice(picture->size->x, border, target.x, target.width, tiled);
    const std::vector<Span> rows = Slice(picture->size->y, border, target.y, target.height, tiled);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Span& y = rows[row];
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const Span& x = columns[column];
            // Slice puts the two edges first, so an index of 2 or more on both axes means the
            // inside.
            if (hollow && row >= 2 && column >= 2) continue;
            brush.Draw(*picture, {x.from, y.from, x.length, y.length}, {x.to, y.to, x.targetLength, y.targetLength},
                       color, late);
        }
    }
}

}  // namespace gorvane::ui
