#pragma once

// The page setup over the print dialog, answered as a person answers it:
// a paper chosen from its list by typing its name, the unit of the margins
// chosen from its list, each margin's box emptied and typed into.

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMarginsF>
#include <QPageLayout>
#include <QTest>

// True once the page setup is the window on top, shown.
inline bool PageSetupUp()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->inherits("QPageSetupDialog") && modal->isVisible();
}

inline const char *const MarginBoxes[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};

// False where the setup lacks the list.
inline bool ChooseSetupPaper(QWidget &setup, const QString &paper)
{
    auto *sizes = setup.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    if (!sizes)
        return false;
    sizes->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(sizes, paper);
    return sizes->currentText().startsWith(paper);
}

// Margins in millimetres, left, top, right and bottom as QMarginsF holds
// them; false where the setup lacks a box or the unit.
inline bool TypeMargins(QWidget &setup, const QMarginsF &mm)
{
    auto *unit = setup.findChild<QComboBox *>(QStringLiteral("unitCombo"));
    if (!unit)
        return false;
    unit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(unit, QStringLiteral("Mi"));
    if (unit->currentData().value<QPageLayout::Unit>() != QPageLayout::Millimeter)
        return false;
    const double values[] = {mm.left(), mm.top(), mm.right(), mm.bottom()};
    for (int i = 0; i < 4; ++i) {
        auto *box = setup.findChild<QDoubleSpinBox *>(QLatin1String(MarginBoxes[i]));
        if (!box)
            return false;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(values[i]));
    }
    return true;
}

// The margins the setup shows, in its unit.
inline QMarginsF MarginsShown(QWidget &setup)
{
    double values[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i)
        if (const auto *box = setup.findChild<QDoubleSpinBox *>(QLatin1String(MarginBoxes[i])))
            values[i] = box->value();
    return QMarginsF(values[0], values[1], values[2], values[3]);
}
