// The item list's alternatives and links modes: entering them, reading the
// saved rows of the selected picture and replacing them.
#include "quiz/ListForm.h"

#include "core/state/Global.h"
#include "core/state/ReportError.h"
#include "data/Database.h"
#include "platform/ask/MsgBox.h"
#include "platform/window/Controls.h"
#include "quiz/ListBox.h"
#include "quiz/session/ListRows.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

namespace {
// The window's own pointer shows the hourglass while an operation works.
class WindowHourglass
{
public:
    // The constructor sets the wait cursor on the window itself and the destructor unsets it, so
    // the hourglass lasts exactly as long as the object's scope, early returns included. Copying
    // is deleted so that two objects can never unset the same cursor.
    explicit WindowHourglass(QWidget &window) : window(window) { window.setCursor(Qt::WaitCursor); }
    ~WindowHourglass() { window.unsetCursor(); }
    WindowHourglass(const WindowHourglass &) = delete;
    WindowHourglass &operator=(const WindowHourglass &) = delete;

private:
    QWidget &window;
};
} // namespace

void ListForm::SetChoices()
{
    // Shrinks the item list to 1785 twips high, then places the selection list 100 twips below it
    // with the same left edge, width and new height. For example, an item list with its top at 120
    // ends at 1905, so the selection list starts at 2005.
    ResizeControl(*Llist[0], ControlWidth(*Llist[0]), 1785);
    PlaceControl(*Llist[1], ControlLeft(*Llist[0]), ControlTop(*Llist[0]) + ControlHeight(*Llist[0]) + 100,
                 ControlWidth(*Llist[0]), ControlHeight(*Llist[0]));
    Llist[1]->show();
    Action[2]->show();
}

void ListForm::SetLinks()
{
    // The alternatives menu item is disabled in this mode. The layout is the same as in
    // alternatives mode, with the topic list added and the save button renamed. ReadOthers then
    // fills the selection list for the chosen topic.
    Fmenu[1]->setEnabled(false);
    ResizeControl(*Llist[0], ControlWidth(*Llist[0]), 1785);
    PlaceControl(*Llist[1], ControlLeft(*Llist[0]), ControlTop(*Llist[0]) + ControlHeight(*Llist[0]) + 100,
                 ControlWidth(*Llist[0]), ControlHeight(*Llist[0]));
    Llist[1]->show();
    Llist[2]->show();
    Action[2]->setText(QStringLiteral("&Save Links"));
    Action[2]->show();
    ReadOthers();
}

void ListForm::FillSelectionList(const QString &location, long topicCode)
{
    // The list is cleared first, so a failed read leaves it empty rather than holding the previous
    // topic's entries. Entries are gathered inside the database step and added after the database
    // has closed. An entry whose text is missing is reported under location but is still added.
    Llist[1]->clear();
    std::vector<HeadEntry> entries;
    WithDatabase(location, [&](Database &db) { entries = ReadHeadEntries(db, topicCode); });
    for (const HeadEntry &entry : entries) {
        if (entry.textMissing)
            ReportError(location, DbError::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
        Llist[1]->AddItem(entry.text, entry.record);
    }
}

void ListForm::ReadOthers()
{
    // ReadLinks must follow the refill, because marking matches the saved records against the rows
    // just added. The hourglass covers both steps.
    WindowHourglass hourglass(*this);
    FillSelectionList(QStringLiteral("ListForm:ReadOthers"), ChosenTopic());
    ReadLinks();
}

void ListForm::MarkSaved(const std::vector<long> &records)
{
    // Each row whose item data appears among the saved records is selected; the search is linear
    // for each row. A saved record with no matching row is ignored.
    for (int row = 0; row < Llist[1]->count(); ++row) {
        const long record = Llist[1]->ItemData(row);
        if (std::find(records.begin(), records.end(), record) != records.end())
            Llist[1]->item(row)->setSelected(true);
    }
}

std::vector<long> ListForm::MarkedRecords() const
{
    // Collects the item data of every selected row, in the order SelectedRows gives them.
    std::vector<long> records;
    for (int row : Llist[1]->SelectedRows())
        records.push_back(Llist[1]->ItemData(row));
    return records;
}

void ListForm::ReadSaved(const QString &location, const std::function<std::vector<long>(Database &, long)> &read)
{
    WindowHourglass hourglass(*this);
    long record = 0;
    // ListRecord takes the selected picture's RECORD only when there is one. The selection list is
    // cleared either way, so with no picture selected nothing stays marked from an earlier
    // picture.
    const bool current = CurrentItem(location, record);
    if (current)
        ListRecord = record;
    Llist[1]->clearSelection();
    if (!current)
        return;
    std::vector<long> saved;
    // A failed read leaves saved empty, so nothing is marked.
    WithDatabase(location, [&](Database &db) { saved = read(db, record); });
    MarkSaved(saved);
}

void ListForm::ReadChoices()
{
    // ListType holds TopicCode - 1, so ListType + 1 passes the topic code itself.
    ReadSaved(QStringLiteral("ListForm:ReadChoices"),
              [](Database &db, long record) { return ReadSavedAlternatives(db, ListType + 1, record); });
}

void ListForm::ReadLinks()
{
    // The chosen topic is read once and captured by value, so the read uses the topic showing when
    // ReadLinks was called.
    const long typeTwo = ChosenTopic();
    ReadSaved(QStringLiteral("ListForm:ReadLinks"),
              [typeTwo](Database &db, long record) { return ReadSavedLinks(db, ListType + 1, record, typeTwo); });
}

void ListForm::SaveMarked(const QString &location,
                          const std::function<void(Database &, long, const std::vector<long> &)> &replace,
                          const QString &saved, const QString &notSaved)
{
    // The hourglass and the lock-question watch last for the whole save. Without a selected
    // picture the method returns before the database is opened.
    WindowHourglass hourglass(*this);
    const LockQuestionWatch lock;
    long record = 0;
    if (!CurrentItem(location, record))
        return;
    ListRecord = record;
    // The marks are collected before the database opens, so they are the selection as it stood at
    // the click.
    const std::vector<long> marked = MarkedRecords();
    // The message comes only once the whole replacement is stored; a
    // replacement given up at the lock question is told too, once.
    if (WithDatabase(location, [&](Database &db) { replace(db, record, marked); }))
        MsgBox(saved, MsgBoxStyle::Information, QStringLiteral("Help"));
    else if (lock.GivenUp())
        MsgBox(notSaved, MsgBoxStyle::Information, QStringLiteral("Help"));
}

void ListForm::SaveChoices()
{
    SaveMarked(
        QStringLiteral("ListForm:SaveChoices"),
        [](Database &db, long record, const std::vector<long> &marked) {
            ReplaceAlternatives(db, ListType + 1, record, marked);
        },
        QStringLiteral("Alternatives Saved As Requested"), QStringLiteral("Alternatives Not Saved"));
}

void ListForm::SaveLinks()
{
    // As in ReadLinks, the chosen topic is captured before the step, so the replacement applies to
    // the topic showing at the click.
    const long typeTwo = ChosenTopic();
    SaveMarked(
        QStringLiteral("ListForm:SaveLinks"),
        [typeTwo](Database &db, long record, const std::vector<long> &marked) {
            ReplaceLinks(db, ListType + 1, record, typeTwo, marked);
        },
        QStringLiteral("Links Saved As Requested"), QStringLiteral("Links Not Saved"));
}
