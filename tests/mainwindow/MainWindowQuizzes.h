#pragma once

// The main window as the program shows it at start, and the quiz windows
// its File menu opens.

#include "buoys/BuoyForm.h"
#include "collisions/ColForm.h"
#include "lights/LightForm.h"
#include "mainwindow/MenuForm.h"
#include "shapes/ShapeForm.h"
#include "sounds/SoundForm.h"

#include <QTest>

#include <memory>

// The main window on screen and active; null when it does not come up.
inline std::unique_ptr<MenuForm> ShownMainWindow()
{
    auto menu = std::make_unique<MenuForm>();
    menu->show();
    if (!QTest::qWaitForWindowActive(menu.get()))
        return nullptr;
    return menu;
}

// The quiz window of a topic, by its code (1 lights to 5 collisions).
inline QuizForm &Quiz(int topic)
{
    switch (topic) {
    case 1:
        return FormInstance<LightForm>();
    case 2:
        return FormInstance<ShapeForm>();
    case 3:
        return FormInstance<BuoyForm>();
    case 4:
        return FormInstance<SoundForm>();
    default:
        return FormInstance<ColForm>();
    }
}
