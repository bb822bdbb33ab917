/*
 * Builds each test's run on the fakes and drives its window events. Every constructor writes the
 * settings file before the Load event, since the Load event reads it. The first two constructors
 * load at once; the Unloaded one waits for start(). Events reach the run through handleEvent,
 * either directly or by draining the fake event queue that the logic fills.
 */
#include "support/run_fixture.h"

#include "platform/cp1251.h"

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

// The fake random gets the draws and the settings file is written before the run exists, so the
// Load event at the end finds both.
RunFixture::RunFixture(const FixtureContent &content, const QMap<int, double> &settings,
                       std::vector<float> draws)
{
    fake.random.values = std::move(draws);
    writeSettingsFile(fake, content.name, settings);
    run_ = std::make_unique<RunUnderTest>(fake.services(), content.build());
    run_->Form_Load();
}

RunFixture::RunFixture(const SettingValues &builtInSettings)
{
    writeSettingsFile(fake, QStringLiteral("MERIDAX"), builtInSettings);
    run_ = std::make_unique<RunUnderTest>(fake.services(), TestContent::builtIn());
    run_->Form_Load();
}

// fake is declared before run_, so it is built with the drive type before the run takes its
// services. The settings file only has to be there by start().
RunFixture::RunFixture(Unloaded unloaded, const FixtureContent &content, const QMap<int, double> &settings)
    : fake(unloaded.driveType), run_(std::make_unique<RunUnderTest>(fake.services(), content.build()))
{
    writeSettingsFile(fake, content.name, settings);
}

void RunFixture::registerLearner(const QString &name, const QString &number, const QString &klass)
{
    FormModel &f = run_->form();
    f.Text_Dru[0].text = name;
    f.klas[0].text = number;
    f.klas[1].text = klass;
    run_->cmdTest_Click(EnterButton);
}

void RunFixture::runQueued()
{
    std::deque<std::function<void()>> &queue = fake.events.events;
    while (!queue.empty()) {
        // The event is moved out and popped before it is handled. Events that it queues land at
        // the back and are taken by this same loop.
        const std::function<void()> event = std::move(queue.front());
        queue.pop_front();
        run_->handleEvent(event);
    }
}

void RunFixture::tickEvent()
{
    // Wrapped in handleEvent so that the tick is handled like any other window event; its queued
    // events are left for runQueued.
    run_->handleEvent([this] { run_->Timer1_Timer(); });
}

void RunFixture::tick(int n)
{
    for (int i = 0; i < n; ++i) {
        tickEvent();
        runQueued();
    }
}

QByteArray RunFixture::resultsBytes() const
{
    return readFileBytes(run_->resultsPath());
}

// Only ProgramEnd is caught; any other exception passes through to the test.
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
    // "a\r\nb\r\n" splits to "a", "b", "" and the trailing empty entry is dropped; empty bytes
    // give an empty list.
    QStringList lines = fromCp1251(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace veriton::test
