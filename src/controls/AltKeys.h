#pragma once

// A letter, digit or sign pressed with Alt alone that no shortcut took (a mnemonic the
// window does not have, or one of a disabled button) is dropped, as a key that does
// nothing: otherwise it would be typed into the focused field, or move a list to an item
// beginning with it, without a word. Shortcuts are looked up before a key reaches its
// widget, so every mnemonic still works; keys typed with AltGr are not Alt alone.

class QObject;

// Filters the keys of the whole application `app`, which owns the filter; deleting the
// filter returned ends it.
QObject* DropUnusedAltKeys(QObject* app);
