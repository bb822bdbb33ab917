#pragma once
// What the main window's view sees of the run: the form, the enlarged view and the reveal, and
// the place of the view's services.

#include "run/test_nach.h"
#include "run/window_state.h"

namespace veriton {

class TestNach::ViewLink : public WindowState {
public:
    explicit ViewLink(TestNach &run) : run_(run) {}

    const FormModel &form() const override { return run_.form; }
    const EnlargedView &enlargedView() const override { return run_.pictures.enlargedView; }
    QString pictureBeingRevealed() const override { return run_.reveal.pictureBeingRevealed(); }
    FormModel &learnerInput() override { return run_.form; }

    void attachView(const ViewServices &services) override
    {
        run_.svc.selection = services.selection;
        run_.svc.surface = services.surface;
        run_.svc.events = services.events;
    }
    void detachView(const ViewServices &services) override
    {
        if (run_.svc.selection == services.selection)
            run_.svc.selection = nullptr;
        if (run_.svc.surface == services.surface)
            run_.svc.surface = nullptr;
        if (run_.svc.events == services.events)
            run_.svc.events = nullptr;
    }

private:
    TestNach &run_;
};

} // namespace veriton
