#pragma once
// The readable source of a settings file (see sample/MERIDAX.settings.txt):
//   "r = value"  sets record r (1..70) to a number, optionally followed by a "# comment";
//   "r : text"   sets the grade text of record r (71..83);
//   blank lines and lines starting with "#" are comments.

#include <QMap>
#include <QString>

namespace veriton {

struct SettingsSource {
    QMap<int, double> values;   // record -> value
    QMap<int, QString> grades;  // record -> plain grade text
    int records = 0;            // the highest record named
};

// Reads the source text. On the first line that is not understood returns false with
// "line N: ..." in *error.
bool parseSettingsSource(const QString &text, SettingsSource *source, QString *error);

} // namespace veriton
