/*
 * Pumps the event loop without sleeping and takes a change in either register's row count as the
 * sign of reading.
 */
#include "RegisterIdle.h"

#include "core/DataModule.h"

#include <QApplication>
#include <utility>

void IdleUntilRegistersRead(std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + limit;
    auto rows = [] { return std::pair{DM->Podatnik.RecordCount(), DM->Firmy.RecordCount()}; };
    auto last = rows();
    auto moved = Clock::now();
    while ((DM->Podatnik.CanFetchMore() || DM->Firmy.CanFetchMore()) && Clock::now() < until &&
           Clock::now() - moved < std::chrono::milliseconds(200)) {
        QApplication::processEvents();
        if (rows() != last) {
            last = rows();
            // Restarts the 200 ms wait, so rows that keep trickling in can hold the loop up to the
            // limit.
            moved = Clock::now();
        }
    }
}
