/*
 * By default the error is thrown as a copy to the caller.
 */
#include "globe_host.h"

#include "globe_error.h"

void GlobeHost::showStartError(const GlobeError& error) { throw error; }
