// The colour and font dialog on the real widgets, opened from the main window's menu over a
// running test: sliders, option buttons, the font list, "Запис", "Отказ" and the close button.

#include "app/colour_dialog_view.h"
#include "app/qt_services.h"
#include "gui_driving.h"
#include "support/results_fixture.h"
#include "support/second_foundry.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// A registered run with the colour menu on, in the real window with the real dialogs. The
// screen's fonts `listed` come after the ones the font list leaves out.
struct Window {
    // Builds the run with the colour menu switched on, then fills the fake screen-font list so
    // that `SkippedScreenFonts` placeholder names come before `listed`. With the default list and,
    // say, two skipped fonts, the list is "Hidden 0", "Hidden 1", "Times New Roman", "DejaVu
    // Sans", "Arial".
    explicit Window(const QStringList &listed = {"Times New Roman", "DejaVu Sans", "Arial"})
        : run({{ColourDialog, 1}})
    {
        QStringList fonts;
        for (int i = 0; i < SkippedScreenFonts; ++i)
            fonts << QStringLiteral("Hidden %1").arg(i);
        // The font list is filled before start() and before the window opens, so everything that
        // follows works from these names.
        run.fake.fonts.fonts = fonts + listed;
        run.start();
        run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                              QStringLiteral("1234"));
        // Real boxes are used here, so the colour dialog opened later is the real widget and not a
        // fake answer.
        view.open(run.t(), GuiWindow::RealBoxes, {1000, 750});
    }
    // Reads the background of answer text box i through the palette's Base role, which is where
    // the window puts a saved text-back colour.
    QColor textBack(int i) const { return view->textOtg(i)->palette().color(QPalette::Base); }
    // Reads the window colour from the central widget's Window role and not from the main window
    // itself.
    QColor windowColour() const
    {
        return view->centralWidget()->palette().color(QPalette::Window);
    }

    // Members are built in the order they are declared, so `run` exists before `view` is opened
    // over `run.t()`. It is also destroyed after `view`.
    QuizRun run;
    GuiWindow view;
};

