#pragma once

#include "shell/panel_controls.h"
#include "shell/shell_fixture.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

// Good pictures, each of one colour, so that a frame tells which map it
// sampled: a 700 x 760 background and 16 x 8 maps. A view window of the
// background's size shows the picture.
inline constexpr QSize kGoodBackgroundSize(700, 760);
struct GoodPicture {
    const char* name;
    int width;
    int height;
    std::array<std::uint8_t, 3> rgb;
};
inline constexpr GoodPicture kGoodPictures[] = {
    {"VESZEM1.png", 700, 760, {250, 240, 230}},  {"EarthMap.png", 16, 8, {20, 120, 40}},
    {"MapEarth.png", 16, 8, {30, 60, 200}},      {"Earthclouds.png", 16, 8, {240, 240, 245}},
    {"Lights.png", 16, 8, {200, 180, 60}},
};

// The good picture of that name, one of the five.
const GoodPicture& good(const QString& name);
// Writes the good picture of that name into the program folder.
void writeGoodPicture(const ShellFixture& f, const QString& name);
void writeGoodPictures(const ShellFixture& f);
// The good picture of that name as the program holds it.
Image24 goodPicture(const QString& name);

// A window of the view plane six globe radii to each side: the globe is a
// disc of 58 pixels' radius well inside the view, which keeps the per-pixel
// passes short. The top edge is the text that leaving a box writes for the
// 700 x 760 background (12 x 760 / 700 - 6 = 7.0286).
void setGoodBoxes(TControl_Panel& panel);

// The view image and the three maps as they stand.
struct HeldPictures {
    Image32 view;
    Image24 textura;
    Image24 help;
    Image24 lights;
};
HeldPictures heldPictures(const Globe& globe);

// Pixels of the view image that are not the background's colour.
int globePixels(const Image32& view);
// Pixels of the whole view image of exactly this colour.
int pixelsOfColour(const Image32& view, std::array<std::uint8_t, 3> rgb);

// Moves the keyboard focus from a box of the panel to another, as a click or
// Tab does; leaving one of the 2-D window boxes runs SetY2.
void leaveBox(TControl_Panel& panel, BoxId box, BoxId next);

// Counts the times the view window is painted. The window paints at once when
// it is asked to show the view image: a Start shows its background twice,
// then every frame.
class ViewShows : public QObject {
public:
    explicit ViewShows(QWidget& view);
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int count_ = 0;
};

// How far apart the places of the stack were where sample() was called: a
// Start run nested inside another would take more of it at every level.
class StackSpan {
public:
    void sample();
    std::uintptr_t span() const { return highest_ - lowest_; }

private:
    std::uintptr_t lowest_ = UINTPTR_MAX;
    std::uintptr_t highest_ = 0;
};

// One click on Start, driven as a user would: each action given for a frame
// runs in the event step that follows that frame, and Stop is pressed in the
// event step of the last frame asked for. The click returns when the run has
// ended (at once if the command was refused).
class StartRun {
public:
    explicit StartRun(ShellFixture& f);

    // In the event step the command takes once it has shown the background.
    StartRun& atEarlyStep(std::function<void()> action);
    StartRun& atFrame(int frame, std::function<void()> action);
    // Clicks Start; Stop is pressed after frame stopFrame.
    void click(int stopFrame = 1);
    // Frames shown by this run.
    int frames() const;

private:
    void pollSoon();
    void poll();

    ShellFixture& f_;
    ViewShows shows_;
    QObject timerContext_;
    std::function<void()> earlyAction_;
    std::map<int, std::function<void()>> actions_;
    int stopFrame_ = 1;
    int showsAtClick_ = 0;
    int framesShown_ = 0;
    int framesHandled_ = 0;
    bool running_ = false;
};
