// sway without a screen (its headless backend, drawn by pixman): the
// program, run in that session as the user who runs sway, sets its output's
// background, and a screenshot of the output (grim) is the picture written.
// Skipped where sway, swaybg or grim is missing. sway refuses to run as
// root, so as root the compositor and the program run as nobody.
#include "background_process.h"
#include "command_run.h"
#include "load_png.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;

bool OnPath(const char* program) { return RunCommand({"sh", "-c", std::string("command -v ") + program}).status == 0; }

class SwaySession {
public:
    explicit SwaySession(const std::string& folder) : runtime_(folder + "run")
    {
        fs::create_directories(runtime_);
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(runtime_, fs::perms::owner_all);
        if (getuid() == 0) {
            if (chown(runtime_.c_str(), 65534, 65534) != 0)
                return;
            asUser_ = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        }
        std::ofstream(folder + "config") << "output HEADLESS-1 resolution 320x200\n";
        start(folder + "config");
    }
    const std::string& socket() const { return socket_; }

    // A command in the session, as its user, with nothing of this process's environment but PATH.
    std::vector<std::string> inSession(const std::vector<std::string>& command, const std::string& stateHome) const
    {
        std::vector<std::string> words = asUser_;
        for (const char* word : {"env", "-i"})
            words.push_back(word);
        words.push_back("PATH=" + std::string(std::getenv("PATH")));
        words.push_back("HOME=" + runtime_);
        words.push_back("XDG_RUNTIME_DIR=" + runtime_);
        words.push_back("WAYLAND_DISPLAY=wayland-1");
        words.push_back("SWAYSOCK=" + socket_);
        words.push_back("XDG_STATE_HOME=" + stateHome);
        words.insert(words.end(), command.begin(), command.end());
        return words;
    }

    const std::string& runtime() const { return runtime_; }

private:
    void start(const std::string& config)
    {
        std::vector<std::string> words = asUser_;
        for (const std::string& word :
             {std::string("env"), std::string("-i"), "HOME=" + runtime_, "XDG_RUNTIME_DIR=" + runtime_,
              std::string("WLR_BACKENDS=headless"), std::string("WLR_LIBINPUT_NO_DEVICES=1"),
              std::string("WLR_RENDERER=pixman"), std::string("PATH=") + std::getenv("PATH"), std::string("sway"),
              std::string("-c"), config})
            words.push_back(word);
        sway_ = std::make_unique<BackgroundProcess>(words);
        // sway is up once its IPC socket is there.
        for (int i = 0; i < 100 && socket_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(runtime_, error))
                if (entry.path().filename().string().starts_with("sway-ipc."))
                    socket_ = entry.path().string();
        }
    }

    std::string runtime_;
    std::vector<std::string> asUser_;
    std::unique_ptr<BackgroundProcess> sway_;
    std::string socket_;
};

std::string LastLine(const std::string& output)
{
    const std::string lines = output.substr(0, output.find_last_not_of('\n') + 1);
    return lines.substr(lines.rfind('\n') + 1);
}

TEST(SwayTest, ScreenshotOfTheOutputIsThePicture)
{
    for (const char* program : {"sway", "swaybg", "grim", "swaymsg"})
        if (!OnPath(program))
            GTEST_SKIP() << program << " is not installed (Debian's sway, swaybg and grim)";
    const TempFolder folder;
    const SwaySession sway(folder.path());
    if (sway.socket().empty())
        GTEST_SKIP() << "sway did not start here without a screen";
    const std::string state = sway.runtime() + "/state";

    const CommandResult run = RunCommand(sway.inSession({GLOBE_PATH, "--wallpaper", "--once"}, state));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string path = LastLine(run.output);
    EXPECT_EQ(path, state + "/globe/wallpaper-HEADLESS-1-a.png") << run.output;
    Image24 written;
    LoadPng(path, written);
    EXPECT_EQ(written.width(), 320);
    EXPECT_EQ(written.height(), 200);

    // swaybg draws the picture on its own time: a few screenshots until it is there.
    const std::string shotPath = sway.runtime() + "/shot.png";
    Image24 shot;
    for (int attempt = 0; attempt < 50 && !(shot == written); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (RunCommand(sway.inSession({"grim", shotPath}, state)).status == 0)
            LoadPng(shotPath, shot);
    }
    EXPECT_TRUE(shot == written) << "the output does not show the picture";

    const CommandResult again = RunCommand(sway.inSession({GLOBE_PATH, "--wallpaper", "--once"}, state));
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(LastLine(again.output), state + "/globe/wallpaper-HEADLESS-1-b.png");
}

} // namespace
