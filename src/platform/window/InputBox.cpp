/*
 * Asks the user for one line of text in a fixed-size modal dialog over the top of the modal stack;
 * once a handler is set, it answers every call and no dialog opens.
 */
#include "platform/window/InputBox.h"

#include "platform/window/ModalStack.h"

#include <QInputDialog>

namespace {
InputBoxHandler &handler()
{
    static InputBoxHandler h;
    return h;
}
} // namespace

void SetInputBoxHandler(InputBoxHandler h) { handler() = std::move(h); }

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    if (handler())
        return handler()(InputBoxCall{prompt, title, defaultText});

    QInputDialog box(ModalStack::Top());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // A fixed dialog, as the message boxes are.
    box.setFixedSize(box.sizeHint());
    // Cancel or the close box gives an empty string, the same result as accepting an emptied
    // field.
    return ModalStack::Exec(box) == QDialog::Accepted ? box.textValue() : QString();
}
