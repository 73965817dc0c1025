#pragma once

#include <QObject>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

// The Qt Test classes of one test program, each its own CTest test
// (globe_qt_test_classes in tests/CMakeLists.txt), so that ctest -j spreads
// them over the cores. The program's first argument names the class to run,
// the arguments after it go to Qt Test:
//   shell_tests ControlPanelTest -v2
// Without a class name every class runs, one after the other. With
// --expect-classes and names it checks that these are exactly its classes,
// so that a class left out of the CTest list fails a test instead of never
// running.
class QtTestClasses {
public:
    template <typename TestClass>
    void add()
    {
        classes_.push_back({TestClass::staticMetaObject.className(), [](int argc, char** argv) {
                                TestClass test;
                                return QTest::qExec(&test, argc, argv);
                            }});
    }

    int run(int argc, char** argv) const
    {
        const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
        if (first == QLatin1String("--expect-classes"))
            return expect(QStringList(argv + 2, argv + argc));
        for (const Entry& entry : classes_)
            if (first == QLatin1String(entry.name)) {
                argv[1] = argv[0]; // Qt Test reads the program's name first
                return entry.run(argc - 1, argv + 1) == 0 ? 0 : 1;
            }
        if (!first.isEmpty() && !first.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr, "no test class %s; the classes are %s\n", qPrintable(first), qPrintable(names().join(' ')));
            return 1;
        }
        int failures = 0;
        for (const Entry& entry : classes_)
            failures += entry.run(argc, argv);
        return failures == 0 ? 0 : 1;
    }

private:
    struct Entry {
        const char* name;
        std::function<int(int, char**)> run;
    };

    QStringList names() const
    {
        QStringList list;
        for (const Entry& entry : classes_)
            list << QLatin1String(entry.name);
        return list;
    }

    int expect(QStringList expected) const
    {
        QStringList found = names();
        expected.sort();
        found.sort();
        if (expected == found)
            return 0;
        std::fprintf(stderr, "the CTest list names %s; the program's classes are %s\n",
                     qPrintable(expected.join(' ')), qPrintable(found.join(' ')));
        return 1;
    }

    std::vector<Entry> classes_;
};
