#include "xvfb_server.h"

#include <fcntl.h>
#include <unistd.h>

XvfbServer::XvfbServer(int width, int height)
{
    int ends[2];
    if (pipe(ends) != 0) {
        whyNot_ = "no pipe";
        return;
    }
    fcntl(ends[0], F_SETFD, FD_CLOEXEC); // the server gets the writing end alone
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<BackgroundProcess>(std::vector<std::string>{
        "Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    close(ends[1]);
    if (!server_->started()) {
        whyNot_ = server_->whyNot() + " (Debian's xvfb)";
        close(ends[0]);
        return;
    }
    // The server writes its display number and a newline once it takes
    // connections, in two writes: the pipe stays open until the newline, as
    // closing it earlier would end the server by SIGPIPE.
    std::string digits;
    char c = 0;
    while (read(ends[0], &c, 1) == 1 && c != '\n')
        digits += c;
    close(ends[0]);
    if (digits.empty() || c != '\n') {
        whyNot_ = "Xvfb did not start";
        return;
    }
    display_ = ":" + digits;
}
