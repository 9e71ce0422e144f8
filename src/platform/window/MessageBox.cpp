/*
 * Shows a message box from a style value: its icon bits pick the icon, its button bits pick the
 * buttons and the default, and the pressed button maps back to an answer.
 */
#include "platform/window/MessageBox.h"

#include "platform/window/ModalStack.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon iconFor(int style)
{
    // Only the bits under 0x70 choose the icon; any other value of those bits shows no icon.
    switch (style & 0x70) {
    case MsgBoxStyle::Question:
        return QMessageBox::Question;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

int ShowMessageBox(const MsgBoxCall &call)
{
    QMessageBox box(iconFor(call.style), call.title, call.prompt, QMessageBox::NoButton, ModalStack::Top());
    // The DefaultButton2 bit moves the default to the second button; the plain OK box never reads
    // it.
    const bool second = call.style & MsgBoxStyle::DefaultButton2;
    switch (call.style & 0x7) {
    case MsgBoxStyle::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(second ? QMessageBox::Cancel : QMessageBox::Ok);
        break;
    case MsgBoxStyle::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(second ? QMessageBox::No : QMessageBox::Yes);
        break;
    case MsgBoxStyle::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(second ? QMessageBox::Cancel : QMessageBox::Retry);
        // Alt+R answers as the other boxes' buttons do by their letters.
        box.button(QMessageBox::Retry)->setText(QStringLiteral("&Retry"));
        break;
    // Any other value of the low three bits gives a lone OK button.
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (ModalStack::Exec(box)) {
    case QMessageBox::Ok:
        return MsgBoxAnswer::Ok;
    case QMessageBox::Yes:
        return MsgBoxAnswer::Yes;
    case QMessageBox::No:
        return MsgBoxAnswer::No;
    case QMessageBox::Retry:
        return MsgBoxAnswer::Retry;
    // Cancel and every result not listed above read as Cancel.
    default:
        return MsgBoxAnswer::Cancel;
    }
}
