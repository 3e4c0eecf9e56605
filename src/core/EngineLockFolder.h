#pragma once

// The folder in which the database engine of this program keeps its lock files, and
// whether this program can use it: an engine that cannot use it opens no database file at
// all, however sound the file.

#include <QString>

// The folder named in the environment variable FIREBIRD_LOCK, else /tmp/firebird.
QString EngineLockFolder();

// Whether this program may keep the engine's lock files in a folder, looked at as the engine
// looks at it: a folder it may read, write and enter, or one not there yet that it may make
// in its parent.
enum class LockFolderState {
    Usable,
    NoRights,  // there (or behind a folder it may not enter), but not for this program to write
    CannotMake // not there, and it cannot be made (its parent is missing or not writable, or
               // a file stands on its path)
};
LockFolderState ExamineLockFolder(const QString& folder);
