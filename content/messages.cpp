#include "content/messages.h"

#include <QStringList>

namespace veriton {

MessageRequest catalogueMessage(int code, const QString &settingsFilePath, int obligatoryCount)
{
    QStringList lines;
    int style = MbOk;
    switch (code) {
    case 1:
        lines = {QStringLiteral("1"),
                 QStringLiteral("Липсва конфигурационният файл  ") + settingsFilePath,
                 QStringLiteral("Моля, копирайте изпълнимия и конфигурационния файл"),
                 QStringLiteral("в основната директория C:\\TEST ")};
        style = StyleFatalNotice;
        break;
    case 2:
        lines = {QStringLiteral("Желаете ли изход от теста?")};
        style = StyleQuestion;
        break;
    case 4:
        lines = {QStringLiteral("Липсват пълни данни за име, клас и номер!")};
        style = StyleNotice;
        break;
    case 8:
        lines = {QStringLiteral("Да премина ли към следващия въпрос?")};
        style = StyleQuestion;
        break;
    case 10:
        lines = {QStringLiteral("Opitwate se neregllamentirano da"),
                 QStringLiteral("startirate powtorno syshiq test!"),
                 QStringLiteral("Опитвате се нерегламентирано да "),
                 QStringLiteral("стартирате повторно същия тест!!")};
        style = StyleRefusal;
        break;
    case 18:
        lines = {QStringLiteral("В този режим на теста нямате възможност да се върнете към текущия въпрос!"),
                 QStringLiteral("Действително ли ще оставите този въпрос без отговор?")};
        style = StyleQuestion;
        break;
    case 20:
        lines = {QStringLiteral("Прекалено честото повтаряне на един и същ материал"),
                 QStringLiteral("не довежда до разбиране на материята, а до наизустяване му!")};
        style = StyleRefusal;
        break;
    case 22:
        lines = {QStringLiteral("Чрез този бутон ще изключите един от неверните отговори,"),
                 QStringLiteral("но ще получите по-малък брой точки за този въпрос!"),
                 QStringLiteral("    Желаете ли подобна помощ?")};
        style = StyleQuestion;
        break;
    case 23:
        lines = {QStringLiteral("Това беше последният въпрос от"),
                 QStringLiteral("теста. Използвайте бутон оцени.")};
        style = StyleNotice;
        break;
    case 24:
        lines = {QStringLiteral("Трябва първо да отговорите на"),
                 QStringLiteral("поставения въпрос от теста.")};
        style = StyleNotice;
        break;
    case 25:
        lines = {QStringLiteral("Трябва да сте отговорили на задължителния"),
                 QStringLiteral("брой въпроси от теста. В случая те са ") + QString::number(obligatoryCount)};
        style = StyleNotice;
        break;
    case 26:
        lines = {QStringLiteral("В момента работи обучителен режим на теста и е препоръчително"),
                 QStringLiteral("да се запознаете с приложените разяснения чрез бутон ''Обясни''"),
                 QStringLiteral("Действително ли не желаете да се запознаете с обясненията? ")};
        style = StyleQuestion;
        break;
    case 27:
        lines = {QStringLiteral("Нужно е да аргументирате отговора си като напишете"),
                 QStringLiteral("в текстовото поле кратък текст за обяснение."),
                 QStringLiteral("Липсата на доводи ще намали оценката Ви!")};
        style = StyleNotice;
        break;
    default:
        break;
    }
    MessageRequest request;
    request.code = code;
    request.text = lines.join(QStringLiteral("\r\n"));
    request.flags = style;
    request.title = MessageTitle;
    return request;
}

} // namespace veriton
