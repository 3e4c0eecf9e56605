#pragma once

// The captions of the NIP-C form, edition 3, that its entry screen and its report pages
// show alike: the kind of the filer and the reason of each place of business. The
// addresses and the signer's names take theirs from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"

inline constexpr TCaptionTable<27> NipCCaptions = {{
    {2, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {2, 1, "1. podmiot niebędący osobą fizyczną"},
    {2, 2, common::OsobaFizyczna},
    {5, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {5, 1, "1. prowadzenie działalności pod tym adresem"},
    {5, 2, "2. zakończenie działalności pod tym adresem"},
    {18, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {18, 1, "1. prowadzenie działalności pod tym adresem"},
    {18, 2, "2. zakończenie działalności pod tym adresem"},
    {31, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {31, 1, "1. prowadzenie działalności pod tym adresem"},
    {31, 2, "2. zakończenie działalności pod tym adresem"},
    {44, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {44, 1, "1. prowadzenie działalności pod tym adresem"},
    {44, 2, "2. zakończenie działalności pod tym adresem"},
    {57, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {57, 1, "1. prowadzenie działalności pod tym adresem"},
    {57, 2, "2. zakończenie działalności pod tym adresem"},
    {70, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {70, 1, "1. prowadzenie działalności pod tym adresem"},
    {70, 2, "2. zakończenie działalności pod tym adresem"},
    {83, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {83, 1, "1. prowadzenie działalności pod tym adresem"},
    {83, 2, "2. zakończenie działalności pod tym adresem"},
    {96, 0, "Powód zgłoszenia adresu (zaznaczyć właściwy kwadrat):"},
    {96, 1, "1. prowadzenie działalności pod tym adresem"},
    {96, 2, "2. zakończenie działalności pod tym adresem"},
}};
static_assert(CaptionsOrdered(NipCCaptions));
