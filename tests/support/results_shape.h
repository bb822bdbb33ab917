#pragma once
// The shape of a results file as a run leaves it, checked from the outside: the header line
// alone while the run goes on, the whole report once it has ended. It says what is wrong (the
// line and the field), so that a half-written or garbled file shows where it breaks.

#include "support/run_under_test.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace veriton::test {

// What the lines of a test's results file hold, read from the test content and the settings.
struct ResultsLayout {
    QString testName;       // "MERIDAX"
    QString separator;      // "," or a TAB
    int answerCount = 0;    // n
    QStringList keys;       // per question in content order: the first n characters of its key
    QStringList weights;    // per question: the weight as the file writes it (" 3")
    QList<bool> justified;  // per question: a justification line follows its question line
};

ResultsLayout resultsLayoutOf(const RunUnderTest &run);

// Empty when the bytes are the header line alone, with CR LF; else what is wrong.
QString headerProblem(const QByteArray &bytes, const ResultsLayout &layout);

// Empty when the bytes are a whole report: the summary line, one line per question and, after
// each question that asks for one, its justification (any text, line ends included); else
// what is wrong.
QString reportProblem(const QByteArray &bytes, const ResultsLayout &layout);

} // namespace veriton::test
