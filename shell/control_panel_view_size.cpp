#include "control_panel.h"

#include "box_gestures.h"
#include "start_up_view.h"
#include "view_gestures.h"

#include <cstdint>
#include <optional>

// How the panel has the view follow the view window's size in device pixels.

namespace {

// Whether a 2-D window as tall as one view, relative to its width, is as tall as the other's.
bool SameShape(ViewSize a, ViewSize b) { return std::int64_t(a.width) * b.height == std::int64_t(a.height) * b.width; }

} // namespace

// A size the window took while the Start loaded is taken now, by the hand
// when the run is prepared.
void TControl_Panel::releaseViewSizeOnceLoaded()
{
    if (globe_.runControl.commandInProgress() && !globe_.runControl.prepared())
        return;
    const std::optional<ViewSize> held = host_->releaseViewSize();
    if (held && *held != Draw3D_->deviceSize())
        viewResized();
}

// A computed view follows the window through the hand: computed again at the
// next beat (or, standing still, the next refresh) keeping its turn, however
// many sizes came between. A Start that loads takes the size of its click
// and follows once its run is prepared. Before any Start (or after one
// failed) the view is the start-up view at the new size, and the top edge
// follows its shape for the next Start.
void TControl_Panel::viewResized()
{
    const ViewSize size = Draw3D_->deviceSize();
    if (globe_.hand.viewReady()) {
        boxesShapedFor_ = size;
        gestures_->viewResized();
        return;
    }
    if (globe_.runControl.commandInProgress() || size.width < 1 || size.height < 1)
        return;
    if (size != ViewSize{globe_.viewImage.width(), globe_.viewImage.height()}) {
        ShowStartUpView(globe_.viewImage, size);
        Draw3D_->update();
    }
    if (!SameShape(size, boxesShapedFor_)) {
        setBoxText(BoxId::Y2, QString::fromStdString(Reshaped(parameterTexts(), size.width, size.height).Y2));
        boxesShapedFor_ = size;
    }
}
