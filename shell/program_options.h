#pragma once

class QCoreApplication;
class TControl_Panel;

// What the command line asks of the program. --help prints the options and
// ends the program; an unknown option is named on stderr and ends it with
// status 1.
struct ProgramOptions {
    bool start = false; // --start: click Start once the windows are up
};

ProgramOptions ParseProgramOptions(const QCoreApplication& app);

// Clicks Start as soon as the event loop runs, with the windows shown, as a
// user's first click would; a login's autostart entry or a kiosk thus shows a
// turning globe at once.
void ClickStartWhenUp(TControl_Panel& panel);
