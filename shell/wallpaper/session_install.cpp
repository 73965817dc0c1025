/*
 * Installs or removes the per-user file that starts the wallpaper with the session. Installing
 * writes a service unit where a systemd user manager answers, else an autostart entry; both texts
 * open with a marker line and a list of the folders about to be made. Uninstalling reads that
 * header back from disk, so the file itself is the only record passed between the two runs. The
 * list must therefore be complete before anything is created, and its order, outermost first, lets
 * the removal walk it backwards.
 */
#include "session_install.h"

#include "command_run.h"
#include "globe_error.h"
#include "state_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The first line of every file the install writes, so that the uninstall
// removes only a file it wrote.
constexpr std::string_view kWrittenBy = "# Written by globe --install; globe --uninstall removes it.";
constexpr std::string_view kMadeFolder = "# Folder made for it: ";

constexpr std::string_view kWantsFolder = "graphical-session.target.wants";

// An empty word is not plain, so it is written as a pair of quotes and not lost. The cast is
// needed because isalnum is undefined for a negative char, which a byte of a UTF-8 path can be.
bool Plain(const std::string& word)
{
    constexpr std::string_view kPlain = "/._+-=:@,";
    return !word.empty() && std::all_of(word.begin(), word.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || kPlain.find(c) != std::string_view::npos;
    });
}

// Both formats take a line starting with # as a comment, so the record does not disturb the unit
// or the entry.
std::string Header(const std::vector<std::string>& madeFolders)
{
    std::string text = std::string(kWrittenBy) + "\n";
    for (const std::string& folder : madeFolders)
        text += std::string(kMadeFolder) + folder + "\n";
    return text;
}

// The folder and those above it that do not exist yet, the outermost first.
std::vector<std::string> MissingFolders(const fs::path& folder)
{
    std::vector<std::string> missing;
    // Climbs to the first folder that exists, putting each missing one in front: with only
    // /home/me/.config there, its systemd/user gives .config/systemd, then .config/systemd/user.
    for (fs::path p = folder; !p.empty() && p != p.root_path() && !fs::exists(p); p = p.parent_path())
        missing.insert(missing.begin(), p.string());
    return missing;
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::trunc);
    file << text;
    // Closing flushes the text, so a full disk shows in the stream's state before the check.
    file.close();
    if (error || !file)
        throw GlobeError("Cannot write \"" + path + "\"" + (error ? ": " + error.message() : ""));
}

// Whether the file is there and one the install wrote; then the folders it names.
bool WrittenByInstall(const std::string& path, std::vector<std::string>& madeFolders)
{
    std::ifstream file(path);
    std::string line;
    // A missing or empty file fails the getline, and a first line that differs at all marks the
    // file as not the install's.
    if (!std::getline(file, line) || line != kWrittenBy)
        return false;
    while (std::getline(file, line))
        if (line.starts_with(kMadeFolder))
            madeFolders.push_back(line.substr(kMadeFolder.size()));
    return true;
}

// Removes the file and then the folders made for it that are empty, the innermost first.
void RemoveWithFolders(const std::string& path, const std::vector<std::string>& madeFolders)
{
    std::error_code error;
    fs::remove(path, error);
    if (error)
        throw GlobeError("Cannot remove \"" + path + "\": " + error.message());
    // A folder is empty only once the one inside it is gone, hence backwards. Errors are dropped
    // here: a folder that stays behind does not fail the uninstall.
    for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder)
        if (fs::is_directory(*folder, error) && fs::is_empty(*folder, error))
            fs::remove(*folder, error);
}

// The wallpaper's command line, each word quoted by `word` for the file it goes into.
template <typename Quote>
std::string WallpaperCommand(const std::string& programPath, int everyMinutes, const std::string& lookAt, Quote word)
{
    std::string command = word(programPath) + " --wallpaper --every " + std::to_string(everyMinutes);
    if (!lookAt.empty())
        command += " --look-at " + word(lookAt);
    return command;
}

} // namespace

std::string SystemdWord(const std::string& word)
{
    if (Plain(word))
        return word;
    std::string quoted = "\"";
    for (const char c : word) {
        // The word a "$b" comes out as "a \"$$b\"".
        if (c == '"' || c == '\\')
            quoted += '\\';
        else if (c == '%' || c == '$')
            quoted += c;
        quoted += c;
    }
    return quoted + "\"";
}

