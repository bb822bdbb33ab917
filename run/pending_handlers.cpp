// Handlers whose behaviour is still being built; each moves to its own file when it is.

#include "run/test_nach.h"

namespace veriton {

void TestNach::Timer1_Timer() {}
void TestNach::mnuKrajtest_Click() {}
void TestNach::Form_KeyDown(int) {}
void TestNach::Form_MouseDown(int) {}
void TestNach::Text_otg_MouseDown(int, int) {}
void TestNach::Form_QueryUnload() {}

} // namespace veriton

namespace veriton {

// Score and results file.
void TestNach::SetDefaultGrade() {}
void TestNach::ComputeScore(int) {}
void TestNach::ShowMark() {}
void TestNach::WriteResultsHeader() {}
void TestNach::WriteResultsReport() {}
void TestNach::EndTest() { throw ProgramEnd{0}; }
void TestNach::ConfirmExit() {}

} // namespace veriton
