#pragma once
// Names of the settings records, by the record's number in the settings file (counted from 1).
// The logic reads a record as setting(Name); element Name - 1 of the settings array holds it.

namespace veriton {

enum SettingRecord : int {
    ShuffleQuestions = 1,          // 0 keeps the content order; else random step and offset
    ShuffleAnswers = 2,            // 0 keeps answers 1..n; else one shuffle per run
    GoingBack = 3,                 // >= 1 enables the previous-question button
    Evaluation = 4,                // >= 1 enables "Оцени"; > 0 shows percentage and mark
    KeyAfterExplanation = 5,       // > 0 shows the key on "Обясни"
    TrainingMode = 6,              // > 0 offers the explanations
    NextLeavesUnanswered = 7,      // > 0 "next" also leaves an unanswered question
    PenaltyHolds = 8,              // > 0 penalty holds are on
    AutomaticEnd = 9,              // > 0 ends at the obligatory count without going back
    TimeCounter = 10,              // >= 1 shows the time label; not 0 writes the time
    HelpHints = 11,                // per-question help items, tooltips, hint line
    HelpButton = 12,               // >= 1 first button becomes "Помощ"; > 0 weight in tooltip
    CopyingAllowed = 13,           // > 0 copying allowed; else copy blocking
    TimeBar = 14,                  // > 0 the time bar is shown and stepped
    CountDown = 15,                // not 0 counts down
    AnswersBar = 16,               // > 0 the answers bar is drawn
    ColourDialog = 17,             // < 1 disables "Цвят/шрифт"
    TiledReveal = 18,              // > 0 explanation pictures are revealed tile by tile
    RegistrationRequired = 19,     // >= 1 name, number and class are required
    WrongAnswerRemoval = 20,       // > 0 the "?" button is offered
    JustificationMode = 21,        // justification of questions whose key ends in "0"
    SingleAnswerButtons = 22,      // 1: option buttons for at most one correct answer
    FirstQuestion = 31,            // raised to at least 1; > 1 sequential from that question
    ObligatoryQuestions = 32,      // source of ObligatoryCount
    ResultsFileNumber = 33,        // number in the results-file name
    TimePerQuestionMinutes = 34,   // 0: none
    TimeForTestMinutes = 35,       // 0: none; wins over the per-question limit
    MinimumSecondsPerQuestion = 36,// average below which a penalty hold starts
    ResultsFileFormat = 37,        // 0 none; 1, 2 ".CSV"; other ".TXT" (TABs for 3, 4)
    RepetitionInterval = 39,       // minimum interval between two runs
    NumberingStyle = 41,           // numbering style of the answers, 0..10
    HintPenaltyPercent = 42,       // penalty for the wrong-answer removal
};

// Indices of the command buttons cmdTest(0..5).
enum CommandButton : int {
    EnterButton = 0,    // "Въведи", after registration "Помощ"
    EvaluateButton = 1, // "Оцени"
    ExplainButton = 2,  // "Обясни"
    BackButton = 3,     // previous question
    NextButton = 4,     // next question
    HintButton = 5,     // "?": removes a wrong answer
};

} // namespace veriton
