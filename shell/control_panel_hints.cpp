// The tooltips of the control panel: what each control holds and in what unit,
// from the table the page takes its titles from.
#include "control_panel.h"

#include "tool_tip.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace {

// What a control's hint is named by: its own name, or for a label or a
// heading the name of what it labels ("obs-lat-label" says what "obs-lat" says).
QString Subject(QString name)
{
    for (const QString& suffix : {QStringLiteral("-label"), QStringLiteral("-heading")})
        if (name.endsWith(suffix))
            name.chop(suffix.size());
    return name;
}

// A button whose caption gives an Alt key names it after the hint's first
// line: "The point under the sun now (Alt+N)".
QString WithKey(QString hint, const QAbstractButton* button)
{
    const QKeySequence key = button ? QKeySequence::mnemonic(button->text()) : QKeySequence();
    if (!key.isEmpty()) {
        const qsizetype lineEnd = hint.indexOf(QLatin1Char('\n'));
        hint.insert(lineEnd < 0 ? hint.size() : lineEnd, " (" + key.toString(QKeySequence::NativeText) + ")");
    }
    return hint;
}

} // namespace

void TControl_Panel::setHints()
{
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setToolTip(
            WithKey(ToolTipOf(Subject(control->objectName()).toStdString()), qobject_cast<QAbstractButton*>(control)));
}
