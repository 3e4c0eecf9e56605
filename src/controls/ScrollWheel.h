#pragma once

// The mouse wheel over a form: it scrolls the page, and it changes a spin box or a
// drop-down list only while that control has the focus. A page is scrolled with the
// pointer passing over its fields; a value turned by the wheel there would change
// without the user seeing it.

class QWidget;

// Every spin box and drop-down list among the control and its children: the wheel over
// one without the focus goes on to what holds it (the scrolling page), and no longer
// gives it the focus.
void WheelOnlyWhenFocused(QWidget* control);
