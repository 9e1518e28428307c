/*
 * Watches the touches for a gesture, freezes the game's picture at the end of that frame, and
 * shows it enlarged. `Update` looks for gestures only while idle and follows the finger only while
 * zoomed; `CaptureAndEnter` leads from one to the other, and `ExitZoomMode` leads back. Taps that
 * leave the magnifier arrive separately, through the pointer handlers set up in the constructor.
 * Short guard times keep the touches of one gesture from counting again as part of the next.
 */
#include "services/display/pinch_zoom_controller.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/ui/slider.h"

namespace gorvane {
namespace {

constexpr float kSmallestCapturePixels = 4;
constexpr double kGestureGuardAfterCapture = 0.1;
constexpr double kTapGuard = 0.05;

}  // namespace

PinchZoomController::PinchZoomController(Engine& gameEngine, IOSOnlyMobileControls& mobileControls)
    : engine(gameEngine), controls(mobileControls), root(engine.stage.AddLayer("Magnifier")) {
    root->Hide();
    // Nothing leads out of `Disabled`: `Update` and `ExitZoomMode` both return early in it.
    if (!CheckLayout()) state = State::Disabled;

    const ui::Ref<> controlExitOverlay = root->TryFind("controlExitOverlay");
    controlExitOverlay->SetShown(enableControlSingleTapExit);
    controlExitOverlay->OnPointer([this](const ui::PointerEvent& event) {
        if (event.kind == ui::PointerEvent::Kind::Down) NotifyControlAreaTapped();
    });
    blocker->OnPointer([this](const ui::PointerEvent& event) {
        if (event.kind == ui::PointerEvent::Kind::Down) NotifyScreenTapped();
    });
}

// Another `zoomMode` only gets a warning, but a missing node makes this false.
bool PinchZoomController::CheckLayout() const {
    if (root->Tuning<std::string>("zoomMode", "CanvasOnly") != "CanvasOnly") {
        log::Warning(
            "PinchZoomController: この再構築版は CanvasOnly 専用です。zoomMode は CanvasOnly を使用してください。");
    }
    if (!viewport || !picture) log::Error("PinchZoomController: zoomUiRoot が未設定です。");
    if (!blocker) log::Error("PinchZoomController: zoomBlockerCanvas が未設定です。");
    return viewport && picture && blocker;
}

void PinchZoomController::Update() {
    const std::vector<Pointer>& touches = engine.devices.touches;
    if (state == State::Zoomed) return FollowDrag(touches);
    if (state != State::Idle || Now() < suppressGesturesUntilTime) return;

    if (touches.size() == 1 && touches[0].began) DetectDoubleTap(touches[0]);
    if (touches.size() == 2) {
        DetectPinchOut(touches[0], touches[1]);
    } else {
        // While two fingers stay down, `pinchArmed` keeps one pinch from starting a second
        // capture.
        pinchArmed = false;
    }
}

void PinchZoomController::DetectDoubleTap(const Pointer& touch) {
    // The earlier tap is taken out whatever happens next, so it can pair with one later tap at
    // most. With an interval of 0.3 s, taps at 10.0 and 10.2 s magnify, while one at 10.5 s would
    // become a new first tap.
    const std::optional<Tap> first = std::exchange(zoomStartTap, std::nullopt);
    const bool second = first && Now() - first->time <= doubleTapInterval &&
                        (touch.position - first->position).Length() <= doubleTapMaxMovementPixels;
    if (ignoreDoubleTapOnControlCanvas &&
        (IsOverControl(touch.position) || (second && IsOverControl(first->position)))) {
        return;
    }
    if (second) {
        sequences.Start(CaptureAndEnter(touch.position));
    } else {
        zoomStartTap = Tap{Now(), touch.position};
    }
}

void PinchZoomController::DetectPinchOut(const Pointer& first, const Pointer& second) {
    const Vec2 span = first.position - second.position;
    // Taking off this frame's movement gives the distance one frame ago. Fingers now 210 pixels
    // apart that were 200 apart have spread by 10, which is over a threshold of 8.
    const Vec2 spanBefore = span - (first.movement - second.movement);
    if (pinchArmed || span.Length() - spanBefore.Length() <= minPinchDeltaToStart) return;
    // One thumb working the stick while the other holds a button is play, not a pinch.
    for (const Pointer& touch : {first, second}) {
        // Tests where the finger was before it moved, so that one sliding off a control still
        // counts as using it.
        if (engine.stage.NodeAt(touch.position - touch.movement)->IsInside(controls.Root())) return;
    }
    zoomStartTap.reset();
    pinchArmed = true;
    sequences.Start(CaptureAndEnter((first.position + second.position) / 2));
}

bool PinchZoomController::IsOverControl(Vec2 point) const {
    // Climbs through the parents, since the node that is hit may be a part inside a button.
    for (ui::Ref<> node = engine.stage.NodeAt(point); node; node = node->Parent()) {
        if (node == controls.Root() || node.As<ui::Button>() || node.As<ui::TextField>() || node.As<ui::Slider>()) {
            return true;
        }
    }
    return false;
}

Sequence<> PinchZoomController::CaptureAndEnter(Vec2 centre) {
    const Rect area = engine.stage.ScreenAreas().game;
    // Nothing has been blocked yet, so clearing `pinchArmed` is enough to give up here.
    if (area.width < kSmallestCapturePixels || area.height < kSmallestCapturePixels) {
        log::Error("PinchZoomController: SafeArea16x9 の画面領域を取得できません。");
        pinchArmed = false;
        co_return;
    }
    state = State::Capturing;
    controls.SetBlocked(true);
    // The fingers of the gesture go on to drag the still, not the screen beneath it.
    engine.stage.LetGoOfPointers();
    // The state stays `Capturing` during the wait, so `Update` starts nothing else.
    co_await EndOfFrame();

    SuppressGestures(kGestureGuardAfterCapture);
    if (Rect::At({}, engine.host.display.Size()).Empty()) {
        log::Error("PinchZoomController: 画面キャプチャに失敗しました。");
        state = State::Idle;
        controls.SetBlocked(false);
        co_return;
    }
    // The magnifier's own layer is shown only at the end, so it is still hidden while the still is
    // drawn.
    ui::DrawList frame;
    engine.stage.Draw(frame);
    picture->Set(std::move(frame), area);
    picture->SetScale(uiZoomScale);

    // The point under the fingers stays where it was.
    const Vec2 place{Clamp01((centre.x - area.x) / area.width), Clamp01((centre.y - area.y) / area.height)};
    // Scaling about the middle pushes a point outwards, and this offset pulls it back. At a scale
    // of 1.5, a pinch at the right edge has `place.x` = 1 and moves the picture by -0.25 of the
    // width.
    MovePicture(viewport->Size() * (uiZoomScale - 1) * (Vec2{0.5f, 0.5f} - place));

    state = State::Zoomed;
    // Forgets taps from an earlier visit, so leaving takes two new ones.
    lastTapTime = kNever;
    ignoreTapUntilTime = Now() + kTapGuard;
    drag.reset();
    root->Show();
}

void PinchZoomController::MovePicture(Vec2 to) {
    // The enlarged picture sticks out by this much on each side. At 1.5, a viewport 1600 wide
    // allows 400 either way, and going further would uncover an empty edge.
    const Vec2 reach = viewport->Size() * ((uiZoomScale - 1) / 2);
    picture->SetOffset({std::clamp(to.x, -reach.x, reach.x), std::clamp(to.y, -reach.y, reach.y)});
}

void PinchZoomController::FollowDrag(const std::vector<Pointer>& touches) {
    if (touches.size() != 1) {
        // Only a drag that really moved holds off taps. A finger that stayed within the threshold
        // remains a tap and can count towards leaving.
        if (touches.empty() && drag && drag->moved) ignoreTapUntilTime = Now() + suppressTapAfterDragSeconds;
        drag.reset();
        return;
    }
    const Pointer& touch = touches[0];
    if (!drag || drag->touchId != touch.id || touch.began) {
        drag = Drag{touch.id, touch.position};
        return;
    }
    if (!drag->moved) {
        // The threshold is measured from where the finger went down, not from frame to frame, so a
        // slow drag gets past it too.
        if ((touch.position - drag->start).Length() < dragStartThresholdPixels) return;
        drag->moved = true;
        ignoreTapUntilTime = Now() + suppressTapAfterDragSeconds;
    }
    // The finger moves in screen pixels, the picture in the layout's units.
    const float pixelsPerUnit = engine.stage.ScreenAreas().game.width / ui::kReferenceSize.x;
    // If the game's area is half the reference width, there is half a pixel to a unit, and 10
    // pixels of finger move the picture by 20 units.
    MovePicture(picture->Offset() + touch.movement / pixelsPerUnit);
}

void PinchZoomController::NotifyScreenTapped() {
    if (!IsZoomed() || Now() < ignoreTapUntilTime) return;
    // Each accepted tap replaces `lastTapTime`, so a tap that comes too late serves as the first
    // of a new pair.
    if (Now() - std::exchange(lastTapTime, Now()) <= doubleTapInterval) ExitZoomMode();
}

void PinchZoomController::NotifyControlAreaTapped() {
    if (IsZoomed() && enableControlSingleTapExit && Now() >= ignoreTapUntilTime) ExitZoomMode();
}

void PinchZoomController::ExitZoomMode() {
    if (state != State::Zoomed && state != State::Capturing) return;
    // A capture may still be waiting for the end of the frame; stopped here, it can't switch to
    // `Zoomed` afterwards.
    sequences.StopAll();
    state = State::Idle;
    picture->Set({}, {});
    root->Hide();
    controls.SetBlocked(false);
    // Or the double tap that left would magnify again.
    SuppressGestures(doubleTapInterval + kTapGuard);
}

void PinchZoomController::SuppressGestures(double seconds) {
    // The later end wins, so a short guard never cuts a longer one short.
    suppressGesturesUntilTime = std::max(suppressGesturesUntilTime, Now() + seconds);
    pinchArmed = false;
    zoomStartTap.reset();
}

}  // namespace gorvane
