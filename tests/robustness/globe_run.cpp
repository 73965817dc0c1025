/*
 * Prepares good pictures and box texts, measures what a view image shows, and drives a Start from
 * click to Stop. The picture helpers draw on one table, so the files written, the images expected
 * and the colours counted agree. For a run, an event filter counts paints and a signal counts
 * frames; a zero timer, armed again in each event step while the run lasts, compares those counts
 * with what was handled and runs the actions due.
 */
#include "globe_run.h"

#include "compose_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

bool hasColour(const std::uint8_t* pixel, std::array<std::uint8_t, 3> rgb)
{
    // The view's bytes lie blue, green, red: {250, 240, 230} matches 230, 240, 250. A further byte
    // is not compared.
    return pixel[2] == rgb[0] && pixel[1] == rgb[1] && pixel[0] == rgb[2];
}

} // namespace

const GoodPicture& good(const QString& name)
{
    for (const GoodPicture& picture : kGoodPictures)
        if (name == QLatin1String(picture.name))
            return picture;
    throw std::invalid_argument("no good picture named " + name.toStdString());
}

void writeGoodPicture(const ShellFixture& f, const QString& name)
{
    const GoodPicture& picture = good(name);
    f.writePicture(picture.name, picture.width, picture.height, picture.rgb[0], picture.rgb[1], picture.rgb[2]);
}

void writeGoodPictures(const ShellFixture& f)
{
    for (const GoodPicture& picture : kGoodPictures)
        writeGoodPicture(f, QLatin1String(picture.name));
}

Image24 goodPicture(const QString& name)
{
    const GoodPicture& picture = good(name);
    Image24 image(picture.width, picture.height);
    image.fill(picture.rgb[0], picture.rgb[1], picture.rgb[2]);
    return image;
}

void setGoodBoxes(TControl_Panel& panel)
{
    panel.setBoxText(BoxId::X1, QStringLiteral("-6"));
    panel.setBoxText(BoxId::X2, QStringLiteral("6"));
    panel.setBoxText(BoxId::Y1, QStringLiteral("-6"));
    panel.setBoxText(BoxId::Y2, QStringLiteral("7.03"));
    panel.setBoxText(BoxId::ObsLatit, QStringLiteral("15"));
    panel.setBoxText(BoxId::ObsDist, QStringLiteral("100"));
    panel.setBoxText(BoxId::SunLatit, QStringLiteral("13"));
    panel.setBoxText(BoxId::SunLongit, QStringLiteral("49"));
}

HeldPictures heldPictures(const Globe& globe)
{
    const TFormOfTexture& maps = globe.FormOfTexture;
    return {globe.viewImage, maps.ImageTextura, maps.ImageHelp, maps.ImageLights()};
}

int globePixels(const Image32& view)
{
    // A globe pixel that happens to have exactly this colour goes uncounted.
    const std::array<std::uint8_t, 3> background = good(QStringLiteral("VESZEM1.png")).rgb;
    int count = 0;
    for (int row = 0; row < view.height(); ++row)
        for (int column = 0; column < view.width(); ++column)
            count += !hasColour(view.row(row) + Image32::kPixelBytes * column, background);
    return count;
}

int pixelsOfColour(const Image32& view, std::array<std::uint8_t, 3> rgb)
{
    int count = 0;
    for (int row = 0; row < view.height(); ++row)
        for (int column = 0; column < view.width(); ++column)
            count += hasColour(view.row(row) + Image32::kPixelBytes * column, rgb);
    return count;
}

void leaveBox(TControl_Panel& panel, BoxId box, BoxId next)
{
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    // The box must hold the focus first, or moving it on would not count as leaving that box.
    PanelBox(panel, box)->setFocus(Qt::OtherFocusReason);
    PanelBox(panel, next)->setFocus(Qt::TabFocusReason);
}

ViewShows::ViewShows(QWidget& view) { view.installEventFilter(this); }

bool ViewShows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++count_;
    // The base filter returns false, so the paint still reaches the view.
    return QObject::eventFilter(watched, event);
}

void StackSpan::sample()
{
    // The frame itself, not a local: a sanitizer may keep locals elsewhere.
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // The starting extremes give way to the first sample, so one sample alone spans 0.
    lowest_ = std::min(lowest_, place);
    highest_ = std::max(highest_, place);
}

StartRun::StartRun(ShellFixture& f) : f_(f), shows_(f.panel->Draw3D())
{
    QObject::connect(&f.panel->Draw3D(), &TDraw3D::frameShown, &timerContext_, [this] { ++framesShown_; });
}

StartRun& StartRun::atEarlyStep(std::function<void()> action)
{
    earlyAction_ = std::move(action);
    return *this;
}

StartRun& StartRun::atFrame(int frame, std::function<void()> action)
{
    // A second action for the same frame replaces the first.
    actions_[frame] = std::move(action);
    return *this;
}

void StartRun::click(int stopFrame)
{
    // A paint the window still owes the screen is not one of the run's shows.
    QCoreApplication::processEvents();
    stopFrame_ = stopFrame;
    showsAtClick_ = shows_.count();
    framesShown_ = 0;
    framesHandled_ = 0;
    running_ = true;
    // Queued before the click, so a poll is already waiting when the command takes its first event
    // step.
    pollSoon();
    f_.panel->click(CommandId::Start);
    f_.waitForTheRunToEnd();
    // A poll still queued now finds the run over and does not arm the timer again.
    running_ = false;
}

int StartRun::frames() const { return framesShown_; }

// A zero timer fires in every event step, so an action is never late by a frame.
void StartRun::pollSoon() { QTimer::singleShot(0, &timerContext_, [this] { poll(); }); }

void StartRun::poll()
{
    if (!running_)
        return;
    // Emptied before it is called, so it runs once, whereas frame actions stay for a later click.
    if (earlyAction_ && shows_.count() > showsAtClick_)
        std::exchange(earlyAction_, nullptr)();
    // Catches up in order: with 3 frames shown and 1 handled, the actions of 2 and 3 both run now.
    // The frame's own action comes before Stop.
    while (framesHandled_ < frames()) {
        ++framesHandled_;
        if (const auto action = actions_.find(framesHandled_); action != actions_.end())
            action->second();
        if (framesHandled_ == stopFrame_)
            f_.panel->click(CommandId::Stop);
    }
    pollSoon();
}
