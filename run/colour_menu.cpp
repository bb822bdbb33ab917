// The menu item "Цвят/шрифт": the colour and font dialog over the main window.

#include "run/test_nach.h"

namespace veriton {

void TestNach::mnu_cwiat_fint_Click()
{
    // The dialog is unloaded by every way of closing it; opening it again loads it afresh from
    // the appearance list.
    Cwiat.load();
    showColourDialog();
    // After "Запис" this shows the new colours, size and font; after "Отказ" or the close
    // button the list is unchanged and applying it changes nothing.
    appearance.ApplyAppearance(form);
}

} // namespace veriton
