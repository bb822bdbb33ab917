#include "run/test_nach.h"

#include "run/clock_link.h"
#include "run/navigation_link.h"
#include "run/presentation_link.h"
#include "run/results_link.h"
#include "run/score_link.h"
#include "run/help_link.h"
#include "run/registration_link.h"
#include "run/view_link.h"

namespace veriton {

TestNach::TestNach(WindowServices services, TestContent testContent)
    : svc(services), content(std::move(testContent)),
      score(form, content, setup, order, questions, bars, std::make_unique<ScoreLink>(*this)),
      results(svc, form, content, setup, order, questions, std::make_unique<ResultsLink>(*this)),
      navigation(form, content, setup, order, questions, clock, bars, pictures, reveal,
                 std::make_unique<NavigationLink>(*this)),
      presentationLink_(std::make_unique<PresentationLink>(*this)),
      presentation(form, content, setup, order, questions, navigation, *presentationLink_),
      registrationLink_(std::make_unique<RegistrationLink>(*this)), registration(form, setup, *registrationLink_),
      clockLink_(std::make_unique<ClockLink>(*this)),
      viewLink_(std::make_unique<ViewLink>(*this)),
      helpLink_(std::make_unique<HelpLink>(*this)), help(form, content, setup, questions, *helpLink_)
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
