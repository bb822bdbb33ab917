#include "app/main_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace veriton {

namespace {

QColor toColor(int value)
{
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// Gives a widget the model's colours through its palette (cheaper than style sheets).
void setColours(QWidget *widget, QPalette::ColorRole backRole, int back, QPalette::ColorRole foreRole,
                int fore)
{
    QPalette palette = widget->palette();
    if (back != DefaultColor)
        palette.setColor(backRole, toColor(back));
    if (fore != DefaultColor) {
        palette.setColor(QPalette::Active, foreRole, toColor(fore));
        palette.setColor(QPalette::Inactive, foreRole, toColor(fore));
    }
    if (palette != widget->palette())
        widget->setPalette(palette);
}

// Text boxes hold CR LF line ends; the widgets use LF.
QString toWidgetText(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

QString fromWidgetText(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return result;
}

Qt::Alignment toAlignment(Align align)
{
    switch (align) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// A filled shape of a bar.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Control control;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black);
        if (control.borderLine == BorderLine::None)
            pen = Qt::NoPen;
        else if (control.borderLine == BorderLine::Dotted)
            pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(toColor(control.fillColor));
        QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (control.shape) {
        case ShapeKind::Rectangle: painter.drawRect(area); break;
        case ShapeKind::Oval: painter.drawEllipse(area); break;
        case ShapeKind::Circle: {
            const double d = std::min(area.width(), area.height());
            painter.drawEllipse(QRectF(area.center().x() - d / 2, area.center().y() - d / 2, d, d));
            break;
        }
        }
    }
};

MainView::MainView(TestNach &logic, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      logic_(logic), model_(logic.form)
{
    buildWidgets();
    buildMenus();
    // The logic reaches the selection of the focused control through the widgets.
    selection_ = std::make_unique<WidgetSelection>(textOtg_);
    logic_.svc.selection = selection_.get();
    // One filter for the whole program: it sees every key before the focused control (key
    // preview) and the mouse presses on the window and on its text boxes.
    qApp->installEventFilter(this);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        if (depth_ > 0) {
            ++pendingTimer1_; // under a box of a running handler: the tick waits for it
            return;
        }
        dispatch([this] { logic_.Timer1_Timer(); });
    });
    refresh();
}

MainView::~MainView()
{
    qApp->removeEventFilter(this);
    if (logic_.svc.selection == selection_.get())
        logic_.svc.selection = nullptr;
}

int MainView::pixels(double twips) const
{
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    return int(std::lround(twips * dpi / 1440.0));
}

void MainView::buildWidgets()
{
    surface_ = new QWidget(this);
    surface_->setAutoFillBackground(true);
    setCentralWidget(surface_);

    for (int i = 1; i <= 2; ++i) {
        frame_[i] = new QFrame(surface_);
        frame_[i]->setAutoFillBackground(true);
    }
    for (int i = 0; i < 8; ++i) {
        auto *box = new QPlainTextEdit(surface_);
        box->setVerticalScrollBarPolicy(i == 7 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(box, &QPlainTextEdit::textChanged, this, [this, i, box] {
            if (!refreshing_)
                model_.Text_otg[i].text = fromWidgetText(box->toPlainText());
        });
        textOtg_[i] = box;
    }
    for (int i = 0; i < 6; ++i) {
        auto *button = new QPushButton(surface_);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, [this, i] {
            dispatch([this, i] { logic_.cmdTest_Click(i); });
        });
        cmdTest_[i] = button;
    }
    for (int i = 1; i <= 6; ++i) {
        auto *option = new QRadioButton(frame_[1]);
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            dispatch([this, i] { logic_.learnerClicksOptionButton(i); });
        });
        option_[i] = option;
        auto *check = new QCheckBox(frame_[2]);
        connect(check, &QCheckBox::clicked, this, [this, i] {
            dispatch([this, i] { logic_.learnerClicksCheckBox(i); });
        });
        check_[i] = check;
    }
    for (int i = 0; i < 4; ++i) {
        label1_[i] = new QLabel(surface_);
        label1_[i]->setAttribute(Qt::WA_TransparentForMouseEvents, i >= 2);
    }
    for (int i = 0; i < 5; ++i) {
        auto *box = new QLineEdit(surface_);
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString &text) {
            if (!refreshing_)
                model_.Text_Dru[i].text = text;
        });
        textDru_[i] = box;
    }
    for (int i = 0; i < 2; ++i) {
        auto *combo = new QComboBox(surface_);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo, &QComboBox::currentTextChanged, this, [this, i](const QString &text) {
            if (!refreshing_)
                model_.klas[i].text = text;
        });
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (!refreshing_)
                model_.klas[i].listIndex = index;
        });
        klas_[i] = combo;
    }
    picture_ = new QLabel(surface_);
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setAutoFillBackground(true);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hScroll_ = new QScrollBar(Qt::Horizontal, picture_);
    vScroll_ = new QScrollBar(Qt::Vertical, picture_);
    for (int i = 0; i < 7; ++i)
        shapes_[i] = new ShapeWidget(surface_);
}

