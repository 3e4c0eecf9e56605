#pragma once

// The storage of a declaration's values: one row per position number in the value
// table of the value's type. For each table an open operation loads one declaration's
// rows, getters and setters work on them, and the close operation commits.
//
// A setter inserts a row only for a non-empty value and rewrites an existing row only
// when the value differs; no row is ever deleted. Getters and setters on a closed table
// give the empty value and do nothing.

#include "platform/Currency.h"

#include <QDate>
#include <QString>

// The header row of one declaration (dataset DM->Pity).
void OpenPity(int pitId);
void ClosePity();

void OpenLiczby(int pitId);
void CloseLiczby();
void OpenKwoty(int pitId);
void CloseKwoty();
void OpenTeksty(int pitId);
void CloseTeksty();
void OpenOpisy(int pitId);
void CloseOpisy();
void OpenDaty(int pitId);
void CloseDaty();
void OpenLogiczne(int pitId);
void CloseLogiczne();
void OpenZmienne(int pitId);
void CloseZmienne();

// The suggestion lists of the entry screens. Those drawn from the declaration headers are
// read once and kept for the run (a saved header adds its values); opening one already
// read does nothing.
void OpenUrzedy();
void OpenKraje();
void OpenPowiaty();
void OpenGminy();
void OpenMiasta();
void OpenUlice();
void OpenPoczty();
void OpenImiona();
void CloseImiona();
void OpenMeskie();
void CloseMeskie();
void OpenZenskie();
void CloseZenskie();
// Opens the ten lists.
void OpenLookups();
// Forgets the seven lists drawn from the declaration headers, so that they are read afresh
// when next needed (the three name lists stay open).
void CloseLookups();

int GetLiczba(int pitId, int pole);
Currency GetKwota(int pitId, int pole);
QString GetTekst(int pitId, int pole);
QString GetOpis(int pitId, int pole);
QDate GetData(int pitId, int pole);
bool GetLogiczne(int pitId, int pole, int numer);
QString GetZmienna(int pitId, const QString& nazwa);

void SetLiczba(int pitId, int pole, int value);
void SetKwota(int pitId, int pole, Currency value);
void SetTekst(int pitId, int pole, const QString& value);
void SetOpis(int pitId, int pole, const QString& value);
void SetData(int pitId, int pole, const QDate& value);
void SetLogiczne(int pitId, int pole, int numer, bool value);
void SetZmienna(int pitId, const QString& nazwa, const QString& value);
