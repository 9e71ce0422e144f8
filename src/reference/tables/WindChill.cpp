#include "reference/tables/WindChill.h"

#include "platform/values/Val.h"

#include <QRegularExpression>

#include <cmath>

namespace {
constexpr double KilometresPerHourPerKnot = 1.852;
// The index holds from a walking pace, 4.8 km/h, up, in air of 10 degrees
// and colder.
constexpr double SlowestWind = 4.8;
constexpr double WarmestAir = 10;

// One number and nothing else: a text that only begins with one ("20abc",
// "0x10") or has a comma in it ("12,5") is refused, never cut short.
bool WhollyANumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(text).hasMatch();
}
} // namespace

double WindChill(double temperature, double windKnots)
{
    const double wind = windKnots * KilometresPerHourPerKnot;
    if (temperature > WarmestAir || wind < SlowestWind)
        return temperature;
    const double w = std::pow(wind, 0.16);
    return 13.12 + 0.6215 * temperature - 11.37 * w + 0.3965 * temperature * w;
}

QString ChillText(double value)
{
    // A negative zero (from "-0" without wind) is no negative value.
    return QString::number(value == 0 ? 0.0 : value, 'f', 1);
}

ChillReading ReadChillBox(int box, const QString &text)
{
    const bool temperature = box == 0;
    if (text.trimmed().isEmpty())
        return {0.0, QString()};
    if (!WhollyANumber(text))
        return {std::nullopt, temperature ? QStringLiteral("The Temperature Must Be A Number, Such As -12.5")
                                          : QStringLiteral("The Wind Speed Must Be A Number, Such As 12.5")};
    // A number beyond a double's range reads as an infinity, outside the limits.
    const double value = Val(text);
    if (temperature && !(value >= LowestTemperature && value <= HighestTemperature))
        return {std::nullopt, QStringLiteral("The Temperature Must Be From %1 To %2 \u00B0C")
                                  .arg(LowestTemperature)
                                  .arg(HighestTemperature)};
    if (!temperature && !(value >= 0 && value <= HighestWind))
        return {std::nullopt, QStringLiteral("The Wind Speed Must Be From 0 To %1 Knots").arg(HighestWind)};
    return {value, QString()};
}
