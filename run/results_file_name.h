#pragma once
// The name of the results file.

#include <QString>

namespace veriton {

// "\TEST\" + the test's name + the file number (settings record 33, a "0" in front when it is
// not negative) + ".CSV" for format 1 or 2 (settings record 37), else ".TXT".
QString resultsFileName(const QString &testName, int number, int format);

} // namespace veriton
