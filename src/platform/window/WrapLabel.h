#pragma once

#include <QLabel>

// A label of plain text, shown as typed, that wraps between words and inside
// a word only where the word is wider than the label: a long text without a
// blank is never cut at the label's edge. It asks for the height its lines
// need at a width, so a scroll area around it scrolls what does not fit.
class WrapLabel : public QLabel
{
public:
    explicit WrapLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
