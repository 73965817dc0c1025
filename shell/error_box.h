#pragma once

#include <QString>

#include <functional>

// Shows a command's error to the user. The program shows a critical message box;
// tests put a recorder in its place so that nothing waits on a modal dialog.
class ErrorBox {
public:
    using Presenter = std::function<void(const QString& text)>;

    ErrorBox();
    // Shows the message with a full stop appended, as the program's error boxes do.
    void show(const QString& message) const;
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

private:
    Presenter presenter_;
};

#include <exception>

// Runs a command at a handler's edge: an error ends the command and is shown in
// the box, and the program goes on handling events.
template <typename Command>
void runCommand(const ErrorBox& box, Command&& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        box.show(QString::fromStdString(error.what()));
    }
}
