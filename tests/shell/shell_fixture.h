#pragma once

#include "control_panel.h"
#include "globe.h"
#include "pixel_image.h"
#include "save_png.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// A control panel with its view window over a globe of its own, reading pictures
// from a temporary folder, with the error box and the process exit recorded
// instead of shown or carried out. The view window has its start-up size
// unless told: a window of the background picture's size shows the picture.
struct ShellFixture {
    QTemporaryDir folder;
    std::unique_ptr<Globe> globe = std::make_unique<Globe>();
    std::unique_ptr<TControl_Panel> panel;
    QStringList errors;
    std::optional<int> exitCode;

    explicit ShellFixture(std::optional<QSize> viewWindow = std::nullopt)
    {
        panel = std::make_unique<TControl_Panel>(*globe);
        panel->errorBox().setPresenter([this](const QString& text) { errors << text; });
        panel->setProcessExit([this](int code) { exitCode = code; });
        globe->ProgramDir = folder.path().toStdString() + "/";
        if (viewWindow)
            panel->Draw3D().resize(*viewWindow);
        panel->show();
    }

    std::string path(const char* name) const { return globe->ProgramDir + name; }

    // The event loop runs, with the run's beats, until no Start command is in
    // progress: as a click on Start turned the globe until Stop.
    void waitForTheRunToEnd() const
    {
        while (globe->runControl.commandInProgress())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // A picture of one colour, red-green-blue.
    void writePicture(const char* name, int width, int height, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue) const
    {
        Image24 picture(width, height);
        picture.fill(red, green, blue);
        SavePng(path(name), picture);
    }
};
