/*
 * Sets up the lights editor on the shared MaintForm. lightsDesign gives the window's layout,
 * tables and tab order, and BuildLists fills the colour, size and direction lists. AddLight makes
 * one element and draws it with the quiz's DrawLight. WriteHead and WriteElement then turn the
 * texts, the chosen direction and each element's colour, place and tagged radius into row fields
 * through LightRows, so the editor stores lights the same way the starter loader does.
 */
#include "lights/MaintLightForm.h"

#include "lights/draw/LightChoices.h"
#include "lights/draw/LightRows.h"
#include "platform/values/Rounding.h"
#include "platform/values/Val.h"
#include "platform/window/Controls.h"
#include "quiz/MaintText.h"

#include <QListWidget>

namespace {
EditorDesign lightsDesign()
{
    EditorDesign d;
    d.caption = QStringLiteral("Maintain Lights");
    d.helpContext = 1300;
    d.clientWidth = 7590;
    // The canvas is 6000 by 3000, the design space that LightLine positions are measured in.
    d.canvas = QRect(120, 120, 6000, 3000);
    d.canvasColour = 0;
    d.elementTemplate = QRect(0, 2520, 240, 240);
    d.templateColour = 0;
    d.thirdLabel = QStringLiteral("Fog Signal");
    d.lists = {QRect(6240, 120, 1215, 1620), QRect(6240, 2040, 1215, 450), QRect(6240, 3240, 1215, 840)};
    d.addButton = QRect(6240, 2640, 1215, 375);
    d.topicWord = QStringLiteral("Lights");
    d.listType = 0;
    d.saveLocation = QStringLiteral("MaintLightForm:SaveData");
    d.headTable = QStringLiteral("LIGHTHEAD");
    d.lineTable = QStringLiteral("LIGHTLINE");
    d.tabOrder = {QStringLiteral("Lpicture0"), QStringLiteral("Mtext0"),      QStringLiteral("Mtext1"),
                  QStringLiteral("Mtext2"),    QStringLiteral("Mlist0"),      QStringLiteral("Mlist1"),
                  QStringLiteral("Action0"),   QStringLiteral("NewPicture0"), QStringLiteral("Action1"),
                  QStringLiteral("Mlist2")};
    return d;
}

template <class Texts>
void fillList(QListWidget *list, const Texts &texts)
{
    list->clear();
    for (const char *text : texts)
        list->addItem(QString::fromLatin1(text));
    // Selecting row 0 means currentRow is 0, not -1, for any non-empty list right after a build.
    list->setCurrentRow(0);
}
} // namespace

MaintLightForm::MaintLightForm() : MaintForm(lightsDesign()) {}

void MaintLightForm::BuildLists()
{
    Mlist[0]->clear();
    for (const LightColourChoice &choice : LightColourChoices) {
        auto *item = new QListWidgetItem(QString::fromLatin1(choice.text), Mlist[0]);
        // The colour value rides in the item itself, so AddLight reads it without looking the text
        // up again.
        item->setData(Qt::UserRole, static_cast<qlonglong>(choice.colour));
    }
    Mlist[0]->setCurrentRow(0);
    fillList(Mlist[1], LightSizeTexts);
    fillList(Mlist[2], LightDirectionTexts);
}

void MaintLightForm::AddLight()
{
    MaintElement *element = NewElement();
    if (!element)
        return;
    const QListWidgetItem *chosen = Mlist[0]->currentItem();
    // With no current item the light falls back to colour 0.
    const long colour = chosen ? static_cast<long>(chosen->data(Qt::UserRole).toLongLong()) : 0;
    element->SetFillColor(colour);
    const int radius = LightRadius(Mlist[1]->currentRow());
    // The radius is kept as the element's tag text; WriteElement reads it back with Val.
    SetControlTag(*element, QString::number(radius));
    // The disc is drawn once, by the quiz's own light renderer at scale 1, so
    // a light looks in the editor as it will in the quiz.
    LightLine disc;
    disc.colour = colour;
    disc.x = RoundHalfEven(element->Width() / 2);
    disc.y = RoundHalfEven(element->Height() / 2);
    disc.size = radius;
    // The list DrawLight fills is dropped on return: nothing blinks in the editor, so a flash
    // marker stays grey here.
    std::vector<DrawnLight> drawn;
    DrawLight(*element, disc, 1.0, drawn);
}

void MaintLightForm::WriteHead(Recordset &head)
{
    // The direction list's row is the LightDirection value, because LightDirectionTexts is in that
    // order.
    SetLightHead(head, Mtext[0]->Text(), Mtext[1]->Text(), Mtext[2]->Text(), Mlist[2]->currentRow());
}

// Example: an element at left 1000 with width 240 stores x 1120. StoredLight turns a grey flash
// marker into yellow with FLASH set.
void MaintLightForm::WriteElement(Recordset &line, const MaintElement &element)
{
    // The light's centre on the canvas, its radius from the tag text.
    SetLightLine(line, StoredLight(element.FillColor(), element.Width() / 2 + element.Left(),
                                   element.Height() / 2 + element.Top(), Val(ControlTag(element))));
}
