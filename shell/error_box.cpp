#include "error_box.h"

#include <QApplication>
#include <QMessageBox>

ErrorBox::ErrorBox()
    : presenter_([](const QString& text) {
          QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
      })
{
}

void ErrorBox::show(const QString& message) const { presenter_(message + QLatin1Char('.')); }
