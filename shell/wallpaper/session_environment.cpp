/*
 * Copies the session's variables into strings, in the order of the struct's fields, which the
 * initializer relies on.
 */
#include "session_environment.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    // A std::string must not be built from getenv's null.
    return value ? value : "";
}

} // namespace

SessionEnvironment SessionEnvironment::FromProcess()
{
    return {Variable("HOME"),           Variable("XDG_STATE_HOME"), Variable("XDG_CONFIG_HOME"),
            Variable("XDG_CURRENT_DESKTOP"), Variable("WAYLAND_DISPLAY"), Variable("SWAYSOCK"),
            Variable("DISPLAY")};
}
