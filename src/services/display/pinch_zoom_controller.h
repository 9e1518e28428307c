/*
 * Declares the magnifier's states, its settings and the times it compares. The nodes and settings
 * are read once, from the layer that the constructor adds, and don't change afterwards. The owner
 * calls `Update` regularly to have gestures noticed, and may call `ExitZoomMode` in any state.
 */
#pragma once

#include "platform/ui/snapshot.h"
#include "services/input/mobile_controls.h"

namespace gorvane {

/// The magnifier: a double tap or a pinch-out shows an enlarged still of the game, which one finger drags around.
/// Another double tap returns to the live game. Distances are screen pixels, and times are real.
class PinchZoomController {
public:
    PinchZoomController(Engine& gameEngine, IOSOnlyMobileControls& mobileControls);

    bool IsZoomed() const { return state == State::Zoomed; }
    void NotifyScreenTapped();
    void NotifyControlAreaTapped();
    void ExitZoomMode();

    void Update();

private:
    // `Capturing` lasts from the accepted gesture to the end of that frame, and the game's
    // controls are blocked from then until the magnifier is left.
    enum class State { Disabled, Idle, Capturing, Zoomed };
    struct Tap {
        double time;
        Vec2 position;
    };
    struct Drag {
        int touchId;
        Vec2 start;
        bool moved = false;
    };
    // Lies so far back that no tap interval reaches it and any guard time set to it has already
    // run out.
    static constexpr double kNever = -999;

    bool CheckLayout() const;
    double Now() const { return engine.clock.realTime; }
    void DetectDoubleTap(const Pointer& touch);
    void DetectPinchOut(const Pointer& first, const Pointer& second);
    bool IsOverControl(Vec2 point) const;
    Sequence<> CaptureAndEnter(Vec2 centre);
    void FollowDrag(const std::vector<Pointer>& touches);
    void MovePicture(Vec2 to);
    void SuppressGestures(double seconds);

    Engine& engine;
    IOSOnlyMobileControls& controls;
    // Has to be declared before the nodes and settings below, whose initialisers read from it.
    ui::Ref<> root;
    ui::Ref<> blocker = root->TryFind("zoomBlockerCanvas");
    ui::Ref<> viewport = root->TryFind("ZoomViewport");
    ui::Ref<ui::Snapshot> picture = root->TryFind<ui::Snapshot>("ZoomImage");

    const bool enableControlSingleTapExit = root->Tuning("enableControlSingleTapExit", false);
    const bool ignoreDoubleTapOnControlCanvas = root->Tuning("ignoreDoubleTapOnControlCanvas", true);
    // Below 1 the picture would be smaller than the viewport, and the limits in `MovePicture`
    // would change places.
    const float uiZoomScale = std::max(root->Tuning("uiZoomScale", 1.5f), 1.0f);
    const float dragStartThresholdPixels = root->Tuning("dragStartThresholdPixels", 10.0f);
    const float suppressTapAfterDragSeconds = root->Tuning("suppressTapAfterDragSeconds", 0.18f);
    // Compared with the spread within a single frame, not over the whole gesture.
    const float minPinchDeltaToStart = root->Tuning("minPinchDeltaToStart", 8.0f);
    const float doubleTapInterval = root->Tuning("doubleTapInterval", 0.3f);
    const float doubleTapMaxMovementPixels = root->Tuning("doubleTapMaxMovementPixels", 48.0f);

    State state = State::Idle;
    bool pinchArmed = false;
    // The first tap of a pair that magnifies; `lastTapTime` serves the pair that leaves.
    std::optional<Tap> zoomStartTap;
    std::optional<Drag> drag;
    double lastTapTime = kNever;
    double ignoreTapUntilTime = kNever;
    double suppressGesturesUntilTime = kNever;
    // Declared last, so it is destroyed before the members that a waiting capture uses.
    Sequences sequences{engine.scheduler};
};

}  // namespace gorvane
