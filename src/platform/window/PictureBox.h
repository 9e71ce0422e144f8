#pragma once

#include "platform/graphics/DrawingSurface.h"

#include <QWidget>

// A window that shows a drawing surface as large as itself; what is drawn
// appears at the next paint. Mouse and key events are the widget's own.
class PictureBox : public QWidget, public DrawingSurface
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

protected:
    QSize surfaceSize() const override { return size(); }
    void drawn() override { update(); }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
