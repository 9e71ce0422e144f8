#pragma once

#include <QString>

#include <optional>

// The calculator's limits: the index is published for air from -50 degrees
// up and for winds to 80 knots; above 10 degrees it gives the air
// temperature, and skin-warm air (33 degrees) is as far as it is asked.
constexpr double LowestTemperature = -50;
constexpr double HighestTemperature = 33;
constexpr double HighestWind = 80;

// The temperature felt in wind, degrees Celsius, by the wind chill index the
// weather services use, 13.12 + 0.6215 T - 11.37 V^0.16 + 0.3965 T V^0.16,
// from the air temperature T in degrees Celsius and the wind speed in knots,
// taken as V in km/h. Where the index does not hold, in air warmer than 10
// degrees or wind under 4.8 km/h, the air temperature itself. Never warmer
// than the air, and never warmer for a stronger wind. For values within the
// limits above and any wind that is not negative.
double WindChill(double temperature, double windKnots);

// A result as the calculator shows it: one decimal, at least one digit before
// the point, a minus sign when negative ("#0.0").
QString ChillText(double value);

// What an input box of the calculator gives: its value, or the message that
// says why it gives none. Box 0 is the temperature, box 1 the wind speed.
// An empty box reads 0; any other text must be wholly one number with "."
// as its decimal point, and within the box's limits.
struct ChillReading {
    std::optional<double> value;
    QString message;
};
ChillReading ReadChillBox(int box, const QString &text);
