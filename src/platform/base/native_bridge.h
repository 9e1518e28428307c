#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file_system.h"

namespace gorvane {

/// What only a phone's own runtime can do. This base class is a desktop, which can do none of it.
class NativeBridge {
public:
    using PickedHandler = std::function<void(const std::string& path)>;

    virtual ~NativeBridge() = default;

    /// The bytes of a file inside the installed package. Throws `IoError`.
    virtual std::string ReadAsset(const std::string& name) { throw IoError(name + ": there is no asset package"); }
    /// The names in one folder of the installed package. Throws `IoError`.
    virtual std::vector<std::string> ListAssets(const std::string& folder) {
        throw IoError(folder + ": there is no asset package");
    }
    /// The app's internal files folder, or empty.
    virtual std::string FilesFolder() { return {}; }
    /// Quarter turns of the display, 0 to 3.
    virtual std::optional<int> DisplayRotation() { return std::nullopt; }

    /// Calls a static method of a plugin that opens a picture picker. One of the handlers is called on a later
    /// frame. Throws when there is no such plugin.
    virtual void OpenImagePicker(std::string_view pluginClass, std::string_view /*method*/,
                                 const PickedHandler& /*onPicked*/, const std::function<void()>& /*onCancelled*/) {
        throw std::runtime_error("no plugin " + std::string(pluginClass));
    }
};

}  // namespace gorvane
