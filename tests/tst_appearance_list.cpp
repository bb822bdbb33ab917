// The appearance list: the screen font rows, the capture of the window's colours and how the
// list is applied to the main window's controls.

#include "display/appearance_list.h"
#include "model/form_model.h"

#include <QtTest>

using namespace veriton;

namespace {

// Font i of the list is named "Font i", which the expected rows in screenFontRows rely on.
QStringList screenFonts(int count)
{
    QStringList fonts;
    for (int i = 0; i < count; ++i)
        fonts.append(QStringLiteral("Font %1").arg(i));
    return fonts;
}

// A list whose rows 1..18 hold the given font, size and colours.
AppearanceList listWith(const QString &font, const QString &size, int window, int textBack,
                        int text, int button)
{
    AppearanceList list;
    list.setRow(FontNameRow, font);
    list.setRow(FontSizeRow, size);
    // The colours are given in target order: window, text background, text, button. Index k
    // matches colourRow(k).
    const int colours[TargetCount] = {window, textBack, text, button};
    for (int k = 0; k < TargetCount; ++k) {
        // Each target takes four rows: its whole value, then its three parts. capturedRows shows
        // the window at rows 3 to 6 and the buttons at rows 15 to 18.
        list.setRow(colourRow(k), QString::number(colours[k]));
        for (int part = 0; part < 3; ++part)
            list.setRow(colourRow(k) + 1 + part, QString::number(colourPart(colours[k], part)));
    }
    return list;
}

// Every colour and font of a control, for comparing controls that must stay as they are.
QString looks(const Control &c)
{
    // The fields are joined with "/", so any single difference makes the two strings unequal.
    return QStringLiteral("%1/%2/%3/%4/%5/%6")
        .arg(c.backColor).arg(c.foreColor).arg(c.fillColor).arg(c.fontName).arg(c.fontSize).arg(c.bold);
}

} // namespace

class AppearanceListTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh list has 19 rows. Reading a row past the end, such as FirstFontRow, gives an empty
    // string rather than failing.
    void designRows()
    {
        const AppearanceList list;
        QCOMPARE(list.rowCount(), 19);
        QCOMPARE(list.row(0), QStringLiteral("Times New Roman"));
        QCOMPARE(list.row(FontNameRow), QString());
        QCOMPARE(list.row(FontSizeRow), QStringLiteral("12"));
        QCOMPARE(list.row(FirstFontRow), QString()); // beyond the end
        QVERIFY(list.fontNames().isEmpty());
    }

    // The first 18 screen fonts are never listed. Only from the 19th on does each one add a row
    // after the 19 design rows, so 20 fonts give 21 rows holding "Font 18" and "Font 19".
    void screenFontRows_data()
    {
        QTest::addColumn<int>("fonts");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("none") << 0 << QStringList();
        QTest::newRow("18: all left out") << 18 << QStringList();
        QTest::newRow("19: one row") << 19 << QStringList{"Font 18"};
        QTest::newRow("20: rows 19 and 20") << 20 << QStringList{"Font 18", "Font 19"};
    }
    void screenFontRows()
    {
        QFETCH(int, fonts);
        QFETCH(QStringList, rows);
        AppearanceList list;
        list.LoadFontNames(screenFonts(fonts));
        QCOMPARE(list.rowCount(), 19 + rows.size());
        QCOMPARE(list.fontNames(), rows);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(list.row(FirstFontRow + i), rows[i]);
    }

    // The listed fonts keep the given order, neither sorted nor grouped by case.
    void screenFontsKeepTheirOrder()
    {
        AppearanceList list;
        QStringList fonts = screenFonts(18);
        fonts << "Zeta" << "alpha" << "Beta";
        list.LoadFontNames(fonts);
        QCOMPARE(list.fontNames(), (QStringList{"Zeta", "alpha", "Beta"}));
    }

    void capturedRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        // Window (65, 0, 0), question box (18, 70, 30) on (201, 206, 206), buttons (65, 128, 0).
        const int values[16] = {65, 65, 0, 0,
                                18 + 256 * 70 + 65536 * 30, 18, 70, 30,
                                201 + 256 * 206 + 65536 * 206, 201, 206, 206,
                                65 + 256 * 128, 65, 128, 0};
        // A colour's whole value is red + 256 × green + 65536 × blue. For example, 18 + 256 × 70 +
        // 65536 × 30 = 1984018 and 65 + 256 × 128 = 32833.
        for (int i = 0; i < 16; ++i)
            QTest::addRow("row %d", 3 + i) << 3 + i << QString::number(values[i]);
    }
    void capturedRows()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        FormModel form;
        AppearanceList list;
        list.CaptureAppearance(form);
        QCOMPARE(list.row(row), text);
    }

    void captureAppliesTheQuestionBoxColoursToEveryTextBox()
    {
        FormModel form;
        // One box is moved off the design size before the capture. The check below shows that
        // capture also sets every text box back to the list's size 12.
        form.Text_otg[3].fontSize = 9;
        AppearanceList list;
        list.CaptureAppearance(form);
        for (const Control &box : form.Text_otg) {
            QCOMPARE(box.backColor, rgb(18, 70, 30));
            QCOMPARE(box.foreColor, rgb(201, 206, 206));
            QCOMPARE(box.fontSize, 12.0);
            QCOMPARE(box.fontName, QStringLiteral("Times New Roman"));
        }
        for (const Control &button : form.cmdTest)
            QCOMPARE(button.backColor, rgb(65, 128, 0));
        QCOMPARE(form.backColor, rgb(65, 0, 0));
        QCOMPARE(form.Picture_T.backColor, rgb(65, 0, 0));
    }

    void applyReachesTheListedControls()
    {
        FormModel form;
        const AppearanceList list = listWith("Arial", "10", rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9), rgb(10, 11, 12));
        list.ApplyAppearance(form);
        QCOMPARE(form.backColor, rgb(1, 2, 3));
        QCOMPARE(form.Frame[1].backColor, rgb(1, 2, 3));
        QCOMPARE(form.Frame[2].backColor, rgb(1, 2, 3));
        QCOMPARE(form.Picture_T.backColor, rgb(1, 2, 3));
        for (const Control &box : form.Text_otg) {
            QCOMPARE(box.backColor, rgb(4, 5, 6));
            QCOMPARE(box.foreColor, rgb(7, 8, 9));
            QCOMPARE(box.fontName, QStringLiteral("Arial"));
            QCOMPARE(box.fontSize, 10.0);
        }
        for (const Control &button : form.cmdTest) {
            QCOMPARE(button.backColor, rgb(10, 11, 12));
            // Apply sets only a button's back colour; its text colour and font stay as designed.
            QCOMPARE(button.foreColor, DefaultColor); // captions keep their design look
            QCOMPARE(button.fontName, QString());
        }
    }

    void applyLeavesTheOtherControlsAlone()
    {
        FormModel form;
        // A fresh FormModel is the reference: every control outside the list's reach must look
        // just as designed after apply.
        const FormModel design;
        const AppearanceList list = listWith("Arial", "14", rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9), rgb(10, 11, 12));
        list.ApplyAppearance(form);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(looks(form.Text_Dru[i]), looks(design.Text_Dru[i]));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(looks(form.klas[i]), looks(design.klas[i]));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(looks(form.Label1[i]), looks(design.Label1[i]));
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(looks(form.Otgowor_E[i]), looks(design.Otgowor_E[i]));
            QCOMPARE(looks(form.Otgowor_M[i]), looks(design.Otgowor_M[i]));
        }
        for (int i = 0; i < 7; ++i)
            QCOMPARE(looks(form.Shape_Lenta[i]), looks(design.Shape_Lenta[i]));
    }

    void fontRow_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("expectedFont");
        QTest::addColumn<double>("expectedSize");
        // An empty font name leaves the boxes' current font (Courier here), while the size row
        // still applies.
        QTest::newRow("empty keeps the fonts, size applies") << "" << "8" << "Courier" << 8.0;
        QTest::newRow("a name replaces them") << "Arial" << "14" << "Arial" << 14.0;
        QTest::newRow("a size of the dialog's list") << "" << "11" << "Courier" << 11.0;
    }
    void fontRow()
    {
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(QString, expectedFont);
        QFETCH(double, expectedSize);
        FormModel form;
        // The boxes start as Courier so that the empty-name case can show the font being kept.
        for (Control &box : form.Text_otg)
            box.fontName = QStringLiteral("Courier");
        // The colours are all 0, since only the font rows matter here.
        const AppearanceList list = listWith(font, size, 0, 0, 0, 0);
        list.ApplyAppearance(form);
        for (const Control &box : form.Text_otg) {
            QCOMPARE(box.fontName, expectedFont);
            QCOMPARE(box.fontSize, expectedSize);
        }
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("whole");
        QTest::newRow("plain") << "16711680" << 16711680;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-1" << -1;
        // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
        QTest::newRow("half to even down") << "12.5" << 12;
        QTest::newRow("half to even up") << "13.5" << 14;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, whole);
        QCOMPARE(wholeNumber(text), whole);
    }
};

// No window is shown, because these tests work only on FormModel and AppearanceList.
QTEST_GUILESS_MAIN(AppearanceListTest)
#include "tst_appearance_list.moc"
