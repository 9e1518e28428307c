#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/attribute.h"

namespace gorvane::ui {

/// How to make a node and its descendants: an element of a layout, with its templates expanded.
struct Blueprint {
    /// "Image", "Label" and so on.
    std::string kind;
    /// "file:line", for error messages.
    std::string place;
    /// Each name and variant at most once.
    std::vector<Attribute> attributes = {};
    std::vector<Attribute> tuning = {};
    std::vector<Blueprint> children = {};
};

struct Template {
    Blueprint blueprint;
    /// With their default values.
    std::map<std::string, std::string> parameters;
};

/// A layout file, with everything that it includes.
struct Layout {
    Blueprint root;
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, std::string, std::less<>> constants;
};

}  // namespace gorvane::ui
