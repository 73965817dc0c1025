#pragma once

#include "session_environment.h"

#include <string>
#include <vector>

// Makes the wallpaper start with the user's graphical session, and undoes
// that. Where a systemd user manager runs: a user service,
// <config>/systemd/user/globe-wallpaper.service, that runs
// `globe --wallpaper --every N` while graphical-session.target is active
// (so the session's bus and display are there), enabled and started;
// elsewhere an XDG autostart entry, <config>/autostart/globe-wallpaper.desktop,
// that the session starts at the next login. The file written names the
// folders that were made for it; the uninstall removes the file, and those
// folders where they are empty again, and nothing else.

inline constexpr const char* kServiceName = "globe-wallpaper.service";

// The files' texts. `madeFolders` are recorded in them for the uninstall;
// `lookAt`, where not empty, is the --look-at the wallpaper runs with.
std::string ServiceUnitText(const std::string& programPath, int everyMinutes,
                            const std::vector<std::string>& madeFolders, const std::string& lookAt = {});
std::string AutostartEntryText(const std::string& programPath, int everyMinutes,
                               const std::vector<std::string>& madeFolders, const std::string& lookAt = {});

// One word of an ExecStart= line, as systemd reads it back:
// "/opt/globe/globe" as it is, "/opt/my globe/globe" -> "\"/opt/my globe/globe\"",
// "50%" -> "\"50%%\"" (systemd's specifiers and variables doubled).
std::string SystemdWord(const std::string& word);
// One word of a desktop entry's Exec= value, quoted as the entry's rules say
// and escaped as its string values are: "/opt/my globe/globe" ->
// "\"/opt/my globe/globe\"", a '\' inside quotes written "\\\\".
std::string DesktopExecWord(const std::string& word);

// What was done, one line for the user. Both raise GlobeError where a file
// cannot be written or removed, or systemctl fails (its status and message).
class SessionInstall {
public:
    SessionInstall(SessionEnvironment session, std::string programPath);

    std::string install(int everyMinutes, const std::string& lookAt = {}) const;
    std::string uninstall() const;

    std::string servicePath() const;
    std::string autostartPath() const;

private:
    bool systemdUserManagerRuns() const;

    SessionEnvironment session_;
    std::string programPath_;
};
