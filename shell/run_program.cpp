#include "run_program.h"

#include "control_panel.h"
#include "globe.h"
#include "program_options.h"

#include <QApplication>

#include <memory>
#include <utility>

int RunProgram(int& argc, char* argv[], FrameComposing composeFrame)
{
    QApplication app(argc, argv);
    const ProgramOptions options = ParseProgramOptions(app);
    // The view window is the main window: closing it ends the program (the panel
    // tells the application), closing the panel only hides the panel.
    QApplication::setQuitOnLastWindowClosed(false);

    auto globe = std::make_unique<Globe>();
    TControl_Panel Control_Panel(*globe);
    if (composeFrame)
        Control_Panel.setFrameComposer(std::move(composeFrame));
    Control_Panel.show();
    if (options.start)
        ClickStartWhenUp(Control_Panel);
    return QApplication::exec();
}
