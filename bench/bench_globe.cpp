#include "bench_globe.h"

#include "start_command.h"
#include "start_up_view.h"

std::string PictureDir() { return GLOBE_PICTURE_DIR; }

std::unique_ptr<Globe> UnstartedGlobe()
{
    auto globe = std::make_unique<Globe>();
    ShowStartUpView(globe->viewImage);
    globe->ProgramDir = PictureDir();
    return globe;
}

std::unique_ptr<Globe> StartedGlobe()
{
    auto globe = UnstartedGlobe();
    FirstFrameHost host(*globe, {});
    RunStartInPlainLoop(*globe, host);
    return globe;
}
