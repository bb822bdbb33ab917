// Handlers whose behaviour is still being built; each moves to its own file when it is.

#include "run/test_nach.h"

namespace veriton {

void TestNach::cmdTest_Click(int) {}
void TestNach::Otgowor_E_Click(int) {}
void TestNach::Otgowor_M_Click(int) {}
void TestNach::Timer1_Timer() {}
void TestNach::mnu_Revim_na_Test_Click() {}
void TestNach::mnu_Test_Dis_Otgowori0_Click() {}
void TestNach::mnu_help_Ochakw_rez_Click() {}
void TestNach::mnu_help_dopuln_pomosh_Click() {}
void TestNach::mnu_help_dopuln_wypros_Click() {}
void TestNach::mnu_Test_Dis_OtgoworiN_Click() {}
void TestNach::mnu_help_dopuln_pomoshN_Click() {}
void TestNach::learnerClicksCheckBox(int) {}
void TestNach::learnerClicksOptionButton(int) {}

} // namespace veriton

namespace veriton {

// Navigation.
void TestNach::LockAnswers() {}

} // namespace veriton
