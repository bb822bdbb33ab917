#pragma once
// The results file that the teacher keeps, "\TEST\" + the test's name + its number + ".CSV" or
// ".TXT": the repetition guard and the removal of an earlier file at start-up, the header line
// at registration, and the report that replaces it at the end of the run.

#include "content/test_content.h"
#include "model/form_model.h"
#include "platform/services.h"
#include "run/orders.h"
#include "run/question_record.h"
#include "run/test_setup.h"

#include <QString>

namespace veriton {

// What the results file needs of the run around it; the main window's logic provides it.
class ResultsHost {
public:
    virtual ~ResultsHost() = default;
    virtual int questionIndex() const = 0;      // the question on screen, 0 before the first
    virtual int percent() const = 0;            // of the last evaluation
    virtual int showMessageBox(const MessageRequest &request) = 0;
    [[noreturn]] virtual void showFatalMessage(int code) = 0;
    // The evaluation the report starts with, as "Оцени" computes it but without its notice.
    virtual void computeScore(int quiet) = 0;
    virtual void showMark() = 0;
    // The report walks the questions through the window: question q on the index, one step
    // of the save bar, and whether question q asks for a justification.
    virtual void placeQuestion(int q) = 0;
    virtual void stepSaveBar() = 0;
    virtual bool asksJustification(int q) = 0;
};

class ResultsFile {
public:
    ResultsFile(const Services &services, FormModel &form, const TestContent &content,
                const TestSetup &setup, const AskingOrder &order, const QuestionRecords &questions,
                ResultsHost &host);

    // The drive path of the results file: "\TEST\" + TestName + the number of settings record
    // 33 + ".CSV" or ".TXT". The setup fixes it for the whole run.
    QString filePath() const;

    // At start-up: a results file younger than the interval of settings record 39 ends the
    // program; otherwise the file is prepared.
    void CheckRepetitionInterval();
    // The header line of the results file, as registration writes it. True when it is written
    // or no results file is kept. False when it could not be written: the learner has been
    // told, and the call may be repeated.
    bool WriteResultsHeader();
    // What a report that cannot be written does: ask the learner to try again (the run's own
    // ends), or give up at once without a box (the end of the desktop session, when nobody is
    // there to answer one).
    enum class OnWriteFailure { AskAgain, GiveUp };
    // True when the report is written or none is due. False when it could not be written and
    // the learner gave up trying again, or `onFailure` gave up; the file then keeps what it held
    // before.
    bool WriteResultsReport(OnWriteFailure onFailure = OnWriteFailure::AskAgain);

private:
    // On a fixed drive an earlier results file of the run's name is removed.
    void PrepareResultsFile();
    // A drive path as a local path.
    QString localPath(const QString &drivePath) const;
    // The text with every comma, TAB and line break made a blank, so that an entry cannot add
    // fields or lines to the results file.
    static QString StripCommas(const QString &text);

    QString headerLine(const QString &sep) const;
    QString summaryLine(const QString &sep) const;
    QString questionLine(int w, const QString &sep) const;
    bool writeResultsFile(const QByteArray &bytes, QString *reason);

    const Services &svc_;
    FormModel &form_;
    const TestContent &content_;
    const TestSetup &setup_;
    const AskingOrder &order_;
    const QuestionRecords &questions_;
    ResultsHost &host_;
};

} // namespace veriton
