// Painting a picture box from the model: the background picture, the copied rectangles in
// order, the back colour beyond a picture's edge, the clip to the inner area, and pictures
// decoded once, when first needed.

#include "display/panel_painter.h"
#include "display/picture_store.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veriton;

namespace {

// A 40 x 30 pixel picture whose pixel (x, y) has the colour (5x, 5y, 100).
QRgb pictureColour(int x, int y) { return qRgb(5 * x, 5 * y, 100); }

QString writePicture(const QTemporaryDir &dir)
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, pictureColour(x, y));
    const QString path = dir.filePath(QStringLiteral("p.png"));
    image.save(path);
    return path;
}

const QColor Back(65, 0, 0);
const QRgb Outside = qRgb(1, 2, 3);
// The inner area starts 2 pixels in (a border of 30 twips at 15 twips a pixel) and is 60 x 50.
const QRectF Inner(2, 2, 60, 50);

} // namespace

class TestPanelPainter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        picture_ = writePicture(dir_);
    }

    // One pixel a picture pixel: a copy from (2, 3) pixels of the picture lands at (10, 10)
    // pixels of the inner area, over the background picture drawn from (0, 0).
    void copyOverBackground()
    {
        QImage target = paint({{picture_, {30, 45, 150, 150}, {150, 150, 150, 150}}});
        QCOMPARE(target.pixel(2 + 0, 2 + 0), pictureColour(0, 0));     // background picture
        QCOMPARE(target.pixel(2 + 9, 2 + 9), pictureColour(9, 9));
        QCOMPARE(target.pixel(2 + 10, 2 + 10), pictureColour(2, 3));   // the copy
        QCOMPARE(target.pixel(2 + 19, 2 + 19), pictureColour(11, 12));
        QCOMPARE(target.pixel(2 + 20, 2 + 20), pictureColour(20, 20)); // background again
        QCOMPARE(target.pixel(2 + 45, 2 + 5), Back.rgb());              // beyond the picture
    }

    // The part of a copy beyond the picture's edge shows the back colour, not what lay below.
    void copyBeyondPictureEdge()
    {
        QImage target = paint({{picture_, {450, 0, 300, 150}, {0, 0, 300, 150}}});
        QCOMPARE(target.pixel(2 + 0, 2 + 0), pictureColour(30, 0));
        QCOMPARE(target.pixel(2 + 9, 2 + 9), pictureColour(39, 9));
        QCOMPARE(target.pixel(2 + 10, 2 + 0), Back.rgb());
        QCOMPARE(target.pixel(2 + 19, 2 + 9), Back.rgb());
    }

    // Later copies paint over earlier ones; nothing reaches beyond the inner area.
    void copiesInOrderClippedToInnerArea()
    {
        QImage target = paint({{picture_, {0, 0, 600, 450}, {600, 600, 600, 450}},
                               {picture_, {150, 150, 150, 150}, {600, 600, 150, 150}}});
        QCOMPARE(target.pixel(2 + 40, 2 + 40), pictureColour(10, 10)); // the later copy
        QCOMPARE(target.pixel(2 + 50, 2 + 40), pictureColour(10, 0));  // the earlier one
        QCOMPARE(target.pixel(2 + 59, 2 + 49), pictureColour(19, 9));  // last inner pixel
        QCOMPARE(target.pixel(2 + 60, 2 + 40), Outside);
        QCOMPARE(target.pixel(2 + 40, 2 + 50), Outside);
        QCOMPARE(target.pixel(0, 0), Outside);
    }

    // Tiles that meet in twips meet in pixels at any offset and size: no seam of the back
    // colour between them. Painted as a widget is painted, through a translated painter.
    void tilesMeetWithoutSeam_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("tile");
        for (double offset : {150.0, 200.7, 258.33})
            for (double tile : {560.0, 573.3, 586.0})
                QTest::addRow("offset %g, tile %g", offset, tile) << offset << tile;
    }
    void tilesMeetWithoutSeam()
    {
        QFETCH(double, offset);
        QFETCH(double, tile);
        QImage wide(400, 30, QImage::Format_RGB32);
        wide.fill(Qt::white);
        const QString file = dir_.filePath(QStringLiteral("wide.png"));
        QVERIFY(wide.save(file));
        std::vector<PictureCopy> tiles;
        for (int column = 0; column < 10; ++column)
            tiles.push_back({file, {column * tile, 0, tile, 300}, {offset + column * tile, 0, tile, 300}});
        QImage target(440, 40, QImage::Format_RGB32);
        target.fill(Outside);
        QPainter painter(&target);
        painter.translate(17, 3);
        PanelPainter(painter, store_, QRectF(2, 2, 400, 30), 1.0 / 15).drawAll(Back, QString(), tiles);
        painter.end();
        const int last = std::min(400, int(std::lround((offset + 10 * tile) / 15))); // clipped at 400
        for (int x = int(std::lround(offset / 15)); x < last; ++x)
            QVERIFY2(target.pixel(17 + 2 + x, 3 + 2 + 5) == qRgb(255, 255, 255), qPrintable(QString::number(x)));
    }

    // An empty background picture leaves the back colour.
    void emptyBackground()
    {
        QImage target(64, 54, QImage::Format_RGB32);
        target.fill(Outside);
        PictureStore store;
        QPainter painter(&target);
        PanelPainter(painter, store, Inner, 1.0 / 15).drawAll(Back, QString(), {});
        painter.end();
        QCOMPARE(target.pixel(2 + 30, 2 + 20), Back.rgb());
        QCOMPARE(store.decodeCount(), 0);
    }

    // Each picture is decoded once, when first painted; a bad file is a null image.
    void decodedOnceWhenNeeded()
    {
        PictureStore store;
        QCOMPARE(store.decodeCount(), 0);
        QVERIFY(!store.image(picture_).isNull());
        QVERIFY(!store.image(picture_).isNull());
        QCOMPARE(store.decodeCount(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be decoded")));
        QVERIFY(store.image(dir_.filePath(QStringLiteral("missing.jpg"))).isNull());
        QCOMPARE(store.decodeCount(), 2);
    }

private:
    QImage paint(const std::vector<PictureCopy> &copies)
    {
        QImage target(64, 54, QImage::Format_RGB32);
        target.fill(Outside);
        QPainter painter(&target);
        PanelPainter(painter, store_, Inner, 1.0 / 15).drawAll(Back, picture_, copies);
        painter.end();
        return target;
    }

    QTemporaryDir dir_;
    QString picture_;
    PictureStore store_;
};

QTEST_MAIN(TestPanelPainter)
#include "tst_panel_painter.moc"
