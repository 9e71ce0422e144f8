/*
 * The editor window for day-shapes pictures, built on MaintForm with a design that places the
 * canvas, two lists and an add button. BuildLists fills list 0 with the kind texts and list 1 with
 * the size choices, each item carrying its size unit. AddShape reads both current selections,
 * records them in the new element's tag and draws the element. On save, WriteHead writes the three
 * text boxes to the head row and WriteElement writes each element's centre, size and kind to a
 * line row. The tag carries an element's size and kind from AddShape to WriteElement.
 */
#include "shapes/MaintShapeForm.h"

#include "core/state/ReportError.h"
#include "platform/window/Controls.h"
#include "quiz/MaintText.h"
#include "shapes/draw/ShapeRows.h"
#include "silhouettes/DrawShape.h"
#include "silhouettes/ElementShape.h"
#include "silhouettes/ShapeKinds.h"

#include <QListWidget>

namespace {
EditorDesign shapesDesign()
{
    EditorDesign d;
    d.caption = QStringLiteral("Maintain Shapes");
    d.helpContext = 1600;
    d.clientWidth = 8025;
    // The canvas is 6000 by 3000, the same design space ShapeLine positions are stored in.
    d.canvas = QRect(120, 120, 6000, 3000);
    d.canvasColour = 16777215;
    d.elementTemplate = QRect(0, 2520, 400, 400);
    d.templateColour = 16777215;
    d.thirdLabel = QStringLiteral("Fog Signal");
    // The kind list above, the shorter size list below it, both right of the canvas.
    d.lists = {QRect(6240, 120, 1695, 1425), QRect(6240, 1800, 1695, 645)};
    d.addButton = QRect(6240, 2640, 1215, 375);
    d.topicWord = QStringLiteral("Shapes");
    d.listType = 1;
    d.saveLocation = QStringLiteral("MaintShapeForm:SaveData");
    d.headTable = QStringLiteral("ShapeHEAD");
    d.lineTable = QStringLiteral("ShapeLINE");
    d.tabOrder = {QStringLiteral("Lpicture0"), QStringLiteral("Mtext0"),  QStringLiteral("Mtext1"),
                  QStringLiteral("Mtext2"),    QStringLiteral("Action0"), QStringLiteral("Action1"),
                  QStringLiteral("Mlist0"),    QStringLiteral("Mlist1")};
    return d;
}
} // namespace

MaintShapeForm::MaintShapeForm() : MaintForm(shapesDesign()) {}

void MaintShapeForm::BuildLists()
{
    Mlist[0]->clear();
    // A row's index is its kind number, since AddShape takes currentRow as the kind: selecting row
    // 3 adds kind 3.
    for (const char *text : ShapeKindTexts)
        Mlist[0]->addItem(QString::fromLatin1(text));
    // A first row is selected so AddShape has a kind before the user picks one.
    Mlist[0]->setCurrentRow(0);
    Mlist[1]->clear();
    for (const ShapeSizeChoice &choice : ShapeSizeChoices) {
        auto *item = new QListWidgetItem(QString::fromLatin1(choice.text), Mlist[1]);
        // The unit travels in UserRole, so the shown text and the stored unit are kept apart;
        // AddShape reads it back.
        item->setData(Qt::UserRole, choice.unit);
    }
    Mlist[1]->setCurrentRow(0);
}

void MaintShapeForm::AddShape()
{
    MaintElement *element = NewElement();
    // No element was made; nothing is tagged or drawn.
    if (!element)
        return;
    element->SetFillColor(Colours::Black);
    const QListWidgetItem *size = Mlist[1]->currentItem();
    // With no size selected the unit is 0.
    const int s = size ? size->data(Qt::UserRole).toInt() : 0;
    const int kind = Mlist[0]->currentRow();
    // The tag is set before drawing, so WriteElement can read the size and kind from it later.
    SetControlTag(*element, FormatElementTag(s, kind));
    Trap(QStringLiteral("MaintShapeForm:AddShape"), [&] { DrawNewElement(*element, kind, s); });
}

void MaintShapeForm::WriteHead(Recordset &head)
{
    SetShapeHead(head, Mtext[0]->Text(), Mtext[1]->Text(), Mtext[2]->Text());
}

void MaintShapeForm::WriteElement(Recordset &line, const MaintElement &element)
{
    // The element's centre on the canvas; size and kind from its tag text.
    const ElementTag tag = ParsePictureTag(ControlTag(element));
    ShapeLine stored;
    // The centre, not the corner: an element at left 1000 with width 400 stores x 1200.
    stored.x = element.Width() / 2 + element.Left();
    stored.y = element.Height() / 2 + element.Top();
    // Size and kind come from the tag, not from the lists, so changing a list later leaves stored
    // elements as they were.
    stored.size = tag.size;
    stored.kind = tag.kind;
    SetShapeLine(line, stored);
}
