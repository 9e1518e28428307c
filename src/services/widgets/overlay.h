#pragma once

#include "services/screen.h"

namespace gorvane {

/// A presenter with a layer of its own over the scenes, which goes when it does.
class Overlay : public Presenter {
protected:
    Overlay(Game& owner, std::string_view layout) : Presenter(owner, owner.engine.stage.AddLayer(layout)) {}
    ~Overlay() { root->Destroy(); }
};

}  // namespace gorvane
