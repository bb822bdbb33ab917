// Reveal benchmark: runs tile-by-tile reveals of built-in explanation pictures on the picture
// panel's widget, driven by the view's timer, and a bare run of the same timer intervals with
// no work as the baseline of the same run. Prints the durations, their ratios and the time of
// the slowest tile (the logic's tick and the synchronous repaint of the panel).

#include "app/picture_widgets.h"
#include "app/tick_timer.h"
#include "display/picture_panel.h"
#include "display/picture_reveal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace veriton;

namespace {

constexpr double NominalMs = 5200;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the timer until the model switches it off; returns the milliseconds taken.
double runUntilOff(TickTimer &timer, const WindowTimer &model, const std::function<void()> &start)
{
    QElapsedTimer clock;
    clock.start();
    start();
    timer.sync();
    QEventLoop loop;
    while (model.enabled)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    FormModel form;
    const TestContent content = TestContent::builtIn();
    int16_t q = 1;
    PicturePanel panel(form, content, q);
    PictureReveal reveal(form, content, panel, q);
    reveal.readOrderCount();

    // The panel at its design size, 15 twips a pixel.
    const double scale = 1.0 / 15;
    PictureStore store;
    PictureBoxWidget widget(store, nullptr);
    const TwipRect &r = form.Picture_T.rect;
    widget.setGeometry(100, 100, int(r.width * scale), int(r.height * scale));
    widget.show();
    // The start picture, painted as at start-up (which also loads the picture plug-in).
    q = 0;
    panel.ShowQuestionPicture();
    widget.showModel(form.Picture_T.backColor, form.Picture_T.picture, &form.Picture_T_copies, scale);
    widget.repaint();

    std::vector<double> tileMs;
    TickTimer revealTimer(form.Timer2, [&] {
        QElapsedTimer tile;
        tile.start();
        reveal.Timer2_Timer();
        widget.showModel(form.Picture_T.backColor, form.Picture_T.picture, &form.Picture_T_copies, scale);
        widget.repaint();
        tileMs.push_back(tile.nsecsElapsed() / 1e6);
    });

    // The baseline: the same intervals, nothing painted.
    WindowTimer bare;
    int bareStep = 0;
    TickTimer bareTimer(bare, [&] {
        ++bareStep;
        bare.interval += bareStep < 52 ? 2 : -2;
        if (bareStep == 101)
            bare.enabled = false;
    });

    std::vector<double> revealMs, bareMs;
    const int questions[] = {1, 4, 9, 14, 17};
    for (int round = 0; round < rounds; ++round) {
        bareMs.push_back(runUntilOff(bareTimer, bare, [&] {
            bare = {true, 0};
            bareStep = 1; // the first run happens at once, as the reveal's does
            bare.interval = 2;
        }));
        q = int16_t(questions[round % 5]);
        form.Timer1.enabled = true;
        revealMs.push_back(runUntilOff(revealTimer, form.Timer2, [&] {
            reveal.showExplanationPicture(true, 1, 0);
            store.image(reveal.pictureBeingRevealed()); // as the view does when a reveal starts
            widget.showModel(form.Picture_T.backColor, form.Picture_T.picture, &form.Picture_T_copies, scale);
        }));
    }

    const double reveal50 = median(revealMs), bare50 = median(bareMs);
    std::printf("reveals: %d (nominal waits %.0f ms each)\n", rounds, NominalMs);
    std::printf("bare timer, same intervals: median %.1f ms\n", bare50);
    std::printf("reveal: median %.1f ms, longest %.1f ms\n", reveal50,
                *std::max_element(revealMs.begin(), revealMs.end()));
    std::printf("reveal / bare timer ratio: %.3f\n", reveal50 / bare50);
    std::printf("reveal / nominal ratio: %.3f\n", reveal50 / NominalMs);
    std::printf("tiles: %zu, median %.3f ms, slowest %.3f ms (tick and repaint)\n", tileMs.size(),
                median(tileMs), *std::max_element(tileMs.begin(), tileMs.end()));
    std::printf("pictures decoded: %d\n", store.decodeCount());
    return 0;
}
