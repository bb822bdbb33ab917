// The texts of the Help menu, the description of the test's mode, and the offer of the
// per-question helps with the record of their use.

#include "run/question_text.h"
#include "run/test_nach.h"

namespace veriton {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A blank, then each row followed by CR LF: all rows of the whole-test list for page 0, else
// row 0 of the list of the question on screen.
QString helpText(const TestContent &content, const ListRef &list, int page)
{
    QString text = QStringLiteral(" ");
    const int rows = page == 0 ? content.rowCount(list) : 1;
    for (int r = 0; r < rows; ++r)
        text += content.row(list, r) + CrLf;
    return text;
}

// The first text when the record is exactly 1, else the second.
QString exactlyOne(int value, const char *first, const char *second)
{
    return QString::fromUtf8(value == 1 ? first : second);
}

} // namespace

// A page of the Help menu replaces the help box's whole text; a justification it holds is
// stored first.
void TestNach::showHelpPage(const QString &text)
{
    navigation.showProgramText(text);
}

void TestNach::mnu_help_Za_Test_Click()
{
    QString text = QStringLiteral(" ");
    const ListRef instructions = StartInstructions();
    for (int r = 0; r < content.rowCount(instructions); ++r)
        text += CrLf + content.row(instructions, r);
    showHelpPage(text);
}

void TestNach::ShowQuestionHelp(int page)
{
    showHelpPage(helpText(content, QuestionList(page), page));
}

void TestNach::ShowAnswersHelp(int page)
{
    showHelpPage(helpText(content, AnswerList(page), page));
}

void TestNach::ShowOtherHelp(int page)
{
    showHelpPage(helpText(content, ExplanationList(page), page));
}

void TestNach::mnu_Revim_na_Test_Click()
{
    const bool shuffled = setting(ShuffleQuestions) == 1 || setting(ShuffleAnswers) == 1;
    const QString suffix3 = QStringLiteral(" промяна поредността на въпроси/отговори");
    const QStringList lines = {
        QStringLiteral("Режимът на теста в момента е:"),
        (shuffled ? QStringLiteral("   - динамичен  - с") : QStringLiteral("   - статичен - без")) + suffix3,
        exactlyOne(setting(SingleAnswerButtons), "   - едновариантен", "   - многовариантен") + QStringLiteral(" отговор"),
        exactlyOne(setting(GoingBack), "   - с", "   - без")
            + QStringLiteral(" възможност за връщане към предходен въпрос"),
        exactlyOne(setting(JustificationMode),
                   "   - полуотворен тест - задължително се въвежда текст за аргументиране на отговора",
                   "   - затворен тест"),
        exactlyOne(setting(TrainingMode), "   - обучаващ и оценяващ", "   - оценяващ"),
        QStringLiteral("     Броят въпроси в теста е ") + content.row(TestDescription(), 4),
        QStringLiteral("     Минималният брой въпроси, на който задължително трябва да отговорите е ")
            + QLatin1Char(' ') + QString::number(ObligatoryCount),
    };
    QString text = QStringLiteral(" ");
    for (const QString &line : lines)
        text += CrLf + line;
    showHelpPage(text);
}

void TestNach::mnu_Test_Dis_Otgowori0_Click() { ShowAnswersHelp(0); }
void TestNach::mnu_help_Ochakw_rez_Click() { ShowQuestionHelp(0); }
void TestNach::mnu_help_dopuln_pomosh_Click() { ShowOtherHelp(0); }

void TestNach::mnu_help_dopuln_wypros_Click()
{
    setCharAt(questions[navigation.questionIndex()].HelpUsage, 2, QLatin1Char('2'));
    ShowQuestionHelp(navigation.questionIndex());
}

void TestNach::mnu_Test_Dis_OtgoworiN_Click()
{
    ShowAnswersHelp(navigation.questionIndex());
    setCharAt(questions[navigation.questionIndex()].HelpUsage, 3, QLatin1Char('2'));
}

void TestNach::mnu_help_dopuln_pomoshN_Click()
{
    ShowOtherHelp(navigation.questionIndex());
    setCharAt(questions[navigation.questionIndex()].HelpUsage, 4, QLatin1Char('2'));
}

void TestNach::UpdateQuestionHelp()
{
    const int q = navigation.questionIndex();
    QString &usage = questions[q].HelpUsage;
    form.cmdTest[EnterButton].enabled = false;
    form.cmdTest[EnterButton].visible = false;

    if (setting(TrainingMode) > 0 && content.rowCount(ExplanationList(q)) > 0
        && charAt(usage, 5) < QLatin1Char('1'))
        setCharAt(usage, 5, QLatin1Char('1'));
    if (setting(WrongAnswerRemoval) > 0)
        setCharAt(usage, 1, QLatin1Char('1'));
    if (setting(HelpHints) < 1 || ArgumentMode != 0)
        return;

    // Each per-question item is offered when the question has that help.
    struct Offer {
        MenuItem &item;
        ListRef list;
        int usageChar;
    };
    const Offer offers[3] = {{form.mnu_help_dopuln_wypros, QuestionList(q), 2},
                             {form.mnu_Test_Dis_OtgoworiN, AnswerList(q), 3},
                             {form.mnu_help_dopuln_pomoshN, ExplanationList(q), 4}};
    bool anyShown = false;
    for (const Offer &offer : offers) {
        const bool has = !content.row(offer.list, 0).isEmpty();
        offer.item.visible = has;
        if (has && charAt(usage, offer.usageChar) == QLatin1Char('0'))
            setCharAt(usage, offer.usageChar, QLatin1Char('1'));
        anyShown = anyShown || has;
    }
    if (anyShown) {
        form.cmdTest[EnterButton].enabled = true;
        form.cmdTest[EnterButton].visible = true;
    }
}

} // namespace veriton
