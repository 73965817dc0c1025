#include "globe_host.h"

#include "compose_frame.h"
#include "globe_error.h"

void GlobeHost::composeFrame(Globe& globe, FrameSwitches switches) { ComposeFrame(globe, switches, globe.random); }

void GlobeHost::showStartError(const GlobeError& error) { throw error; }
