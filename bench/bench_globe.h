#pragma once

#include "globe.h"
#include "globe_host.h"
#include "pixel_colour.h"

#include <memory>
#include <string>

// The folder of the program's pictures: the 2048 x 1024 maps and the
// 1024 x 768 background that the build makes.
std::string PictureDir();

// The windows of a Start (RunStartInPlainLoop) that stops after its first frame: the panel's
// default boxes, the given check boxes, nothing shown.
class FirstFrameHost : public GlobeHost {
public:
    FirstFrameHost(Globe& globe, FrameSwitches switches) : globe_(globe), switches_(switches) {}

    PanelSnapshot panel() override { return {{}, switches_.sun, switches_.nightLight}; }
    void showFrame() override {}
    void frameShown() override { globe_.runControl.requestStop(); }

private:
    Globe& globe_;
    FrameSwitches switches_;
};

// A globe as the program has it when its windows are up and no Start has run:
// the white 1024 x 768 view, the program's pictures' folder, nothing decoded.
std::unique_ptr<Globe> UnstartedGlobe();

// A globe as a Start with the panel's default boxes leaves it on the program's
// pictures, after its first frame.
std::unique_ptr<Globe> StartedGlobe();
