#include "support/results_fixture.h"

#include "content/settings_file.h"
#include "platform/cp1251.h"

#include <QFile>

namespace veriton::test {

QMap<QString, QString> quizTexts(const QuizLayout &layout)
{
    const int count = int(layout.keys.size());
    QString wyp = QStringLiteral("=== List_awtori(0)\n"
                                 "Веритон - тест по минералогия \n"
                                 "Веритон: Минерали \n"
                                 "Автор на теста Х.Т.\n"
                                 "Meridax\n")
        + QString::number(count) + QLatin1Char('\n') + QString::number(layout.answerCount)
        + QStringLiteral("\n=== List_awtori(1)\nНатиснете \"Въведи\".\n");
    QString dis = QStringLiteral("=== Otgowori(0)\nКлюч\n") + layout.keys.join(QLatin1Char('\n'))
        + QStringLiteral("\n=== Otgowori(1)\nТежест\n") + layout.weights.join(QLatin1Char('\n'))
        + QLatin1Char('\n');
    for (int q = 1; q <= count; ++q) {
        wyp += QStringLiteral("=== Text_wyp(%1)\n\nВъпрос %1?\n").arg(q);
        dis += QStringLiteral("=== Distrak(%1)\n\n").arg(q);
        for (int a = 1; a <= 6; ++a)
            dis += (a <= layout.answerCount ? QStringLiteral("Отговор %1.%2").arg(q).arg(a)
                                          : QString::number(a))
                + QLatin1Char('\n');
        dis += QStringLiteral("?\n");
    }
    return {{QStringLiteral("Text_wyp.txt"), wyp},
            {QStringLiteral("Test_Dis.txt"), dis},
            {QStringLiteral("Cwiat.txt"), QStringLiteral("=== Rev_Graf(0)\n30\n")}};
}

QuizRun::QuizRun(const QMap<int, double> &settings, int driveType, const QuizLayout &layout)
    : platform(driveType), t(platform.services(), TestContent::fromTexts(quizTexts(layout), {}))
{
    QFile file(platform.drive.testFile(QStringLiteral("MERIDAX.CFG")));
    file.open(QIODevice::WriteOnly);
    file.write(buildSettingsFile(settings, {}, 70));
}

void QuizRun::registerLearner(const QString &name, const QString &number, const QString &klass,
                              const QString &answerOrder)
{
    t.form.Text_Dru[0].text = name;
    t.form.klas[0].text = number;
    t.form.klas[1].text = klass;
    t.form.klas[0].items = {number, QStringLiteral(" 2"), QStringLiteral(" 3")};
    t.form.klas[1].items = {klass, QStringLiteral(" 9б"), QStringLiteral(" 9в")};
    t.SetDefaultGrade();
    t.AnswerOrder = answerOrder;
    t.OrderStep = 1;
    t.OrderOffset = 0;
    for (int i = 0; i <= t.QuestionCount; ++i) {
        t.UserMarks[i] = QStringLiteral("000000");
        t.DisplayKeys[i] = QStringLiteral("000000");
        t.HintUsed[i] = 0;
        t.HelpUsage[i] = QStringLiteral("00000");
    }
    t.UserMarks[0] = QStringLiteral("7     ");
    standAt(1);
}

void QuizRun::answer(int q, const QString &contentMarks)
{
    t.UserMarks[q] = t.PermuteAnswerKey(t.AnswerOrder, contentMarks, QStringLiteral("1"));
    t.DisplayKeys[q] = t.PermuteAnswerKey(t.AnswerOrder, t.content.row(KeyList(), q),
                                          QStringLiteral("1"));
}

void QuizRun::standAt(int p)
{
    t.Position = int16_t(p);
    t.MaxPosition = std::max<int16_t>(t.MaxPosition, int16_t(p));
    t.QuestionIndex = int16_t(p);
    t.DisplayKeys[p] = t.PermuteAnswerKey(t.AnswerOrder, t.content.row(KeyList(), p),
                                          QStringLiteral("1"));
    t.SetArgumentMode(p);
    // As the presentation leaves it: a question that asks for a justification has it in the box.
    t.helpBoxHoldsJustification = t.ArgumentMode == 1;
}

QString QuizRun::resultsPath() const
{
    return t.localPath(t.resultsFileName());
}

QByteArray QuizRun::resultsBytes() const
{
    QFile file(resultsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList cp1251Lines(const QByteArray &bytes)
{
    QStringList lines = fromCp1251(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int endStatus(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ProgramEnd &end) {
        return end.status;
    }
    return -1;
}

} // namespace veriton::test
