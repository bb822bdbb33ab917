#pragma once
// Showing one question: its place in the asking order, how it is answered (option buttons or
// check boxes, with or without a justification), its texts with the numbering labels, its key
// in display order and the learner's earlier marks.

#include "content/test_content.h"
#include "model/form_model.h"
#include "run/navigation.h"
#include "run/orders.h"
#include "run/question_record.h"
#include "run/test_setup.h"

#include <QString>
#include <cstdint>

namespace veriton {

// What the presentation needs of the run around it; the main window's logic provides it.
class PresentationHost {
public:
    virtual ~PresentationHost() = default;
    // Shows message `code`; "Yes" or "No".
    virtual QString message(int code) = 0;
};

class QuestionPresentation {
public:
    QuestionPresentation(FormModel &form, const TestContent &content, const TestSetup &setup,
                         const AskingOrder &order, QuestionRecords &questions, Navigation &navigation,
                         PresentationHost &host);

    // The modes of the question last presented: 1 when it is answered with option buttons, and
    // 1 when it asks for a written justification.
    int singleAnswerMode() const { return SingleAnswerMode; }
    int argumentMode() const { return ArgumentMode; }

    // Presents the question at the navigation's position: picks it by the asking order, sets
    // its modes, shows it, and fills the help box with the learner's justification or the
    // program's line.
    void PresentQuestion();
    // Sets ArgumentMode for content question `question`: from the key's justification digit, or
    // the justification setting when the key asks for none. The results report runs it for each
    // question it writes.
    void SetArgumentMode(int question);
    // The learner's marks on the question on screen, back in the answer boxes.
    void RestoreAnswerMarks();
    // The key of the question on screen on its answer texts, as ShowAnswerKey (answer_key.h)
    // does for `mode`.
    void ShowAnswerKey(int mode);

private:
    void SelectQuestionIndex();
    void ShowQuestion();
    int setting(SettingRecord record) const { return setup_.setting(record); }

    FormModel &form_;
    const TestContent &content_;
    const TestSetup &setup_;
    const AskingOrder &order_;
    QuestionRecords &questions_;
    Navigation &navigation_;
    PresentationHost &host_;

    uint8_t ArgumentMode = 0;
    uint8_t SingleAnswerMode = 0;
};

} // namespace veriton
