/*
 * Builds and runs the editor window that the topics share, from an EditorDesign: the canvas, the
 * hidden element template, three texts, the design's lists, the buttons and the menus. Elements
 * are numbered 1 to PictureCount in NewPicture. Adding, dragging, arrow-key moves and Space
 * selection all work on that numbering through DragIndex and SelectedIndex. During a drag the
 * canvas grabs the mouse, and EndDrag releases it on every path out. Saving validates first,
 * writes one head row and its line rows in a single transaction, and empties the editor only on
 * success; Unsaved is asked about before the window is quit or closed.
 */
#include "quiz/MaintForm.h"

#include "core/WindowServices.h"
#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "data/Database.h"
#include "platform/ask/MsgBox.h"
#include "platform/graphics/MousePointer.h"
#include "platform/graphics/Twips.h"
#include "platform/window/Controls.h"
#include "platform/window/MenuClient.h"
#include "platform/window/WrapEntries.h"
#include "quiz/ListForm.h"
#include "quiz/MaintText.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {
// Every editor has this client height; only the width comes from the design.
constexpr int ClientHeight = 5430;
// Pixels a press of an arrow key moves the selected element; with Shift.
constexpr int SmallStep = 1;
constexpr int LargeStep = 10;

// Moves an edge by a step but not past the canvas's edge: an element
// already beyond it (a drag may leave it so) only comes back inside.
float stepWithin(float start, float step, float lowest, float highest)
{
    // Example moving left with lowest 0: start 30, step -15 gives 15; start 10 gives max(-5, 0) =
    // 0, stopping at the edge; start -40 gives max(-55, -40) = -40, so it moves no further out.
    // Moving right works the same way against highest, so an element outside the canvas can only
    // step back inward.
    if (step < 0)
        return std::max(start + step, std::min(start, lowest));
    return std::min(start + step, std::max(start, highest));
}
} // namespace

MaintForm::MaintForm(EditorDesign editorDesign)
    : Form(editorDesign.caption, editorDesign.helpContext, true), design(std::move(editorDesign))
{
}

