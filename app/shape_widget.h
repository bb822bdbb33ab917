#pragma once
// A filled shape (rectangle, oval or circle) drawn from its control; it takes no mouse.

#include "model/form_model.h"

#include <QWidget>

namespace veriton {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(const Control &control, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Control &control_;
};

} // namespace veriton
