#pragma once
// The Qt view of the colour and font dialog Cwiat: a modal dialog whose widgets are bound to the
// controls of the dialog's model. Every widget event goes to the one handler of the model; after
// it returns the view shows the model again, and it closes once the model has unloaded the
// window ("Запис", "Отказ" or the close button).

#include "app/control_binding.h"
#include "display/colour_dialog.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;

namespace veriton {

class ColourDialogView : public QDialog {
    Q_OBJECT
public:
    // The model must be loaded.
    explicit ColourDialogView(ColourFontDialog &model, QWidget *parent = nullptr);
    ~ColourDialogView() override;

    // Shows the model on the widgets; closes the dialog once the model is unloaded.
    void refresh();

    // Widgets by control, for the GUI tests (they are also found by object name, "Slider1_0").
    QSlider *slider(int j) const { return slider_[j]; }
    QRadioButton *option(int k) const { return option_[k]; }
    QListWidget *list(int i) const { return list_[i]; }
    QLineEdit *sample() const { return sample_; }
    QLabel *swatch() const { return swatch_; }
    QAction *saveAction() const { return saveAction_; }
    QAction *cancelAction() const { return cancelAction_; }

    // Escape and the window's close button close the dialog without saving.
    void reject() override;

private:
    void run(const std::function<void()> &handler);

    ColourFontDialog &model_;
    ControlBinding binding_;
    QWidget *surface_ = nullptr;
    std::array<QSlider *, 3> slider_{};
    std::array<QRadioButton *, 4> option_{};
    std::array<QListWidget *, 2> list_{};
    QLineEdit *sample_ = nullptr;
    QLabel *swatch_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *cancelAction_ = nullptr;
};

} // namespace veriton
