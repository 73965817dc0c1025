/*
 * Passes the first picture's path on; the list must not be empty.
 */
#include "plasma_setter.h"

#include "command_run.h"

void PlasmaSetter::set(const std::vector<ScreenPicture>& pictures)
{
    RunCommandOrThrow({"plasma-apply-wallpaperimage", pictures.front().path});
}
