// The real main window after start-up: captions, menus, entries and buttons as designed.

#include "support/gui_window.h"
#include "support/startup_fixture.h"
#include "version.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

// A single slot builds the window from a small test content with fake message boxes and compares
// what start-up shows against the design.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void designedWindowAfterStartUp()
    {
        FakePlatform platform;
        // The colour dialog setting is 0, so the second menu-bar action, Цвят/шрифт, must come up
        // disabled.
        writeSettings(platform, {{ColourDialog, 0}});
        RunUnderTest logic(platform.services(), tinyContent(QStringLiteral("17"), QStringLiteral("4")));
        // Form_Load runs before the window opens, so every check sees the state after start-up.
        logic.Form_Load();
        GuiWindow window;
        window.open(logic, GuiWindow::FakeBoxes);
        MainView &view = *window.get();

        QCOMPARE(view.windowTitle(), QStringLiteral("Веритон - проба Версия ") + QLatin1String(ProgramVersion));

        QStringList menus;
        for (QAction *action : view.menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("Изход"), QStringLiteral("Цвят/шрифт"),
                                     QStringLiteral("Помощ"), QStringLiteral("Автори")}));
        QVERIFY(!view.menuBar()->actions().at(1)->isEnabled()); // record 17 is 0
        QStringList visibleHelp;
        for (QAction *action : view.helpMenu()->actions())
            if (action->isVisible())
                visibleHelp << action->text();
        QCOMPARE(visibleHelp, (QStringList{QStringLiteral("Общи положения"),
                                           QStringLiteral("Описание режима на теста"),
                                           QStringLiteral("Използвана литература"),
                                           QStringLiteral("Въведение/Очаквани резултати"),
                                           QStringLiteral("Информация за материала на теста")}));
        // Eight help actions in all against the five visible ones above: three stay hidden at
        // start-up.
        QCOMPARE(view.helpMenu()->actions().size(), 8);
        QCOMPARE(view.menuBar()->actions().at(3)->menu()->actions().at(0)->text(),
                 QStringLiteral("Автор на теста Т.Т."));

        QCOMPARE(view.button(0)->text(), QStringLiteral("Въведи"));
        QVERIFY(view.button(0)->isEnabled());
        // At start-up only Въведи takes clicks: buttons 1 to 4 are off and button 5 is hidden.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!view.button(i)->isEnabled());
        QVERIFY(!view.button(5)->isVisible());
        QCOMPARE(view.button(2)->toolTip(), QStringLiteral(" Извежда обяснения към зададения въпрос "));

        QVERIFY(view.textDru(0)->isEnabled());
        QCOMPARE(view.textDru(0)->maxLength(), 40);
        QCOMPARE(view.textDru(4)->text(),
                 QStringLiteral("/Трябва да се въведат Име, презиме, фамилия;    №;    клас/"));
        // The number list has 30 entries, the first padded to " 1"; the class list has 24, so its
        // last, at index 23, is "12е".
        QCOMPARE(view.klas(0)->count(), 30);
        QCOMPARE(view.klas(0)->itemText(0), QStringLiteral(" 1"));
        QCOMPARE(view.klas(1)->count(), 24);
        QCOMPARE(view.klas(1)->itemText(23), QStringLiteral("12е"));
        // No number is chosen yet: the combo box's text starts empty.
        QVERIFY(view.klas(0)->currentText().isEmpty());

        QVERIFY(view.textOtg(4)->isVisible());
        QVERIFY(!view.textOtg(5)->isVisible());
        QCOMPARE(view.textOtg(7)->toPlainText(), QStringLiteral(" \n\nПърви ред\nВтори ред"));

        // Typing into an entry reaches the model.
        QTest::keyClicks(view.textDru(0), QStringLiteral("Ivan"));
        // QTest::keyClicks sends Latin-1 only, which is enough for this ASCII name.
        QCOMPARE(logic.form().Text_Dru[0].text, QStringLiteral("Ivan"));
    }
};

// QTEST_MAIN creates the QApplication that the window needs and runs the slot.
QTEST_MAIN(MainWindowTest)
#include "gui_main_window.moc"
