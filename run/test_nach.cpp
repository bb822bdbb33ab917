#include "run/test_nach.h"

#include "run/clock_link.h"
#include "run/navigation_link.h"

namespace veriton {

TestNach::TestNach(WindowServices services, TestContent testContent)
    : svc(services), content(std::move(testContent)),
      navigation(form, content, questions, clock, bars, pictures, reveal, std::make_unique<NavigationLink>(*this)),
      clockLink_(std::make_unique<ClockLink>(*this))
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

QString TestNach::localPath(const QString &drivePath) const
{
    return svc.drive->resolve(drivePath);
}

} // namespace veriton
