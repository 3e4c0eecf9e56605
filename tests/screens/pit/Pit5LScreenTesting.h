#pragma once

// Shared by the PIT-5L screen tests: a screen of any of the three editions opened on a new
// declaration of a registered taxpayer, the declaration as stored, and what the label and
// edit of a control show.

#include "../PeriodScreenTesting.h"
#include "core/Kinds.h"
#include "screens/pit/PitScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <memory>

// What differs between the editions for the tests: the year a screen is opened for and the
// page that holds row 1 of part H.
template <class S> struct Pit5LEditionOf;
template <> struct Pit5LEditionOf<TPit5L_3Frm> { static constexpr int Rok = 2006, HPage = 2; };
template <> struct Pit5LEditionOf<TPit5L_2Frm> { static constexpr int Rok = 2005, HPage = 2; };
template <> struct Pit5LEditionOf<TPit5LFrm> { static constexpr int Rok = 2004, HPage = 4; };

template <class S>
class Pit5LScreenTest : public PeriodScreenTest<S, ::Kind::Pit5L, Pit5LEditionOf<S>::Rok> {};
