/*
 * Parses the per-holder section texts into named row lists and picture records, and answers
 * lookups by ListRef. fromFolder reads one file per holder and hands the texts to fromTexts, which
 * splits each text into sections keyed "Holder/List(element)". Picture sections are then turned
 * into ContentPicture entries and removed from the lists. row, rowCount and number look lists up
 * through the same key builder, and setJustification is the only method here that changes the
 * lists after parsing.
 */
#include "content/test_content.h"

#include "content/numbers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace veriton {

namespace {

// Gives the holder's file name stem and key prefix; a value outside the six enumerators falls
// through to the empty text.
QString holderName(Holder holder)
{
    switch (holder) {
    case Holder::Text_wyp: return QStringLiteral("Text_wyp");
    case Holder::Test_Dis: return QStringLiteral("Test_Dis");
    case Holder::text_dop: return QStringLiteral("text_dop");
    case Holder::Test_GraW: return QStringLiteral("Test_GraW");
    case Holder::Test_GraO: return QStringLiteral("Test_GraO");
    case Holder::Cwiat: return QStringLiteral("Cwiat");
    }
    return {};
}

// Fixes the order in which fromTexts parses the holders.
const Holder AllHolders[] = {Holder::Text_wyp, Holder::Test_Dis, Holder::text_dop,
                             Holder::Test_GraW, Holder::Test_GraO, Holder::Cwiat};

// Builds the map key shared by parsing and lookup, e.g. ("Text_wyp", "List_awtori", 1) gives
// "Text_wyp/List_awtori(1)"; both sides must build it the same way or lookups miss.
QString listKey(const QString &holder, const QString &list, int element)
{
    return holder + QLatin1Char('/') + list + QLatin1Char('(') + QString::number(element)
        + QLatin1Char(')');
}

// A file that cannot be opened reads as the empty text, which fromTexts parses into no lists for
// that holder.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

ListRef TestDescription() { return {Holder::Text_wyp, "List_awtori", 0}; }
ListRef StartInstructions() { return {Holder::Text_wyp, "List_awtori", 1}; }
ListRef QuestionList(int q) { return {Holder::Text_wyp, "Text_wyp", q}; }
ListRef KeyList() { return {Holder::Test_Dis, "Otgowori", 0}; }
ListRef WeightList() { return {Holder::Test_Dis, "Otgowori", 1}; }
ListRef AnswerList(int q) { return {Holder::Test_Dis, "Distrak", q}; }
ListRef ExplanationList(int q) { return {Holder::text_dop, "Text_Opis", q}; }
ListRef QuestionPictureKinds() { return {Holder::Test_GraW, "Grafika_Spi", 0}; }
ListRef ExplanationPictureKinds() { return {Holder::Test_GraO, "Grafika_Spi", 0}; }
ListRef RevealOrder(int k) { return {Holder::Cwiat, "Rev_Graf", k}; }

TestContent TestContent::builtIn()
{
    return fromFolder(QStringLiteral(":/content/meridax"));
}

TestContent TestContent::fromFolder(const QString &folder)
{
    QMap<QString, QString> texts;
    for (Holder holder : AllHolders) {
        const QString name = holderName(holder) + QStringLiteral(".txt");
        texts.insert(name, readText(folder + QLatin1Char('/') + name));
    }
    return fromTexts(texts, folder + QLatin1Char('/'));
}

TestContent TestContent::fromTexts(const QMap<QString, QString> &files, const QString &base)
{
    // The name is word characters and the element is digits, with trailing blanks allowed; a
    // carriage return is chopped before matching, so CRLF files match too.
    static const QRegularExpression header(QStringLiteral("^=== (\\w+)\\((\\d+)\\)\\s*$"));
    TestContent content;
    for (Holder holder : AllHolders) {
        const QString holderText = holderName(holder);
        const QString text = files.value(holderText + QStringLiteral(".txt"));
        // A missing holder text is "", which splits into one empty line; that line is removed
        // next, leaving nothing to parse.
        QStringList lines = text.split(QLatin1Char('\n'));
        // The line break at the end of the file ends its last line; it starts no row.
        if (lines.last().isEmpty())
            lines.removeLast();
        QString current;
        QStringList rows;
        // Stores the collected rows under the current key and clears them. Before the first header
        // nothing is stored, and a repeated header replaces the earlier rows because QMap::insert
        // overwrites.
        auto flush = [&] {
            if (current.isEmpty())
                return;
            content.lists_.insert(current, rows);
            rows.clear();
        };
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const auto match = header.match(line);
            if (match.hasMatch()) {
                flush();
                current = listKey(holderText, match.captured(1), match.captured(2).toInt());
                continue;
            }
            // Lines before the first header have no key and are dropped.
            if (!current.isEmpty())
                rows.append(line);
        }
        flush();

        // Picture sections: "=== Grafika(q)" with "<file> <width> <height>".
        const QString prefix = holderText + QStringLiteral("/Grafika(");
        // Erasing inside the loop is safe only because the iterator is advanced by erase's return
        // value.
        for (auto it = content.lists_.begin(); it != content.lists_.end();) {
            if (!it.key().startsWith(prefix)) {
                ++it;
                continue;
            }
            // For "Test_GraW/Grafika(3)" the text after the prefix is "3)", chopped to "3", giving
            // 3. "Grafika_Spi" keys never match, since "_" follows "Grafika" there, not "(".
            const int q = it.key().mid(prefix.size()).chopped(1).toInt();
            // Only the first row is read; an empty section gives "" and so no parts.
            const QStringList parts = it.value().value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A row without exactly three fields yields no picture, but the section is still
            // erased below; picture() then returns a default entry whose exists() is false.
            if (parts.size() == 3) {
                ContentPicture picture;
                picture.file = base + parts[0];
                picture.outerWidth = parts[1].toDouble();
                picture.outerHeight = parts[2].toDouble();
                content.pictures_.insert(holderText + QLatin1Char('/') + QString::number(q), picture);
            }
            it = content.lists_.erase(it);
        }
    }
    return content;
}

QString TestContent::row(const ListRef &list, int r) const
{
    // A missing list, a negative r and an r at or past the end all give "".
    const auto it = lists_.constFind(listKey(holderName(list.holder), list.list, list.element));
    if (it == lists_.constEnd() || r < 0 || r >= it->size())
        return {};
    return it->at(r);
}

int TestContent::rowCount(const ListRef &list) const
{
    const auto it = lists_.constFind(listKey(holderName(list.holder), list.list, list.element));
    return it == lists_.constEnd() ? 0 : int(it->size());
}

double TestContent::number(const ListRef &list, int r) const
{
    return leadingNumber(row(list, r));
}

// Creates Distrak(q) when it is missing and pads it with empty rows so that row 7 exists; rows
// 0..6 and any rows after 7 keep their text.
void TestContent::setJustification(int q, const QString &text)
{
    QStringList &rows = lists_[listKey(QStringLiteral("Test_Dis"), QStringLiteral("Distrak"), q)];
    while (rows.size() < 8)
        rows.append(QString());
    rows[7] = text;
}

ContentPicture TestContent::picture(Holder holder, int q) const
{
    // A missing entry gives a default ContentPicture with an empty file.
    return pictures_.value(holderName(holder) + QLatin1Char('/') + QString::number(q));
}

} // namespace veriton
