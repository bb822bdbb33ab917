// The texts of the Help menu, the description of the test's mode, and the offer of the
// per-question helps with the record of their use.

#include "run/help_menu.h"

#include "run/question_text.h"

#include <QStringList>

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

HelpMenu::HelpMenu(FormModel &form, const TestContent &content, const TestSetup &setup,
                   QuestionRecords &questions, HelpMenuHost &host)
    : form_(form), content_(content), setup_(setup), questions_(questions), host_(host)
{
}

void HelpMenu::showInstructions()
{
    QString text = QStringLiteral(" ");
    const ListRef instructions = StartInstructions();
    for (int r = 0; r < content_.rowCount(instructions); ++r)
        text += CrLf + content_.row(instructions, r);
    host_.showProgramText(text);
}

void HelpMenu::ShowQuestionHelp(int page)
{
    host_.showProgramText(helpText(content_, QuestionList(page), page));
}

void HelpMenu::ShowAnswersHelp(int page)
{
    host_.showProgramText(helpText(content_, AnswerList(page), page));
}

void HelpMenu::ShowOtherHelp(int page)
{
    host_.showProgramText(helpText(content_, ExplanationList(page), page));
}

void HelpMenu::showTestMode()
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
        QStringLiteral("     Броят въпроси в теста е ") + content_.row(TestDescription(), 4),
        QStringLiteral("     Минималният брой въпроси, на който задължително трябва да отговорите е ")
            + QLatin1Char(' ') + QString::number(setup_.ObligatoryCount),
    };
    QString text = QStringLiteral(" ");
    for (const QString &line : lines)
        text += CrLf + line;
    host_.showProgramText(text);
}

void HelpMenu::useQuestionHelp()
{
    const int q = host_.questionIndex();
    setCharAt(questions_[size_t(q)].HelpUsage, 2, QLatin1Char('2'));
    ShowQuestionHelp(q);
}

void HelpMenu::useAnswersHelp()
{
    const int q = host_.questionIndex();
    ShowAnswersHelp(q);
    setCharAt(questions_[size_t(q)].HelpUsage, 3, QLatin1Char('2'));
}

void HelpMenu::useOtherHelp()
{
    const int q = host_.questionIndex();
    ShowOtherHelp(q);
    setCharAt(questions_[size_t(q)].HelpUsage, 4, QLatin1Char('2'));
}

void HelpMenu::UpdateQuestionHelp()
{
    const int q = host_.questionIndex();
    QString &usage = questions_[size_t(q)].HelpUsage;
    form_.cmdTest[EnterButton].enabled = false;
    form_.cmdTest[EnterButton].visible = false;

    if (setting(TrainingMode) > 0 && content_.rowCount(ExplanationList(q)) > 0
        && charAt(usage, 5) < QLatin1Char('1'))
        setCharAt(usage, 5, QLatin1Char('1'));
    if (setting(WrongAnswerRemoval) > 0)
        setCharAt(usage, 1, QLatin1Char('1'));
    if (setting(HelpHints) < 1 || host_.argumentMode() != 0)
        return;

    // Each per-question item is offered when the question has that help.
    struct Offer {
        MenuItem &item;
        ListRef list;
        int usageChar;
    };
    const Offer offers[3] = {{form_.mnu_help_dopuln_wypros, QuestionList(q), 2},
                             {form_.mnu_Test_Dis_OtgoworiN, AnswerList(q), 3},
                             {form_.mnu_help_dopuln_pomoshN, ExplanationList(q), 4}};
    bool anyShown = false;
    for (const Offer &offer : offers) {
        const bool has = !content_.row(offer.list, 0).isEmpty();
        offer.item.visible = has;
        if (has && charAt(usage, offer.usageChar) == QLatin1Char('0'))
            setCharAt(usage, offer.usageChar, QLatin1Char('1'));
        anyShown = anyShown || has;
    }
    if (anyShown) {
        form_.cmdTest[EnterButton].enabled = true;
        form_.cmdTest[EnterButton].visible = true;
    }
}

} // namespace veriton
