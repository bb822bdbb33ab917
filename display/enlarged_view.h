#pragma once
// The enlarged view: the window Test_GraO, whose viewer Grafika(0) shows a whole picture that
// does not fit the picture panel. Modeless and reused: the program shows it and gives it new
// pictures, only the learner closes it.

#include "model/form_model.h"

#include <QString>

namespace veriton {

struct EnlargedView {
    EnlargedView();

    QString caption;
    int backColor;
    bool shown = false;   // shown by the program and not closed by the learner since
    int showCount = 0;    // times the program has shown it; the view brings it to the front
    double outerWidth = 0;  // the window's outer size (frame and caption included), twips
    double outerHeight = 0;
    Control Grafika0;     // the viewer: its rectangle (outer size) and its picture
};

inline EnlargedView::EnlargedView()
    : caption(QStringLiteral("Максимален размер на графиката")), backColor(rgb(134, 0, 0))
{
    Grafika0.kind = ControlKind::PictureBox;
    Grafika0.name = QStringLiteral("Grafika");
    Grafika0.index = 0;
    Grafika0.rect = {50, 50, 0, 0};
}

} // namespace veriton
