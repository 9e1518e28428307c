#pragma once

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "services/game.h"

namespace gorvane {

/// The base of whatever presents a piece of a layout: a screen, a panel of it, a shared widget.
/// It gives short names to what they all use. Handlers capture `this`, so a presenter never moves.
class Presenter {
public:
    Presenter(Game& owner, ui::Ref<> rootNode) : game(owner), root(std::move(rootNode)) {}
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

protected:
    ~Presenter() = default;

    template <class T = ui::Node>
    ui::Ref<T> Find(std::string_view path) const {
        return root->Find<T>(path);
    }
    template <class T>
    T Tuning(std::string_view key, T fallback) const {
        return root->Tuning(key, std::move(fallback));
    }

    std::string Tr(std::string_view key) const { return game.localization.Tr(key); }
    bool IsEnglish() const { return game.localization.IsEnglish(); }
    /// Labels that show a key follow the language by themselves; this is for the texts that code puts together.
    void OnLanguageChanged(std::function<void()> handler);
    /// Keeps a subscription for as long as this presenter lives.
    void Keep(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }

    /// At once, with no fade-out; it takes effect between this frame and the next.
    void LoadScene(std::string_view name) const { game.engine.scenes.Load(name); }
    /// The same, for leaving a facility: a town that it was opened from shows its menu again.
    void ReturnToScene(std::string_view name) const;

    Game& game;
    ui::Ref<> root;
    GameData& data = game.gameData;
    PlayerInputFacade& input = game.input;
    GlobalBGMManager& music = game.music;
    SceneFader& fader = game.fader;
    ui::Stage& stage = game.engine.stage;
    const Clock& clock = game.engine.clock;

private:
    std::vector<Subscription> subscriptions;
};

/// The controller of one scene. `root` is its layout, "Scenes/<Scene>.xml".
class Screen : public SceneController, public Presenter {
public:
    Screen(Game& owner, ui::Ref<> sceneRoot)
        : SceneController(owner.engine.scheduler), Presenter(owner, std::move(sceneRoot)) {}
};

}  // namespace gorvane
