#pragma once
// The logic of the main window Test_Nach: it owns the state of the run from start-up to the
// end of the program and has one handler for each event of the window's controls. It works on
// a FormModel, never on widgets; the Qt view forwards events here and shows the model.

#include "content/test_content.h"
#include "display/appearance_list.h"
#include "display/colour_dialog.h"
#include "display/layout.h"
#include "display/picture_panel.h"
#include "display/picture_reveal.h"
#include "model/form_model.h"
#include "platform/services.h"
#include "run/help_menu.h"
#include "run/navigation.h"
#include "run/orders.h"
#include "run/progress_bars.h"
#include "run/question_presentation.h"
#include "run/question_record.h"
#include "run/registration.h"
#include "run/results_file.h"
#include "run/score_and_mark.h"
#include "run/test_clock.h"
#include "run/test_setup.h"
#include "run/window_services.h"
#include "run/window_state.h"

#include <QString>
#include <functional>
#include <memory>

namespace veriton {

class TestNach {
public:
    TestNach(WindowServices services, TestContent content);
    ~TestNach();
    // The picture panel and the reveal hold references into the window's state.
    TestNach(const TestNach &) = delete;
    TestNach &operator=(const TestNach &) = delete;

    // ---- Events of the window and its controls -------------------------------------------
    void Form_Load();                       // start-up sequence
    void cmdTest_Click(int index);
    void Otgowor_E_Click(int index);        // runs for learner clicks and program-made changes
    void Otgowor_M_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer() { reveal.Timer2_Timer(); }
    void Picture_T_Click() { pictures.Picture_T_Click(); }
    void HScroll_T_Change() { pictures.HScroll_T_Change(); } // after the position changed
    void HScroll_T_Scroll() { pictures.HScroll_T_Scroll(); } // while the thumb is dragged
    void VScroll_T_Change() { pictures.VScroll_T_Change(); }
    void VScroll_T_Scroll() { pictures.VScroll_T_Scroll(); }
    void Test_GraO_Unload() { pictures.Test_GraO_Unload(); } // the learner closed the enlarged view
    void mnuKrajtest_Click();
    // "Цвят/шрифт": shows the colour and font dialog, then applies the appearance list.
    void mnu_cwiat_fint_Click();
    void mnu_help_Za_Test_Click() { help.showInstructions(); }
    void mnu_Revim_na_Test_Click() { help.showTestMode(); }
    void mnu_Test_Dis_Otgowori0_Click() { help.ShowAnswersHelp(0); }
    void mnu_help_Ochakw_rez_Click() { help.ShowQuestionHelp(0); }
    void mnu_help_dopuln_pomosh_Click() { help.ShowOtherHelp(0); }
    void mnu_help_dopuln_wypros_Click() { help.useQuestionHelp(); }
    void mnu_Test_Dis_OtgoworiN_Click() { help.useAnswersHelp(); }
    void mnu_help_dopuln_pomoshN_Click() { help.useOtherHelp(); }
    void Form_KeyDown(int keyCode);
    void Form_MouseDown(int button);
    void Text_otg_MouseDown(int index, int button);
    // A request of the desktop to close the window: it goes through the confirmed exit.
    void Form_QueryUnload();
    // The window's inner size (form.innerWidth x innerHeight) has changed.
    void Form_Resize();
    // The desktop session ends (a logout, a shutdown, a signal to end, the display gone): the run
    // ends as the confirmed exit ends it, without asking and without a box, since nobody is there
    // to answer. It may come inside any box, dialog or hold of the run, and before the window
    // shows, during the start-up's boxes. Ends the program, as the exit does; does nothing once
    // the run has ended.
    void endForSessionEnd();

    // Runs one event of the window; the view passes every event through here. An event may
    // come while another waits in one of the program's modal windows (a clock tick under a
    // message box): it runs inside it, and the logic decides what it does there. Once no event
    // is running any more, a time-up prompt or a timed end that fell due at a tick is posted
    // to the window's event queue (svc.events) as an event of its own, which comes back here.
    void handleEvent(const std::function<void()> &handler);

    // Learner clicks on the answer boxes, as the view reports them. A click on an enabled
    // check box toggles it; a click on an option button that is off turns it on. Both run the
    // click handling through the model.
    void learnerClicksCheckBox(int index);
    void learnerClicksOptionButton(int index);

    // Closes the retake marker, the one file the run holds open: closing writes its content, so
    // that only a run that never got here leaves it empty. Called when the program ends,
    // whichever way; does nothing once the marker is closed.
    void closeOpenFiles();

    // What the window's view shows and the place of its services (run/window_state.h).
    WindowState &windowState();

