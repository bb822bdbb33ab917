/*
 * Qt forms of the dialog, font and clipboard services. Each modal step (message box, help menu,
 * colour dialog) runs beforeModal_, then the modal loop, then afterModal_, so the hook owner can
 * show its state first and stop the caller afterwards, since afterModal_ may throw. Font names are
 * reduced to plain families without duplicates.
 */
#include "app/qt_services.h"

#include "app/colour_dialog_view.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSet>

namespace veriton {

int QtDialogs::messageBox(const MessageRequest &request)
{
    if (beforeModal_)
        beforeModal_();
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(request.text);
    // Only MbIconStop gives an icon; every other flag shows none.
    box.setIcon((request.flags & MbIconStop) ? QMessageBox::Critical : QMessageBox::NoIcon);
    const bool yesNo = (request.flags & MbButtonsMask) == MbYesNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // MbDefaultButton2 makes No the default; Escape always answers No.
        box.setDefaultButton((request.flags & MbDefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // Runs before the answer is returned: if it throws, the answer is dropped.
    if (afterModal_)
        afterModal_();
    // An OK box answers AnswerOk however it was closed.
    if (!yesNo)
        return AnswerOk;
    return answer == QMessageBox::Yes ? AnswerYes : AnswerNo;
}

void QtDialogs::popupHelpMenu()
{
    if (beforeModal_)
        beforeModal_();
    // While the justification notice has switched the Help menu off, it does not pop up.
    if (helpMenu_ && helpMenu_->isEnabled())
        helpMenu_->exec(QCursor::pos());
    if (afterModal_)
        afterModal_();
}

void QtDialogs::showColourDialog(ColourFontDialog &dialog)
{
    if (beforeModal_)
        beforeModal_();
    {
        // Scoped so the dialog is gone before afterModal_, which may throw.
        ColourDialogView view(dialog, QApplication::activeWindow());
        view.exec();
    }
    if (afterModal_)
        afterModal_();
}

QStringList plainFamilyNames(const QStringList &families)
{
    QStringList names;
    QSet<QString> named;
    for (QString name : families) {
        // Strips a trailing " [foundry]", e.g. "Sans [Foo]" becomes "Sans"; foundry > 0 leaves a
        // name that starts with " [" untouched.
        const qsizetype foundry = name.lastIndexOf(QLatin1String(" ["));
        if (foundry > 0 && name.endsWith(QLatin1Char(']')))
            name.truncate(foundry);
        // Keeps the first of each stripped name, in the order given.
        if (!named.contains(name)) {
            named.insert(name);
            names.append(name);
        }
    }
    return names;
}

QStringList QtScreenFonts::names() const
{
    return plainFamilyNames(QFontDatabase::families());
}

void QtClipboard::clear()
{
    QApplication::clipboard()->clear();
}

} // namespace veriton
