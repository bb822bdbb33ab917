#pragma once
// The tile-by-tile reveal of an explanation picture: one tile of a 10 x 10 grid painted into
// the picture panel at each tick of the reveal timer Timer2, in one of the built-in reveal
// orders. The test clock Timer1 stands still while it runs.

#include "content/test_content.h"
#include "display/picture_panel.h"
#include "model/form_model.h"

#include <cstdint>

namespace veriton {

class PictureReveal {
public:
    PictureReveal(FormModel &form, const TestContent &content, PicturePanel &panel,
                  const int16_t &questionIndex);

    uint8_t RevealOrderCount = 0; // reveal orders of the content
    int16_t RevealOrderIndex = 0; // the order of the current reveal, 1..RevealOrderCount
    int32_t RevealStep = 0;       // runs of the timer event since the reveal started

    // Start-up: the number of reveal orders from row 0 of Rev_Graf(0).
    void readOrderCount();

    // The explanation's picture: the explanation picture when the question has one (at once
    // or, when `tiled`, by a reveal in the order picked by the run's step and offset), else
    // the question picture as it stands, else no picture.
    void showExplanationPicture(bool tiled, int orderStep, int orderOffset);

    // The Timer event of Timer2.
    void Timer2_Timer();
    // Paints the tile of `step` of the current order; step 100 ends the reveal.
    void RevealTile(uint8_t step);

    // True from the start of a reveal until its last tile.
    bool running() const;
    // The picture whose tiles a running reveal paints, "" when none runs: the view decodes it
    // as the reveal starts, so that no tile waits for it.
    QString pictureBeingRevealed() const;
    // Ends a reveal that is still running before the panel shows another question: the reveal
    // timer off, the test clock on, the panel and its scroll bars enabled.
    void endIfRunning();

    // The panel has a new size (the window was resized): the scrolled view is painted again so
    // that it fills the panel; a running reveal keeps the tiles it has painted.
    void panelResized();

    // Tile width (or height) for a panel and a picture holder of these outer sizes.
    static int32_t tileSize(double panelOuter, double holderOuter);
    // Grid position (column, row) of the tile of `step` in reveal order `order`: the last row
    // that holds the step, the top-left tile when none does.
    void tileOfStep(int order, int step, int *column, int *row) const;

private:
    void stopRevealing();

    FormModel &form_;
    const TestContent &content_;
    PicturePanel &panel_;
    const int16_t &questionIndex_;
};

} // namespace veriton
