#pragma once

// What a family's list of current records (Current<Family>.h) is declared with: each of its
// classes, and the pointer that publishes the record of each, as the class it is published as.

// The class a current record is published as: its own, unless its family's list says otherwise.
template <class R> struct PublishedAs { using Type = R; };

#define EWIDAR_CURRENT_CLASS(R, Name) class R;
#define EWIDAR_CURRENT_POINTER(R, Name) extern PublishedAs<R>::Type* Name;
