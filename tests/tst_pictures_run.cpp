// The pictures in a run of the built-in test, through the window's handlers: the start
// picture, each question's picture, the explanation picture at once or revealed tile by tile
// while the test clock stands still, and a move back that ends a running reveal.

#include "support/run_fixture.h"

#include "run/test_nach.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// Training mode with going back and leaving questions unanswered; questions and answers in
// content order; no results file.
const SettingValues Training = {{GoingBack, 1}, {Evaluation, 1}, {TrainingMode, 1}, {NextLeavesUnanswered, 1},
                                {SingleAnswerButtons, 1}};

// The built-in test's run, with the steps these tests take.
struct PictureRun : RunFixture {
    using RunFixture::RunFixture;
    // Marks the first answer of the question on screen.
    void answer()
    {
        if (t().singleAnswerMode() == 1)
            t().learnerClicksOptionButton(1);
        else
            t().learnerClicksCheckBox(1);
    }
    // The next button, with "Yes" to the reminder of the unseen explanation.
    void next()
    {
        fake.dialogs.answers.push_back(AnswerYes);
        t().cmdTest_Click(NextButton);
        fake.dialogs.answers.clear();
    }
    QString questionPicture(int q) const { return t().content().picture(Holder::Test_GraW, q).file; }
    QString explanationPicture(int q) const { return t().content().picture(Holder::Test_GraO, q).file; }
};

} // namespace

class PicturesRunTest : public QObject {
    Q_OBJECT
private slots:
    void startPicture()
    {
        PictureRun r(Training);
        QCOMPARE(r.t().pictures().PictureMode, uint8_t(QuestionPicture));
        QVERIFY(r.t().form().Picture_T.visible);
        QCOMPARE(r.t().form().Picture_T.picture, r.questionPicture(0));
        QCOMPARE(int(r.t().form().Picture_T_copies.size()), 1);
        QCOMPARE(r.t().reveal().RevealOrderCount, uint8_t(30));
    }

    void nextAndPreviousShowTheQuestionPicture()
    {
        PictureRun r(Training);
        r.registerLearner();
        QCOMPARE(r.t().navigation().questionIndex(), int16_t(1));
        QCOMPARE(r.t().form().Picture_T.picture, r.questionPicture(1));
        r.next();
        QCOMPARE(r.t().navigation().questionIndex(), int16_t(2));
        QCOMPARE(r.t().form().Picture_T.picture, r.questionPicture(2));
        r.t().cmdTest_Click(BackButton);
        QCOMPARE(r.t().form().Picture_T.picture, r.questionPicture(1));
        QCOMPARE(r.t().pictures().PictureMode, uint8_t(QuestionPicture));
    }

    void explanationPictureAtOnce()
    {
        PictureRun r(Training);
        r.registerLearner();
        r.answer();
        r.t().cmdTest_Click(ExplainButton);
        QCOMPARE(r.t().pictures().PictureMode, uint8_t(ExplanationPicture));
        QCOMPARE(r.t().form().Picture_T.picture, r.explanationPicture(1));
        QVERIFY(r.t().form().Timer1.enabled);
        QVERIFY(!r.t().reveal().running());
    }

