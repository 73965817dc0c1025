#pragma once

#include "panel_controls.h"
#include "picture_folder.h"
#include "shell_fixture.h"
#include "start_command.h"

#include <QObject>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The test pictures' background; a view window of its size shows the picture.
inline constexpr QSize kBackgroundSize(700, 760);

// A panel over the small pictures, the sun ticked and the night lights not
// (their draws depend on every frame before), stopped after a few frames. Its
// view window has the background's size unless told.
struct StartedPanel : ShellFixture {
    PictureFolder pictures;
    int framesShown = 0;
    std::function<void()> atFrame;

    explicit StartedPanel(std::optional<QSize> viewWindow = kBackgroundSize) : ShellFixture(viewWindow)
    {
        globe->ProgramDir = pictures.dir();
    }

    void start(int frames)
    {
        panel->setTicked(SwitchId::Sun, true);
        panel->setTicked(SwitchId::NightLight, false);
        QObject::connect(&panel->Draw3D(), &TDraw3D::frameShown, [this, frames] {
            if (++framesShown == frames)
                globe->runControl.requestStop();
            if (atFrame)
                atFrame();
        });
        QTest::mouseClick(PanelButton(*panel, CommandId::Start), Qt::LeftButton);
        waitForTheRunToEnd();
    }
};

// A windowless host whose boxes say `texts`, the sun ticked unless told, that
// stops the globe after a number of frames; a window of `size` when given.
class StoppingHost : public GlobeHost {
public:
    StoppingHost(Globe& globe, ParameterTexts texts, int frames, bool sun, std::optional<ViewSize> size = {})
        : globe_(globe), texts_(std::move(texts)), frames_(frames), sun_(sun), size_(size)
    {
    }

    PanelSnapshot panel() override { return {texts_, sun_, false}; }
    std::optional<ViewSize> viewSize() override { return size_; }
    void showFrame() override {}
    void frameShown() override
    {
        if (--frames_ == 0)
            globe_.runControl.requestStop();
    }

private:
    Globe& globe_;
    ParameterTexts texts_;
    int frames_;
    bool sun_;
    std::optional<ViewSize> size_;
};

// The frame a Start with these boxes shows after `turns` turns, composed by a
// globe of its own through the core, in a window of `size` when given.
inline Image32 FrameOfAStart(const PictureFolder& pictures, const ParameterTexts& texts, std::uint64_t turns,
                             bool sun = true, std::optional<ViewSize> size = {})
{
    auto globe = std::make_unique<Globe>();
    globe->ProgramDir = pictures.dir();
    StoppingHost host(*globe, texts, int(turns) + 1, sun, size);
    RunStartInPlainLoop(*globe, host);
    return globe->viewImage;
}