void MainView::buildMenus()
{
    QMenuBar *bar = menuBar();
    exitAction_ = bar->addAction(model_.mnuKrajtest.caption);
    connect(exitAction_, &QAction::triggered, this, [this] {
        dispatch([this] { logic_.mnuKrajtest_Click(); });
    });
    colourAction_ = bar->addAction(model_.mnu_cwiat_fint.caption);
    helpMenu_ = bar->addMenu(model_.mnu_help.caption);
    using Handler = void (TestNach::*)();
    const Handler handlers[8] = {
        &TestNach::mnu_help_Za_Test_Click,       &TestNach::mnu_Revim_na_Test_Click,
        &TestNach::mnu_Test_Dis_Otgowori0_Click, &TestNach::mnu_help_Ochakw_rez_Click,
        &TestNach::mnu_help_dopuln_pomosh_Click, &TestNach::mnu_help_dopuln_wypros_Click,
        &TestNach::mnu_Test_Dis_OtgoworiN_Click, &TestNach::mnu_help_dopuln_pomoshN_Click,
    };
    const auto items = model_.helpItems();
    for (int i = 0; i < 8; ++i) {
        helpActions_[i] = helpMenu_->addAction(items[i]->caption);
        const Handler handler = handlers[i];
        connect(helpActions_[i], &QAction::triggered, this, [this, handler] {
            dispatch([this, handler] { (logic_.*handler)(); });
        });
    }
    authorsMenu_ = bar->addMenu(model_.mnu_awtori.caption);
    authorAction_ = authorsMenu_->addAction(model_.awtor_T.caption);
}

void MainView::dispatch(const std::function<void()> &handler)
{
    if (endStatus_ >= 0)
        return;
    ++depth_;
    try {
        handler();
    } catch (const ProgramEnd &end) {
        --depth_;
        endStatus_ = end.status;
        logic_.closeOpenFiles();
        timer1_.stop();
        emit programEnded(end.status);
        QApplication::exit(end.status);
        return;
    }
    --depth_;
    if (depth_ == 0)
        refresh();
    runPendingTicks();
}

void MainView::runPendingTicks()
{
    while (depth_ == 0 && pendingTimer1_ > 0 && endStatus_ < 0) {
        --pendingTimer1_;
        if (model_.Timer1.enabled)
            dispatch([this] { logic_.Timer1_Timer(); });
    }
}

void MainView::place(QWidget *widget, const Control &control)
{
    const TwipRect &r = control.rect;
    const QRect geometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
    if (widget->geometry() != geometry)
        widget->setGeometry(geometry);
}

void MainView::showCommon(QWidget *widget, const Control &control)
{
    place(widget, control);
    if (widget->toolTip() != control.toolTip)
        widget->setToolTip(control.toolTip);
    if (widget->isEnabled() != control.enabled)
        widget->setEnabled(control.enabled);
    if (widget->isVisibleTo(widget->parentWidget()) != control.visible)
        widget->setVisible(control.visible);
}

void MainView::showTextBox(QPlainTextEdit *box, const Control &control)
{
    showCommon(box, control);
    if (fromWidgetText(box->toPlainText()) != control.text)
        box->setPlainText(toWidgetText(control.text));
    box->setReadOnly(control.locked);
    QFont font = box->font();
    if (!control.fontName.isEmpty())
        font.setFamily(control.fontName);
    if (control.fontSize > 0)
        font.setPointSizeF(control.fontSize);
    font.setBold(control.bold);
    font.setUnderline(control.underline);
    if (box->font() != font)
        box->setFont(font);
    setColours(box, QPalette::Base, control.backColor, QPalette::Text, control.foreColor);
}

