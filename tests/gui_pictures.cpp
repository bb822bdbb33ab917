// The pictures in the real window: the start picture and a question's picture painted in the
// panel, a scroll bar moved with the mouse, the enlarged view opened by a click on the panel,
// and a reveal on the real timer that goes on painting under a message box; what the screen
// shows of the panel after a scroll and between the tiles of a reveal.

#include "gui_driving.h"
#include "screen_fit.h"
#include "support/fakes.h"
#include "support/run_fixture.h"

#include <QAction>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// Training mode, questions and answers in content order, no results file.
const SettingValues Training = {{GoingBack, 1}, {Evaluation, 1}, {TrainingMode, 1}, {SingleAnswerButtons, 1}};

struct Window {
    explicit Window(const SettingValues &settings) : run(settings)
    {
        // Real message boxes from here on; the panel and its bars grow with the window.
        view.open(run.t(), GuiWindow::RealBoxes, {1000, 720});
    }
    void registerLearner()
    {
        typeInto(view->textDru(0), QStringLiteral("Иван Петров"));
        QTest::mouseClick(view->klas(0)->lineEdit(), Qt::LeftButton);
        QTest::keyClick(view->klas(0), Qt::Key_Down);
        QTest::mouseClick(view->klas(1)->lineEdit(), Qt::LeftButton);
        QTest::keyClick(view->klas(1), Qt::Key_Down);
        // The first question asks for a justification: its notice is answered.
        bool noticed = false;
        whenMessageBox([&](QMessageBox *box) {
            noticed = true;
            box->accept();
        });
        QTest::mouseClick(view->button(EnterButton), Qt::LeftButton);
        QVERIFY(noticed);
    }
    // Marks the first answer in whichever kind of box the question uses.
    void answer() { QTest::mouseClick(firstAnswerBox(*view.get(), run.t()), Qt::LeftButton); }
    // The panel's inner area as painted.
    QImage panelImage() const { return view->picturePanel()->surface()->grab().toImage(); }
    // The panel's inner area as the screen shows it: the window as last painted, cut to the
    // panel. Unlike panelImage(), which paints afresh, it misses a change that the panel was
    // never asked to repaint.
    QImage screenPanelImage() const { return onScreen(view->picturePanel()->surface()); }
    // The screen shows the panel as it paints now.
    bool screenShowsPanel() const
    {
        return screenPanelImage().convertToFormat(QImage::Format_RGB32)
            == panelImage().convertToFormat(QImage::Format_RGB32);
    }
    // The screen shows the panel's picture as it paints now, the scroll bars left aside (their
    // shading may differ by a step between a fresh paint and the window's).
    bool screenShowsPicture() const
    {
        QImage shown = screenPanelImage().convertToFormat(QImage::Format_RGB32);
        QImage painted = panelImage().convertToFormat(QImage::Format_RGB32);
        for (QImage *image : {&shown, &painted}) {
            QPainter painter(image);
            for (const QScrollBar *bar : {view->hScroll(), view->vScroll()})
                if (bar->isVisible())
                    painter.fillRect(bar->geometry(), Qt::black);
        }
        return shown == painted;
    }
    QString questionPicture(int q) const { return run.t().content().picture(Holder::Test_GraW, q).file; }

    RunFixture run;
    GuiWindow view;
};

// At one pixel a picture pixel, the panel shows the picture as its last copy says: the pixel
// at (x, y) from the copy's top-left corner is the picture's pixel at the copy's source corner
// + (x, y), give or take a pixel of rounding.
bool showsLastCopy(const Window &w, const QString &file)
{
    const QImage shown = w.panelImage();
    const QImage picture = w.view->pictureStore().image(file);
    const PictureCopy &copy = w.run.t().form().Picture_T_copies.back();
    if (copy.picture != file)
        return false;
    const QPoint dest(w.view->pixels(copy.dest.left), w.view->pixels(copy.dest.top));
    const QPoint source(w.view->pixels(copy.source.left), w.view->pixels(copy.source.top));
    for (const QPoint p : {QPoint(20, 20), QPoint(60, 50), QPoint(150, 100)}) {
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = shown.pixel(dest + p) == picture.pixel(source + p + QPoint(dx, dy));
        if (!found)
            return false;
    }
    return true;
}

