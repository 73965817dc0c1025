/*
 * Runs four test classes or, given the child option and a picture folder, plays the program that a
 * test watches exit.
 */
#include "bad_numbers_test.h"
#include "bad_pictures_test.h"
#include "exit_child.h"
#include "locale_numbers_test.h"
#include "run_commands_test.h"

#include "support/qt_test_classes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Checked first, because the test classes are handed the same arguments.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kExitChildOption)
        return RunExitChild(QString::fromLocal8Bit(argv[2]));
    QtTestClasses classes;
    classes.add<BadPicturesTest>();
    classes.add<BadNumbersTest>();
    classes.add<LocaleNumbersTest>();
    classes.add<RunCommandsTest>();
    return classes.run(argc, argv);
}
