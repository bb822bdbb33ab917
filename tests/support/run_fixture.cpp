#include "support/run_fixture.h"

#include "platform/cp1251.h"
#include "run/answer_key.h"
#include "run/orders.h"
#include "run/results_file_name.h"

#include <QFile>

namespace veriton::test {

std::vector<float> defaultDraws()
{
    // c = 1 and one discarded draw; then d100 = 1, 2, ..., 6; then d10 = 10 (step 29).
    return {0.0f, 0.0f, 0.005f, 0.015f, 0.025f, 0.035f, 0.045f, 0.055f, 0.95f};
}

std::vector<float> drawsForAnswerOrder(const QString &order)
{
    // c = 1 and one discarded draw; then d100 = each digit in turn (d100 mod (n + 1) = digit).
    std::vector<float> draws = {0.0f, 0.0f};
    for (const QChar digit : order)
        draws.push_back(float(digit.digitValue() - 1) / 100.0f + 0.005f);
    draws.push_back(0.95f);
    return draws;
}

RunFixture::RunFixture(const FixtureContent &content, const QMap<int, double> &settings,
                       std::vector<float> draws)
{
    fake.random.values = std::move(draws);
    writeSettingsFile(fake, content.name, settings);
    run_ = std::make_unique<TestNach>(fake.services(), content.build());
    run_->Form_Load();
}

RunFixture::RunFixture(const SettingValues &builtInSettings)
{
    writeSettingsFile(fake, QStringLiteral("MERIDAX"), builtInSettings);
    run_ = std::make_unique<TestNach>(fake.services(), TestContent::builtIn());
    run_->Form_Load();
}

RunFixture::RunFixture(Unloaded unloaded, const FixtureContent &content, const QMap<int, double> &settings)
    : fake(unloaded.driveType), run_(std::make_unique<TestNach>(fake.services(), content.build()))
{
    writeSettingsFile(fake, content.name, settings);
}

void RunFixture::registerLearner(const QString &name, const QString &number, const QString &klass)
{
    FormModel &f = run_->form;
    f.Text_Dru[0].text = name;
    f.klas[0].text = number;
    f.klas[1].text = klass;
    run_->cmdTest_Click(EnterButton);
}

void RunFixture::runQueued()
{
    std::deque<std::function<void()>> &queue = fake.events.events;
    while (!queue.empty()) {
        const std::function<void()> event = std::move(queue.front());
        queue.pop_front();
        run_->handleEvent(event);
    }
}

void RunFixture::tick(int n)
{
    for (int i = 0; i < n; ++i) {
        run_->handleEvent([this] { run_->Timer1_Timer(); });
        runQueued();
    }
}

void RunFixture::setRegistered(const QString &name, const QString &number, const QString &klass,
                               const QString &answerOrder)
{
    TestNach &t = *run_;
    t.form.Text_Dru[0].text = name;
    t.form.klas[0].text = number;
    t.form.klas[1].text = klass;
    t.form.klas[0].items = {number, QStringLiteral(" 2"), QStringLiteral(" 3")};
    t.form.klas[1].items = {klass, QStringLiteral(" 9б"), QStringLiteral(" 9в")};
    t.Poema_Nastrojki();
    t.AnswerOrder = answerOrder;
    t.OrderStep = 1;
    t.OrderOffset = 0;
    standAt(1);
}

void RunFixture::answer(int q, const QString &contentMarks)
{
    TestNach &t = *run_;
    t.questions[q].UserMarks = PermuteAnswerKey(t.AnswerOrder, contentMarks, KeyToDisplay, t.AnswerCount);
    t.questions[q].DisplayKeys = PermuteAnswerKey(t.AnswerOrder, t.content.row(KeyList(), q), KeyToDisplay,
                                        t.AnswerCount);
}

void RunFixture::standAt(int p)
{
    TestNach &t = *run_;
    const int q = questionAtPosition(p, t.OrderStep, t.OrderOffset, t.QuestionCount);
    t.questions[q].DisplayKeys = PermuteAnswerKey(t.AnswerOrder, t.content.row(KeyList(), q), KeyToDisplay,
                                                  t.AnswerCount);
    t.SetArgumentMode(q);
    // As the presentation leaves it: a question that asks for a justification has it in the box.
    t.navigation.placeAt(p, q, t.ArgumentMode == 1 ? Navigation::HelpBoxText::Justification
                                                   : Navigation::HelpBoxText::Program);
}

void RunFixture::useQuestionOrder(int step, int offset)
{
    run_->OrderStep = uint8_t(step);
    run_->OrderOffset = uint8_t(offset);
    standAt(1);
}

void RunFixture::setQuestionHistory(int q, int seconds, int attempts, const QString &helpUsage)
{
    QuestionRecord &question = run_->questions[size_t(q)];
    question.QuestionSeconds = int16_t(seconds);
    question.AttemptCounts = uint8_t(attempts);
    question.HelpUsage = helpUsage;
}

QString RunFixture::resultsPath() const
{
    const TestNach &t = *run_;
    return t.localPath(resultsFileName(t.TestName, t.setting(ResultsFileNumber), t.setting(ResultsFileFormat)));
}

QByteArray RunFixture::resultsBytes() const
{
    return readFileBytes(resultsPath());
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

QStringList cp1251Lines(const QByteArray &bytes)
{
    QStringList lines = fromCp1251(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace veriton::test
