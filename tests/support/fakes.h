#pragma once
// Fakes of the platform services for the tests.

#include "display/colour_dialog.h"
#include "platform/local_files.h"
#include "platform/services.h"
#include "run/window_services.h"

#include <QTemporaryDir>
#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace veriton::test {

// A temporary folder standing for the root of the current drive, with its TEST folder.
class FakeDrive : public Drive {
public:
    explicit FakeDrive(int type = DriveFixed);
    QString rootPath() const override { return dir_.path(); }
    int driveType() const override { return type; }
    // Local path of a file in the TEST folder.
    QString testFile(const QString &name) const { return dir_.path() + "/TEST/" + name; }
    int type;

private:
    QTemporaryDir dir_;
};

// A scripted message box: records every box and answers Yes/No questions from a queue
// (No when the queue is empty); OK boxes answer OK.
class FakeDialogs : public Dialogs, public ColourDialogWindow {
public:
    int messageBox(const MessageRequest &request) override;
    void popupHelpMenu() override;
    // Runs onColourDialog while the dialog is "open"; a dialog that it leaves open is then
    // closed with the window's close button.
    void showColourDialog(ColourFontDialog &dialog) override;

    std::deque<int> answers;                  // AnswerYes / AnswerNo for the next questions
    std::vector<MessageRequest> boxes;        // every box shown, in order
    int popups = 0;
    std::function<void(const MessageRequest &)> onBox; // runs while the box is "open"
    std::function<void()> onPopup;                     // runs while the menu is "open"
    int colourDialogs = 0;
    std::function<void(ColourFontDialog &)> onColourDialog;

    std::vector<int> codes() const;           // catalogue codes of the boxes shown
    void clear() { boxes.clear(); popups = 0; }
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment = QDateTime(QDate(2024, 5, 21), QTime(10, 7, 45));
};

// Returns the given numbers in turn, then repeats the last one (0 when none were given).
class SequenceRandom : public Random {
public:
    SequenceRandom() = default;
    explicit SequenceRandom(std::vector<float> sequence) : values(std::move(sequence)) {}
    void seedFromClock() override { ++seeds; }
    float next() override;
    std::vector<float> values;
    size_t drawn = 0;
    int seeds = 0;
};

class FakeClipboard : public Clipboard {
public:
    void clear() override { ++clears; }
    int clears = 0;
};

// Selections set by the test: the focused control's (-1 for one without a text selection)
// and each text box's.
class FakeSelection : public Selection {
public:
    void setActiveSelectionLength(int length) override
    {
        if (active >= 0)
            active = length;
    }
    int textBoxSelectionLength(int index) const override { return boxes[size_t(index)]; }
    int active = 0;
    std::array<int, 8> boxes{};
};

// A fixed list of screen fonts.
class FakeScreenFonts : public ScreenFonts {
public:
    QStringList names() const override { return fonts; }
    QStringList fonts;
};

// Holds the events that the logic queues; the test runs them (RunFixture::runQueued), as the
// window's event loop would.
class FakeEventQueue : public EventQueue {
public:
    void post(std::function<void()> event) override { events.push_back(std::move(event)); }
    std::deque<std::function<void()>> events;
};

// All fakes together, with the services struct that points at them.
struct FakePlatform {
    explicit FakePlatform(int driveType = DriveFixed) : drive(driveType) {}
    FakeDrive drive;
    LocalFiles files;
    FakeDialogs dialogs;
    FixedClock clock;
    SequenceRandom random;
    FakeClipboard clipboard;
    FakeSelection selection;
    FakeScreenFonts fonts;
    FakeEventQueue events;
    WindowServices services()
    {
        return {{&drive, &files, &dialogs, &clock, &random, &clipboard, &selection, nullptr, &fonts, &events},
                &dialogs};
    }
};

} // namespace veriton::test
