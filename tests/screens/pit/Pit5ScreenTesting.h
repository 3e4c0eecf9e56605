#pragma once

// Shared by the PIT-5 screen tests: a screen of any of the three editions opened on a new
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

// What differs between the editions for the tests: the year a screen is opened for, where
// row 1 of part K starts and the page that holds it.
template <class S> struct Edition;
template <> struct Edition<TPit5_15Frm> { static constexpr int Rok = 2006, K1 = 64, KPage = 2; };
template <> struct Edition<TPit5_14Frm> { static constexpr int Rok = 2005, K1 = 64, KPage = 2; };
template <> struct Edition<TPit5Frm> { static constexpr int Rok = 2004, K1 = 66, KPage = 6; };

template <class S> class Pit5ScreenTest : public PeriodScreenTest<S, ::Kind::Pit5, Edition<S>::Rok> {};
