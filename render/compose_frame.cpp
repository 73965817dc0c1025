/*
 * Samples both check boxes once, then runs the template overload.
 */
#include "compose_frame.h"

void ComposeFrame(Globe& globe, GlobeHost& host)
{
    const FrameSwitches switches{host.sunTicked(), host.nightLightTicked()};
    ComposeFrame(globe, switches, globe.random);
}
