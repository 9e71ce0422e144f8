/*
 * Small dialog helpers: centring a window on the screen, selecting the text of a single-line box
 * and asking before work is discarded.
 */
#include "core/WindowServices.h"

#include "platform/ask/MsgBox.h"
#include "platform/graphics/Twips.h"

#include <QLineEdit>
#include <QWidget>

void CentreForm(QWidget &Frm)
{
    // The pixel size is converted to twips first. For example, a 15360-twip screen and a 3975-twip
    // window give a left edge of 5692.5 twips.
    const double left = (Twips::ScreenWidth() - Twips::FromPixelsX(Frm.width())) / 2.0;
    const double top = (Twips::ScreenHeight() - Twips::FromPixelsY(Frm.height())) / 2.0;
    Frm.move(Twips::ToPixelsX(left), Twips::ToPixelsY(top));
}

void SelectText(QWidget *Box)
{
    // Multi-line boxes are other widget kinds and are left alone.
    if (auto *line = qobject_cast<QLineEdit *>(Box))
        line->setSelection(0, static_cast<int>(line->text().length()));
}

bool AgreedToLose(const QString &Prompt)
{
    return MsgBox(Prompt, MsgBoxStyle::YesNo + MsgBoxStyle::Question + MsgBoxStyle::DefaultButton2,
                  QStringLiteral("Help")) == MsgBoxAnswer::Yes;
}
