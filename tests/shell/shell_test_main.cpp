/*
 * Runs the shell's test classes in one process, under one QApplication.
 */
#include "control_panel_test.h"
#include "gestures_test.h"
#include "view_window_test.h"
#include "windows_test.h"

#include "support/qt_test_classes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Otherwise Qt itself would quit the event loop once a test closes the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QtTestClasses classes;
    classes.add<ControlPanelTest>();
    classes.add<WindowsTest>();
    classes.add<GesturesTest>();
    classes.add<ViewWindowTest>();
    classes.add<HiDpiTest>();
    return classes.run(argc, argv);
}
