#include "app/main_view.h"

#include "app/screen_bound.h"
#include "app/surface_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace veriton {

MainView::MainView(TestNach &logic, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      logic_(logic), state_(logic.windowState()), model_(state_.form())
{
    setObjectName(QStringLiteral("Test_Nach"));
    buildWidgets();
    buildMenus();
    // The program's windows grow at most to what the screens can show (runProgram has installed
    // the bound already; a window built without it, as in the window tests, installs it here).
    boundWindowsToScreens();
    // The logic reaches the selection of the focused control through the widgets, draws on the
    // window's surface and shows the window in the middle of a handler; events that it queues
    // for itself come back through dispatch.
    selection_ = std::make_unique<WidgetSelection>(textOtg_);
    state_.attachView(viewServices());
    // One filter for the whole program: it sees every key before the focused control (key
    // preview) and the mouse presses on the window and on its text boxes.
    qApp->installEventFilter(this);
    connectTimers();
    refresh();
}

MainView::~MainView()
{
    qApp->removeEventFilter(this);
    state_.detachView(viewServices());
}

ViewServices MainView::viewServices()
{
    return {.selection = selection_.get(), .surface = surface_, .events = this};
}

void MainView::buildWidgets()
{
    // The controls' widgets copy what the learner does on them into the model.
    FormModel &input = state_.learnerInput();
    surface_ = new SurfaceWidget(this, [this] { refresh(); });
    setCentralWidget(surface_);
    // The bar shapes are shown at the window's scale.
    binding_.setPlacement([this](const Control &control) { return model_.shownRect(control); });

    // Made in this order, so that later controls lie over earlier ones.
    QWidget *frames[3] = {nullptr, binding_.create(input.Frame[1], surface_),
                          binding_.create(input.Frame[2], surface_)};
    for (int i = 0; i < 8; ++i)
        textOtg_[i] = static_cast<QPlainTextEdit *>(binding_.create(input.Text_otg[i], surface_));
    for (int i = 0; i < 6; ++i) {
        cmdTest_[i] = static_cast<QPushButton *>(binding_.create(input.cmdTest[i], surface_));
        connect(cmdTest_[i], &QPushButton::clicked, this, [this, i] {
            dispatch([this, i] { logic_.cmdTest_Click(i); });
        });
    }
    for (int i = 1; i <= 6; ++i) {
        option_[i] = static_cast<QRadioButton *>(binding_.create(input.Otgowor_E[i], frames[1]));
        connect(option_[i], &QRadioButton::clicked, this, [this, i] {
            dispatch([this, i] { logic_.learnerClicksOptionButton(i); });
        });
        check_[i] = static_cast<QCheckBox *>(binding_.create(input.Otgowor_M[i], frames[2]));
        connect(check_[i], &QCheckBox::clicked, this, [this, i] {
            dispatch([this, i] { logic_.learnerClicksCheckBox(i); });
        });
    }
    // The bar legends Label1(2) and Label1(3) stand over the bars to show their tooltips; a
    // press on them belongs to the window (eventFilter).
    for (int i = 0; i < 4; ++i)
        label1_[i] = static_cast<QLabel *>(binding_.create(input.Label1[i], surface_));
    for (int i = 0; i < 5; ++i)
        textDru_[i] = static_cast<QLineEdit *>(binding_.create(input.Text_Dru[i], surface_));
    for (int i = 0; i < 2; ++i)
        klas_[i] = static_cast<QComboBox *>(binding_.create(input.klas[i], surface_));
    buildPictures();
    for (auto &shape : input.Shape_Lenta)
        binding_.create(shape, surface_);
}

double MainView::pixelsPerTwip() const
{
    return pixels(1440) / 1440.0;
}

void MainView::buildPictures()
{
    FormModel &input = state_.learnerInput();
    panel_ = new PictureBoxWidget(pictureStore_, surface_);
    binding_.bind(input.Picture_T, panel_);
    connect(panel_, &PictureBoxWidget::clicked, this, [this] {
        dispatch([this] { logic_.Picture_T_Click(); });
    });
    // The bars lie inside the panel's border, where the panel's coordinates start.
    hScroll_ = static_cast<QScrollBar *>(binding_.create(input.HScroll_T, panel_->surface()));
    vScroll_ = static_cast<QScrollBar *>(binding_.create(input.VScroll_T, panel_->surface()));
    using Handler = void (TestNach::*)();
    const struct {
        QScrollBar *bar;
        Control *control;
        Handler change, scroll;
    } bars[] = {{hScroll_, &input.HScroll_T, &TestNach::HScroll_T_Change, &TestNach::HScroll_T_Scroll},
                {vScroll_, &input.VScroll_T, &TestNach::VScroll_T_Change, &TestNach::VScroll_T_Scroll}};
    for (const auto &b : bars) {
        // Scroll while the thumb is dragged; Change once the position has changed (a click on
        // an arrow or the track, a key, the end of a drag).
        connect(b.bar, &QScrollBar::sliderMoved, this, [this, b](int position) {
            b.control->value = position;
            dispatch([this, b] { (logic_.*b.scroll)(); });
        });
        connect(b.bar, &QScrollBar::valueChanged, this, [this, b] {
            if (!binding_.showing() && !b.bar->isSliderDown())
                dispatch([this, b] { (logic_.*b.change)(); });
        });
        connect(b.bar, &QScrollBar::sliderReleased, this, [this, b] {
            dispatch([this, b] { (logic_.*b.change)(); });
        });
    }
    enlarged_ = std::make_unique<EnlargedViewWindow>(pictureStore_, [this] {
        dispatch([this] { logic_.Test_GraO_Unload(); });
    });
}

void MainView::showPictures()
{
    const double scale = pixelsPerTwip();
    // The picture of a reveal is decoded as the reveal starts, so that no tile waits for it.
    const QString revealed = state_.pictureBeingRevealed();
    if (!revealed.isEmpty())
        pictureStore_.image(revealed);
    panel_->showModel(model_.Picture_T.backColor, model_.Picture_T.picture, &model_.Picture_T_copies, scale);
    enlarged_->showModel(state_.enlargedView(), scale, [this](double twips) { return pixels(twips); });
}

void MainView::buildMenus()
{
    QMenuBar *bar = menuBar();
    exitAction_ = bar->addAction(model_.mnuKrajtest.caption);
    exitAction_->setObjectName(model_.mnuKrajtest.name);
    connect(exitAction_, &QAction::triggered, this, [this] {
        dispatch([this] { logic_.mnuKrajtest_Click(); });
    });
    colourAction_ = bar->addAction(model_.mnu_cwiat_fint.caption);
    colourAction_->setObjectName(model_.mnu_cwiat_fint.name);
    connect(colourAction_, &QAction::triggered, this, [this] {
        dispatch([this] { logic_.mnu_cwiat_fint_Click(); });
    });
    helpMenu_ = bar->addMenu(model_.mnu_help.caption);
    helpMenu_->setObjectName(model_.mnu_help.name);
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
        helpActions_[i]->setObjectName(items[i]->name);
        const Handler handler = handlers[i];
        connect(helpActions_[i], &QAction::triggered, this, [this, handler] {
            dispatch([this, handler] { (logic_.*handler)(); });
        });
    }
    authorsMenu_ = bar->addMenu(model_.mnu_awtori.caption);
    authorsMenu_->setObjectName(model_.mnu_awtori.name);
    authorAction_ = authorsMenu_->addAction(model_.awtor_T.caption);
    authorAction_->setObjectName(model_.awtor_T.name);
}

void MainView::refresh()
{
    showWindow(this, surface_, model_.caption, model_.backColor);
    binding_.showAll();
    showPictures();
    showMenus();
    showTimers();
}

void MainView::showMenus()
{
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
}

} // namespace veriton
