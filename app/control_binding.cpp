/*
 * Ties model Control records to Qt widgets in both directions. create() picks a widget class for a
 * control's kind and hands it to bind(), which names it, records the pair in entries_ and connects
 * the widget's edit signals so that the learner's changes are written into the control. showAll()
 * and show() push each control onto its widget through the show helpers, which mostly write a
 * property only when it differs, so repeated showing keeps cursor, selection and icon loading
 * undisturbed. A showing counter marks those writes, and every feedback slot skips while it is
 * above zero, so displaying the model never writes back into it. Colour, twip/pixel and line-end
 * conversions live here too.
 */
#include "app/control_binding.h"

#include "app/shape_widget.h"
#include "app/text_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <cmath>

namespace veriton {

namespace {

// The widget property that remembers which picture a widget shows, so that it is loaded once.
constexpr char PictureProperty[] = "veritonPicture";
// The pointer a widget had before the model gave it another.
constexpr char OwnPointerProperty[] = "veritonOwnPointer";

// Gives a widget the model's colours through its palette (cheaper than style sheets). A
// default colour leaves the widget's own.
void setColours(QWidget *widget, QPalette::ColorRole backRole, int back, QPalette::ColorRole foreRole,
                int fore)
{
    // The palette is edited on a copy and set only when it changed, so showing an unchanged model
    // does not make the widget repaint.
    QPalette palette = widget->palette();
    if (back != DefaultColor)
        palette.setColor(backRole, toColor(back));
    if (fore != DefaultColor) {
        // The foreground goes only into the Active and Inactive groups, so a disabled widget keeps
        // the style's greyed text. The background is set for every group.
        palette.setColor(QPalette::Active, foreRole, toColor(fore));
        palette.setColor(QPalette::Inactive, foreRole, toColor(fore));
    }
    if (palette != widget->palette())
        widget->setPalette(palette);
}

// Vertical alignment is always centred. Left and any other value fall through to left alignment.
Qt::Alignment toAlignment(Align align)
{
    switch (align) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A combo box is as high as its font makes it; every other control takes the model's height.
void showPlace(QWidget *widget, const TwipRect &r)
{
    // A combo box ignores the model's height; a model height of 315 twips is replaced by the
    // height of the combo's size hint, which follows from the font set just before.
    const int height = qobject_cast<QComboBox *>(widget) ? widget->sizeHint().height()
                                                          : twipsToPixels(r.height, widget);
    // Coordinates are relative to the widget's parent, converted at that widget's screen DPI.
    const QRect geometry(twipsToPixels(r.left, widget), twipsToPixels(r.top, widget),
                         twipsToPixels(r.width, widget), height);
    if (widget->geometry() != geometry)
        widget->setGeometry(geometry);
}

// The no-drop pointer over a control, and the widget's own pointer (an I-beam over a text
// entry) back again once the control shows the default one.
void showPointer(QWidget *widget, const Control &control)
{
    // While this property holds a value, the widget's own cursor is saved and the forbidden cursor
    // shown. The cursor is saved only on the first NoDrop showing, so later showings do not save
    // the forbidden cursor over it. Restoring clears the property again.
    const QVariant own = widget->property(OwnPointerProperty);
    if (control.mousePointer == Pointer::NoDrop) {
        if (!own.isValid())
            widget->setProperty(OwnPointerProperty, QVariant::fromValue(widget->cursor()));
        if (widget->cursor().shape() != Qt::ForbiddenCursor)
            widget->setCursor(Qt::ForbiddenCursor);
    } else if (own.isValid()) {
        widget->setCursor(own.value<QCursor>());
        widget->setProperty(OwnPointerProperty, QVariant());
    }
}

void showCommon(QWidget *widget, const Control &control)
{
    if (widget->toolTip() != control.toolTip)
        widget->setToolTip(control.toolTip);
    if (widget->isEnabled() != control.enabled)
        widget->setEnabled(control.enabled);
    // isVisibleTo(parent) compares the control's own flag, so a widget inside a window not yet
    // shown is not hidden or shown on every pass.
    if (widget->isVisibleTo(widget->parentWidget()) != control.visible)
        widget->setVisible(control.visible);
    showPointer(widget, control);
}

// Family and size override the inherited font only when set; bold and underline always follow the
// control.
void showFont(QWidget *widget, const Control &control)
{
    QFont font = widget->font();
    if (!control.fontName.isEmpty())
        font.setFamily(control.fontName);
    if (control.fontSize > 0)
        font.setPointSizeF(control.fontSize);
    font.setBold(control.bold);
    font.setUnderline(control.underline);
    if (widget->font() != font)
        widget->setFont(font);
}

// Loads a picture only when the control names another one than the widget shows.
bool pictureChanged(QWidget *widget, const Control &control)
{
    // The shown picture's name is kept as a dynamic property, so a file is decoded again only when
    // the control names another one.
    if (widget->property(PictureProperty).toString() == control.picture)
        return false;
    widget->setProperty(PictureProperty, control.picture);
    return true;
}

void showTextEdit(QPlainTextEdit *box, const Control &control)
{
    // The comparison is made in the model's CR LF form: widget text "a\nb" becomes "a\r\nb",
    // equals the control's text, and the cursor is left alone.
    if (fromWidgetText(box->toPlainText()) != control.text)
        box->setPlainText(toWidgetText(control.text));
    box->setReadOnly(control.locked);
    box->setVerticalScrollBarPolicy(control.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
    setColours(box, QPalette::Base, control.backColor, QPalette::Text, control.foreColor);
}

void showLineEdit(QLineEdit *box, const Control &control)
{
    if (box->text() != control.text)
        box->setText(control.text);
    box->setReadOnly(control.locked);
    box->setAlignment(toAlignment(control.align));
    // Setting the maximum length sets the text anew: the cursor would jump to the end and the
    // selection go at every showing.
    const int maxLength = control.maxLength > 0 ? control.maxLength : 32767;
    if (box->maxLength() != maxLength)
        box->setMaxLength(maxLength);
    setColours(box, QPalette::Base, control.backColor, QPalette::Text, control.foreColor);
}

void showComboBox(QComboBox *combo, const Control &control)
{
    // The whole item list is compared, and the combo is rebuilt only if any row differs. clear()
    // drops the current index, which the check below restores.
    QStringList items;
    for (int k = 0; k < combo->count(); ++k)
        items.append(combo->itemText(k));
    if (items != control.items) {
        combo->clear();
        combo->addItems(control.items);
    }
    if (combo->currentIndex() != control.listIndex)
        combo->setCurrentIndex(control.listIndex);
    // Edit text is set after the index because choosing a row replaces the edit text with that
    // row. Text typed outside the list is put back here.
    if (combo->currentText() != control.text)
        combo->setEditText(control.text);
    setColours(combo, QPalette::Base, control.backColor, QPalette::Text, control.foreColor);
}

void showButton(QAbstractButton *button, const Control &control)
{
    if (button->text() != control.text)
        button->setText(control.text);
    // Only checkable buttons (option buttons and check boxes) take a state: any nonzero value
    // checks them.
    if (button->isCheckable() && button->isChecked() != (control.value != 0))
        button->setChecked(control.value != 0);
    if (pictureChanged(button, control))
        button->setIcon(control.picture.isEmpty() ? QIcon() : QIcon(control.picture));
    if (!control.picture.isEmpty()) {
        // The icon is 8 pixels smaller than the button each way; a 100 x 40 button shows a 92 x 32
        // icon. showPlace has already sized the button in this pass.
        const QSize size(button->width() - 8, button->height() - 8);
        if (button->iconSize() != size)
            button->setIconSize(size);
    }
    if (qobject_cast<QPushButton *>(button))
        setColours(button, QPalette::Button, control.backColor, QPalette::ButtonText, control.foreColor);
    else // option buttons and check boxes fill their background in the button's own roles
        setColours(button, button->backgroundRole(), control.backColor, button->foregroundRole(),
                   control.foreColor);
    if (control.backColor != DefaultColor && !qobject_cast<QPushButton *>(button))
        button->setAutoFillBackground(true);
}

void showLabel(QLabel *label, const Control &control)
{
    // A picture box shows only its pixmap; text, alignment, frame and background fill apply to
    // plain labels.
    if (control.kind == ControlKind::PictureBox) {
        if (pictureChanged(label, control))
            label->setPixmap(control.picture.isEmpty() ? QPixmap() : QPixmap(control.picture));
    } else {
        if (label->text() != control.text)
            label->setText(control.text);
        label->setAlignment(toAlignment(control.align));
        label->setFrameStyle(control.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        label->setAutoFillBackground(control.backColor != DefaultColor);
    }
    setColours(label, QPalette::Window, control.backColor, QPalette::WindowText, control.foreColor);
    // AutoSize runs after text and font are set and overrides the size that showPlace gave.
    if (control.autoSize)
        label->adjustSize();
}

void showListBox(QListWidget *list, const Control &control)
{
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items.append(list->item(k)->text());
    if (items != control.items) {
        list->clear();
        list->addItems(control.items);
    }
    // setCurrentRow(-1) clears the current row; clearSelection() also removes any highlighted row.
    if (list->currentRow() != control.listIndex) {
        list->setCurrentRow(control.listIndex);
        if (control.listIndex < 0)
            list->clearSelection();
    }
    setColours(list, QPalette::Base, control.backColor, QPalette::Text, control.foreColor);
}

void showScrollBar(QAbstractSlider *bar, const Control &control)
{
    // The range is set before the value so the value is not clamped to the old range. From 0..10
    // to 0..255, a value of 200 set first would become 10.
    if (bar->minimum() != control.min || bar->maximum() != control.max)
        bar->setRange(control.min, control.max);
    bar->setSingleStep(control.smallChange);
    bar->setPageStep(control.largeChange);
    if (bar->value() != control.value)
        bar->setValue(control.value);
}

} // namespace

QColor toColor(int value)
{
    // Red is the low byte: 255 is pure red, 65280 pure green, 16711680 pure blue.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

namespace {

double logicalDpi(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    // Without a widget or a screen, 96 DPI is assumed.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

int twipsToPixels(double twips, const QWidget *widget)
{
    // 1440 twips per inch: at 96 DPI, 120 twips are 120 * 96 / 1440 = 8 pixels. Halves round away
    // from zero.
    return int(std::lround(twips * logicalDpi(widget) / 1440.0));
}

double pixelsToTwips(int pixels, const QWidget *widget)
{
    // The result is not rounded: 8 pixels at 96 DPI give exactly 120 twips.
    return pixels * 1440.0 / logicalDpi(widget);
}

QString objectNameOf(const Control &control)
{
    // A negative index marks a control outside an array, named by its name alone.
    return control.index >= 0 ? control.name + QLatin1Char('_') + QString::number(control.index)
                              : control.name;
}

QString toWidgetText(const QString &text)
{
    QString result = text;
    // Only CR LF pairs are converted; a lone CR stays in the text.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

QString fromWidgetText(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

QWidget *ControlBinding::create(Control &control, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case ControlKind::TextBox:
        // Horizontal scrolling is off, so long lines wrap in the plain text edit.
        if (control.multiLine) {
            auto *box = new Cp1251TextEdit(parent);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            widget = box;
        } else {
            widget = new Cp1251LineEdit(parent);
        }
        break;
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        // Giving the combo a line edit makes it editable, which the feedback below and
        // showComboBox rely on.
        combo->setLineEdit(new Cp1251LineEdit(combo)); // editable
        // What is typed stays as typed: no completion from the list, no change of case, no
        // new rows. Choosing a row of the list still sets the text.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        widget = combo;
        break;
    }
    case ControlKind::CommandButton: {
        auto *button = new QPushButton(parent);
        // StrongFocus lets the button take focus from both Tab and clicks.
        button->setFocusPolicy(Qt::StrongFocus);
        widget = button;
        break;
    }
    case ControlKind::OptionButton: {
        auto *option = new QRadioButton(parent);
        option->setAutoExclusive(false); // the model turns the others of its frame off
        widget = option;
        break;
    }
    case ControlKind::CheckBox: widget = new QCheckBox(parent); break;
    case ControlKind::Label: widget = new QLabel(parent); break;
    case ControlKind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setAutoFillBackground(true);
        widget = frame;
        break;
    }
    case ControlKind::PictureBox: {
        auto *panel = new QLabel(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAutoFillBackground(true);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = panel;
        break;
    }
    case ControlKind::HScrollBar: widget = new QScrollBar(Qt::Horizontal, parent); break;
    case ControlKind::VScrollBar: widget = new QScrollBar(Qt::Vertical, parent); break;
    case ControlKind::Shape: widget = new ShapeWidget(control, parent); break;
    case ControlKind::ListBox: widget = new QListWidget(parent); break;
    case ControlKind::Slider: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(16);
        widget = slider;
        break;
    }
    }
    bind(control, widget);
    return widget;
}

void ControlBinding::bind(Control &control, QWidget *widget)
{
    widget->setObjectName(objectNameOf(control));
    // Entries keep creation order, which is also the order of showing and of the search in
    // widgetOf. Only a pointer to the control is stored.
    entries_.push_back({&control, widget});
    feedBack(control, widget);
}

void ControlBinding::feedBack(Control &control, QWidget *widget)
{
    Control *c = &control;
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        // context_ is the receiver, so these connections end with the binding. The slots capture
        // the control's address, not a copy.
        QObject::connect(box, &QPlainTextEdit::textChanged, &context_, [this, c, box] {
            if (!showing())
                c->text = fromWidgetText(box->toPlainText());
        });
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setValidator(new Cp1251Validator(line));
        QObject::connect(line, &QLineEdit::textChanged, &context_, [this, c](const QString &text) {
            if (!showing())
                c->text = text;
        });
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // The validator is set only for an editable combo, which every combo made by create() is.
        if (combo->isEditable())
            combo->setValidator(new Cp1251Validator(combo));
        // A combo feeds back both its text and its chosen row, each as its own signal.
        QObject::connect(combo, &QComboBox::currentTextChanged, &context_, [this, c](const QString &text) {
            if (!showing())
                c->text = text;
        });
        QObject::connect(combo, &QComboBox::currentIndexChanged, &context_, [this, c](int index) {
            if (!showing())
                c->listIndex = index;
        });
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        QObject::connect(list, &QListWidget::currentRowChanged, &context_, [this, c](int row) {
            if (!showing())
                c->listIndex = row;
        });
    } else if (auto *bar = qobject_cast<QAbstractSlider *>(widget)) {
        // QAbstractSlider covers both scroll bars and sliders, so either writes its position into
        // control.value.
        QObject::connect(bar, &QAbstractSlider::valueChanged, &context_, [this, c](int value) {
            if (!showing())
                c->value = value;
        });
    }
}

void ControlBinding::showAll()
{
    // A counter, not a flag: show() raises it to 2 and lowers it back to 1, so a nested show()
    // does not end the showing state of showAll().
    ++showing_;
    for (const Entry &entry : entries_)
        show(*entry.control, entry.widget);
    --showing_;
}

void ControlBinding::show(const Control &control, QWidget *widget)
{
    ++showing_;
    // The font first: a combo box's height follows from it.
    showFont(widget, control);
    // The placement function, when set, decides the rectangle; otherwise the control's own rect is
    // used.
    showPlace(widget, placement_ ? placement_(control) : control.rect);
    showCommon(widget, control);
    // The casts go from specific to general. A picture box made by create() is a QLabel and goes
    // to showLabel. The kind test catches frames, and picture boxes bound as some other widget
    // class.
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
        showTextEdit(box, control);
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        showLineEdit(line, control);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        showComboBox(combo, control);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        showButton(button, control);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        showLabel(label, control);
    else if (auto *list = qobject_cast<QListWidget *>(widget))
        showListBox(list, control);
    else if (auto *bar = qobject_cast<QAbstractSlider *>(widget))
        showScrollBar(bar, control);
    else if (control.kind == ControlKind::Frame || control.kind == ControlKind::PictureBox)
        setColours(widget, QPalette::Window, control.backColor, QPalette::WindowText, control.foreColor);
    else
        widget->update(); // a drawn shape paints itself from its control
    --showing_;
}

QWidget *ControlBinding::widgetOf(const Control &control) const
{
    // Linear search; the first entry bound to that control wins.
    for (const Entry &entry : entries_)
        if (entry.control == &control)
            return entry.widget;
    return nullptr;
}

void showWindow(QWidget *window, QWidget *surface, const QString &caption, int backColor)
{
    // Unlike setColours, the window background is always applied, with no default-colour
    // exception.
    if (window->windowTitle() != caption)
        window->setWindowTitle(caption);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, toColor(backColor));
    if (palette != surface->palette())
        surface->setPalette(palette);
}

} // namespace veriton
