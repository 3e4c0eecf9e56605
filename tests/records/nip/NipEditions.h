#pragma once

// The record classes of every NIP form of every edition, from the list of current records
// (RecordLists.h): the main declarations, and the attachments and sheets in two halves, whose
// round trips compile in units of their own.

#include "../RecordLists.h"
#include "records/nip/NipAttachment.h"
#include "records/nip/NipMain.h"

using NipMainRecords = RecordsOver<TNipMain>::All;
using NipAttachmentRecords = RecordsOver<TNipAttachment>::FirstHalf;
using NipSheetRecords = RecordsOver<TNipAttachment>::SecondHalf;
