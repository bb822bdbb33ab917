#include "support/fakes.h"

#include "display/colour_dialog.h"

#include <QDir>

namespace veriton::test {

FakeDrive::FakeDrive(int driveType) : type(driveType)
{
    QDir(dir_.path()).mkpath(QStringLiteral("TEST"));
}

int FakeDialogs::messageBox(const MessageRequest &request)
{
    boxes.push_back(request);
    if (onBox)
        onBox(request);
    if ((request.flags & MbButtonsMask) != MbYesNo)
        return AnswerOk;
    if (answers.empty())
        return AnswerNo;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeDialogs::popupHelpMenu()
{
    ++popups;
    if (onPopup)
        onPopup();
}

void FakeDialogs::showColourDialog(ColourFontDialog &dialog)
{
    ++colourDialogs;
    if (onColourDialog)
        onColourDialog(dialog);
    if (dialog.isLoaded())
        dialog.Form_QueryUnload();
}

std::vector<int> FakeDialogs::codes() const
{
    std::vector<int> result;
    for (const auto &box : boxes)
        result.push_back(box.code);
    return result;
}

float SequenceRandom::next()
{
    if (values.empty())
        return 0.0f;
    const float value = values[std::min(drawn, values.size() - 1)];
    ++drawn;
    return value;
}

} // namespace veriton::test
