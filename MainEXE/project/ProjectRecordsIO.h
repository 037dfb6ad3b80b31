// Write and Read of the records that the project file stores whole: the
// anchor design case, the cost choices and the version texts. Reading fills a
// temporary and assigns only when the whole record was read and is sound.
#pragma once

#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/VersionInfo.h"
#include "anchor/calc/AncRecords.h"
#include "cost/output/CondChoice.h"

void Write(vb::BinFile& f, const typANCINF& r);
// A tendon count outside 0..33 (or the not-entered -32768) is refused: later
// steps index the tendon entries by it.
void Read(vb::BinFile& f, typANCINF& r);

void Write(vb::BinFile& f, const typCOND_CHOICE& r);
void Read(vb::BinFile& f, typCOND_CHOICE& r);

void Write(vb::BinFile& f, const typVersionInfo& r);
void Read(vb::BinFile& f, typVersionInfo& r);
