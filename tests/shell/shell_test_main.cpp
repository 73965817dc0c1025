#include "control_panel_test.h"
#include "gestures_test.h"
#include "windows_test.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int failures = 0;
    {
        ControlPanelTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        WindowsTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        GesturesTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
