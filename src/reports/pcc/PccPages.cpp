/*
 * Joins FormatRate's text and the percent unit, passing printed on to ValueWithUnit.
 */
#include "PccPages.h"

QString Pcc1Percent(Currency value, bool printed) {
    return ValueWithUnit(value, printed, FormatRate(value), QStringLiteral(" % "));
}
