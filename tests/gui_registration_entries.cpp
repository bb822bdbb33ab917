// What the learner types or pastes into the registration entries and the help box reaches the
// results file as it stands: no completion from the lists, no characters that the file's code
// page cannot hold, no TABs or line breaks that would split its fields or lines.

#include "gui_driving.h"
#include "platform/cp1251.h"
#include "support/results_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>
#include <tuple>

using namespace veriton;
using namespace veriton::test;

namespace {

// A run before registration in the real window; every entry required.
struct Registration {
    explicit Registration(QMap<int, double> settings) : run(settings)
    {
        run.start();
        view.open(run.t(), GuiWindow::FakeBoxes);
        active = QTest::qWaitForWindowActive(view.get());
    }
    QLineEdit *name() const { return view->textDru(0); }
    QLineEdit *number() const { return view->klas(0)->lineEdit(); }
    QLineEdit *klass() const { return view->klas(1)->lineEdit(); }
    void enter() { QTest::mouseClick(view->button(EnterButton), Qt::LeftButton); }
    // Leaves through the exit menu with Yes; the results file then holds the report.
    void leave()
    {
        run.fake.dialogs.answers.push_back(AnswerYes);
        view->exitAction()->trigger();
    }
    // The fields of the report's line of question 1.
    QStringList firstQuestionFields(const QString &separator) const
    {
        return cp1251Lines(run.resultsBytes()).value(1).split(separator);
    }
    QuizRun run;
    GuiWindow view;
    bool active = false;
};

const QMap<int, double> CsvResults = {{RegistrationRequired, 1}, {ResultsFileNumber, 1},
                                      {ResultsFileFormat, 1}};
// Copying allowed (so that pasting works), justification on every question, TXT results.
const QMap<int, double> TxtResultsWithJustification = {{CopyingAllowed, 1},
                                                       {RegistrationRequired, 1},
                                                       {JustificationMode, 1},
                                                       {ResultsFileNumber, 1},
                                                       {ResultsFileFormat, 3}};

enum class Entry { Name, Number, Class };
// How the text comes: typed, as one key that carries all of it (a character outside the Basic
// Multilingual Plane comes as one key with two UTF-16 units), or pasted from the clipboard with
// the keys.
using Insertion = std::optional<PasteKeys>;
const Insertion Typed = std::nullopt;

// Puts the text at the entry's cursor as the learner does.
void insertAtCursor(QLineEdit *entry, Insertion insertion, const QString &text)
{
    if (!insertion) {
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, text, Qt::NoModifier);
        return;
    }
    QApplication::clipboard()->setText(text);
    pressPasteKeys(entry, *insertion);
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Insertion)

class RegistrationEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void typedEntriesStayAsTyped_data();
    void typedEntriesStayAsTyped();
    void choosingFromTheListStillWorks();
    void keysOutsideTheCodePageDoNothing();
    void pastedTextLosesWhatTheFileCannotHold();
    void cursorStaysWhereTheLearnerPutIt();
    void foreignCharactersInTheMiddleKeepTheCursor_data();
    void foreignCharactersInTheMiddleKeepTheCursor();
};

void RegistrationEntriesTest::typedEntriesStayAsTyped_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("klass");
    // Each is the beginning of a row of its list (" 1".."30", " 9а".."12е") or differs in case.
    QTest::newRow("1 / 12") << "1" << "12";
    QTest::newRow("2 / 9") << "2" << "9";
    QTest::newRow("3 / 11") << "3" << "11";
    QTest::newRow("12 / 10Б") << "12" << "10Б";
    QTest::newRow("1 / 9ж") << "1" << "9ж";
}

void RegistrationEntriesTest::typedEntriesStayAsTyped()
{
    QFETCH(QString, number);
    QFETCH(QString, klass);
    Registration r(CsvResults);
    QVERIFY(r.active);
    typeInto(r.name(), QStringLiteral("Ана"));
    typeInto(r.number(), number);
    typeInto(r.klass(), klass);
    QCOMPARE(r.view->klas(0)->currentText(), number);
    QCOMPARE(r.view->klas(1)->currentText(), klass);
    r.enter();
    QCOMPARE(r.run.t().navigation().position(), int16_t(1));
    r.leave();
    const QStringList fields = r.firstQuestionFields(QStringLiteral(","));
    QCOMPARE(fields.value(1), klass);
    QCOMPARE(fields.value(2), number);
    QCOMPARE(fields.value(3), QStringLiteral("Ана"));
}

