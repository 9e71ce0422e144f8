#include "quiz/ChoiceList.h"

#include <QKeyEvent>

ChoiceList::ChoiceList(QWidget *parent) : ListBox(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &ChoiceList::Click);
}

void ChoiceList::SetChoices(const QList<QPair<QString, int>> &entries)
{
    clear();
    for (int row = 0; row < entries.size(); ++row) {
        AddItem(entries[row].first, entries[row].second);
        item(row)->setToolTip(PlainTip(QStringLiteral("(%1) %2").arg(row + 1).arg(entries[row].first)));
    }
    // Emptying the list keeps how far it was scrolled, which would hide the
    // first entries of the new one.
    scrollToTop();
}

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool answers = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // A keyboard user looks through the choices with the arrows unscored;
    // only Enter or Space answers, and Enter stays here rather than pressing
    // the window's default button.
    if (!answers || !currentItem() || (event->modifiers() & ~Qt::KeypadModifier)) {
        ListBox::keyPressEvent(event);
        return;
    }
    event->accept();
    currentItem()->setSelected(true);
    emit Click();
}
