/*
 * Describes the buttons every quiz window shares. Four navigation buttons sit along the bottom row
 * at the row's top. The Hint button sits at the top of the right column with the row's hint width,
 * and a narrow "?" text button takes whatever index the caller gives.
 */
#include "quiz/QuizForm.h"

// The letters keep clear of the menus every quiz has: Alt+F opens File and
// Alt+L opens Links.
QList<QuizForm::ActionDesign> QuizForm::CommonActions(const CommonRow &row)
{
    const QString gap = row.gap;
    return {
        {0, "<<" + gap + "Fir&st", {120, row.top, 1215, 375}, ActionRole::First, Column::BottomRow},
        {1, "<" + gap + "&Previous", {1560, row.top, 1215, 375}, ActionRole::Previous, Column::BottomRow},
        {2, QStringLiteral("&Next >"), {3480, row.top, 1215, 375}, ActionRole::Next, Column::BottomRow},
        {3, "L&ast" + gap + ">>", {4920, row.top, 1215, 375}, ActionRole::Last, Column::BottomRow},
        {4, QStringLiteral("&Hint"), {6240, 120, row.hintWidth, 375}, ActionRole::Hint, Column::RightColumn},
    };
}

QuizForm::ActionDesign QuizForm::TextAction(const CommonRow &row, int index)
{
    return {index, QStringLiteral("?"), {2880, row.top, 495, 375}, ActionRole::Text, Column::BottomRow};
}
