/*
 * Builds a picture quiz from a Design. CreateControls fills the File menu, paints the leader lines
 * onto the picture and lays twelve RevealLabels over it, each starting white; Form_Load then turns
 * every one black. A label's state lives only in its palette's Window colour, read and written in
 * blue-green-red through LabelBackColor and SetLabelBackColor. Toggle, hide, show and shuffle all
 * work by comparing with or setting Black and White. Each label's colour change runs inside its
 * own IgnoreErrors call, so one failure does not stop the rest.
 */
#include "reference/LabelledPictureForm.h"

#include "core/WindowServices.h"
#include "core/state/ReportError.h"
#include "platform/graphics/Colour.h"
#include "platform/graphics/Twips.h"
#include "platform/values/Shuffle.h"
#include "platform/window/Controls.h"
#include "platform/window/MenuClient.h"
#include "reference/FitCaption.h"
#include "reference/ReferencePictures.h"
#include "reference/RevealLabel.h"

#include <QLabel>
#include <QPainter>
#include <QShortcut>

using Colours::Black;
using Colours::White;

LabelledPictureForm::LabelledPictureForm(Design design)
    : RevealForm(design.caption, design.helpContext, true), design(std::move(design))
{
}

void LabelledPictureForm::CreateControls()
{
    const MenuClient parts =
        CreateMenuClient(*this, {QStringLiteral("&File")}, design.clientWidth, design.clientHeight);
    AddFileItems(*parts.menus.front(), design.fileItems);
    // Esc closes it as "&Quit", the last item, does, and as it closes every
    // other window.
    const int quit = static_cast<int>(Fmenu.size()) - 1;
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this, quit] { Fmenu_Click(quit); });

    QPixmap picture = ReferencePicture(design.picture, design.pictureWidth, design.pictureHeight);
    if (!design.leaders.empty()) {
        // The leaders are given in twips and are converted to pixels before being painted onto
        // this copy of the picture.
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        for (const QLineF &line : design.leaders)
            painter.drawLine(Twips::ToPixelsX(line.x1()), Twips::ToPixelsY(line.y1()), Twips::ToPixelsX(line.x2()),
                             Twips::ToPixelsY(line.y2()));
    }
    // The background is created before the labels, so the labels are stacked above it.
    auto *background = new QLabel(parts.client);
    background->setPixmap(picture);
    background->setGeometry(0, 0, picture.width(), picture.height());

    for (int i = 0; i < 12; ++i) {
        const PartLabel &part = design.labels[static_cast<size_t>(i)];
        auto *label = new RevealLabel(QString::fromLatin1(part.caption), parts.client);
        PlaceControl(*label, part.left, part.top, part.width, part.height);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        // The text stays black on either background: on black it vanishes, on white it reads, and
        // that is the whole hiding mechanism.
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        FitCaption(*label);
        connect(label, &RevealLabel::Click, this, [this, i] { Ylabel_Click(i); });
        Ylabel[static_cast<size_t>(i)] = label;
        // White here; Form_Load hides every label afterwards.
        SetLabelBackColor(i, White);
    }
}

void LabelledPictureForm::Form_Load()
{
    IgnoreErrors([this] { CentreForm(*this); });
    HideLabels();
}

long LabelledPictureForm::LabelBackColor(int index) const
{
    return QColorToBgr(Ylabel.at(static_cast<size_t>(index))->palette().color(QPalette::Window));
}

void LabelledPictureForm::SetLabelBackColor(int index, long colour)
{
    QLabel &label = *Ylabel.at(static_cast<size_t>(index));
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, BgrToQColor(colour));
    label.setPalette(palette);
}

void LabelledPictureForm::Ylabel_Click(int Index)
{
    // Only an exactly black label turns white; any other colour turns black.
    IgnoreErrors([&] { SetLabelBackColor(Index, LabelBackColor(Index) == Black ? White : Black); });
}

void LabelledPictureForm::HideLabels()
{
    for (int i = 0; i < 12; ++i)
        IgnoreErrors([&] { SetLabelBackColor(i, Black); });
}

void LabelledPictureForm::ShowLabels()
{
    for (int i = 0; i < 12; ++i)
        IgnoreErrors([&] { SetLabelBackColor(i, White); });
}

void LabelledPictureForm::ShuffleLabels()
{
    for (int i = 0; i < 12; ++i)
        IgnoreErrors([&] {
            // A label is hidden only when the draw gives 1; otherwise it keeps its colour, so a
            // hidden label stays hidden.
            if (DrawRandomIndex(1) == 1)
                SetLabelBackColor(i, Black);
        });
}
