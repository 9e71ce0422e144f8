/*
 * Defines the kind list's texts in enum order, the four editor sizes with their twips units, and
 * the reading of an element tag.
 */
#include "collisions/draw/ColKinds.h"

#include "platform/values/Val.h"

const std::array<const char *, CollisionKindCount> CollisionKindTexts = {
    "Mast",
    "Ball",
    "Cone Up",
    "Cone Down",
    "Diamond",
    "Cylinder",
    "Vertical",
    "Horizontal",
    "Head On Vessel",
    "Side Vessel Starboard",
    "Side Vessel Port",
    "Head On Barge",
    "Side Barge",
    "Fishing Vessel Startboard",
    "Fishing Vessel Port",
    "Sailing Vessel Startboard",
    "Sailing Vessel Port",
    "Fog",
    "Channel",
};

const std::array<ColSizeChoice, 4> ColSizeChoices = {{
    {"Large", 150},
    {"Medium", 120},
    {"Small", 80},
    {"Very Small", 40},
}};

ElementTag ParseColTag(const QString &tag)
{
    // A tag without a backslash keeps size 0 and reads the whole tag as the kind: "17" gives kind
    // 17.
    if (!tag.contains(QLatin1Char('\\')))
        return {0.0, Val(tag)};
    return ParseElementTag(tag);
}
