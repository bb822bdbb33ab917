// The message catalogue: texts, box styles, answers.

#include "content/messages.h"
#include "support/run_under_test.h"
#include "run/test_nach.h"
#include "support/startup_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

// Checks each catalogue entry's text, flags and title, and the answer that Greska_Otgowor1 returns
// for each kind of message, driven through a fake platform.
class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void catalogue_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        // Code 1's text contains the configuration path passed as catalogueMessage's second
        // argument.
        QTest::newRow("1") << 1
            << QStringLiteral("1\r\nЛипсва конфигурационният файл  \\TEST\\X.CFG\r\nМоля, копирайте изпълнимия и конфигурационния файл\r\nв основната директория C:\\TEST ")
            << 272;
        QTest::newRow("2") << 2 << QStringLiteral("Желаете ли изход от теста?") << 260;
        QTest::newRow("4") << 4 << QStringLiteral("Липсват пълни данни за име, клас и номер!") << 256;
        QTest::newRow("8") << 8 << QStringLiteral("Да премина ли към следващия въпрос?") << 260;
        QTest::newRow("10") << 10
            << QStringLiteral("Opitwate se neregllamentirano da\r\nstartirate powtorno syshiq test!\r\nОпитвате се нерегламентирано да \r\nстартирате повторно същия тест!!")
            << 16;
        QTest::newRow("18") << 18
            << QStringLiteral("В този режим на теста нямате възможност да се върнете към текущия въпрос!\r\nДействително ли ще оставите този въпрос без отговор?")
            << 260;
        QTest::newRow("20") << 20
            << QStringLiteral("Прекалено честото повтаряне на един и същ материал\r\nне довежда до разбиране на материята, а до наизустяване му!")
            << 16;
        QTest::newRow("22") << 22
            << QStringLiteral("Чрез този бутон ще изключите един от неверните отговори,\r\nно ще получите по-малък брой точки за този въпрос!\r\n    Желаете ли подобна помощ?")
            << 260;
        QTest::newRow("23") << 23 << QStringLiteral("Това беше последният въпрос от\r\nтеста. Използвайте бутон оцени.") << 256;
        QTest::newRow("24") << 24 << QStringLiteral("Трябва първо да отговорите на\r\nпоставения въпрос от теста.") << 256;
        QTest::newRow("25") << 25
            << QStringLiteral("Трябва да сте отговорили на задължителния\r\nброй въпроси от теста. В случая те са 12")
            << 256;
        QTest::newRow("26") << 26
            << QStringLiteral("В момента работи обучителен режим на теста и е препоръчително\r\nда се запознаете с приложените разяснения чрез бутон ''Обясни''\r\nДействително ли не желаете да се запознаете с обясненията? ")
            << 260;
        QTest::newRow("27") << 27
            << QStringLiteral("Нужно е да аргументирате отговора си като напишете\r\nв текстовото поле кратък текст за обяснение.\r\nЛипсата на доводи ще намали оценката Ви!")
            << 256;
        // An unknown code gives an empty text and flags 0, but still carries the title and its own
        // code.
        QTest::newRow("unknown") << 3 << QString() << 0;
    }
    void catalogue()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, flags);
        const MessageRequest box = catalogueMessage(code, QStringLiteral("\\TEST\\X.CFG"), 12);
        QCOMPARE(box.text, text);
        QCOMPARE(box.flags, flags);
        // Every code, known or unknown, gets the same title.
        QCOMPARE(box.title, QStringLiteral("Веритон"));
        QCOMPARE(box.code, code);
    }

    void answers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("result");
        // Only a question-style message answered yes returns Yes. A notice, a refusal or an
        // unknown code returns No even when the fake answers yes.
        QTest::newRow("question, yes") << 2 << int(AnswerYes) << "Yes";
        QTest::newRow("question, no") << 2 << int(AnswerNo) << "No";
        QTest::newRow("notice") << 4 << int(AnswerYes) << "No";
        QTest::newRow("refusal") << 20 << int(AnswerYes) << "No";
        QTest::newRow("unknown code") << 99 << int(AnswerYes) << "No";
    }
    void answers()
    {
        QFETCH(int, code);
        QFETCH(int, button);
        QFETCH(QString, result);
        FakePlatform platform;
        platform.dialogs.answers.push_back(button);
        RunUnderTest logic(platform.services(), tinyContent());
        QCOMPARE(logic.Greska_Otgowor1(code), result);
        // Each call shows exactly one box, even for an unknown code.
        QCOMPARE(platform.dialogs.codes(), std::vector<int>{code});
    }

    void justificationNoticeTakesTheHelpMenuAway()
    {
        FakePlatform platform;
        RunUnderTest logic(platform.services(), tinyContent());
        bool enabledWhileShown = true;
        // onBox runs while the box is up, so this records the help menu's state at that moment.
        platform.dialogs.onBox = [&](const MessageRequest &) { enabledWhileShown = logic.form().mnu_help.enabled; };
        logic.Greska_Otgowor1(27);
        QVERIFY(!enabledWhileShown);
        // Message 27 disables the help menu before the box appears and leaves it disabled
        // afterwards. Message 24 leaves the menu as it finds it.
        QVERIFY(!logic.form().mnu_help.enabled);
        logic.form().mnu_help.enabled = true;
        logic.Greska_Otgowor1(24);
        QVERIFY(logic.form().mnu_help.enabled);
    }

    void obligatoryCountIsTakenWhenShown()
    {
        FakePlatform platform;
        RunUnderTest logic(platform.services(), tinyContent());
        // The count set after construction is the one the message text uses.
        logic.setObligatoryCount(7);
        logic.Greska_Otgowor1(25);
        QVERIFY(platform.dialogs.boxes[0].text.endsWith(QStringLiteral("те са 7")));
    }

    void fatalMessageEndsAtOnce()
    {
        FakePlatform platform;
        RunUnderTest logic(platform.services(), tinyContent());
        // The box is shown, and then ProgramEnd is thrown instead of returning.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.ShowFatalMessage(20));
        QCOMPARE(platform.dialogs.codes(), std::vector<int>{20});
    }
};

QTEST_GUILESS_MAIN(MessagesTest)
#include "tst_messages.moc"
