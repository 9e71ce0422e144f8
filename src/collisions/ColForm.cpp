/*
 * Builds the collision quiz on QuizForm from a design that sets the caption, the COLHEAD and
 * COLLINE tables, the client size and the buttons, and adds a picture box and a wrapping caption
 * label. Layout gives the picture the scale width less 1590 and takes extra caption lines from its
 * height, then stacks the caption and the text line beneath it and sets the rule button level with
 * the text line. Each head read splits the hint into hint and rule, enables the rule button only
 * when a rule exists, sets the caption and redoes the layout if the caption's height changed.
 * Drawing goes through a one-picture renderer that reads rows with ReadColLine and draws them with
 * DrawCol.
 */
#include "collisions/ColForm.h"

#include "collisions/draw/ColDraw.h"
#include "collisions/draw/ColRows.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "platform/window/PictureBox.h"
#include "platform/window/WrapLabel.h"
#include "quiz/ChoiceList.h"
#include "quiz/session/PictureScale.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace {
// Index of the rule button, shared by the design, the layout, the head read and Action_Own.
constexpr int RuleButton = 7;

QuizForm::Design ColDesign()
{
    using Role = QuizForm::ActionRole;
    using Column = QuizForm::Column;
    QuizForm::Design d;
    d.caption = QStringLiteral("Collision");
    d.helpContext = 1200;
    d.tables.topicCode = 5;
    d.tables.formName = QStringLiteral("ColForm");
    d.tables.loaderName = QStringLiteral("LoadCols");
    d.tables.headTable = QStringLiteral("COLHEAD");
    d.tables.lineTable = QStringLiteral("COLLINE");
    d.tables.furtherField = QStringLiteral("EXTRA");
    d.clientWidth = 7590;
    d.clientHeight = 4875;
    d.openingHeight = 5565;
    const QuizForm::CommonRow row{4320};
    d.actions = QuizForm::CommonActions(row);
    d.actions += {
        {5, QStringLiteral("&Reveal"), {6240, 720, 1215, 375}, Role::Text, Column::RightColumn, true},
        QuizForm::TextAction(row, 6),
        {RuleButton, QStringLiteral("&IRPCS"), {6240, 3600, 1215, 375}, Role::Own, Column::RightColumn},
    };
    d.textLine = {120, 3600, 6015, 615};
    d.cheat = {6240, 1320, 1215, 255};
    d.list = {6240, 2280, 1215, 1035};
    d.statisticsOnlyInMultiChoice = false;
    return d;
}
} // namespace

ColForm::ColForm() : QuizForm(ColDesign()), renderer(session, ReadColLine, DrawCol) {}

void ColForm::CreateTopicControls(QWidget &client)
{
    // The array is emptied before index 0 is set, so only the new picture box is held.
    Lpicture.Clear();
    auto *picture = new PictureBox(&client);
    picture->SetBackColor(Colours::White);
    PlaceControl(*picture, 120, 120, 6000, 3000);
    Lpicture.SetDesigned(0, picture);

    // A word longer than the line wraps within itself rather than being cut.
    auto *caption = new WrapLabel(&client);
    caption->setAlignment(Qt::AlignCenter);
    PlaceControl(*caption, 120, 3240, 6015, CaptionLine);
    Llabel.SetDesigned(1, caption);
}

// A caption longer than its line takes the lines it needs from the
// picture above it, so it shows whole and the text line stays in place.
int ColForm::CaptionHeight(int width) const
{
    const QLabel &caption = *Llabel[1];
    // Qt's heightForWidth works in pixels, so the width goes to pixels and the height comes back
    // in twips; a caption that fits one line still gets CaptionLine.
    const int needed = Twips::FromPixelsY(caption.heightForWidth(Twips::ToPixelsX(width)));
    return std::max(CaptionLine, needed);
}

QRect ColForm::LayoutPictures(int scaleWidth, int scaleHeight)
{
    const int width = scaleWidth - 1590;
    // With the design's 7590 x 4875 client this gives 6000 x 3000, the designed size; a caption
    // needing 510 twips takes 255 of them from the picture, leaving 2745.
    const QRect picture(120, 120, width, scaleHeight - 1875 - (CaptionHeight(width) - CaptionLine));
    PlaceControl(*Lpicture[0], picture.x(), picture.y(), picture.width(), picture.height());
    return picture;
}

void ColForm::LayoutTextLines(const QRect &pictures)
{
    // The caption right under the picture, the text line under the caption.
    QLabel &caption = *Llabel[1];
    PlaceControl(caption, ControlLeft(caption), pictures.y() + pictures.height() + 120, pictures.width(),
                 CaptionHeight(pictures.width()));
    QScrollArea &text = *TextLine;
    PlaceControl(text, ControlLeft(text), ControlTop(caption) + ControlHeight(caption) + 120, pictures.width(),
                 ControlHeight(text));
}

void ColForm::LayoutRightColumn(const QRect &pictures)
{
    QuizForm::LayoutRightColumn(pictures);
    // "&IRPCS" stands level with the text line.
    QPushButton &rule = *Action[RuleButton];
    MoveControl(rule, ControlLeft(rule), ControlTop(*TextLine));
}

void ColForm::StartDrawing()
{
    PictureBox &picture = *Lpicture[0];
    renderer.Start(picture, static_cast<float>(PictureScale(ControlWidth(picture), ControlHeight(picture))));
}

void ColForm::HeadRead(bool)
{
    const HintAndRule parts = SplitHint(HintText());
    session.SetHintText(parts.hint);
    ruleText = parts.rule;
    Action[RuleButton]->setEnabled(!ruleText.isEmpty());
    Llabel[1]->setText(FurtherText());
    // The layout is redone only when the caption's height no longer matches what its text needs.
    if (ControlHeight(*Llabel[1]) != CaptionHeight(ControlWidth(*Llabel[1])))
        LayoutTextLines(LayoutPictures(ScaleWidth(), ScaleHeight()));
}

// Only the rule button is handled here; every other index is ignored.
void ColForm::Action_Own(int Index)
{
    if (Index == RuleButton)
        ShowRule();
}

void ColForm::ShowRule() { ToggleText(ruleText); }
