#pragma once
// What the main window's view needs of the window's logic besides its event handlers: the state
// it shows, read only; the one way in for what the learner does on a control; and the services
// that only the widgets can give. TestNach::windowState() gives it; the view names no other
// state of the logic.

#include <QString>

namespace veriton {

class EventQueue;
class FormModel;
class Selection;
class WindowSurface;
struct EnlargedView;

// The services of the view's widgets: the text selection of the focused control, the drawing
// surface of the window, and the window's event queue.
struct ViewServices {
    Selection *selection = nullptr;
    WindowSurface *surface = nullptr;
    EventQueue *events = nullptr;
};

class WindowState {
public:
    virtual ~WindowState() = default;

    // The window's controls, menus and timers, as the view shows them after each event.
    virtual const FormModel &form() const = 0;
    // The enlarged view of the picture (the window Test_GraO).
    virtual const EnlargedView &enlargedView() const = 0;
    // The picture that a running reveal paints tile by tile; empty while none runs.
    virtual QString pictureBeingRevealed() const = 0;

    // The model as the view's controls write into it what the learner did (typed text, a chosen
    // row, a scroll position, the window's new inner size), before the event's handler runs.
    // Only the view writes through it, and only that.
    virtual FormModel &learnerInput() = 0;

    // Hands the logic the services of the view's widgets once they exist.
    virtual void attachView(const ViewServices &services) = 0;
    // Takes back those of `services` that the logic still holds, when the view goes.
    virtual void detachView(const ViewServices &services) = 0;
};

} // namespace veriton
