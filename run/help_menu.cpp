// The texts of the Help menu.

#include "run/test_nach.h"

namespace veriton {

void TestNach::mnu_help_Za_Test_Click()
{
    QString text = QStringLiteral(" ");
    const ListRef instructions = StartInstructions();
    for (int r = 0; r < content.rowCount(instructions); ++r)
        text += QStringLiteral("\r\n") + content.row(instructions, r);
    form.Text_otg[7].text = text;
}

} // namespace veriton
