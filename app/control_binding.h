#pragma once
// The one place where a control of a plain model (model/form_model.h `Control`) meets its Qt
// widget. Any window uses it: the main window for its controls, a dialog for its own.
//
//   ControlBinding binding;                                    // one per window
//   auto *box = binding.create(model.Text_otg[7], surface);    // widget for the control's kind
//   binding.bind(model.Slider, new MySlider(parent));          // or a widget made elsewhere
//   binding.showAll();                                         // after every handler
//
// create()/bind() name the widget after its control ("Text_otg_7", "Picture_T") and feed the
// learner's edits back into the control: the text of text boxes and combo boxes, the chosen
// row of combo boxes and list boxes, the position of scroll bars and sliders. Text entries take
// only characters of code page 1251.
// showAll() shows every control on its widget: place (twips -> pixels at the screen's logical
// DPI, relative to the widget's parent; a combo box as high as its font makes it), tooltip,
// enabled, visible, text, list, checked state, read-only, alignment, maximum length, pointer,
// colours, font, picture. Clicks and other
// events are not bound here: the window connects them to its handlers.
// The controls must outlive the binding (they live in the window's model).

#include "model/form_model.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace veriton {

// A model colour (red + 256 * green + 65536 * blue) as a QColor.
QColor toColor(int value);

// Pixels for a length in twips at the logical DPI of the widget's screen (1440 twips per inch).
int twipsToPixels(double twips, const QWidget *widget);
// Twips for a length in pixels, the other way round.
double pixelsToTwips(int pixels, const QWidget *widget);

// The object name of a control's widget: "Text_otg_7" for Text_otg(7), "Picture_T" for a
// control that is not part of an array.
QString objectNameOf(const Control &control);

// Text boxes of the model hold CR LF line ends; the widgets hold LF.
QString toWidgetText(const QString &text);
QString fromWidgetText(const QString &text);

// Shows a window's own caption and the background colour of its surface.
void showWindow(QWidget *window, QWidget *surface, const QString &caption, int backColor);

class ControlBinding {
public:
    ControlBinding() = default;
    ControlBinding(const ControlBinding &) = delete;
    ControlBinding &operator=(const ControlBinding &) = delete;

    // Makes the widget for the control's kind, a child of `parent`, and binds it:
    // text box: multi-line -> QPlainTextEdit, else QLineEdit; combo box -> editable QComboBox
    // without completion; command button -> QPushButton; option button -> QRadioButton (not
    // auto-exclusive: the model decides); check box -> QCheckBox; label and picture box ->
    // QLabel; frame -> QFrame; scroll bars -> QScrollBar; shape -> a drawn shape; list box ->
    // QListWidget; slider -> horizontal QSlider.
    QWidget *create(Control &control, QWidget *parent);
    // Binds a widget made elsewhere.
    void bind(Control &control, QWidget *widget);

    // Where a control is shown, in twips of its window (its own rectangle unless the window
    // says otherwise; the main window shows its bar shapes at the window's scale).
    void setPlacement(std::function<TwipRect(const Control &)> placement) { placement_ = std::move(placement); }

    // Shows every bound control on its widget. Changes made here do not flow back.
    void showAll();
    // Shows one bound control.
    void show(const Control &control, QWidget *widget);

    // The widget bound to a control, or nullptr.
    QWidget *widgetOf(const Control &control) const;
    // True while showAll()/show() writes into the widgets.
    bool showing() const { return showing_ > 0; }

private:
    struct Entry {
        Control *control;
        QWidget *widget;
    };
    void feedBack(Control &control, QWidget *widget);
    std::vector<Entry> entries_;
    std::function<TwipRect(const Control &)> placement_;
    int showing_ = 0;
    QObject context_; // receiver of the widgets' signals; gone with the binding
};

} // namespace veriton
