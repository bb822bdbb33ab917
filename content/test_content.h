#pragma once
// The built-in test as lists of text rows and pictures, read through a few operations.
//
// Storage: one UTF-8 text file per content window (Text_wyp.txt, Test_Dis.txt, text_dop.txt,
// Test_GraW.txt, Test_GraO.txt, Cwiat.txt). A file is a sequence of sections; a section starts
// with a line "=== Name(element)" (for example "=== Text_wyp(3)", "=== List_awtori(0)",
// "=== Grafika_Spi(0)") and its rows are the lines that follow, up to the next section line.
// Every line is a row, an empty line an empty row, at the end of a section as anywhere else (a
// section line followed directly by the next one is a list of no rows); the line break at the
// end of the file only ends its last line. Lines before the first section are comments. A picture section "=== Grafika(q)" holds one row:
// "<file below the content folder> <outer width in twips> <outer height in twips>".

#include <QMap>
#include <QString>
#include <QStringList>

namespace veriton {

enum class Holder { Text_wyp, Test_Dis, text_dop, Test_GraW, Test_GraO, Cwiat };

struct ListRef {
    Holder holder;
    QString list;   // "Text_wyp", "List_awtori", "Otgowori", "Distrak", "Text_Opis",
                    // "Grafika_Spi", "Rev_Graf"
    int element = 0;
};

// Convenience names for the lists of the content model.
ListRef TestDescription();           // List_awtori(0) of Text_wyp
ListRef StartInstructions();         // List_awtori(1) of Text_wyp
ListRef QuestionList(int q);         // Text_wyp(q)
ListRef KeyList();                   // Otgowori(0) of Test_Dis
ListRef WeightList();                // Otgowori(1) of Test_Dis
ListRef AnswerList(int q);           // Distrak(q)
ListRef ExplanationList(int q);      // Text_Opis(q) of text_dop
ListRef QuestionPictureKinds();      // Grafika_Spi(0) of Test_GraW
ListRef ExplanationPictureKinds();   // Grafika_Spi(0) of Test_GraO
ListRef RevealOrder(int k);          // Rev_Graf(k) of Cwiat

struct ContentPicture {
    QString file;        // resource or file path of the JPEG, empty when there is none
    double outerWidth = 0;  // display size of the holder, twips
    double outerHeight = 0;
    bool exists() const { return !file.isEmpty(); }
};

class TestContent {
public:
    // The test compiled into the program.
    static TestContent builtIn();
    // Content from the files of a folder laid out like the built-in one (tests use this).
    static TestContent fromFolder(const QString &folder);
    // Content from file texts keyed by holder file name ("Text_wyp.txt" ...); `base` is
    // prepended to picture file names.
    static TestContent fromTexts(const QMap<QString, QString> &files, const QString &base);

    // Row r of a list; a row at or beyond the end of the list (or of a missing list) is "".
    QString row(const ListRef &list, int r) const;
    int rowCount(const ListRef &list) const;
    // The value of the leading number of row r ("" and text without a number give 0).
    double number(const ListRef &list, int r) const;
    // The one write of a run: row 7 of Distrak(q), the justification slot.
    void setJustification(int q, const QString &text);
    // Picture of element q: Holder::Test_GraW (question pictures, 0 = start picture) or
    // Holder::Test_GraO (explanation pictures).
    ContentPicture picture(Holder holder, int q) const;

private:
    QMap<QString, QStringList> lists_;      // "Holder/List(element)" -> rows
    QMap<QString, ContentPicture> pictures_; // "Holder/q"
};

} // namespace veriton
