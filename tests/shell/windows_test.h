/*
 * Declares a Qt Test class: its private slots are the test functions, found through the
 * meta-object and run in the order declared. A slot ending in _data supplies the rows for its
 * namesake, which runs once per row.
 */
#pragma once

#include <QObject>

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void viewWindowIsBorderlessWhiteAndCentred();
    void aRegionRepaintShowsTheViewImagesPixels();
    void anErrorBoxHasTheProgramsNameAsItsTitle();
    void programDirIsTheExecutablesFolder();
    void closingThePanelIsExit();
    void thePanelCanBeNeitherResizedNorMaximised();
    void thePanelOpensClearOfTheView_data();
    void thePanelOpensClearOfTheView();
    void thePanelOpensWhereItsRulePutsIt();
    void closingTheViewWindowEndsTheProgramAndStopsTheGlobe();
    void exitHidesTheViewAndEndsWithCodeZero();
    void theStartOptionClicksStartOnceTheWindowsAreUp();
    void theCommandLineNamesItsOptions();
    void aFrameComposerSetOnThePanelComposesEveryFrameShown();
};
