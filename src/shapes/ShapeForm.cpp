/*
 * The quiz window for day shapes. Its design names the shape head and line tables, takes the fog
 * signal as the further field, and adds Reveal and Fog Signal actions to the common ones. The
 * renderer reads each line row with ReadShapeLine and draws it with DrawShape. CreateTopicControls
 * makes the one picture box, LayoutPictures sizes it to the window, and StartDrawing hands it and
 * its scale factor to the renderer.
 */
#include "shapes/ShapeForm.h"

#include "platform/window/Controls.h"
#include "platform/window/PictureBox.h"
#include "quiz/session/PictureScale.h"
#include "shapes/draw/ShapeRows.h"
#include "silhouettes/DrawShape.h"

namespace {
QuizForm::Design ShapeDesign()
{
    using Role = QuizForm::ActionRole;
    using Column = QuizForm::Column;
    QuizForm::Design d;
    d.caption = QStringLiteral("Shapes");
    d.helpContext = 1600;
    d.tables.topicCode = 2;
    d.tables.formName = QStringLiteral("ShapeForm");
    d.tables.loaderName = QStringLiteral("LoadShapes");
    d.tables.headTable = QStringLiteral("ShapeHEAD");
    d.tables.lineTable = QStringLiteral("ShapeLINE");
    // The head field SetShapeHead writes the fog signal into.
    d.tables.furtherField = QStringLiteral("FOGSIGNAL");
    const QuizForm::CommonRow row;
    d.actions = QuizForm::CommonActions(row);
    d.actions += {
        {5, QStringLiteral("&Reveal"), {6240, 1080, 1215, 375}, Role::Text, Column::RightColumn, true},
        {6, QStringLiteral("F&og Signal"), {6240, 600, 1215, 375}, Role::Further, Column::RightColumn},
        QuizForm::TextAction(row, 7),
    };
    d.cheat = {6240, 1680, 1215, 255};
    d.list = {6240, 2160, 1215, 1035};
    // Activation offers "S&tatistics" outside link mode, choices or not.
    d.statisticsOnlyInMultiChoice = false;
    return d;
}
} // namespace

ShapeForm::ShapeForm() : QuizForm(ShapeDesign()), renderer(session, ReadShapeLine, DrawShape) {}

void ShapeForm::CreateTopicControls(QWidget &client)
{
    // Emptied first so the new box becomes element 0, the one the other methods use.
    Lpicture.Clear();
    auto *picture = new PictureBox(&client);
    picture->SetBackColor(16777215);
    PlaceControl(*picture, 120, 120, 6000, 3000);
    Lpicture.SetDesigned(0, picture);
}

QRect ShapeForm::LayoutPictures(int scaleWidth, int scaleHeight)
{
    // Right and bottom margins leave room for the action column and list: a 7590 by 4485 scale
    // area gives the designed 6000 by 3000.
    const QRect place(120, 120, scaleWidth - 1590, scaleHeight - 1485);
    PlaceControl(*Lpicture[0], place.x(), place.y(), place.width(), place.height());
    return place;
}

void ShapeForm::StartDrawing()
{
    PictureBox &picture = *Lpicture[0];
    // The factor is taken from the box's current size, so the 6000 by 3000 design coordinates
    // stretch to wherever LayoutPictures placed it.
    renderer.Start(picture, static_cast<float>(PictureScale(ControlWidth(picture), ControlHeight(picture))));
}