void RegistrationEntriesTest::choosingFromTheListStillWorks()
{
    Registration r(CsvResults);
    QVERIFY(r.active);
    typeInto(r.name(), QStringLiteral("Ана"));
    QTest::mouseClick(r.number(), Qt::LeftButton);
    QTest::keyClick(r.view->klas(0), Qt::Key_Down); // first row
    QTest::keyClick(r.view->klas(0), Qt::Key_Down); // second row
    QCOMPARE(r.view->klas(0)->currentText(), QStringLiteral(" 2"));
    QTest::mouseClick(r.klass(), Qt::LeftButton);
    QTest::keyClick(r.view->klas(1), Qt::Key_Down);
    QCOMPARE(r.view->klas(1)->currentText(), QStringLiteral(" 9а"));
    r.enter();
    r.leave();
    const QStringList fields = r.firstQuestionFields(QStringLiteral(","));
    QCOMPARE(fields.value(1), QStringLiteral(" 9а"));
    QCOMPARE(fields.value(2), QStringLiteral(" 2"));
}

// "ë" and "Ω" have no code in code page 1251; "мега" has.
void RegistrationEntriesTest::keysOutsideTheCodePageDoNothing()
{
    Registration r(TxtResultsWithJustification);
    QVERIFY(r.active);
    typeInto(r.name(), QStringLiteral("Zoë Ωмега"));
    typeInto(r.number(), QStringLiteral("Ω7"));
    typeInto(r.klass(), QStringLiteral("10ëб"));
    QCOMPARE(r.name()->text(), QStringLiteral("Zo мега"));
    QCOMPARE(r.number()->text(), QStringLiteral("7"));
    QCOMPARE(r.klass()->text(), QStringLiteral("10б"));
    r.enter();
    QCOMPARE(r.run.t().navigation().position(), int16_t(1));

    QPlainTextEdit *helpBox = r.view->textOtg(7);
    QVERIFY(!helpBox->isReadOnly()); // the question asks for a justification
    QTest::mouseClick(helpBox->viewport(), Qt::LeftButton);
    QTest::keyClick(helpBox, Qt::Key_End, Qt::ControlModifier);
    typeKeys(helpBox, QStringLiteral("Zoë Ωмега"));
    QVERIFY(helpBox->toPlainText().endsWith(QStringLiteral("Zo мега")));
    r.leave();

    const QByteArray bytes = r.run.resultsBytes();
    QVERIFY(!bytes.contains('\x1a'));
    const QStringList fields = r.firstQuestionFields(QStringLiteral("\t"));
    QCOMPARE(fields.value(1), QStringLiteral("10б"));
    QCOMPARE(fields.value(2), QStringLiteral("7"));
    QCOMPARE(fields.value(3), QStringLiteral("Zo мега"));
    QVERIFY(fromCp1251(bytes).contains(QStringLiteral("Zo мега\r\n")));
}

void RegistrationEntriesTest::pastedTextLosesWhatTheFileCannotHold()
{
    Registration r(TxtResultsWithJustification);
    QVERIFY(r.active);
    pasteInto(r.name(), QStringLiteral("Zoë\tΩмега,Иванова"));
    pasteInto(r.number(), QStringLiteral("1\t2"));
    pasteInto(r.klass(), QStringLiteral("Ω10\tб"));
    QCOMPARE(r.name()->text(), QStringLiteral("Zo\tмега,Иванова"));
    QCOMPARE(r.number()->text(), QStringLiteral("1\t2"));
    QCOMPARE(r.klass()->text(), QStringLiteral("10\tб"));
    r.enter();
    QCOMPARE(r.run.t().navigation().position(), int16_t(1));

    QPlainTextEdit *helpBox = r.view->textOtg(7);
    QApplication::clipboard()->setText(QStringLiteral("Ωмега ë"));
    QTest::mouseClick(helpBox->viewport(), Qt::LeftButton);
    QTest::keyClick(helpBox, Qt::Key_End, Qt::ControlModifier);
    pressPasteKeys(helpBox, PasteKeys::CtrlV);
    QVERIFY(helpBox->toPlainText().endsWith(QStringLiteral("мега ")));
    r.leave();

    const QByteArray bytes = r.run.resultsBytes();
    QVERIFY(!bytes.contains('\x1a'));
    // The TABs pasted into the entries are blanks in the file: the columns stay in place.
    const QStringList fields = r.firstQuestionFields(QStringLiteral("\t"));
    QCOMPARE(fields.size(), 11);
    QCOMPARE(fields.value(1), QStringLiteral("10 б"));
    QCOMPARE(fields.value(2), QStringLiteral("1 2"));
    QCOMPARE(fields.value(3), QStringLiteral("Zo мега Иванова"));
}