std::string DesktopExecWord(const std::string& word)
{
    // Two layers, put on in the reverse of the order a reader takes them off: first the Exec
    // quoting, then the string escaping, which doubles each backslash. So a$b becomes a\$b, then
    // "a\$b", then "a\\$b".
    std::string quoted;
    for (const char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    // Tests the word as given. The characters changed above are all outside the plain set, so a
    // backslash never ends up outside quotes.
    if (!Plain(word))
        quoted = "\"" + quoted + "\"";
    std::string escaped;
    for (const char c : quoted)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

std::string ServiceUnitText(const std::string& programPath, int everyMinutes,
                            const std::vector<std::string>& madeFolders, const std::string& lookAt)
{
    return Header(madeFolders) +
           "[Unit]\n"
           "Description=The Earth of now as the desktop's background (globe --wallpaper)\n"
           "PartOf=graphical-session.target\n"
           "After=graphical-session.target\n"
           "\n"
           "[Service]\n"
           "ExecStart=" + WallpaperCommand(programPath, everyMinutes, lookAt, SystemdWord) + "\n"
           "Restart=on-failure\n"
           "RestartSec=60\n"
           "\n"
           "[Install]\n"
           "WantedBy=graphical-session.target\n";
}

std::string AutostartEntryText(const std::string& programPath, int everyMinutes,
                               const std::vector<std::string>& madeFolders, const std::string& lookAt)
{
    return Header(madeFolders) +
           "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Globe wallpaper\n"
           "Comment=Keeps the desktop's background the Earth of now\n"
           "Exec=" + WallpaperCommand(programPath, everyMinutes, lookAt, DesktopExecWord) + "\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

SessionInstall::SessionInstall(SessionEnvironment session, std::string programPath)
    : session_(std::move(session)), programPath_(std::move(programPath))
{
}

std::string SessionInstall::servicePath() const { return ConfigFolder(session_) + "systemd/user/" + kServiceName; }

std::string SessionInstall::autostartPath() const
{
    return ConfigFolder(session_) + "autostart/globe-wallpaper.desktop";
}

bool SessionInstall::systemdUserManagerRuns() const
{
    // The manager itself has to answer this, so it fails where systemctl is installed but no user
    // manager runs.
    const CommandResult result = RunCommand({"systemctl", "--user", "show-environment"});
    return result.started && result.status == 0;
}

std::string SessionInstall::install(int everyMinutes, const std::string& lookAt) const
{
    if (!systemdUserManagerRuns()) {
        const std::string path = autostartPath();
        // The missing folders are listed while the arguments are evaluated, before WriteFile makes
        // them.
        WriteFile(path,
                  AutostartEntryText(programPath_, everyMinutes, MissingFolders(fs::path(path).parent_path()), lookAt));
        return "Wrote " + path + ": the wallpaper starts with your next login (no systemd user manager runs)";
    }
    const std::string path = servicePath();
    const fs::path folder = fs::path(path).parent_path();
    std::vector<std::string> made = MissingFolders(folder);
    // Enabling the service puts its link in this folder, after the text is already written, so the
    // folder is recorded in advance. It goes last as the innermost.
    if (!fs::exists(folder / kWantsFolder))
        made.push_back((folder / kWantsFolder).string());
    WriteFile(path, ServiceUnitText(programPath_, everyMinutes, made, lookAt));
    // Reloading first makes the manager start the unit as just written, not one it loaded earlier.
    RunCommandOrThrow({"systemctl", "--user", "daemon-reload"});
    RunCommandOrThrow({"systemctl", "--user", "enable", "--now", kServiceName});
    return "Wrote " + path + " and enabled " + kServiceName + " in your graphical session";
}

std::string SessionInstall::uninstall() const
{
    std::vector<std::string> lines;
    std::vector<std::string> made;
    if (WrittenByInstall(servicePath(), made)) {
        // Disabling comes before the removal because systemctl reads the unit's [Install] section
        // to find its link. If it fails, the file stays and the uninstall can be run again.
        const bool manager = systemdUserManagerRuns();
        if (manager)
            RunCommandOrThrow({"systemctl", "--user", "disable", "--now", kServiceName});
        RemoveWithFolders(servicePath(), made);
        if (manager)
            RunCommandOrThrow({"systemctl", "--user", "daemon-reload"});
        lines.push_back("Removed " + servicePath());
    }
    // WrittenByInstall appends, so the service's folders would otherwise be tried again with the
    // autostart entry's.
    made.clear();
    if (WrittenByInstall(autostartPath(), made)) {
        RemoveWithFolders(autostartPath(), made);
        lines.push_back("Removed " + autostartPath());
    }
    if (lines.empty())
        return "Nothing to remove: globe --install wrote neither " + servicePath() + " nor " + autostartPath();
    std::ostringstream text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text << (i ? "; " : "") << lines[i];
    return text.str();
}
