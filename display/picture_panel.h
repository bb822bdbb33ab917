#pragma once
// The picture panel Picture_T: the current question's picture or its explanation picture at
// natural scale, moved with the scroll bars HScroll_T and VScroll_T, and opened whole in the
// enlarged view by a click. It works on the window's model; the view paints what the model
// holds (the background picture and the rectangles copied over it).

#include "content/test_content.h"
#include "display/enlarged_view.h"
#include "model/form_model.h"

#include <cstdint>

namespace veriton {

// What the panel shows.
enum PictureModeValue : uint8_t {
    NoPicture = 0,
    QuestionPicture = 1,
    ExplanationPicture = 2,
};

class PicturePanel {
public:
    // `questionIndex` is the question on screen, read afresh by every operation (0 before the
    // first question: the start picture).
    PicturePanel(FormModel &form, const TestContent &content, const int16_t &questionIndex);

    uint8_t PictureMode = NoPicture;
    EnlargedView enlargedView; // the window Test_GraO

    // Hides the panel, then shows the current question's picture when it has one.
    void ShowQuestionPicture();
    // Makes the picture of the mode the panel's background picture and sets the scroll ranges.
    void LoadPanelPicture();
    // Copies the visible part of the picture of the mode, at the scroll positions, onto the
    // panel just inside the two scroll bars.
    void PaintPanelPicture();

    // Events of the panel and its scroll bars. The view puts a bar's new position into the
    // model before it calls the bar's handler.
    void Picture_T_Click();
    void HScroll_T_Change() { scrolled(); }
    void HScroll_T_Scroll() { scrolled(); }
    void VScroll_T_Change() { scrolled(); }
    void VScroll_T_Scroll() { scrolled(); }
    // The learner has closed the enlarged view (the program never closes it).
    void Test_GraO_Unload() { enlargedView.shown = false; }

    // Question picture q (kind above 0 in Test_GraW), explanation picture q (in Test_GraO).
    bool hasQuestionPicture(int q) const;
    bool hasExplanationPicture(int q) const;
    // The holder of the picture of the mode; none in mode 0.
    ContentPicture pictureOfMode() const;

    // Used by the reveal: an empty background picture (only the background colour shows) and
    // one rectangle of a picture copied onto the panel.
    void emptyBackground();
    void copyToPanel(const ContentPicture &picture, const TwipRect &source, double destX,
                     double destY);

    double outerWidth() const { return form_.Picture_T.rect.width; }
    double outerHeight() const { return form_.Picture_T.rect.height; }
    double innerWidth() const;
    double innerHeight() const;

private:
    void scrolled();

    FormModel &form_;
    const TestContent &content_;
    const int16_t &questionIndex_;
};

} // namespace veriton
