#include "display/picture_reveal.h"

#include "content/numbers.h"
#include "content/setting_names.h"

#include <algorithm>

namespace veriton {

namespace {

constexpr int GridSize = 10;
constexpr int LastStep = GridSize * GridSize;
// Steps before this one wait 2 ms longer than the step before; the later ones 2 ms less.
constexpr int TurningStep = 52;
constexpr int IntervalChange = 2; // ms

} // namespace

PictureReveal::PictureReveal(FormModel &form, const TestContent &content, PicturePanel &panel,
                             const int16_t &questionIndex)
    : form_(form), content_(content), panel_(panel), questionIndex_(questionIndex)
{
}

void PictureReveal::readOrderCount()
{
    RevealOrderCount = uint8_t(std::clamp(roundHalfEven(content_.number(RevealOrder(0), 0)), 0.0, 255.0));
}

void PictureReveal::showExplanationPicture(bool tiled, int orderStep, int orderOffset)
{
    const int q = questionIndex_;
    panel_.PictureMode = NoPicture;
    if (panel_.hasQuestionPicture(q))
        panel_.PictureMode = QuestionPicture;
    if (panel_.hasExplanationPicture(q))
        panel_.PictureMode = ExplanationPicture;

    if (panel_.PictureMode == NoPicture) {
        form_.Picture_T.visible = false;
        return;
    }
    if (panel_.PictureMode == QuestionPicture)
        return; // the panel keeps the question's picture

    // Without reveal orders there is nothing to reveal by: the picture is shown at once.
    if (!tiled || RevealOrderCount == 0) {
        panel_.LoadPanelPicture();
        panel_.PaintPanelPicture();
        form_.Picture_T.visible = true;
        return;
    }

    // The question's content number picks the order, so it stays the same for the run.
    const int16_t index = int16_t((orderStep * q + orderOffset) % RevealOrderCount);
    RevealOrderIndex = index == 0 ? RevealOrderCount : index;
    panel_.emptyBackground();
    form_.Timer1.enabled = false;
    form_.Timer2.enabled = true;
    form_.Timer2.interval = 0; // every reveal takes the same time
    RevealStep = 0;
    Timer2_Timer();
    form_.Picture_T.visible = true;
}

void PictureReveal::Timer2_Timer()
{
    if (!form_.Timer2.enabled)
        return;
    form_.cmdTest[NextButton].enabled = false;
    form_.HScroll_T.enabled = false;
    form_.VScroll_T.enabled = false;
    form_.Picture_T.enabled = false;
    if (RevealStep > 0)
        RevealTile(uint8_t(RevealStep));
    ++RevealStep;
    if (RevealStep < TurningStep)
        form_.Timer2.interval += IntervalChange;
    else
        form_.Timer2.interval -= IntervalChange;
}

void PictureReveal::RevealTile(uint8_t step)
{
    const ContentPicture picture = content_.picture(Holder::Test_GraO, questionIndex_);
    const int32_t width = tileSize(panel_.outerWidth(), picture.outerWidth);
    const int32_t height = tileSize(panel_.outerHeight(), picture.outerHeight);
    int column = 0;
    int row = 0;
    tileOfStep(RevealOrderIndex, step, &column, &row);

    // Tiles are laid from the picture's top-left corner, just inside the two scroll bars.
    const TwipRect source{double(column * width), double(row * height), double(width), double(height)};
    panel_.copyToPanel(picture, source, form_.VScroll_T.rect.width + source.left,
                       form_.HScroll_T.rect.height + source.top);

    if (step == LastStep) {
        stopRevealing();
        panel_.LoadPanelPicture();
        panel_.PaintPanelPicture();
        // The next button comes back with the test clock's next tick.
    }
}

bool PictureReveal::running() const
{
    return form_.Timer2.enabled && RevealStep >= 1 && RevealStep <= LastStep;
}

QString PictureReveal::pictureBeingRevealed() const
{
    return running() ? content_.picture(Holder::Test_GraO, questionIndex_).file : QString();
}

void PictureReveal::endIfRunning()
{
    if (running())
        stopRevealing();
}

void PictureReveal::panelResized()
{
    if (!running())
        panel_.PaintPanelPicture();
}

void PictureReveal::stopRevealing()
{
    form_.Timer2.enabled = false;
    form_.Timer1.enabled = true;
    form_.HScroll_T.enabled = true;
    form_.VScroll_T.enabled = true;
    form_.Picture_T.enabled = true;
}

int32_t PictureReveal::tileSize(double panelOuter, double holderOuter)
{
    return int32_t(roundHalfEven(std::min(panelOuter, holderOuter))) / GridSize;
}

void PictureReveal::tileOfStep(int order, int step, int *column, int *row) const
{
    *column = 0;
    *row = 0;
    const ListRef steps = RevealOrder(order);
    for (int i = 0; i < LastStep; ++i) {
        if (content_.number(steps, i) == step) {
            *column = i % GridSize;
            *row = i / GridSize;
        }
    }
}

} // namespace veriton
