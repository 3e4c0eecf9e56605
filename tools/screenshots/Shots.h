#pragma once

// The pictures of each family's entry screens, one unit per family: each opens its screens
// on sample declarations of the clients given and has `shoot` save the first page of each
// under the folder; each answers whether every picture was written.

#include <QString>
#include <functional>

class TEntryScreen;

using ShootScreen = std::function<bool(TEntryScreen&, const QString&)>;

bool ShootCitIft(const QString& folder, int company, const ShootScreen& shoot);
bool ShootNip(const QString& folder, int taxpayer, int company, const ShootScreen& shoot);
bool ShootPcc(const QString& folder, int company, const ShootScreen& shoot);
bool ShootPit4(const QString& folder, int company, const ShootScreen& shoot);
bool ShootPit5L(const QString& folder, int client, const ShootScreen& shoot);
bool ShootPit8A(const QString& folder, int company, int person, const ShootScreen& shoot);
bool ShootVatR(const QString& folder, int company, const ShootScreen& shoot);
bool ShootVatUE(const QString& folder, int company, const ShootScreen& shoot);