// The process's peak resident memory in MB, or -1 where the system does not tell it (Linux
// always does).
qint64 peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

// Who resizes the window: the program through its widget (which keeps to the window's maximum
// size), or the window system (a window manager or a tool such as xdotool, which need not).
enum class Resizer { Widget, WindowSystem };

void resizeWindow(MainView *view, Resizer by, QSize size)
{
    if (by == Resizer::Widget)
        view->resize(size);
    else
        view->windowHandle()->resize(size);
}

// The window made as large as an X11 window can be, then given its size back: while large, it
// and the buffer it paints into stay within what the screens can show, and the screen shows
// the panel as it paints; back at its size, the panel is where it was and shown again. False
// once a check has failed.
bool makeHugeAndBack(Window &w, Resizer by)
{
    MainView *view = w.view.get();
    const QSize normal = view->size();
    const QRect panelPlace = view->picturePanel()->geometry();

    // A failed check returns from the steps, and the test hears of it from the result.
    const auto steps = [&] {
        resizeWindow(view, by, QSize(LargestX11Window, LargestX11Window));
        QTRY_VERIFY(view->picturePanel()->geometry() != panelPlace);
        QTRY_VERIFY(w.screenShowsPicture());
        QVERIFY2(fitsScreens(view->size()), qPrintable(QStringLiteral("window ") + sizeText(view->size())));
        const QSize painted = view->backingStore()->size();
        QVERIFY2(fitsScreens(painted), qPrintable(QStringLiteral("buffer ") + sizeText(painted)));

        resizeWindow(view, by, normal);
        QTRY_COMPARE(view->picturePanel()->geometry(), panelPlace);
        QTRY_VERIFY(w.screenShowsPanel());
    };
    steps();
    return !QTest::currentTestFailed();
}

} // namespace

class PicturesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void panelScrollAndEnlargedView()
    {
        Window w(Training);
        QVERIFY(QTest::qWaitForWindowExposed(w.view.get()));
        if (w.view->pixelsPerTwip() != 1.0 / 15)
            QSKIP("the pixel checks assume 96 dots per inch");

        // The start picture (4560 x 3060 twips) at its natural size.
        PictureBoxWidget *panel = w.view->picturePanel();
        QVERIFY(panel->isVisible());
        QVERIFY(showsLastCopy(w, w.questionPicture(0)));
        QTRY_VERIFY(w.screenShowsPanel());

        // The horizontal bar: a click on its track beyond the thumb moves the view.
        QScrollBar *bar = w.view->hScroll();
        QVERIFY(bar->isVisible() && bar->isEnabled());
        QCOMPARE(bar->maximum(), 4500 - 3340);
        const QImage before = w.panelImage();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        QTRY_VERIFY(w.run.t().form().HScroll_T.value > 0);
        QCOMPARE(bar->value(), w.run.t().form().HScroll_T.value);
        QCOMPARE(w.run.t().form().Picture_T_copies.back().source.left, double(bar->value()));
        QTRY_VERIFY(w.panelImage() != before);
        QVERIFY(showsLastCopy(w, w.questionPicture(0)));
        // The scrolled view reaches the screen.
        QTRY_VERIFY(w.screenShowsPanel());

        // A click on the panel opens the whole picture in the enlarged view.
        QTest::mouseClick(panel->surface(), Qt::LeftButton, {}, panel->surface()->rect().center());
        EnlargedViewWindow *enlarged = w.view->enlargedView();
        QTRY_VERIFY(enlarged->isVisible());
        QCOMPARE(enlarged->windowTitle(), QStringLiteral("Максимален размер на графиката"));
        QCOMPARE(enlarged->frameGeometry().size(), QSize(w.view->pixels(4560 + 150), w.view->pixels(3060 + 350)));
        QCOMPARE(enlarged->viewer()->geometry(),
                 QRect(w.view->pixels(50), w.view->pixels(50), w.view->pixels(4560), w.view->pixels(3060)));
        const QImage viewer = enlarged->viewer()->surface()->grab().toImage();
        const QImage picture = w.view->pictureStore().image(w.questionPicture(0));
        QCOMPARE(viewer.pixel(100, 80), picture.pixel(100, 80));

        // The learner closes it; the first question's picture (smaller than the panel) then
        // opens nothing.
        enlarged->close();
        QVERIFY(!w.run.t().pictures().enlargedView.shown);
        w.registerLearner();
        QCOMPARE(w.run.t().navigation().questionIndex(), int16_t(1));
        QCOMPARE(w.run.t().form().Picture_T.picture, w.questionPicture(1));
        QCOMPARE(bar->maximum(), 10);
        QCOMPARE(bar->value(), 10); // brought down to the new maximum
        QVERIFY(showsLastCopy(w, w.questionPicture(1)));
        QTest::mouseClick(panel->surface(), Qt::LeftButton, {}, panel->surface()->rect().center());
        QTest::qWait(50);
        QVERIFY(!enlarged->isVisible());
    }

    // A reveal on the real timer: it takes its 5.2 s, goes on painting while a message box is
    // open, and ends with the whole explanation picture.
    void revealUnderMessageBox()
    {
        Window w(merged(Training, {{TiledReveal, 1}}));
        QVERIFY(QTest::qWaitForWindowExposed(w.view.get()));
        w.registerLearner();
        w.answer();
        QTest::mouseClick(w.view->button(ExplainButton), Qt::LeftButton);
        QVERIFY(w.run.t().reveal().running());
        QVERIFY(!w.view->button(NextButton)->isEnabled());
        QVERIFY(!w.view->picturePanel()->isEnabled());
        QVERIFY(!w.view->hScroll()->isEnabled());

        // The tiles reach the screen as they are painted, between two ticks, not only when the
        // reveal ends.
        for (const size_t tiles : {5, 12}) {
            QTRY_VERIFY(w.run.t().reveal().running() && w.run.t().form().Picture_T_copies.size() >= tiles
                        && w.screenShowsPanel());
        }

        // The exit menu asks for confirmation; the reveal goes on under the box, and "No"
        // goes back to the test.
        size_t tilesWhenOpened = 0, tilesWhenClosed = 0;
        whenMessageBox([&](QMessageBox *box) {
            tilesWhenOpened = w.run.t().form().Picture_T_copies.size();
            whenShown<QMessageBox>([&, box]() -> QMessageBox * {
                return w.run.t().form().Picture_T_copies.size() >= tilesWhenOpened + 20 ? box : nullptr;
            }, [&](QMessageBox *open) {
                tilesWhenClosed = w.run.t().form().Picture_T_copies.size();
                open->button(QMessageBox::No)->click();
            });
        });
        w.view->exitAction()->trigger();
        QCOMPARE(w.view->endStatus(), -1);
        QVERIFY(tilesWhenClosed >= tilesWhenOpened + 20);
        QVERIFY(w.run.t().reveal().running());

        QTRY_VERIFY_WITH_TIMEOUT(!w.run.t().reveal().running(), 8000);
        QCOMPARE(w.run.t().form().Picture_T.picture, w.run.t().content().picture(Holder::Test_GraO, 1).file);
        QVERIFY(w.view->picturePanel()->isEnabled());
        QVERIFY(w.view->hScroll()->isEnabled());
        QVERIFY(w.run.t().form().Timer1.enabled);
        // The test clock's next tick gives the next button back.
        QTRY_VERIFY_WITH_TIMEOUT(w.view->button(NextButton)->isEnabled(), 3000);
    }

    // The program's other windows made as large as an X11 window can be by the window system:
    // the enlarged picture view and a message box are put back within the screens, and the
    // learner goes on with them.
    void otherWindowsStayWithinTheScreens()
    {
        Window w(Training);
        QVERIFY(QTest::qWaitForWindowExposed(w.view.get()));
        const QSize huge(LargestX11Window, LargestX11Window);

        PictureBoxWidget *panel = w.view->picturePanel();
        QTest::mouseClick(panel->surface(), Qt::LeftButton, {}, panel->surface()->rect().center());
        EnlargedViewWindow *enlarged = w.view->enlargedView();
        QTRY_VERIFY(enlarged->isVisible());
        const QSize enlargedSize = enlarged->size();
        enlarged->windowHandle()->resize(huge);
        QTRY_VERIFY(enlarged->windowHandle()->size() != enlargedSize || enlarged->size() != enlargedSize);
        QTRY_VERIFY2(fitsScreens(enlarged->size()),
                     qPrintable(QStringLiteral("enlarged view ") + sizeText(enlarged->size())));
        enlarged->close();
        QVERIFY(!w.run.t().pictures().enlargedView.shown);

        bool boxWithin = false;
        QString boxSize;
        whenMessageBox([&](QMessageBox *box) {
            boxWithin = comesBackWithinScreensFromHuge(box);
            boxSize = sizeText(box->windowHandle()->size());
            box->button(QMessageBox::No)->click();
        });
        w.view->exitAction()->trigger();
        QVERIFY2(boxWithin, qPrintable(QStringLiteral("message box ") + boxSize));
        QCOMPARE(w.view->endStatus(), -1);
        w.registerLearner();
        QCOMPARE(w.run.t().navigation().questionIndex(), int16_t(1));
    }

    // The window made as large as an X11 window can be and back, with a question's picture in
    // the panel, during a reveal and with the whole explanation picture: the program goes on
    // and its memory stays small (the buffer of a window of that size alone takes 4 GB).
    void hugeWindowAndBack_data()
    {
        QTest::addColumn<Resizer>("by");
        QTest::newRow("the program") << Resizer::Widget;
        QTest::newRow("the window system") << Resizer::WindowSystem;
    }
    void hugeWindowAndBack()
    {
        QFETCH(Resizer, by);
        Window w(merged(Training, {{TiledReveal, 1}}));
        QVERIFY(QTest::qWaitForWindowExposed(w.view.get()));
        w.registerLearner();
        QCOMPARE(w.run.t().form().Picture_T.picture, w.questionPicture(1));
        QVERIFY(makeHugeAndBack(w, by));
        QVERIFY(showsLastCopy(w, w.questionPicture(1)));

        w.answer();
        QTest::mouseClick(w.view->button(ExplainButton), Qt::LeftButton);
        QVERIFY(w.run.t().reveal().running());
        QVERIFY(makeHugeAndBack(w, by));
        QTRY_VERIFY_WITH_TIMEOUT(!w.run.t().reveal().running(), 8000);
        const QString explanation = w.run.t().content().picture(Holder::Test_GraO, 1).file;
        QCOMPARE(w.run.t().form().Picture_T.picture, explanation);
        QVERIFY(makeHugeAndBack(w, by));

        // The learner goes on to the next question with a click.
        QTRY_VERIFY_WITH_TIMEOUT(w.view->button(NextButton)->isEnabled(), 3000);
        QTest::mouseClick(w.view->button(NextButton), Qt::LeftButton);
        QTRY_COMPARE(w.run.t().navigation().questionIndex(), int16_t(2));
        QTRY_VERIFY(w.screenShowsPanel());

        // The peak over the whole test program: tens of MB, some 300 MB in the sanitizer build,
        // where a buffer of the window at the X11 limit alone would take 4 GB.
        const qint64 peak = peakMemoryMb();
        QVERIFY(peak >= 0);
        QVERIFY2(peak < 768, qPrintable(QStringLiteral("peak memory %1 MB").arg(peak)));
    }
};

QTEST_MAIN(PicturesWindowTest)
#include "gui_pictures.moc"
