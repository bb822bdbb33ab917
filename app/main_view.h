#pragma once
// The Qt main window: real widgets for the controls of the FormModel. Every widget event goes to
// the one handler of the logic; after the handler returns, the view shows the model again.

#include "app/qt_services.h"
#include "app/widget_selection.h"
#include "run/test_nach.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace veriton {

class ShapeWidget;

class MainView : public QMainWindow {
    Q_OBJECT
public:
    explicit MainView(TestNach &logic, QWidget *parent = nullptr);
    ~MainView() override;

    // Runs one event handler of the logic and shows the model afterwards. A handler that ends
    // the program closes the open files and leaves the event loop with its status. Timer ticks
    // that arrive while a handler is running (under one of its modal boxes) wait for it.
    void dispatch(const std::function<void()> &handler);
    // Shows the model on the widgets.
    void refresh();

    int pixels(double twips) const;
    QMenu *helpMenu() const { return helpMenu_; }

    // Widgets by control, for the GUI tests.
    QPlainTextEdit *textOtg(int i) const { return textOtg_[i]; }
    QPushButton *button(int i) const { return cmdTest_[i]; }
    QRadioButton *option(int i) const { return option_[i]; }
    QCheckBox *check(int i) const { return check_[i]; }
    QLineEdit *textDru(int i) const { return textDru_[i]; }
    QComboBox *klas(int i) const { return klas_[i]; }
    QLabel *label(int i) const { return label1_[i]; }
    QAction *helpAction(int i) const { return helpActions_[i]; }
    QAction *exitAction() const { return exitAction_; }

    // Exit status once the program has ended, -1 while it runs.
    int endStatus() const { return endStatus_; }

signals:
    void programEnded(int status);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void buildMenus();
    void place(QWidget *widget, const Control &control);
    void showTextBox(QPlainTextEdit *box, const Control &control);
    void showLineEdit(QLineEdit *box, const Control &control);
    void showCommon(QWidget *widget, const Control &control);
    void runPendingTicks();

    TestNach &logic_;
    FormModel &model_;
    bool refreshing_ = false;
    int depth_ = 0;
    int pendingTimer1_ = 0;
    int endStatus_ = -1;

    QWidget *surface_ = nullptr;
    std::array<QPlainTextEdit *, 8> textOtg_{};
    std::array<QPushButton *, 6> cmdTest_{};
    std::array<QRadioButton *, 7> option_{};
    std::array<QCheckBox *, 7> check_{};
    std::array<QLabel *, 4> label1_{};
    std::array<QLineEdit *, 5> textDru_{};
    std::array<QComboBox *, 2> klas_{};
    std::array<QFrame *, 3> frame_{};
    QLabel *picture_ = nullptr;
    QScrollBar *hScroll_ = nullptr;
    QScrollBar *vScroll_ = nullptr;
    std::array<ShapeWidget *, 7> shapes_{};

    QAction *exitAction_ = nullptr;
    QAction *colourAction_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    std::array<QAction *, 8> helpActions_{};
    QMenu *authorsMenu_ = nullptr;
    QAction *authorAction_ = nullptr;

    std::unique_ptr<WidgetSelection> selection_;

    QTimer timer1_;
};

} // namespace veriton
