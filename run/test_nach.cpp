#include "run/test_nach.h"

#include "run/clock_link.h"
#include "run/view_link.h"

namespace veriton {

TestNach::TestNach(Services services, TestContent testContent)
    : svc(services), content(std::move(testContent)), clockLink_(std::make_unique<ClockLink>(*this)),
      viewLink_(std::make_unique<ViewLink>(*this))
{
    form.onCheckBoxClick = [this](int i) { Otgowor_M_Click(i); };
    form.onOptionClick = [this](int i) { Otgowor_E_Click(i); };
}

TestNach::~TestNach()
{
    closeOpenFiles();
}

void TestNach::closeOpenFiles()
{
    if (MarkerFile) {
        MarkerFile->close();
        MarkerFile.reset();
    }
}

WindowState &TestNach::windowState()
{
    return *viewLink_;
}

QString TestNach::localPath(const QString &drivePath) const
{
    return svc.drive->resolve(drivePath);
}

} // namespace veriton
