#pragma once
// A tiny test content and settings files for the start-up tests.

#include "content/test_content.h"
#include "support/fakes.h"

#include <QMap>

namespace veriton::test {

// Content whose description rows 4 and 5 (question and answer counts) are given as text.
TestContent tinyContent(const QString &questionCount = QStringLiteral("5"),
                        const QString &answerCount = QStringLiteral("4"));

// Writes TEST/TINY.CFG with the values of records 1..70, the plain grade texts of records
// 71..83 and `records` records in all.
void writeSettings(FakePlatform &platform, const QMap<int, double> &values = {},
                   const QMap<int, QString> &grades = {}, int records = 83);

} // namespace veriton::test