void MaintForm::CreateControls()
{
    // A client area of the design's width by ClientHeight, with File and Edit menus.
    const MenuClient parts =
        CreateMenuClient(*this, {QStringLiteral("&File"), QStringLiteral("&Edit")}, design.clientWidth, ClientHeight);
    QWidget *client = parts.client;

    // There is a single canvas, so its three signals are forwarded with index 0.
    Lpicture[0] = new MaintCanvas(client);
    Lpicture[0]->setObjectName(QStringLiteral("Lpicture0"));
    const QRect &c = design.canvas;
    PlaceControl(*Lpicture[0], c.x(), c.y(), c.width(), c.height());
    Lpicture[0]->SetBackColor(design.canvasColour);
    connect(Lpicture[0], &MaintCanvas::MouseMove, this,
            [this](int b, int s, float x, float y) { Lpicture_MouseMove(0, b, s, x, y); });
    connect(Lpicture[0], &MaintCanvas::MouseUp, this,
            [this](int b, int s, float x, float y) { Lpicture_MouseUp(0, b, s, x, y); });
    connect(Lpicture[0], &MaintCanvas::KeyDown, this, [this](int key, int s) { Lpicture_KeyDown(0, key, s); });

    // NewPicture is cleared because controls are rebuilt at every load. Element 0 is the hidden
    // template, and NewElement copies only its size.
    NewPicture.Clear();
    auto *templ = new MaintElement(Lpicture[0]);
    templ->setObjectName(QStringLiteral("NewPicture0"));
    const QRect &t = design.elementTemplate;
    templ->SetLeft(t.x());
    templ->SetTop(t.y());
    templ->SetSize(t.width(), t.height());
    templ->SetBackColor(design.templateColour);
    templ->hide();
    NewPicture.SetDesigned(0, templ);

    // The three texts are stacked 720 twips apart starting at 3240, each label 120 twips lower
    // than its text. Any edit sets Unsaved.
    const QStringList labels{design.hintLabel, QStringLiteral("Text"), design.thirdLabel};
    for (int i = 0; i < 3; ++i) {
        Mtext[i] = new MaintText(client);
        Mtext[i]->setObjectName(QStringLiteral("Mtext%1").arg(i));
        PlaceControl(*Mtext[i], 1320, 3240 + 720 * i, 4815, 615);
        connect(Mtext[i], &MaintText::textChanged, this, [this] { Unsaved = true; });
        Mlabel[i] = new QLabel(labels[i], client);
        PlaceControl(*Mlabel[i], 120, 3360 + 720 * i, 1095, 255);
    }

    Mlist.clear();
    // One single-selection list for each rectangle in the design, in order, so Mlist[i] matches
    // design.lists[i].
    for (size_t i = 0; i < design.lists.size(); ++i) {
        auto *list = new QListWidget(client);
        list->setObjectName(QStringLiteral("Mlist%1").arg(i));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        WrapEntries(*list);
        const QRect &r = design.lists[i];
        PlaceControl(*list, r.x(), r.y(), r.width(), r.height());
        Mlist.push_back(list);
    }

    // Text boxes and lists show the 3-D face colour.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<MaintText *>(w) || qobject_cast<QListWidget *>(w)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            w->setPalette(p);
        }
    }

    Action[0] = new QPushButton(QStringLiteral("&Add"), client);
    Action[0]->setObjectName(QStringLiteral("Action0"));
    PlaceControl(*Action[0], design.addButton.x(), design.addButton.y(), design.addButton.width(),
                 design.addButton.height());
    Action[1] = new QPushButton(QStringLiteral("&Save"), client);
    Action[1]->setObjectName(QStringLiteral("Action1"));
    PlaceControl(*Action[1], 6240, 4920, 1215, 375);
    for (int i = 0; i < 2; ++i) {
        // autoDefault is off so that neither button becomes the default when it takes focus.
        Action[i]->setAutoDefault(false);
        connect(Action[i], &QPushButton::clicked, this, [this, i] { Action_Click(i); });
    }

    Fmenu[0] = parts.menus[0]->addAction(QStringLiteral("&List"));
    Fmenu[1] = parts.menus[0]->addAction(QStringLiteral("&Quit"));
    Emenu[0] = parts.menus[1]->addAction(QStringLiteral("&Clear"));
    for (int i = 0; i < 2; ++i)
        connect(Fmenu[i], &QAction::triggered, this, [this, i] { Fmenu_Click(i); });
    connect(Emenu[0], &QAction::triggered, this, [this] { Emenu_Click(0); });

    // Links the named controls in the design's order. A name with no control is skipped and the
    // chain continues from the last one found.
    QWidget *previous = nullptr;
    for (const QString &name : design.tabOrder) {
        auto *w = findChild<QWidget *>(name);
        if (!w)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void MaintForm::Form_Load()
{
    // The window is built at its outer size; it is only centred here.
    CentreForm(*this);
    // Unsaved is reset last, so nothing done while loading counts as an unsaved change.
    BuildLists();
    Unsaved = false;
}

// Returns true exactly when there is an unsaved picture and the author refuses to lose it.
bool MaintForm::Form_QueryUnload() { return !PictureMayGo(); }

bool MaintForm::PictureMayGo()
{
    if (!Unsaved)
        return true;
    // The box needs the pointer the canvas holds during a drag: the drag ends
    // where the element is.
    EndDrag();
    return AgreedToLose(QStringLiteral("Your Unsaved Picture Will Be Lost, Continue Anyway"));
}

void MaintForm::Form_Unload()
{
    // However the window closes, its elements go with it.
    EndDrag();
    // These variables persist from one opening to the next, so without this the next opening would
    // count and select elements that are gone.
    PictureCount = 0;
    SelectElement(0);
}

void MaintForm::Action_Click(int Index)
{
    if (Index == 0) {
        // NewElement raises PictureCount even when loading fails, so the element is selected only
        // when the count rose and the element exists. For example, a count going from 2 to 3 with
        // element 3 present selects element 3 and gives the canvas the keyboard.
        const long before = PictureCount;
        AddElement();
        // An editor set to add nothing has added nothing.
        if (ElementsAdded())
            Unsaved = true;
        // The new element is the one to place: the keys move it at once.
        if (PictureCount > before && NewPicture.Exists(static_cast<int>(PictureCount))) {
            SelectElement(PictureCount);
            Lpicture[0]->setFocus(Qt::OtherFocusReason);
        }
    } else if (Index == 1) {
        // Every failing check shows its own message; the save runs only when all of them pass.
        if (ValidData())
            SaveData();
    }
}

void MaintForm::Fmenu_Click(int Index)
{
    if (Index == 0) {
        ListItems();
        return;
    }
    // Quitting stops here if the author refuses to lose an unsaved picture.
    if (!PictureMayGo())
        return;
    PictureCount = 0;
    Unload();
}

void MaintForm::Emenu_Click(int Index)
{
    if (Index == 0)
        ClearPicture();
}

MaintElement *MaintForm::NewElement()
{
    // The count is raised first so the new element takes the next index. If loading fails, null is
    // returned with the count already raised.
    ++PictureCount;
    MaintElement *element = NewPicture.Load(static_cast<int>(PictureCount));
    if (!element)
        return nullptr;
    const MaintElement *templ = NewPicture[0];
    element->SetSize(templ->Width(), templ->Height());
    element->SetTop(100);
    element->SetLeft(100);
    element->show();
    element->setEnabled(true);
    element->raise();
    // The index is captured by value, so each element's presses report its own number.
    const int index = static_cast<int>(PictureCount);
    connect(element, &MaintElement::MouseDown, this,
            [this, index](int b, int s, float x, float y) { NewPicture_MouseDown(index, b, s, x, y); });
    return element;
}

void MaintForm::NewPicture_MouseDown(int Index, int, int, float, float)
{
    SelectElement(Index);
    DragIndex = Index;
    Dragging = true;
    // The other elements are disabled for the drag and re-enabled by EndDrag. FirstDragMove makes
    // the first move only record the pointer, since LastX and LastY are still zero.
    SetElementsEnabled(false);
    LastX = 0;
    LastY = 0;
    FirstDragMove = true;
    // The canvas takes every pointer event until a button is released,
    // wherever the pointer is, so a drag always ends.
    if (Lpicture[0])
        Lpicture[0]->grabMouse();
}

void MaintForm::Lpicture_MouseMove(int, int, int, float X, float Y)
{
    if (!Dragging)
        return;
    // Moves the element by the pointer's change since the previous move. For example, the pointer
    // going from (500, 300) to (530, 290) changes Left by +30 and Top by -10 twips.
    if (!FirstDragMove) {
        if (MaintElement *element = NewPicture[static_cast<int>(DragIndex)]) {
            element->SetLeft(X - LastX + element->Left());
            element->SetTop(Y - LastY + element->Top());
        }
    }
    FirstDragMove = false;
    LastX = X;
    LastY = Y;
}

void MaintForm::Lpicture_MouseUp(int, int, int, float, float)
{
    if (Dragging)
        EndDrag();
}

void MaintForm::Lpicture_KeyDown(int, int KeyCode, int Shift)
{
    // Keys are ignored during a drag and when there are no elements. The count check also keeps
    // the Space arithmetic below from taking a remainder by zero.
    if (Dragging || PictureCount == 0)
        return;
    // Bit 1 of Shift is the Shift key.
    const bool shift = Shift & 1;
    const int step = shift ? LargeStep : SmallStep;
    switch (KeyCode) {
    case Qt::Key_Left:
        MoveSelected(-step, 0);
        break;
    case Qt::Key_Right:
        MoveSelected(step, 0);
        break;
    case Qt::Key_Up:
        MoveSelected(0, -step);
        break;
    case Qt::Key_Down:
        MoveSelected(0, step);
        break;
    case Qt::Key_Space: {
        // With none selected, Space selects the first and Shift+Space the last.
        const bool none = SelectedIndex < 1 || SelectedIndex > PictureCount;
        // With 3 elements and element 3 selected, Space gives 3 % 3 + 1 = 1, and Shift+Space from
        // 1 gives (1 + 3 - 2) % 3 + 1 = 3. With none selected, Space starts from PictureCount and
        // so wraps to 1, while Shift+Space starts from 1 and so goes to PictureCount.
        const long from = none ? (shift ? 1 : PictureCount) : SelectedIndex;
        SelectElement(shift ? (from + PictureCount - 2) % PictureCount + 1 : from % PictureCount + 1);
        break;
    }
    default:
        break;
    }
}

void MaintForm::MoveSelected(int stepsX, int stepsY)
{
    MaintElement *element = SelectedIndex > 0 ? NewPicture[static_cast<int>(SelectedIndex)] : nullptr;
    if (!element)
        return;
    // The same travel a drag of that many pixels gives, kept in the same twips.
    const float dx = static_cast<float>(stepsX * Twips::PerPixelX());
    // The upper limits are the canvas size minus the element size, so the element's far edge stops
    // at the canvas's edge.
    const float dy = static_cast<float>(stepsY * Twips::PerPixelY());
    const float width = static_cast<float>(design.canvas.width());
    const float height = static_cast<float>(design.canvas.height());
    if (dx != 0)
        element->SetLeft(stepWithin(element->Left(), dx, 0, width - element->Width()));
    if (dy != 0)
        element->SetTop(stepWithin(element->Top(), dy, 0, height - element->Height()));
}

void MaintForm::SelectElement(long index)
{
    // The canvas's marked element follows the index; 0 clears it.
    SelectedIndex = index;
    if (Lpicture[0])
        Lpicture[0]->SetSelected(index > 0 ? NewPicture[static_cast<int>(index)] : nullptr);
}

void MaintForm::EndDrag()
{
    // The mouse is released whenever the canvas holds the grab, even if Dragging is already false.
    // The elements are re-enabled only once per drag.
    if (Lpicture[0] && QWidget::mouseGrabber() == Lpicture[0])
        Lpicture[0]->releaseMouse();
    if (!Dragging)
        return;
    Dragging = false;
    SetElementsEnabled(true);
}

void MaintForm::SetElementsEnabled(bool enabled)
{
    // Indexes with no element are skipped.
    for (long i = 1; i <= PictureCount; ++i)
        if (MaintElement *element = NewPicture[static_cast<int>(i)])
            element->setEnabled(enabled);
}

void MaintForm::ClearPicture()
{
    EndDrag();
    // Elements are unloaded from the highest index down; afterwards the count and the selection
    // are reset.
    for (long i = PictureCount; i >= 1; --i)
        NewPicture.Unload(static_cast<int>(i));
    PictureCount = 0;
    SelectElement(0);
}

bool MaintForm::ValidData()
{
    bool valid = true;
    const QString title = QStringLiteral("Help");
    if (!ElementsAdded()) {
        MsgBox(QStringLiteral("You Have Not Added Any ") + design.topicWord, MsgBoxStyle::Information, title);
        valid = false;
    }
    // Only an empty box is missing: blanks are text and are stored as typed.
    if (Mtext[0]->toPlainText().isEmpty()) {
        MsgBox(QStringLiteral("You Have Not Entered Any Text For The Hint"), MsgBoxStyle::Information, title);
        valid = false;
    }
    if (Mtext[1]->toPlainText().isEmpty()) {
        MsgBox(QStringLiteral("You Have Not Entered Any Text For The Answer"), MsgBoxStyle::Information, title);
        valid = false;
    }
    return valid;
}

void MaintForm::SaveData()
{
    // The pointer is reset after Trap whatever the outcome. saved is true only when the step ran
    // to its end.
    MousePointer::Set(MousePointer::Hourglass);
    // The head row and every line row go in together or not at all; a
    // failure leaves the editor as it was, so the author loses nothing.
    const LockQuestionWatch lock;
    const bool saved = Trap(design.saveLocation, [this] {
        auto db = Database::OpenDatabase(AppPath + QStringLiteral("CALVOREN.MDB"));
        {
            Transaction transaction(*db);
            Recordset head = db->OpenRecordset(design.headTable);
            Recordset line = db->OpenRecordset(design.lineTable);
            head.AddNew();
            WriteHead(head);
            head.Update();
            // The head row is stored first so that its RECORD can be read back here and written as
            // HEADER in every line row.
            head.MoveLastModified();
            const long record = head.LongValue(QStringLiteral("RECORD"));
            for (long i = 1; i <= PictureCount; ++i) {
                const MaintElement *element = NewPicture[static_cast<int>(i)];
                // An index with no element gets no line row.
                if (!element)
                    continue;
                line.AddNew();
                line.SetValue(QStringLiteral("HEADER"), static_cast<qlonglong>(record));
                WriteElement(line, *element);
                line.Update();
            }
            // The topic's extra line rows share the same HEADER and are written before the commit.
            WriteOtherLines(line, record);
            line.Close();
            head.Close();
            transaction.Commit();
        }
        db->Close();
    });
    MousePointer::Set(MousePointer::Default);
    // On success the elements and all three texts are emptied and Unsaved is cleared; the list
    // selections stay.
    if (saved) {
        ClearPicture();
        for (MaintText *text : Mtext)
            text->clear();
        Unsaved = false;
    } else if (lock.GivenUp()) {
        // Any other failure has had its own message.
        MsgBox(QStringLiteral("Picture Not Saved"), MsgBoxStyle::Information, QStringLiteral("Help"));
    }
}

void MaintForm::ListItems()
{
    // Nothing is read back: the elements and texts stay as they are.
    MaintainListItems(design.listType);
}
