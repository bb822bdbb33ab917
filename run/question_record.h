#pragma once
// What the run keeps of each question, one record per question by content number. Record 0
// stands for the state before the first question.

#include <QString>
#include <array>
#include <cstdint>

namespace veriton {

constexpr int MaxQuestions = 70;

// Six answer marks with none marked: the marks of a question not answered, and where a key or
// a set of marks is built from.
inline const QString Unanswered = QStringLiteral("000000");

struct QuestionRecord {
    // The learner's marks in display order, one digit per answer; "000000" when the question
    // is not answered. A new run sets record 0 to "7" and five blanks, so that the state
    // before the first question counts as answered.
    QString UserMarks;
    // The question's key in display order, as its presentation puts it.
    QString DisplayKeys;
    // One digit for each per-question help, in the order wrong-answer removal, help on the
    // question, help on the answers, further information, explanation: 0 not offered,
    // 1 offered, 2 used.
    QString HelpUsage;
    // 1 once the wrong-answer removal has struck out an answer of the question.
    uint8_t HintUsed = 0;
    // Runs of the answer boxes' click handling on the question, stopping at 255.
    uint8_t AttemptCounts = 0;
    // Seconds counted on the question over all its visits; a second of a penalty hold
    // restarts it from 0.
    int16_t QuestionSeconds = 0;

    bool isAnswered() const { return UserMarks != Unanswered; }
    // Answered, and the marks are the key.
    bool isCorrect() const { return isAnswered() && UserMarks == DisplayKeys; }
};

using QuestionRecords = std::array<QuestionRecord, MaxQuestions + 1>;

} // namespace veriton
