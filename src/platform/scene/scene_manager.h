#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/stage.h"

namespace gorvane {

/// Runs one scene. Its constructor is the scene's creation, and may already use the nodes.
class SceneController {
public:
    explicit SceneController(Scheduler& scheduler) : sequences(scheduler) {}
    virtual ~SceneController() = default;

    /// In the scene's first frame, after the "loaded" event and before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    /// After every `Update` and every sequence of the frame.
    virtual void LateUpdate() {}

protected:
    friend class SceneManager;

    /// Stopped before the controller is destroyed.
    Sequences sequences;
};

enum class LoadMode { Replace, OnTop };

/// Loads scenes by name: the layout "Scenes/<name>.xml" and a controller. Loads and unloads take effect between
/// frames, so nothing is destroyed under running code.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<SceneController>(ui::Ref<> root)>;
    /// The pictures, by resource path, that a scene's code will add to those of its layout in its first frame.
    using Foresight = std::function<std::vector<std::string>()>;

    explicit SceneManager(ui::Stage& uiStage) : stage(uiStage) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void Register(std::string name, Factory factory, Foresight foresight = {});
    /// Every scene that can be loaded, in the order of their names.
    std::vector<std::string> Registered() const;

    /// Of several replacing loads asked for in one frame, the last holds.
    void Load(std::string_view name, LoadMode mode = LoadMode::Replace);
    /// Says that the scene will soon be loaded, as a fade-out does before it loads one.
    void Foresee(std::string_view name);
    /// What the scene's foresight names, as things stand now.
    std::vector<std::string> PicturesAddedBy(std::string_view name) const;
    void Unload(std::string_view name);
    bool HasPendingChanges() const { return !requests.empty(); }

    int Count() const { return static_cast<int>(scenes.size()); }
    bool IsLoaded(std::string_view name) const;
    /// The scene on top of all; empty when there is none.
    std::string TopName() const { return scenes.empty() ? "" : scenes.back().name; }
    ui::Ref<> TopRoot() const { return scenes.empty() ? ui::Ref<>() : scenes.back().root; }

    /// The controller of that type among the loaded scenes, or null.
    template <class T>
    T* Controller() const {
        for (const Scene& scene : scenes) {
            if (auto* wanted = dynamic_cast<T*>(scene.controller.get())) return wanted;
        }
        return nullptr;
    }

    void ApplyChanges();
    void Update();
    void LateUpdate();
    /// Destroys every scene and raises no event.
    void Shutdown();

    Signal<const std::string&> loaded;
    Signal<const std::string&> unloaded;
    /// When a scene is foreseen or its load is asked for: ahead of "loaded", by a frame or more.
    Signal<const std::string&> foreseen;

private:
    struct Scene {
        std::string name;
        ui::Ref<> root;
        std::unique_ptr<SceneController> controller;
        bool started = false;
    };
    struct Request {
        std::string name;
        /// None for an unload.
        std::optional<LoadMode> mode;
    };

    void Open(const std::string& name, LoadMode mode);
    std::string Close(std::size_t index);

    ui::Stage& stage;
    std::map<std::string, Factory, std::less<>> factories;
    std::map<std::string, Foresight, std::less<>> foresights;
    std::vector<Scene> scenes;
    std::vector<Request> requests;
};

}  // namespace gorvane
