// The program itself, run by tst_session_end in a child process on a drive that the test made
// (its root folder is the first argument). Once the window shows, it takes the learner through
// the steps of the scenario named by the second argument with key and mouse events, then says
// "READY" on its standard output and goes on running until the test ends it. A line "quit" on
// its standard input makes it quit as a session manager's "die" does: a Quit event sent to the
// application; a line "leave" ends its event loop from outside, with no event at all; a line
// "ping" is answered "PONG" from the event loop. Every box or dialog that opens is reported on
// a line "BOX " with its text.
//
//   registered      registered, question 1 answered and justified, question 2 answered and its
//                   justification typed (not yet stored by any move)
//   exitQuestion    as registered, then "Изход": the question whether to end is open
//   colourDialog    as registered, then "Цвят/шрифт": the colour and font dialog is open
//   notice          as registered, then "next": the justification notice of question 3 is open
//   reveal          as registered, then "Обясни": the explanation picture is being revealed
//   penaltyHold     as registered, then on to question 5, too fast: a penalty hold runs
//   unregistered    the window as it opens, before registration
//   startUpBox      the first box of the start-up, before the window shows
//   driveWarning    the start-up's warning that the drive is no hard disk (a removable drive)
//
// It says "WINDOW" when the main window is shown.

#include "app/program.h"
#include "gui_driving.h"
#include "platform/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace veriton;
using namespace veriton::test;

namespace {

class FolderDrive : public Drive {
public:
    FolderDrive(QString root, int type) : root_(std::move(root)), type_(type) {}
    QString rootPath() const override { return root_; }
    int driveType() const override { return type_; }

private:
    QString root_;
    int type_;
};

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

// Runs act and answers every box that it opens meanwhile as the learner goes on: OK on a notice
// (the justification notice), Yes on a question (training mode's "really no explanations?").
void answerBoxesDuring(const std::function<void()> &act)
{
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [] {
        if (QMessageBox *box = openMessageBox()) {
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            (ok ? ok : box->button(QMessageBox::Yes))->click();
        }
    });
    answerer.start(5);
    act();
}

// Clicks the first answer's box on its square or circle, as the learner does: the box is wider
// than what it shows, and a click beside the square does not count.
void clickFirstAnswer(MainView &view)
{
    QAbstractButton *box = view.option(1)->isVisible() ? static_cast<QAbstractButton *>(view.option(1))
                                                        : static_cast<QAbstractButton *>(view.check(1));
    QStyleOptionButton option;
    option.initFrom(box);
    const bool check = qobject_cast<QCheckBox *>(box) != nullptr;
    const QRect indicator = box->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    if (!box->isChecked())
        say("the first answer did not take the click");
}

void answerAndJustify(MainView &view, const QString &justification)
{
    clickFirstAnswer(view);
    typeInto(view.textOtg(HelpBox), justification);
}

void takeScenario(MainView &view, const QString &scenario)
{
    if (scenario == QLatin1String("unregistered")) {
        say("READY");
        return;
    }
    fillRegistration(view, QStringLiteral("Мария Иванова"), 7, 8);
    answerBoxesDuring([&] { QTest::mouseClick(view.button(0), Qt::LeftButton); });
    answerAndJustify(view, QStringLiteral("Първа обосновка"));
    answerBoxesDuring([&] { QTest::mouseClick(view.button(4), Qt::LeftButton); });
    answerAndJustify(view, QStringLiteral("Втора, недовършена"));

    if (scenario == QLatin1String("exitQuestion")) {
        whenMessageBox([](QMessageBox *) { say("READY"); });
        clickMenuBar(&view, view.exitAction());
    } else if (scenario == QLatin1String("colourDialog")) {
        whenShown<ColourDialogView>(
            [] { return qobject_cast<ColourDialogView *>(QApplication::activeModalWidget()); },
            [](ColourDialogView *) { say("READY"); });
        clickMenuBar(&view, colourAction(&view));
    } else if (scenario == QLatin1String("notice")) {
        // Training mode asks first whether the learner really wants no explanation: yes.
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, &watcher, [&watcher] {
            if (QMessageBox *box = openMessageBox()) {
                if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    watcher.stop();
                    say("READY");
                }
            }
        });
        watcher.start(5);
        QTest::mouseClick(view.button(4), Qt::LeftButton);
    } else if (scenario == QLatin1String("reveal")) {
        QTest::mouseClick(view.button(2), Qt::LeftButton);
        say("READY");
    } else if (scenario == QLatin1String("penaltyHold")) {
        for (int question = 3; question <= 5; ++question) {
            answerBoxesDuring([&] { QTest::mouseClick(view.button(4), Qt::LeftButton); });
            clickFirstAnswer(view);
        }
        QWidget *holdBox = view.textDru(HintLineBox);
        if (QTest::qWaitFor([holdBox] { return holdBox->isVisible(); }, 10000))
            say("READY");
        else
            say("no penalty hold");
    } else {
        say("READY");
    }
}

// Reports every box and dialog as it opens.
class BoxReporter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                say(qPrintable(QStringLiteral("BOX ") + box->text().simplified()));
            else if (qobject_cast<QDialog *>(watched))
                say(qPrintable(QStringLiteral("BOX ") + QLatin1String(watched->metaObject()->className())));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: program_child DRIVE_ROOT SCENARIO\n", stderr);
        return 2;
    }
    const QString scenario = QString::fromLocal8Bit(argv[2]);
    FolderDrive drive(QString::fromLocal8Bit(argv[1]),
                      scenario == QLatin1String("driveWarning") ? DriveRemovable : DriveFixed);
    BoxReporter boxes;
    app.installEventFilter(&boxes);

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &commands, [&commands] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            commands.setEnabled(false);
            return;
        }
        if (QByteArray(line).startsWith("quit")) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        } else if (QByteArray(line).startsWith("leave")) {
            QCoreApplication::exit(0);
        } else if (QByteArray(line).startsWith("ping")) {
            say("PONG");
        }
    });

    if (scenario == QLatin1String("startUpBox") || scenario == QLatin1String("driveWarning"))
        whenMessageBox([](QMessageBox *) { say("READY"); });
    ProgramOptions options;
    options.drive = &drive;
    options.windowShown = [&scenario](MainView &view) {
        say("WINDOW");
        QTimer::singleShot(0, &view, [&view, &scenario] {
            if (!QTest::qWaitForWindowExposed(&view))
                say("window not exposed");
            takeScenario(view, scenario);
        });
    };
    return runProgram(options);
}
