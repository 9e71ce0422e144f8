#pragma once

#include <QLabel>

// A label the user turns over: a click on it, or Enter or Space while it has
// the focus, which Tab gives it. While it has the focus it wears a dotted
// frame in the colour opposite its background, seen whether its name is
// hidden or shown.
class RevealLabel : public QLabel
{
    Q_OBJECT

public:
    RevealLabel(const QString &caption, QWidget *parent);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed = false;
};