// The Ctrl key goes to the window first, which then shows its model again: the name entry
// keeps its cursor, so Ctrl+Right moves one word from where the learner put it.
void RegistrationEntriesTest::cursorStaysWhereTheLearnerPutIt()
{
    Registration r(TxtResultsWithJustification);
    QVERIFY(r.active);
    typeInto(r.name(), QStringLiteral("Ана Иванова"));
    QTest::keyClick(r.name(), Qt::Key_Home);
    QTest::keyPress(r.name(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(r.name(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyRelease(r.name(), Qt::Key_Control);
    typeKeys(r.name(), QStringLiteral("Мария "));
    QCOMPARE(r.name()->text(), QStringLiteral("Ана Мария Иванова"));
}

void RegistrationEntriesTest::foreignCharactersInTheMiddleKeepTheCursor_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("typed");      // the entry's text before, the cursor then after its first character
    QTest::addColumn<Insertion>("insertion");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("kept");       // the entry's text after the insertion
    QTest::addColumn<int>("cursor");
    // "ő", "中" and the emoji (two UTF-16 units) have no code in code page 1251.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const std::tuple<Entry, const char *, QString> entries[] = {
        {Entry::Name, "name", QStringLiteral("Ана")},
        {Entry::Number, "number", QStringLiteral("12")},
        {Entry::Class, "class", QStringLiteral("10б")}};
    for (const auto &[entry, entryName, typed] : entries) {
        const QString head = typed.left(1), tail = typed.mid(1);
        QTest::addRow("%s, typed ő", entryName) << entry << typed << Typed << "ő" << typed << 1;
        QTest::addRow("%s, typed 中", entryName) << entry << typed << Typed << "中" << typed << 1;
        QTest::addRow("%s, typed emoji", entryName) << entry << typed << Typed << emoji << typed << 1;
        QTest::addRow("%s, Ctrl+V", entryName)
            << entry << typed << Insertion(PasteKeys::CtrlV) << "ő中мега" + emoji << head + "мега" + tail << 5;
        QTest::addRow("%s, Shift+Insert", entryName)
            << entry << typed << Insertion(PasteKeys::ShiftInsert) << emoji + "я" + emoji + "б" << head + "яб" + tail << 3;
    }
}

// A character the results file cannot hold, typed or pasted in the middle of an entry, is
// left out and the cursor stays where the rest of the insertion leaves it: the next key the
// learner types lands there.
void RegistrationEntriesTest::foreignCharactersInTheMiddleKeepTheCursor()
{
    QFETCH(Entry, entry);
    QFETCH(QString, typed);
    QFETCH(Insertion, insertion);
    QFETCH(QString, inserted);
    QFETCH(QString, kept);
    QFETCH(int, cursor);
    Registration r(TxtResultsWithJustification);
    QVERIFY(r.active);
    QLineEdit *box = entry == Entry::Name ? r.name() : entry == Entry::Number ? r.number() : r.klass();
    typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    insertAtCursor(box, insertion, inserted);
    QCOMPARE(box->text(), kept);
    QCOMPARE(box->cursorPosition(), cursor);
    typeKeys(box, QStringLiteral("ю"));
    QCOMPARE(box->text(), kept.left(cursor) + QStringLiteral("ю") + kept.mid(cursor));
}

QTEST_MAIN(RegistrationEntriesTest)
#include "gui_registration_entries.moc"
