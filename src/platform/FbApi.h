#pragma once

// Access to the Firebird client library's object interface, shared by the database
// classes. Every call goes through a throwing status wrapper; Check() turns the
// library's exception into a DbError carrying the database's own message.

#include "DbError.h"

#include <atomic>
#include <cstdint>
#include <firebird/Interface.h>
#include <string_view>
#include <utility>

namespace fbapi {

Firebird::IMaster* Master();
Firebird::IUtil* Util();
Firebird::IProvider* Provider();

// The database's message for a failed call.
QString StatusText(const Firebird::IStatus* status);
// The error codes of a failed call's status, in their order.
std::vector<std::intptr_t> StatusCodes(const Firebird::IStatus* status);
// The system's error numbers (errno) that a failed call's status carries, in their order.
std::vector<std::intptr_t> SystemErrors(const Firebird::IStatus* status);

// The status object of this thread, reused by every call.
Firebird::IStatus* ThreadStatus();

// True when the error's codes say the connection is gone.
bool IsConnectionLost(const DbError& error);
// How many calls have failed so far because their connection was gone: a connection
// checks itself again when this has grown.
std::uint64_t LostConnections();
// Counts a failure of a call whose connection went away though its status does not say so
// (a connection aborted under it).
void CountLostConnection();

// The DbError of a failed call: what happened in Polish, the database's own text as its
// detail, and the codes; a lost connection is counted.
DbError Failure(const Firebird::IStatus* status);
// The error of a call on a connection found gone earlier (its transaction ended with it).
DbError ConnectionLostFailure();

// Runs one call of the library with a cleared throwing status; errors become DbError.
template <typename Call> auto Check(Call&& call) {
    Firebird::ThrowStatusWrapper status(ThreadStatus());
    status.init();
    try {
        return std::forward<Call>(call)(&status);
    } catch (const Firebird::FbException& e) {
        throw Failure(e.getStatus());
    }
}

// A blob written in `transaction` from the bytes (in segments the library takes), closed;
// its id, to be given as a column's value.
ISC_QUAD WriteBlob(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                   std::string_view bytes);

} // namespace fbapi
