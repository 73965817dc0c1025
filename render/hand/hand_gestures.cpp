#include "hand_gestures.h"

#include "apply_hand_change.h"
#include "box_gestures.h"
#include "globe_error.h"
#include "grabbed_tilt.h"
#include "number_text.h"
#include "surface_points.h"
#include "texel_column.h"
#include "turn_by_columns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A step turns or tilts by 10 degrees: 1/36 of a turn.
constexpr double kStepRadians = std::numbers::pi / 18;
constexpr int kStepsPerTurn = 36;

} // namespace

void HandGestures::pressed(int x, int y)
{
    dragging_ = true;
    lastX_ = x;
    lastY_ = y;
    turnedFromColumn_ = x;
    grabbed_ = globePointAt(x, y);
}

std::optional<TPoint3D> HandGestures::globePointAt(int x, int y) const
{
    if (!globe_.hand.viewReady())
        return std::nullopt;
    try {
        const SceneState& scene = globe_.scene;
        const SurfaceHit hit = FindSurfacePoint(scene, scene.PixelToX(x), scene.PixelToY(y));
        if (hit.hit)
            return hit.point;
    } catch (const GlobeError&) {
        // A window whose plane overflows: no point of the globe shows.
    }
    return std::nullopt;
}

// Sideways the surface under the pointer follows it by whole columns: the
// turn is measured from the pixel column the last turn reached, so that slow
// moves of less than a texel column add up instead of each rounding to none.
// Up and down the observer's latitude moves so that the point grabbed shows
// at the pointer's height (as far as the latitude range allows); a drag that
// began beside the globe tilts by the angle its plane height moves.
void HandGestures::dragged(int x, int y)
{
    if (!dragging_ || !globe_.hand.viewReady())
        return;
    try {
        if (const std::int64_t columns = DragColumns(globe_, turnedFromColumn_, x, lastY_)) {
            turnBy(columns);
            turnedFromColumn_ = x;
        }
        if (y != lastY_ && grabbed_)
            tiltTo(LatitudeShowingAt(globe_.scene, *grabbed_, globe_.scene.PixelToY(y)));
        else if (y != lastY_)
            tiltBy(globe_.scene.PixelToY(y) - globe_.scene.PixelToY(lastY_));
    } catch (const GlobeError&) {
        // A window whose plane overflows: the gesture does nothing (never an error box).
    }
    lastX_ = x;
    lastY_ = y;
}

void HandGestures::wheeled(double notches, int x, int y)
{
    if (notches != 0.0)
        zoomAbout(notches, x, y);
}

void HandGestures::stepped(Step step)
{
    const int period = ColumnPeriod(globe_.FormOfTexture.wrapWidth());
    // At least one column: a map 16 texels wide has 15 columns a turn, and 15 / 36 rounds to none.
    const auto turnStep = std::max<std::int64_t>(1, std::lround(double(period) / kStepsPerTurn));
    const int middleX = globe_.viewImage.width() / 2, middleY = globe_.viewImage.height() / 2;
    switch (step) {
    case Step::Stop:
        globe_.runControl.requestStop();
        break;
    case Step::TurnLeft:
        turnBy(-turnStep);
        break;
    case Step::TurnRight:
        turnBy(turnStep);
        break;
    case Step::TiltUp:
        tiltBy(kStepRadians);
        break;
    case Step::TiltDown:
        tiltBy(-kStepRadians);
        break;
    case Step::ZoomIn:
        zoomAbout(1.0, middleX, middleY);
        break;
    case Step::ZoomOut:
        zoomAbout(-1.0, middleX, middleY);
        break;
    }
}

void HandGestures::fitGlobe()
{
    const ViewSize size =
        host_.viewSize().value_or(ViewSize{globe_.viewImage.width(), globe_.viewImage.height()});
    globe_.hand.wantTexts(Fitted(globe_.hand.textsAfter(host_.panel().texts), size.width, size.height));
}

void HandGestures::doubleClicked(int x, int y)
{
    if (globe_.hand.viewReady() && !globePointAt(x, y))
        fitGlobe();
}

void HandGestures::applyWhileStill()
{
    if (!globe_.runControl.commandInProgress())
        ApplyPendingHandChangeAndShow(globe_, host_);
}

void HandGestures::turnBy(std::int64_t columns) { globe_.hand.wantTurn(columns); }

void HandGestures::tiltBy(double dyPlane)
{
    globe_.hand.wantTexts(Tilted(globe_.hand.textsAfter(host_.panel().texts), dyPlane));
}

// Written as every tilt is (Tilted): the latitude the boxes hold moved to `latitude`.
void HandGestures::tiltTo(double latitude)
{
    const ParameterTexts texts = globe_.hand.textsAfter(host_.panel().texts);
    const double radians = (ReadNumber(texts.ObsLatit) - latitude) * std::numbers::pi / 180.0;
    globe_.hand.wantTexts(Tilted(texts, radians));
}

void HandGestures::zoomAbout(double notches, int x, int y)
{
    if (!globe_.hand.viewReady())
        return;
    try {
        const SceneState& scene = globe_.scene;
        const ParameterTexts texts = globe_.hand.textsAfter(host_.panel().texts);
        globe_.hand.wantTexts(Zoomed(texts, notches, scene.PixelToX(x), scene.PixelToY(y), globe_.viewImage.width(),
                                     globe_.viewImage.height()));
    } catch (const GlobeError&) {
        // A window whose plane overflows: the gesture does nothing (never an error box).
    }
}
