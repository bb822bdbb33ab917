#pragma once
// Text in files is code page 1251; inside the program it is QString.

#include <QByteArray>
#include <QString>

namespace veriton {

QByteArray toCp1251(const QString &text);
QString fromCp1251(const QByteArray &bytes);
// True when every character of text has a code in code page 1251.
bool encodableInCp1251(const QString &text);

} // namespace veriton
