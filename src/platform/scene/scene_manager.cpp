/*
 * Keeps the loaded scenes in a list, bottom first, each with its own layer of the stage and a
 * controller. Load and Unload only queue requests; ApplyChanges carries them out in order, and the
 * two update passes then walk the list from the bottom up. A scene whose controller could not be
 * built stays loaded without one, and the updates pass over it.
 */
#include "platform/scene/scene_manager.h"

#include "platform/base/log.h"

namespace gorvane {
namespace {

/// An error that escapes a controller costs it the rest of that call, not the player the campaign.
template <class Call>
void Guarded(const std::string& scene, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::Error("[Scene] {}: {}", scene, error.what());
    }
}

}  // namespace

SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::Register(std::string name, Factory factory, Foresight foresight) {
    if (foresight) foresights[name] = std::move(foresight);
    factories[std::move(name)] = std::move(factory);
}

std::vector<std::string> SceneManager::Registered() const {
    std::vector<std::string> names;
    names.reserve(factories.size());
    for (const auto& entry : factories) names.push_back(entry.first);
    return names;
}

void SceneManager::Load(std::string_view name, LoadMode mode) {
    if (!factories.contains(name)) return log::Error("[Scene] no scene named \"{}\"", name);
    // This drops queued unloads and loads on top as well: after "load A on top, unload B, replace
    // with C" only C is left.
    if (mode == LoadMode::Replace) requests.clear();
    requests.push_back({std::string(name), mode});
    foreseen.Raise(requests.back().name);
}

void SceneManager::Foresee(std::string_view name) {
    if (factories.contains(name)) foreseen.Raise(std::string(name));
}

std::vector<std::string> SceneManager::PicturesAddedBy(std::string_view name) const {
    const auto found = foresights.find(name);
    return found != foresights.end() ? found->second() : std::vector<std::string>{};
}

void SceneManager::Unload(std::string_view name) {
    requests.push_back({std::string(name), std::nullopt});
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return std::ranges::find(scenes, name, &Scene::name) != scenes.end();
}

void SceneManager::ApplyChanges() {
    // The queue is emptied before the work begins, so requests made by constructors or event
    // handlers wait for the next call.
    for (const Request& request : std::exchange(requests, {})) {
        if (request.mode) {
            Open(request.name, *request.mode);
        } else if (const auto scene = std::ranges::find(scenes, request.name, &Scene::name); scene != scenes.end()) {
            // Where two loaded scenes share a name, the lower one is closed.
            unloaded.Raise(Close(scene - scenes.begin()));
        }
    }
}

void SceneManager::Open(const std::string& name, LoadMode mode) {
    while (mode == LoadMode::Replace && !scenes.empty()) unloaded.Raise(Close(scenes.size() - 1));

    Scene& scene = scenes.emplace_back(Scene{name, stage.AddLayer(name), nullptr});
    // The scene is already in the list, so its constructor finds it loaded and on top. If the
    // constructor throws, the layer stays and "loaded" is still raised.
    Guarded(name, [&] { scene.controller = factories.at(name)(scene.root); });
    log::Info("[Scene] loaded {}", name);
    loaded.Raise(name);
}

std::string SceneManager::Close(std::size_t index) {
    Scene scene = std::move(scenes[index]);
    scenes.erase(scenes.begin() + static_cast<std::ptrdiff_t>(index));
    // The order matters: sequences may use the controller's members, and the controller's
    // destructor may still use the nodes, so the root goes last.
    if (scene.controller) scene.controller->sequences.StopAll();
    scene.controller.reset();
    scene.root->Destroy();
    return scene.name;
}

void SceneManager::Update() {
    for (Scene& scene : scenes) {
        if (!scene.controller) continue;
        // The flag is set before the call, so a `Start` that throws is not repeated, and `Update`
        // still follows in the same frame.
        if (!std::exchange(scene.started, true)) Guarded(scene.name, [&] { scene.controller->Start(); });
        Guarded(scene.name, [&] { scene.controller->Update(); });
    }
}

void SceneManager::LateUpdate() {
    for (Scene& scene : scenes) {
        if (scene.controller) Guarded(scene.name, [&] { scene.controller->LateUpdate(); });
    }
}

void SceneManager::Shutdown() {
    while (!scenes.empty()) Close(scenes.size() - 1);
}

}  // namespace gorvane