// Clicks the centre of the action's rectangle on the dialog's own menu bar, so "Запис" and "Отказ"
// go through the bar the way a mouse click does, rather than through QAction::trigger().
void clickMenu(ColourDialogView *dialog, QAction *action)
{
    QMenuBar *bar = dialog->findChild<QMenuBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

// Asks the style where the round indicator lies and clicks its centre. initFrom copies the
// button's state, so the rectangle matches the current style and size.
void clickOption(QRadioButton *option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
}

// QVERIFY returns only from this helper. If no row matches, the check fails but the caller's
// lambda goes on.
void clickRow(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // Scrolled into sight first, as the learner does with the wheel.
    list->scrollToItem(found.first());
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// The face that the font database gives the widget's font is an italic one.
bool italicFace(const QWidget *widget)
{
    // QFontInfo gives the face actually matched for the requested font, which may differ from the
    // family and style that were asked for.
    const QFontInfo face(widget->font());
    return QFontDatabase::italic(face.family(), face.styleName());
}

// Whether any foundry of the family has an upright face; a name given with its foundry in
// brackets is asked about the family as a whole.
bool hasUprightFace(const QString &name)
{
    // A name such as "Family [Foundry]" becomes "Family". A name without " [" is returned whole.
    const QString family = name.section(QStringLiteral(" ["), 0, 0);
    const QStringList styles = QFontDatabase::styles(family);
    // A family with no styles listed yields false, and the caller then skips the upright checks
    // for it.
    return std::any_of(styles.begin(), styles.end(),
                       [&family](const QString &style) { return !QFontDatabase::italic(family, style); });
}

} // namespace

class GuiColourDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the dialog's initial state. Option 0 is checked and slider 0 stands at 65, which the
    // colour label shows as "65 /H41" because 65 is 0x41. The text-back option and the sample show
    // the starting background (18, 70, 30).
    void dialogAsDesigned()
    {
        Window w;
        const bool seen = inColourDialog(w.view.get(), [](ColourDialogView *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Формиране на цвят/избор на шрифт"));
            QCOMPARE(dialog->slider(0)->maximum(), 255);
            QCOMPARE(dialog->slider(0)->value(), 65);
            QCOMPARE(dialog->slider(2)->toolTip(), QStringLiteral("Промяна на стойн остта на синята съставка "));
            QVERIFY(dialog->option(0)->isChecked());
            QRadioButton *textBack = dialog->option(TextBackTarget);
            QCOMPARE(textBack->palette().color(textBack->backgroundRole()), QColor(18, 70, 30));
            QCOMPARE(dialog->findChild<QLabel *>("Label_ST_0")->text(), QStringLiteral("65"));
            QCOMPARE(dialog->findChild<QLabel *>("Label_Cv_3")->text(),
                     QStringLiteral("Цвят в 10/16-тичен код = 65 /H41"));
            QCOMPARE(dialog->findChild<QLabel *>("Label_Cv_6")->text(), QStringLiteral("Фон текст"));
            QCOMPARE(dialog->sample()->text(), QStringLiteral("Шрифт"));
            QCOMPARE(dialog->sample()->palette().color(QPalette::Base), QColor(18, 70, 30));
            QCOMPARE(dialog->list(0)->currentItem()->text(), QStringLiteral("Times New Roman"));
            QCOMPARE(dialog->list(1)->currentItem()->text(), QStringLiteral("12"));
            QCOMPARE(dialog->saveAction()->text(), QStringLiteral("Запис"));
            QCOMPARE(dialog->cancelAction()->text(), QStringLiteral("Отказ"));
            // Closing without saving makes inColourDialog return. QCOMPARE failures only leave the
            // lambda, so they are still recorded.
            dialog->close();
        });
        QVERIFY(seen);
    }

    void saveAppliesToTheWindow()
    {
        Window w;
        QCOMPARE(w.textBack(1), QColor(18, 70, 30));
        const bool seen = inColourDialog(w.view.get(), [](ColourDialogView *dialog) {
            // Picking the text-back option loads its red component, 18, into slider 0. Key_End
            // then sets the slider to its maximum of 255, giving (255, 70, 30) in the sample and
            // the swatch.
            clickOption(dialog->option(TextBackTarget));
            QCOMPARE(dialog->slider(0)->value(), 18);
            QTest::keyClick(dialog->slider(0), Qt::Key_End);
            QCOMPARE(dialog->findChild<QLabel *>("Label_ST_0")->text(), QStringLiteral("255"));
            QCOMPARE(dialog->sample()->palette().color(QPalette::Base), QColor(255, 70, 30));
            QCOMPARE(dialog->swatch()->palette().color(QPalette::Window), QColor(255, 70, 30));
            clickRow(dialog->list(0), QStringLiteral("DejaVu Sans"));
            QCOMPARE(dialog->sample()->font().family(), QStringLiteral("DejaVu Sans"));
            clickRow(dialog->list(1), QStringLiteral("14"));
            // "Запис" applies the colour and the chosen font (DejaVu Sans, 14 pt) to the window.
            clickMenu(dialog, dialog->saveAction());
        });
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
        // Answer boxes 0 to 4 and box 7 take the saved background and font. The window colour (65,
        // 0, 0) was not edited and stays as it was.
        for (int i = 0; i <= 4; ++i) {
            QCOMPARE(w.textBack(i), QColor(255, 70, 30));
            QCOMPARE(w.view->textOtg(i)->font().family(), QStringLiteral("DejaVu Sans"));
            QCOMPARE(w.view->textOtg(i)->font().pointSizeF(), 14.0);
        }
        QCOMPARE(w.textBack(7), QColor(255, 70, 30));
        QCOMPARE(w.windowColour(), QColor(65, 0, 0));

        // Opened again, it starts from what was saved; moved and cancelled, nothing changes.
        QVERIFY(inColourDialog(w.view.get(), [](ColourDialogView *dialog) {
            clickOption(dialog->option(TextBackTarget));
            QCOMPARE(dialog->slider(0)->value(), 255);
            // Green goes to 0 with Home. PageDown moves red by the slider's page step, and the
            // expected colour reads the slider back, so the check holds for any page step.
            QTest::keyClick(dialog->slider(1), Qt::Key_Home);
            QTest::keyClick(dialog->slider(0), Qt::Key_PageDown);
            QCOMPARE(dialog->sample()->palette().color(QPalette::Base), QColor(dialog->slider(0)->value(), 0, 30));
            clickMenu(dialog, dialog->cancelAction());
        }));
        // After "Отказ" the colours and font saved the first time are still in place.
        QCOMPARE(w.textBack(2), QColor(255, 70, 30));
        QCOMPARE(w.view->textOtg(2)->font().pointSizeF(), 14.0);
    }

    // The buttons' blue is the last row that "Запис" writes back.
    void saveKeepsTheButtonBlue()
    {
        // Picking the button option loads blue as 0. End raises it to 255, and with red 65 and
        // green 128 this gives the swatch (65, 128, 255).
        Window w;
        const bool seen = inColourDialog(w.view.get(), [](ColourDialogView *dialog) {
            clickOption(dialog->option(ButtonTarget));
            QCOMPARE(dialog->slider(2)->value(), 0);
            QTest::keyClick(dialog->slider(2), Qt::Key_End);
            QCOMPARE(dialog->findChild<QLabel *>("Label_ST_2")->text(), QStringLiteral("255"));
            QCOMPARE(dialog->swatch()->palette().color(QPalette::Window), QColor(65, 128, 255));
            clickMenu(dialog, dialog->saveAction());
        });
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
        const AppearanceList &list = w.run.t().appearance();
        // "Запис" writes the combined colour value at ButtonColourRow and the three components in
        // the three rows after it. The Next button's palette then shows the same colour.
        QCOMPARE(list.row(ButtonColourRow), QString::number(rgb(65, 128, 255)));
        QCOMPARE(list.row(ButtonColourRow + 1), QStringLiteral("65"));
        QCOMPARE(list.row(ButtonColourRow + 2), QStringLiteral("128"));
        QCOMPARE(list.row(ButtonColourRow + 3), QStringLiteral("255"));
        QCOMPARE(w.view->button(NextButton)->palette().color(QPalette::Button), QColor(65, 128, 255));

        // Opened again, the button colour's sliders stand where they were saved.
        QList<int> sliders;
        QColor swatch;
        // The lambda writes into variables captured by reference, so the values are compared after
        // the dialog has closed.
        QVERIFY(inColourDialog(w.view.get(), [&sliders, &swatch](ColourDialogView *dialog) {
            clickOption(dialog->option(ButtonTarget));
            sliders = {dialog->slider(0)->value(), dialog->slider(1)->value(), dialog->slider(2)->value()};
            swatch = dialog->swatch()->palette().color(QPalette::Window);
            clickMenu(dialog, dialog->cancelAction());
        }));
        QCOMPARE(sliders, (QList<int>{65, 128, 255}));
        QCOMPARE(swatch, QColor(65, 128, 255));
    }

    // The font list holds the names the screen-font service gives for the real font database
    // (past the ones it leaves out), in its order, a family that a second foundry makes in italic
    // only included. Whichever is chosen, the sample and the eight text boxes get an upright face
    // where the family has one.
    void fontListOfTheRealDatabase()
    {
        QString why;
        // Adds a second foundry that makes "ZZTS" in italic only. If this fails, `why` holds the
        // reason that QVERIFY2 prints.
        QVERIFY2(addItalicOnlyFoundry("ZZTS", &why), qPrintable(why));
        // The names are read after the foundry is added, so they include the new family. The
        // Window puts them after the skipped placeholders.
        const QStringList screenNames = QtScreenFonts().names();
        Window w(screenNames);
        QStringList listed;
        QVERIFY(inColourDialog(w.view.get(), [&listed](ColourDialogView *dialog) {
            for (int row = 0; row < dialog->list(0)->count(); ++row)
                listed << dialog->list(0)->item(row)->text();
            clickMenu(dialog, dialog->cancelAction());
        }));
        QCOMPARE(listed, screenNames);
        // The family from the second foundry appears once in the list, even though two foundries
        // make it.
        QCOMPARE(listed.count(SecondFoundryFamily), 1);

        for (const QString &family : listed) {
            // Set inside the dialog for each family in turn. Each family is chosen and saved in a
            // fresh dialog.
            bool sampleItalic = true;
            QVERIFY(inColourDialog(w.view.get(), [&](ColourDialogView *dialog) {
                clickRow(dialog->list(0), family);
                QCOMPARE(dialog->sample()->font().family(), family);
                sampleItalic = italicFace(dialog->sample());
                clickMenu(dialog, dialog->saveAction());
            }));
            // A family with only italic faces has no upright face to expect, so it is skipped.
            if (!hasUprightFace(family))
                continue;
            QVERIFY2(!sampleItalic, qPrintable(family));
            // All eight answer text boxes, 0 to 7, must show the saved family in an upright face.
            for (int i = 0; i < 8; ++i) {
                QCOMPARE(w.view->textOtg(i)->font().family(), family);
                QVERIFY2(!italicFace(w.view->textOtg(i)), qPrintable(family));
            }
        }
    }

    // Runs the same test once through "Отказ" and once by closing the dialog's window.
    void closingWithoutSaveChangesNothing_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Отказ") << false;
        QTest::newRow("close button") << true;
    }
    void closingWithoutSaveChangesNothing()
    {
        QFETCH(bool, closeButton);
        Window w;
        const bool seen = inColourDialog(w.view.get(), [closeButton](ColourDialogView *dialog) {
            // Key_End puts green at 255 on the option checked at start, giving the swatch (65,
            // 255, 0). The text option's blue is then set to 0. Neither change may reach the
            // window.
            QTest::keyClick(dialog->slider(1), Qt::Key_End);
            QCOMPARE(dialog->swatch()->palette().color(QPalette::Window), QColor(65, 255, 0));
            clickOption(dialog->option(TextTarget));
            QTest::keyClick(dialog->slider(2), Qt::Key_Home);
            if (closeButton)
                dialog->close();
            else
                clickMenu(dialog, dialog->cancelAction());
        });
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.windowColour(), QColor(65, 0, 0));
        QCOMPARE(w.view->textOtg(0)->palette().color(QPalette::Text), QColor(201, 206, 206));
        QCOMPARE(w.textBack(3), QColor(18, 70, 30));

        // Opened again, it starts from the window's colours.
        int red = -1;
        int green = -1;
        // Reopening must show the window's saved red of 65 and green of 0, not the green of 255
        // that was moved and then discarded.
        QVERIFY(inColourDialog(w.view.get(), [&red, &green](ColourDialogView *dialog) {
            red = dialog->slider(0)->value();
            green = dialog->slider(1)->value();
            clickMenu(dialog, dialog->cancelAction());
        }));
        QCOMPARE(red, 65);
        QCOMPARE(green, 0);
    }
};

QTEST_MAIN(GuiColourDialogTest)
#include "gui_colour_dialog.moc"
