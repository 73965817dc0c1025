#include "run_program.h"

#include "control_panel.h"
#include "globe.h"
#include "program_options.h"

#include <QApplication>

#include <memory>
#include <utility>

int RunProgram(int& argc, char* argv[], FrameComposing composeFrame)
{
    const ProgramOptions options = ParseProgramOptions(argc, argv);
    QApplication app(argc, argv);
    // Closing the view window ends the event loop (the panel tells the
    // application); closing the panel is Exit.
    QApplication::setQuitOnLastWindowClosed(false);

    auto globe = std::make_unique<Globe>();
    TControl_Panel Control_Panel(*globe);
    if (composeFrame)
        Control_Panel.setFrameComposer(std::move(composeFrame));
    if (options.fullScreen)
        Control_Panel.Draw3D().showFullScreen();
    Control_Panel.show();
    if (options.start)
        ClickStartWhenUp(Control_Panel);
    return QApplication::exec();
}
