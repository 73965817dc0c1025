#pragma once

#include "session_environment.h"

#include <string>

// The folder the wallpaper keeps its pictures and its lock in:
// $XDG_STATE_HOME/globe/, or ~/.local/state/globe/ where XDG_STATE_HOME is
// unset or not an absolute path (as the XDG base directories say). Ends in
// '/'. Raises GlobeError where neither it nor HOME gives a folder.
std::string WallpaperStateFolder(const SessionEnvironment& session);

// The same rule for the configuration: $XDG_CONFIG_HOME, else ~/.config.
std::string ConfigFolder(const SessionEnvironment& session);

// Makes the folder and those above it that are missing (mode 0700, as a
// user's state is their own) and checks that files can be made in it;
// raises GlobeError naming the folder and the reason otherwise.
void MakeWritableFolder(const std::string& folder);
