/*
 * Reads the attributes that say where a node lies in its parent and how it arranges its own
 * children. Each Apply returns false for a name it does not know, which lets the caller offer the
 * attribute elsewhere.
 */
#include "platform/ui/placement.h"

namespace gorvane::ui {
namespace {

Length ReadLength(const Attribute& attribute) {
    const std::string& value = attribute.value;
    // "fill" is the default Length, a share of 1.
    if (value == "fill") return {};
    if (value == "auto") return {Length::Kind::Auto, 0};
    const bool share = value.ends_with('%');
    // For "50%" the sign is cut off and 50 / 100 gives a share of 0.5.
    const float number =
        share ? Attribute{attribute.name, value.substr(0, value.size() - 1)}.Number() / 100 : attribute.Number();
    if (number < 0) attribute.Reject("a size of 0 or more");
    return {share ? Length::Kind::Share : Length::Kind::Fixed, number};
}

Vec2 ReadAnchor(const Attribute& attribute) {
    // The names run row by row, so their order matters: "right" is index 5, which gives column 2,
    // row 1.
    const int index = attribute.OneOf(
        {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    return Cell{index % 3, index / 3}.Centre() / 2;
}

}  // namespace

bool Placement::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("x")) position.x = a.Number();
    else if (a.Is("y")) position.y = a.Number();
    else if (a.Is("w")) width = ReadLength(a);
    else if (a.Is("h")) height = ReadLength(a);
    else if (a.Is("anchor")) anchor = ReadAnchor(a);
    else if (a.Is("margin")) margin = a.Edges();
    else if (a.Is("free")) free = a.Flag();
    else return false;
    // clang-format on
    return true;
}

// Columns below 1 are raised to 1.
bool Flow::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("layout")) kind = a.Choice<Kind>({"anchored", "row", "column", "grid"});
    else if (a.Is("padding")) padding = a.Edges();
    else if (a.Is("gap")) gap = a.Pair();
    else if (a.Is("columns")) columns = std::max(a.Integer(), 1);
    else if (a.Is("reversed")) reversed = a.Flag();
    else if (a.Is("justify")) justify = a.Alignment({"start", "center", "end"});
    else return false;
    // clang-format on
    return true;
}

}  // namespace gorvane::ui
