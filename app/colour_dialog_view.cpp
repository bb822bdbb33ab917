/*
 * Builds a modal, fixed-size dialog over a ColourFontDialog model. A menu bar holds two actions,
 * and below it a surface, sized from the model's twips, holds the widgets that the ControlBinding
 * makes for the model's controls. Every widget event and menu action goes through run(), which
 * calls one model handler and then refresh(). refresh() either ends the dialog once the model is
 * no longer loaded or writes the whole model back into the widgets. Slider and list signals raised
 * while the binding is writing are ignored, so showing the model never starts a handler.
 */
#include "app/colour_dialog_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

namespace veriton {

ColourDialogView::ColourDialogView(ColourFontDialog &model, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model)
{
    setObjectName(QStringLiteral("Cwiat"));
    setModal(true);
    // This is the dialog's own font. Controls with an empty font name or a size of zero or less
    // keep this family or size, because showFont only overrides values that are set.
    QFont own(model_.fontName);
    own.setPointSizeF(model_.fontSize);
    setFont(own);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With SetFixedSize the dialog takes the layout's size hint (menu bar plus the fixed surface),
    // so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *bar = new QMenuBar(this);
    saveAction_ = bar->addAction(model_.mnu_zapis.caption);
    saveAction_->setObjectName(model_.mnu_zapis.name);
    cancelAction_ = bar->addAction(model_.mnu_Otkaz.caption);
    cancelAction_->setObjectName(model_.mnu_Otkaz.name);
    // Menu actions also go through run(), so a handler that unloads the model closes the dialog at
    // once.
    connect(saveAction_, &QAction::triggered, this, [this] { run([this] { model_.mnu_zapis_Click(); }); });
    connect(cancelAction_, &QAction::triggered, this, [this] { run([this] { model_.mnu_Otkaz_Click(); }); });
    layout->setMenuBar(bar);

    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setAutoFillBackground(true);
    // At 96 logical DPI, 15 twips make one pixel, so an innerWidth of 4800 twips gives 320 pixels.
    surface_->setFixedSize(twipsToPixels(model_.innerWidth, this), twipsToPixels(model_.innerHeight, this));
    layout->addWidget(surface_);

    // create() picks the widget class from the control's kind. The cast holds while picColor's
    // kind yields a QLabel (a label or picture box).
    swatch_ = static_cast<QLabel *>(binding_.create(model_.picColor, surface_));
    for (Control &label : model_.Label_Cv)
        binding_.create(label, surface_);
    for (int j = 0; j < 3; ++j) {
        slider_[j] = static_cast<QSlider *>(binding_.create(model_.Slider1[j], surface_));
        connect(slider_[j], &QSlider::valueChanged, this, [this, j](int position) {
            // The binding's feedback slot was connected first in create(), so Slider1[j].value
            // already holds the new position when this runs. Positions set by showAll() are
            // skipped so the model's own value never reaches its handler.
            if (!binding_.showing())
                run([this, j, position] { model_.learnerMovesSlider(j, position); });
        });
        binding_.create(model_.Label_ST[j], surface_);
    }
    for (int k = 0; k < TargetCount; ++k) {
        option_[k] = static_cast<QRadioButton *>(binding_.create(model_.Option1[k], surface_));
        // clicked fires only for the learner's clicks, not for the setChecked calls that the
        // binding makes when showing.
        connect(option_[k], &QRadioButton::clicked, this, [this, k] {
            run([this, k] { model_.setOptionButton(k); });
        });
    }
    sample_ = static_cast<QLineEdit *>(binding_.create(model_.Text_Cv[0], surface_));
    for (int i = 0; i < 2; ++i) {
        list_[i] = static_cast<QListWidget *>(binding_.create(model_.List_font[i], surface_));
        connect(list_[i], &QListWidget::currentRowChanged, this, [this, i](int row) {
            // A row of -1, as emitted when the list is cleared or loses its current row, is never
            // passed to the model.
            if (!binding_.showing() && row >= 0)
                run([this, i, row] { model_.selectListRow(i, row); });
        });
    }

    // Widgets are placed and filled before adjustSize(), so the fixed size and the centring use
    // the shown controls.
    refresh();
    adjustSize();
    // Centred on the screen.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

ColourDialogView::~ColourDialogView()
{
    // The widgets go after the binding; what they signal while they are taken down (a list
    // that empties) must not reach this half-destroyed view.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

// Handler first, then refresh: each event ends with the widgets matching the model, or with the
// dialog closed.
void ColourDialogView::run(const std::function<void()> &handler)
{
    handler();
    refresh();
}

void ColourDialogView::refresh()
{
    // The dialog ends with Accepted whichever handler unloaded the model, so the result code does
    // not tell saving from cancelling.
    if (!model_.isLoaded()) {
        done(QDialog::Accepted);
        return;
    }
    showWindow(this, surface_, model_.caption, model_.backColor);
    binding_.showAll();
}

void ColourDialogView::reject()
{
    // QDialog::reject() is not called. Escape or the close button ends the dialog only if
    // Form_QueryUnload leaves the model unloaded, through refresh().
    run([this] { model_.Form_QueryUnload(); });
}

} // namespace veriton