    // "Обясни" with settings record 18: the reveal runs on Timer2 while the clock stands still.
    void explanationRevealed()
    {
        PictureRun r(merged(Training, {{TiledReveal, 1}}));
        r.registerLearner();
        r.next();
        r.next(); // question 3: reveal order 3
        r.answer();
        QVERIFY(r.t().form().Timer1.enabled);
        r.t().cmdTest_Click(ExplainButton);
        QCOMPARE(r.t().reveal().RevealOrderIndex, int16_t(3));
        QVERIFY(r.t().reveal().running());
        QVERIFY(!r.t().form().Timer1.enabled);
        QVERIFY(!r.t().form().cmdTest[NextButton].enabled);
        QVERIFY(!r.t().form().Picture_T.enabled);
        QVERIFY(r.t().form().Picture_T_copies.empty());
        for (int step = 1; step <= 50; ++step)
            r.t().Timer2_Timer();
        QCOMPARE(int(r.t().form().Picture_T_copies.size()), 50);
        QVERIFY(r.t().form().Picture_T.picture.isEmpty());
        for (int step = 51; step <= 100; ++step)
            r.t().Timer2_Timer();
        QVERIFY(!r.t().reveal().running());
        QVERIFY(r.t().form().Timer1.enabled);
        QVERIFY(r.t().form().Picture_T.enabled);
        QCOMPARE(r.t().form().Picture_T.picture, r.explanationPicture(3));
        QVERIFY(!r.t().form().cmdTest[NextButton].enabled);
        r.t().Timer1_Timer(); // the clock's next tick gives the next button back
        QVERIFY(r.t().form().cmdTest[NextButton].enabled);
    }

    // A move back during a reveal ends it: the previous question's picture is shown and no
    // later tick paints over it.
    void moveBackEndsReveal()
    {
        PictureRun r(merged(Training, {{TiledReveal, 1}}));
        r.registerLearner();
        r.next();
        r.answer();
        r.t().cmdTest_Click(ExplainButton);
        for (int step = 1; step <= 30; ++step)
            r.t().Timer2_Timer();
        QVERIFY(r.t().reveal().running());

        r.t().cmdTest_Click(BackButton);
        QCOMPARE(r.t().navigation().questionIndex(), int16_t(1));
        QVERIFY(!r.t().reveal().running());
        QVERIFY(!r.t().form().Timer2.enabled);
        QVERIFY(r.t().form().Timer1.enabled);
        QVERIFY(r.t().form().Picture_T.enabled && r.t().form().HScroll_T.enabled && r.t().form().VScroll_T.enabled);
        QCOMPARE(r.t().pictures().PictureMode, uint8_t(QuestionPicture));
        QCOMPARE(r.t().form().Picture_T.picture, r.questionPicture(1));
        const auto shown = r.t().form().Picture_T_copies;
        r.t().Timer2_Timer();
        QVERIFY(r.t().form().Picture_T_copies == shown);
    }

    // The start picture, painted before the window is first shown maximised, fills the larger
    // panel once the window has its size.
    void startPictureFillsMaximisedPanel()
    {
        PictureRun r(Training);
        r.t().form().innerWidth = 20250;
        r.t().form().innerHeight = 11160;
        r.t().Form_Resize();
        const Control &panel = r.t().form().Picture_T;
        QVERIFY(panel.rect.width > 3400);
        const PictureCopy &view = r.t().form().Picture_T_copies.back();
        QCOMPARE(view.source.width, panel.rect.width - 60);
        QCOMPARE(view.dest.left, r.t().form().VScroll_T.rect.width);
        QCOMPARE(r.t().form().HScroll_T.max, 4500 - 3340); // the ranges keep the design size
    }

    // The panel's click and the scroll bars through the window's handlers.
    void clickAndScroll()
    {
        PictureRun r(Training);
        r.registerLearner();
        r.next(); // question 2: 6960 x 3060 twips, wider than the panel
        r.t().form().HScroll_T.value = 500;
        r.t().HScroll_T_Change();
        QCOMPARE(r.t().form().Picture_T_copies.back().source.left, 500.0);
        r.t().Picture_T_Click();
        const EnlargedView &view = r.t().pictures().enlargedView;
        QVERIFY(view.shown);
        QCOMPARE(view.Grafika0.picture, r.questionPicture(2));
        QCOMPARE(view.outerWidth, 6960.0 + 150);
        QCOMPARE(view.outerHeight, 3060.0 + 350);
        r.t().Test_GraO_Unload();
        QVERIFY(!view.shown);
    }
};

QTEST_GUILESS_MAIN(PicturesRunTest)
#include "tst_pictures_run.moc"
