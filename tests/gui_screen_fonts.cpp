// The names of the screen's fonts as the program takes them from Qt's font database: each
// family once, by its plain name, in the database's order.

#include "app/qt_services.h"
#include "support/second_foundry.h"

#include <QFontDatabase>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// The database's family carries the screen's name: it is the name, or the name with its
// foundry in brackets.
bool carriesName(const QString &family, const QString &name)
{
    return family == name || family.startsWith(name + QStringLiteral(" ["));
}

} // namespace

class GuiScreenFontsTest : public QObject {
    Q_OBJECT
private slots:
    void plainFamilyNames_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("foundries in brackets")
            << QStringList{"Nimbus Sans [UKWN]", "Nimbus Sans [URW ]", "C059 [urw]", "DejaVu Sans"}
            << QStringList{"Nimbus Sans", "C059", "DejaVu Sans"};
        QTest::newRow("a family where it first comes")
            << QStringList{"Serif", "Nimbus Roman [URW ]", "Arial", "Nimbus Roman [UKWN]", "Nimbus Roman"}
            << QStringList{"Serif", "Nimbus Roman", "Arial"};
        QTest::newRow("plain names as they are")
            << QStringList{"Liberation Serif", "DejaVu Sans", "Sans Serif"}
            << QStringList{"Liberation Serif", "DejaVu Sans", "Sans Serif"};
        QTest::newRow("brackets inside a name") << QStringList{"Odd [x] Name", "[Bracketed]"}
                                                << QStringList{"Odd [x] Name", "[Bracketed]"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void plainFamilyNames()
    {
        QFETCH(QStringList, families);
        QFETCH(QStringList, names);
        QCOMPARE(veriton::plainFamilyNames(families), names);
    }

    // With a family that two foundries make, the database lists it twice with the foundries;
    // the screen's names hold it once, where the database first lists it, and no name holds a
    // foundry.
    void namesOfTheRealDatabase()
    {
        QString why;
        QVERIFY2(addItalicOnlyFoundry("ZZTS", &why), qPrintable(why));
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(SecondFoundryFamily + QStringLiteral(" [ZZTS]")), qPrintable(families.join(", ")));

        const QStringList names = QtScreenFonts().names();
        QVERIFY(names.contains(SecondFoundryFamily));
        // Each name stands for the families of the database that carry it, in their order.
        qsizetype next = 0;
        for (const QString &name : names) {
            QVERIFY2(!name.contains(QLatin1Char('[')), qPrintable(name));
            QCOMPARE(names.count(name), 1);
            const auto first = std::find_if(families.begin(), families.end(),
                                            [&name](const QString &family) { return carriesName(family, name); });
            QVERIFY2(first != families.end(), qPrintable(name));
            QVERIFY2(first - families.begin() >= next, qPrintable(name));
            next = first - families.begin() + 1;
        }
        for (const QString &family : families)
            QVERIFY2(std::any_of(names.begin(), names.end(),
                                 [&family](const QString &name) { return carriesName(family, name); }),
                     qPrintable(family));
    }
};

QTEST_MAIN(GuiScreenFontsTest)
#include "gui_screen_fonts.moc"
