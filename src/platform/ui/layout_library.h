#pragma once

#include "platform/base/file_system.h"
#include "platform/ui/blueprint.h"

namespace gorvane::ui {

/// Reads the layout files of a folder, each once. docs/LAYOUTS.md describes them.
/// A fault is logged with its file and line, and the element that has it is left out.
class LayoutLibrary {
public:
    LayoutLibrary(FileSystem& fileSystem, Path layoutFolder) : files(fileSystem), folder(std::move(layoutFolder)) {}

    /// `name` has no extension: "Title", "Shared/Theme". The result is valid as long as this object.
    const Layout& Get(std::string_view name);

private:
    FileSystem& files;
    Path folder;
    std::map<std::string, Layout, std::less<>> layouts;
};

/// A template's blueprint with the arguments (or else the defaults) in place of its parameters.
/// The arguments that name no parameter become attributes of its root.
Blueprint Expand(const Template& pattern, std::vector<Attribute> arguments);

}  // namespace gorvane::ui
