#pragma once
// The folder of the program's files (settings file, retake marker, results files) at the root
// of the current drive, as a drive path.

#include <QString>

namespace veriton {

inline const QString TestFolder = QStringLiteral("\\TEST\\");

} // namespace veriton
