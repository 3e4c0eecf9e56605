#pragma once

// The record classes of every NIP form of every edition, from the list of current records
// (RecordLists.h): the main declarations, and the attachments and sheets in two halves, whose
// round trips compile in units of their own.

#include "../RecordLists.h"
#include "records/CurrentNip.h"
#include "records/CurrentNipClasses.h"
#include "records/nip/NipAttachment.h"
#include "records/nip/NipMain.h"

using NipRecords = EWIDAR_RECORD_LIST(EWIDAR_CURRENT_NIP);
using Nip1Editions = RecordsOver<NipRecords, Nip1Form>::All;
using NipMainRecords = RecordsOver<NipRecords, TNipMain>::All;
using NipAttachmentRecords = RecordsOver<NipRecords, TNipAttachment>::FirstHalf;
using NipSheetRecords = RecordsOver<NipRecords, TNipAttachment>::SecondHalf;
