/*
 * Builds the main window's logic and its few lifetime hooks. The constructor creates the link
 * objects first and then the run's parts that are handed them. It then routes the model's
 * answer-box clicks to the window's handlers. Destruction closes the retake marker, and the view
 * reaches the run's state through the view link.
 */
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
    : clockLink_(std::make_unique<ClockLink>(*this)), helpLink_(std::make_unique<HelpLink>(*this)),
      navigationLink_(std::make_unique<NavigationLink>(*this)),
      presentationLink_(std::make_unique<PresentationLink>(*this)),
      registrationLink_(std::make_unique<RegistrationLink>(*this)),
      resultsLink_(std::make_unique<ResultsLink>(*this)), scoreLink_(std::make_unique<ScoreLink>(*this)),
      viewLink_(std::make_unique<ViewLink>(*this)),
      svc(services), content(std::move(testContent)),
      score(form, content, setup, order, questions, bars, *scoreLink_),
      results(svc, form, content, setup, order, questions, *resultsLink_),
      navigation(form, content, setup, order, questions, clock, bars, pictures, reveal, *navigationLink_),
      presentation(form, content, setup, order, questions, navigation, *presentationLink_),
      registration(form, setup, *registrationLink_), help(form, content, setup, questions, *helpLink_)
{
    // Set in the body, after every member exists, so the model's callbacks reach a fully built
    // window.
    form.onCheckBoxClick = [this](int i) { Otgowor_M_Click(i); };
    form.onOptionClick = [this](int i) { Otgowor_E_Click(i); };
}

TestNach::~TestNach()
{
    closeOpenFiles();
}

void TestNach::closeOpenFiles()
{
    // reset() leaves MarkerFile null, so a second call, such as the destructor's after an end
    // routine's, does nothing.
    if (MarkerFile) {
        MarkerFile->close();
        MarkerFile.reset();
    }
}

WindowState &TestNach::windowState()
{
    // The reference stays valid as long as this TestNach, which owns the link.
    return *viewLink_;
}

QString TestNach::localPath(const QString &drivePath) const
{
    return svc.drive->resolve(drivePath);
}

} // namespace veriton
