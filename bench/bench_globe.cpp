#include "bench_globe.h"

#include "start_command.h"

std::string PictureDir() { return GLOBE_PICTURE_DIR; }

std::unique_ptr<Globe> UnstartedGlobe()
{
    auto globe = std::make_unique<Globe>();
    globe->viewImage.resize(1024, 768);
    globe->viewImage.fill(255, 255, 255);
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
