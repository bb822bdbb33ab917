#pragma once
// The three bars of the main window, made of the filled shapes Shape_Lenta(0..6):
// - the time bar at the left (0 remaining time, 1 used time), one step per clock tick;
// - the answers bar at the right (2 wrong, 3 correct, 4 questions to come), one step per
//   question concluded, shown from the obligatory position on;
// - the save bar at the bottom (5 lines still to write, 6 lines written), one step per
//   question line of the results report.
// Their geometry lives in BarGeometry, in twips of the layout's capture size; the routines
// step it and copy it into the shapes.

#include "model/form_model.h"
#include "run/question_record.h"

#include <QString>
#include <array>
#include <cstdint>

namespace veriton {

class ProportionalLayout;

class ProgressBars {
public:
    // Elements of BarGeometry in use.
    enum Element : int {
        CorrectDrawn = 0,       // correct answers drawn in the answers bar (a count)
        WrongTop = 1,           // Shape_Lenta(2)
        CorrectTop = 2,         // Shape_Lenta(3)
        WrongHeight = 4,
        CorrectHeight = 5,
        RemainingHeight = 6,    // Shape_Lenta(4)
        AnswersStep = 7,
        ScoreStepDrawn = 9,     // 1: the last evaluation drew the step of its position
        UsedTimeTop = 12,       // Shape_Lenta(1)
        TimeLeftHeight = 15,    // Shape_Lenta(0)
        UsedTimeHeight = 16,
        TimeStepsDone = 19,
        TimeStep = 20,
        SaveLeft = 21,          // Shape_Lenta(5)
        SaveRemainingWidth = 25,
        SaveDoneWidth = 26,     // Shape_Lenta(6)
        SaveStepsDone = 29,
        SaveStep = 30,
    };

    float &operator[](Element e) { return BarGeometry[size_t(e)]; }
    float operator[](Element e) const { return BarGeometry[size_t(e)]; }

    // The last step of the layout capture: the geometry of the shapes at the capture size and
    // the three steps. The save bar makes one step per question line, so that it is full
    // with the last one.
    void seed(const ProportionalLayout &layout, int questionCount, int timeLimit);

    // Starts the time bar again, unless it runs once for the whole test (settings record 35
    // above 0). The sizes are those of the capture, in which the bar is stepped.
    void resetTimeBar(const ProportionalLayout &layout, int wholeTestMinutes, int timeLimit);

    // One clock tick. The bar is seen only when settings record 14 is above 0 and there is a
    // limit of more than 2 seconds; it stops after timeLimit steps.
    void stepTimeBar(FormModel &form, int timeBarSetting, int timeLimit);

    // One question concluded. correctCount is the number of questions answered exactly as
    // their key (see correctAnswers). Every call counts in BarUpdates; a call draws only while
    // BarUpdates does not exceed the position, so a position concluded again after going back
    // draws nothing. The bar is hidden below the obligatory position.
    void updateAnswerBars(FormModel &form, int position, int obligatoryCount, int correctCount);

    // One question line of the results report written.
    void stepSaveBar(FormModel &form);

    // The questions 1..questionCount whose marks equal their display key and are not
    // "000000".
    static int correctAnswers(const QuestionRecords &questions, int questionCount);

    std::array<float, 31> BarGeometry{};
    int16_t BarUpdates = 0;    // calls of updateAnswerBars in the run
    int16_t SaveStepLimit = 0; // steps of the save bar: one per question line

private:
    // The time bar's geometry at the capture size, no step done.
    void startTimeBar(const ProportionalLayout &layout, int timeLimit);
};

} // namespace veriton
