// The binding of plain controls to widgets, as any window uses it: widgets named after their
// controls, placed by twips, showing the model, and the learner's edits fed back.

#include "app/control_binding.h"
#include "gui_driving.h"
#include "support/startup_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

// Each test builds its own window or run, so no state is carried from one test to the next.
class ControlBindingTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowWidgetsNamedAfterControls_data();
    void mainWindowWidgetsNamedAfterControls();
    void dialogOfItsOwnShowsAndFeedsBack();
};

// Each row pairs a widget's object name with the class it must be an instance of. Custom classes
// are given with their namespace, as the meta-object names them.
void ControlBindingTest::mainWindowWidgetsNamedAfterControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("Text_otg_7") << "Text_otg_7" << "QPlainTextEdit";
    QTest::newRow("cmdTest_4") << "cmdTest_4" << "QPushButton";
    QTest::newRow("Otgowor_E_2") << "Otgowor_E_2" << "QRadioButton";
    QTest::newRow("Otgowor_M_3") << "Otgowor_M_3" << "QCheckBox";
    QTest::newRow("Text_Dru_0") << "Text_Dru_0" << "QLineEdit";
    QTest::newRow("klas_1") << "klas_1" << "QComboBox";
    QTest::newRow("Label1_2") << "Label1_2" << "QLabel";
    QTest::newRow("Frame_1") << "Frame_1" << "QFrame";
    QTest::newRow("Picture_T") << "Picture_T" << "veriton::PictureBoxWidget";
    QTest::newRow("VScroll_T") << "VScroll_T" << "QScrollBar";
    QTest::newRow("Shape_Lenta_6") << "Shape_Lenta_6" << "QWidget";
}

void ControlBindingTest::mainWindowWidgetsNamedAfterControls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // The colour menu is set off in the settings, and Form_Load runs on the logic before the
    // window is built from it.
    FakePlatform platform;
    writeSettings(platform, {{ColourDialog, 0}});
    RunUnderTest logic(platform.services(), tinyContent(QStringLiteral("17"), QStringLiteral("4")));
    logic.Form_Load();
    GuiWindow window;
    window.open(logic, GuiWindow::FakeBoxes);
    MainView &view = *window.get();
    const auto found = view.findChildren<QWidget *>(name);
    // Exactly one widget may carry each name. A duplicate or a missing widget fails the test here.
    QCOMPARE(found.size(), 1);
    // inherits() goes by meta-object class name, so a subclass of the listed class also passes.
    QVERIFY(found[0]->inherits(qPrintable(className)));
}

// A window of its own (as a dialog will be) binds its controls the same way.
void ControlBindingTest::dialogOfItsOwnShowsAndFeedsBack()
{
    Control entry;
    entry.kind = ControlKind::TextBox;
    entry.name = QStringLiteral("Text_Font");
    // Twips are 1/1440 inch.
    entry.rect = {1440, 720, 2880, 360}; // 1 inch, 1/2 inch, 2 inches, 1/4 inch
    entry.text = QStringLiteral("Arial");
    entry.toolTip = QStringLiteral(" шрифт ");
    Control list;
    list.kind = ControlKind::ComboBox;
    list.name = QStringLiteral("List_font");
    list.index = 0;
    list.items = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
    Control slider;
    slider.kind = ControlKind::HScrollBar;
    slider.name = QStringLiteral("Slider");
    slider.index = 2;
    slider.max = 255;
    slider.value = 10;

    QWidget window;
    ControlBinding binding;
    // create returns a plain widget. qobject_cast gives null if the kind maps to another class,
    // and the QVERIFY below catches that.
    auto *box = qobject_cast<QLineEdit *>(binding.create(entry, &window));
    auto *combo = qobject_cast<QComboBox *>(binding.create(list, &window));
    auto *bar = qobject_cast<QScrollBar *>(binding.create(slider, &window));
    QVERIFY(box && combo && bar);
    // showAll pushes each control's values into its widget. Until it is called, the widgets need
    // not show the model.
    binding.showAll();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const double dpi = window.screen()->logicalDotsPerInch();
    // Twips become pixels through the screen's logical DPI. At 96 DPI the expected rectangle is
    // (96, 48, 192, 24).
    QCOMPARE(box->geometry(), QRect(qRound(dpi), qRound(dpi / 2), qRound(2 * dpi), qRound(dpi / 4)));
    QCOMPARE(box->objectName(), QStringLiteral("Text_Font"));
    // The list's index 0 is added to its name, while the entry's name stays as given.
    QCOMPARE(combo->objectName(), QStringLiteral("List_font_0"));
    QCOMPARE(box->text(), QStringLiteral("Arial"));
    QCOMPARE(box->toolTip(), QStringLiteral(" шрифт "));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(bar->value(), 10);
    QCOMPARE(binding.widgetOf(slider), bar);

    // Edits flow back into the controls.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    typeKeys(box, QStringLiteral(" Ω"));
    // Only the space reaches entry.text. The expected value ends without the Ω.
    QCOMPARE(entry.text, QStringLiteral("Arial "));
    QTest::mouseClick(combo, Qt::LeftButton);
    // The click may open the drop-down. It is closed so that the Down key goes to the combo box
    // itself.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(list.listIndex, 0);
    QCOMPARE(list.text, QStringLiteral("Arial"));
    QTest::keyClick(bar, Qt::Key_Right);
    QVERIFY(bar->value() != 10);
    // Moving the bar by keyboard copies its new value back into slider.value.
    QCOMPARE(slider.value, bar->value());

    // What the program sets flows to the widgets, not back.
    entry.enabled = false;
    slider.value = 200;
    list.text = QStringLiteral("Times");
    binding.showAll();
    QVERIFY(!box->isEnabled());
    QCOMPARE(bar->value(), 200);
    QCOMPARE(combo->currentText(), QStringLiteral("Times"));
    // Setting the control's text shows it in the combo box but leaves listIndex at 0.
    QCOMPARE(list.listIndex, 0);
}

QTEST_MAIN(ControlBindingTest)
#include "gui_control_binding.moc"
