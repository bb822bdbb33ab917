#include "run/test_nach.h"

#include "run/clock_link.h"
#include "run/help_link.h"
#include "run/registration_link.h"

namespace veriton {

TestNach::TestNach(Services services, TestContent testContent)
    : svc(services), content(std::move(testContent)), clockLink_(std::make_unique<ClockLink>(*this))
    , registrationLink_(std::make_unique<RegistrationLink>(*this)), registration(form, Settings, *registrationLink_)
    , helpLink_(std::make_unique<HelpLink>(*this)), help(form, content, Settings, questions, *helpLink_)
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