void MainView::showLineEdit(QLineEdit *box, const Control &control)
{
    showCommon(box, control);
    if (box->text() != control.text)
        box->setText(control.text);
    box->setReadOnly(control.locked);
    box->setAlignment(toAlignment(control.align));
    box->setMaxLength(control.maxLength > 0 ? control.maxLength : 32767);
    box->setCursor(control.mousePointer == Pointer::NoDrop ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void MainView::refresh()
{
    refreshing_ = true;
    if (windowTitle() != model_.caption)
        setWindowTitle(model_.caption);
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, toColor(model_.backColor));
    surface_->setPalette(palette);

    for (int i = 1; i <= 2; ++i) {
        showCommon(frame_[i], model_.Frame[i]);
        QPalette framePalette = frame_[i]->palette();
        framePalette.setColor(QPalette::Window, toColor(model_.Frame[i].backColor));
        frame_[i]->setPalette(framePalette);
    }
    for (int i = 0; i < 8; ++i)
        showTextBox(textOtg_[i], model_.Text_otg[i]);
    for (int i = 0; i < 6; ++i) {
        const Control &c = model_.cmdTest[i];
        showCommon(cmdTest_[i], c);
        if (!c.picture.isEmpty()) {
            cmdTest_[i]->setIcon(QIcon(c.picture));
            cmdTest_[i]->setIconSize(QSize(pixels(c.rect.width) - 8, pixels(c.rect.height) - 8));
        }
        if (cmdTest_[i]->text() != c.text)
            cmdTest_[i]->setText(c.text);
        setColours(cmdTest_[i], QPalette::Button, c.backColor, QPalette::ButtonText, c.foreColor);
    }
    for (int i = 1; i <= 6; ++i) {
        showCommon(option_[i], model_.Otgowor_E[i]);
        option_[i]->setChecked(model_.Otgowor_E[i].value != 0);
        showCommon(check_[i], model_.Otgowor_M[i]);
        check_[i]->setChecked(model_.Otgowor_M[i].value != 0);
    }
    for (int i = 0; i < 4; ++i) {
        const Control &c = model_.Label1[i];
        showCommon(label1_[i], c);
        if (label1_[i]->text() != c.text)
            label1_[i]->setText(c.text);
        label1_[i]->setAlignment(toAlignment(c.align));
        label1_[i]->setFrameStyle(c.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        label1_[i]->setAutoFillBackground(c.backColor != DefaultColor);
        setColours(label1_[i], QPalette::Window, c.backColor, QPalette::WindowText, c.foreColor);
        if (c.autoSize)
            label1_[i]->adjustSize();
    }
    for (int i = 0; i < 5; ++i)
        showLineEdit(textDru_[i], model_.Text_Dru[i]);
    for (int i = 0; i < 2; ++i) {
        const Control &c = model_.klas[i];
        showCommon(klas_[i], c);
        QStringList items;
        for (int k = 0; k < klas_[i]->count(); ++k)
            items.append(klas_[i]->itemText(k));
        if (items != c.items) {
            klas_[i]->clear();
            klas_[i]->addItems(c.items);
        }
        if (klas_[i]->currentIndex() != c.listIndex)
            klas_[i]->setCurrentIndex(c.listIndex);
        if (klas_[i]->currentText() != c.text)
            klas_[i]->setEditText(c.text);
    }
    showCommon(picture_, model_.Picture_T);
    QPalette picturePalette = picture_->palette();
    picturePalette.setColor(QPalette::Window, toColor(model_.Picture_T.backColor));
    picture_->setPalette(picturePalette);
    showCommon(hScroll_, model_.HScroll_T);
    showCommon(vScroll_, model_.VScroll_T);
    for (int i = 0; i < 7; ++i) {
        shapes_[i]->control = model_.Shape_Lenta[i];
        showCommon(shapes_[i], model_.Shape_Lenta[i]);
        shapes_[i]->update();
    }

    exitAction_->setVisible(model_.mnuKrajtest.visible);
    exitAction_->setEnabled(model_.mnuKrajtest.enabled);
    colourAction_->setEnabled(model_.mnu_cwiat_fint.enabled);
    helpMenu_->menuAction()->setEnabled(model_.mnu_help.enabled);
    helpMenu_->setEnabled(model_.mnu_help.enabled);
    const auto items = model_.helpItems();
    for (int i = 0; i < 8; ++i) {
        helpActions_[i]->setText(items[i]->caption);
        helpActions_[i]->setVisible(items[i]->visible);
        helpActions_[i]->setEnabled(items[i]->enabled);
    }
    authorAction_->setText(model_.awtor_T.caption);

    if (model_.Timer1.enabled && model_.Timer1.interval > 0) {
        if (!timer1_.isActive() || timer1_.interval() != model_.Timer1.interval)
            timer1_.start(model_.Timer1.interval);
    } else {
        timer1_.stop();
    }
    refreshing_ = false;
}

void MainView::closeEvent(QCloseEvent *event)
{
    if (endStatus_ >= 0) {
        event->accept();
        return;
    }
    // The desktop asks to close the window: that goes through the confirmed exit, which ends
    // the program itself when the learner agrees.
    event->ignore();
    dispatch([this] { logic_.Form_QueryUnload(); });
}

bool MainView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int button = mouse->button() == Qt::LeftButton ? 1
            : mouse->button() == Qt::RightButton            ? 2
            : mouse->button() == Qt::MiddleButton           ? 4
                                                            : 0;
        if (button == 0) // extra buttons (back, forward) mean nothing to the window
            return QMainWindow::eventFilter(watched, event);
        // A press on the window's own surface, or on a disabled control (which takes no mouse
        // and leaves the press to the window), not one passed on by a working control.
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool onSurface = watched == surface_ && !surface_->childAt(mouse->position().toPoint());
        const bool onDisabledControl = widget && !widget->isEnabled() && surface_->isAncestorOf(widget);
        if (onSurface || onDisabledControl) {
            dispatch([this, button] { logic_.Form_MouseDown(button); });
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            if (watched == textOtg_[i]->viewport()) {
                dispatch([this, i, button] { logic_.Text_otg_MouseDown(i, button); });
                return false;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && model_.keyPreview && isActiveWindow()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Once per key press: at the control that has the focus, or at the window when none has.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (key->key() == Qt::Key_Control && watched == target)
            dispatch([this] { logic_.Form_KeyDown(17); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace veriton
