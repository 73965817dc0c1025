#include "control_panel.h"
#include "globe.h"
#include "program_options.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ProgramOptions options = ParseProgramOptions(app);
    // The view window is the main window: closing it ends the program (the panel
    // tells the application), closing the panel only hides the panel.
    QApplication::setQuitOnLastWindowClosed(false);

    auto globe = std::make_unique<Globe>();
    TControl_Panel Control_Panel(*globe);
    Control_Panel.show();
    if (options.start)
        ClickStartWhenUp(Control_Panel);
    return QApplication::exec();
}
