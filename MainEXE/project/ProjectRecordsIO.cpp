#include "MainEXE/project/ProjectRecordsIO.h"

void Write(vb::BinFile& f, const typANCINF& r) { WriteRecord(f, r); }

// One record read and checked in place of a copy made and moved twice.
void Read(vb::BinFile& f, typANCINF& r) {
  ReadRecord(f, r, [](const typANCINF& tmp) {
    if (tmp.intTendonNum != vb::kNotEnteredInt && (tmp.intTendonNum < 0 || tmp.intTendonNum > kTendonMax))
      throw vb::VbError(vb::errInvalidCall, "typANCINF", "アンカー鋼材の数が不正です。");
  });
}

void Write(vb::BinFile& f, const typCOND_CHOICE& r) { WriteRecord(f, r); }
void Read(vb::BinFile& f, typCOND_CHOICE& r) { ReadRecord(f, r); }

void Write(vb::BinFile& f, const typVersionInfo& r) { WriteRecord(f, r); }
void Read(vb::BinFile& f, typVersionInfo& r) { ReadRecord(f, r); }
