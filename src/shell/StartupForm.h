#pragma once

// A window kept for the rest of the run but made only when it is first used: its global
// is used like a pointer to it, and the objects that own it say how it is made. A start
// then makes the main window alone.

#include <functional>
#include <stdexcept>
#include <utility>

template <class Form> class StartupForm {
public:
    // The window, made now when it was not yet.
    Form* operator->() { return &operator*(); }
    operator Form*() { return &operator*(); }
    Form& operator*() {
        if (!form_ && make_)
            form_ = make_();
        if (!form_)
            throw std::logic_error("a start-up window is used before the start-up objects exist");
        return *form_;
    }
    // Names a window made elsewhere, or none.
    StartupForm& operator=(Form* form) {
        form_ = form;
        return *this;
    }
    // How the window is made the first time it is used; an empty function makes none.
    void MakeWith(std::function<Form*()> make) { make_ = std::move(make); }
    // The window when it has been made, else null.
    Form* Made() const { return form_; }

private:
    Form* form_ = nullptr;
    std::function<Form*()> make_;
};
