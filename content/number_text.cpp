#include "content/number_text.h"

#include <cmath>

namespace veriton {

QString numberText(double value)
{
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    QString digits;
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        digits = QString::number(qint64(magnitude));
    } else {
        digits = QString::number(magnitude, 'g', 15).toUpper();
        // A fraction below one is written without its leading zero.
        if (digits.startsWith(QLatin1String("0.")))
            digits.remove(0, 1);
    }
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString percentText(int percent)
{
    return numberText(percent) + QStringLiteral("%");
}

} // namespace veriton
