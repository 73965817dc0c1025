#include "bad_numbers_test.h"
#include "bad_pictures_test.h"
#include "exit_child.h"
#include "locale_numbers_test.h"
#include "run_commands_test.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kExitChildOption)
        return RunExitChild(QString::fromLocal8Bit(argv[2]));
    int failures = 0;
    {
        BadPicturesTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        BadNumbersTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        LocaleNumbersTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        RunCommandsTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
