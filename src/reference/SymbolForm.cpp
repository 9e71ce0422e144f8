/*
 * Shows the weather symbols chart in a window with a File menu. The menu's only item, "&Quit", and
 * the Esc key both unload the window. The chart is first placed at 120, 120 and is re-centred in
 * the client area on every resize.
 */
#include "reference/SymbolForm.h"

#include "core/WindowServices.h"
#include "platform/window/Controls.h"
#include "platform/window/MenuClient.h"
#include "reference/ReferencePictures.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

namespace {
constexpr int ClientWidth = 6630;
constexpr int ClientHeight = 5820;
} // namespace

SymbolForm::SymbolForm() : Form(QStringLiteral("Symbols"), 1400, true) {}

void SymbolForm::CreateControls()
{
    const MenuClient parts = CreateMenuClient(*this, {QStringLiteral("&File")}, ClientWidth, ClientHeight);
    client = parts.client;
    FileMenu = parts.menus.front();
    // A single "&Quit" item at index 0, which both the menu and the Esc shortcut pass to
    // Fmenu_Click.
    Fmenu[0] = FileMenu->addAction(QStringLiteral("&Quit"));
    connect(Fmenu[0], &QAction::triggered, this, [this] { Fmenu_Click(0); });
    // Esc closes it as it closes every other window.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { Fmenu_Click(0); });

    Simage = new QLabel(client);
    const QPixmap chart = ReferencePicture(QStringLiteral("symbols"), 425, 364);
    Simage->setPixmap(chart);
    MoveControl(*Simage, 120, 120);
    Simage->resize(chart.size());
}

void SymbolForm::Form_Load()
{
    CentreForm(*this);
}

void SymbolForm::Form_Resize()
{
    // A resize can arrive before CreateControls has made the client or the chart.
    if (!client || !Simage)
        return;
    // Half the spare height goes above the chart and half the spare width to its left; a chart
    // larger than the client gets negative offsets.
    const double top = (ControlHeight(*client) - ControlHeight(*Simage)) / 2.0;
    const double left = (ControlWidth(*client) - ControlWidth(*Simage)) / 2.0;
    MoveControl(*Simage, left, top);
}

void SymbolForm::Fmenu_Click(int)
{
    // Any index unloads.
    Unload();
}