    // ---- Public operations of the main window --------------------------------------------
    QString Greska_Otgowor1(int code);      // "Yes" or "No"
    [[noreturn]] void ShowFatalMessage(int code);
    int ReportFileStatus(const QString &drivePath, Links links) const; // 0 exists, 1 not
    void Poema_Nastrojki();
    // One of the window's public routines, empty and never called: NextQuestion chooses the next.
    void Izbor_Poreden_Wyp() {}

private:
    // The window's side of the interfaces through which the classes of the run and the view
    // reach it (run/*_link.h), made before the classes that are given them.
    class ClockLink;
    class HelpLink;
    class NavigationLink;
    class PresentationLink;
    class RegistrationLink;
    class ResultsLink;
    class ScoreLink;
    class ViewLink;
    std::unique_ptr<ClockLink> clockLink_;
    std::unique_ptr<HelpLink> helpLink_;
    std::unique_ptr<NavigationLink> navigationLink_;
    std::unique_ptr<PresentationLink> presentationLink_;
    std::unique_ptr<RegistrationLink> registrationLink_;
    std::unique_ptr<ResultsLink> resultsLink_;
    std::unique_ptr<ScoreLink> scoreLink_;
    std::unique_ptr<ViewLink> viewLink_;

protected:
    // ---- State of the run -----------------------------------------------------------------
    // Only the window's own routines change it. It is protected, not private, so that the tests
    // can derive a run that reads it and places it where many events would take it
    // (tests/support/run_under_test.h).
    WindowServices svc;
    TestContent content;
    FormModel form;
    // The appearance list List_font(1) of the window and the colour and font dialog Cwiat,
    // which works on it.
    AppearanceList appearance;
    ColourFontDialog Cwiat{appearance};

    // The test's name, counts, files, settings and limits, as the start-up works them out.
    TestSetup setup;
    int setting(SettingRecord record) const { return setup.setting(record); }
    // The retake marker, held open for the whole run.
    std::unique_ptr<HeldFile> MarkerFile;

    // The answers' display order and the question order of the run.
    AskingOrder order;

    // The window's layout, its bars and the test clock, each with its state.
    ProportionalLayout layout;
    ProgressBars bars;
    TestClock clock{setup};

    // Per-question state, one record by content number 0..70.
    QuestionRecords questions;
    // A question is answered when its marks differ from "000000".
    bool isAnswered(int q) const { return questions[size_t(q)].isAnswered(); }

    // The evaluation with its percentage, and the results file with its path.
    ScoreAndMark score;
    ResultsFile results;

    // The position in the asking order, the question on screen and what the help box holds.
    Navigation navigation;

    // The question on screen as it is shown, with the modes of the question last presented.
    QuestionPresentation presentation;

    // The picture panel with PictureMode and the enlarged view, and the tile-by-tile reveal
    // with its order count, order and step; both read the question on screen afresh.
    PicturePanel pictures{form, content, navigation.questionIndex()};
    PictureReveal reveal{form, content, pictures, navigation.questionIndex()};

public:
    // A drive path such as "\TEST\MERIDAX.CFG" as a local path.
    QString localPath(const QString &drivePath) const;

private:
    // The settings file is only read, so a link to a plain file elsewhere (one file kept for
    // several rooms) stands for it; its attributes are still changed only on a file of its own.
    static constexpr Links SettingsFileLinks = Links::Followed;

    // The routines of the run, called by the handlers above.
    // The program's modal windows: every message box, the pop-up menu and the colour and font
    // dialog open through these, so that the logic knows while one is open (message_box.cpp).
    int showMessageBox(const MessageRequest &request);
    void popUpHelpMenu();
    void showColourDialog();
    int openModalWindows_ = 0;
    int runningEvents_ = 0;
    bool ended_ = false;               // an event ended the program

    // The clock's own event, queued after the event at which its prompt or end fell due
    // (clock_events.cpp).
    void queueClockEvent();
    void runClockEvent();
    bool clockEventQueued_ = false;

    // ---- Start-up (start_up.cpp) ----------------------------------------------------------
    void CheckInstallDrive();
    void CheckSettingsFile(const QString &path);
    void CheckRetakeMarker();
    void OpenRetakeMarker();
    void ReadSettingsFile(const QString &path);
    void SetObligatoryCount();
    // The retake marker could not be removed or created: the run is not started.
    [[noreturn]] void endForUnprotectedRun(const QString &reason);

    // ---- Registration (registration.h, registration_link.h) ------------------------------
    LearnerRegistration registration;
    // Empty on purpose: the hook that ends Poema_Nastrojki, where preparing a run can grow.
    void EmptyHook() {}

    // ---- Orders (orders.cpp) --------------------------------------------------------------
    void GenerateOrders();

    // ---- Marking (marking.cpp) ------------------------------------------------------------
    void CountAnswerClick();
    void RemoveWrongAnswer();


    // ---- Layout, clock and bars (layout_and_bars.cpp, clock_events.cpp, clock_link.h) ----
    void CaptureLayoutRatios();
    void UpdateAnswerBars();
    void ResetTimeBar();
    void StepTimeBar();
    void StepSaveBar();
    // The timed end: the justification the help box holds is stored first, as the other ends
    // of the run do.
    [[noreturn]] void endTestByTime();

    // ---- Help menu (help_menu.h, help_link.h) ---------------------------------------------
    HelpMenu help;

    // ---- The end of the run (results_report.cpp, copy_exit.cpp) ---------------------------
    // Writes the report when a results file is kept, then ends the program: with status 0 when
    // the report is written or none is due, 1 when it could not be. `onFailure` says whether a
    // report that cannot be written asks the learner to try again.
    [[noreturn]] void EndTest(ResultsFile::OnWriteFailure onFailure = ResultsFile::OnWriteFailure::AskAgain);
    void ConfirmExit();
    // What the exit keeps before it asks: the justification typed in the unlocked help box.
    void keepTypedJustification();
    // Closes the retake marker and deletes its file, so that the next start goes on.
    void removeRetakeMarker();
};

} // namespace veriton
