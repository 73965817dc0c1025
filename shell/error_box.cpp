/*
 * Error texts get their full stop here and go to a replaceable presenter, by default a critical
 * message box.
 */
#include "error_box.h"

#include "program_name.h"

#include <QMessageBox>

ErrorBox::ErrorBox()
    : presenter_([](const QString& text) { QMessageBox::critical(nullptr, QString::fromLatin1(kProgramName), text); })
{
}

void ErrorBox::show(const QString& message) const { presenter_(message + QLatin1Char('.')); }
