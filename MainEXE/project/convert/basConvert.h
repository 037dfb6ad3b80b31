// Conversion of anchor design records of earlier project files to the
// current typANCINF. Each converter takes one layout one step towards the
// current one; 12.001 and 13.xx/14.xx records go straight to the 17.00
// layout. A converter leaves its source unchanged and returns a new record.
#pragma once

#include <string>

#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/convert/OldAncRecords.h"
#include "platform/vb/vb.h"

namespace basConvert {

typOLD5ANCINF ConvAncInf2(const typOLD2ANCINF& src);
typOLD602ANCINF ConvAncInf5(const typOLD5ANCINF& src);
typOLD703ANCINF ConvAncInf602(const typOLD602ANCINF& src);
typOLD901ANCINF ConvAncInf703(const typOLD703ANCINF& src);
typOLD1002ANCINF ConvAncInf901(const typOLD901ANCINF& src);
typOLD1104ANCINF ConvAncInf1002(const typOLD1002ANCINF& src);
typOLD1202ANCINF ConvAncInf1104(const typOLD1104ANCINF& src);
typOLD1703ANCINF ConvAncInf1202(const typOLD1202ANCINF& src);
typOLD1703ANCINF ConvAncInf1404(const typOLD1404ANCINF& src);
typOLD1703ANCINF ConvAncInf1601(const typOLD1601ANCINF& src);
typANCINF ConvAncInf1703(const typOLD1703ANCINF& src);

// The whole chain from a layout to the current record.
typANCINF ConvAncInfToCurrent(const typOLD2ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD5ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD602ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD703ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD901ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD1002ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD1104ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD1202ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD1404ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD1601ANCINF& src);
typANCINF ConvAncInfToCurrent(const typOLD1703ANCINF& src);

// Read one record of the named layout at the file's position and return it
// converted. A short record, or a tendon count outside 0..33 that is not the
// not-entered value, raises VbError with the file position unchanged.
typOLD1703ANCINF ReadOldAncInf1202(vb::BinFile& f);
typOLD1703ANCINF ReadOldAncInf1404(vb::BinFile& f);
typOLD1703ANCINF ReadOldAncInf1601(vb::BinFile& f);
typANCINF ReadOldAncInf1703(vb::BinFile& f);

// Reads one record of a layout at the file's position (same checks).
template <class T>
T ReadOldLayout(vb::BinFile& f);
// Raises the tendon-count error after moving the file back to start.
void CheckTendonNum(vb::BinFile& f, uint64_t start, int16_t tendonNum);

// The reader of old anchor records for the project-file reader: reads the
// record of the layout the header names and stores it, converted, in rec.
// On any error rec and the file position stay as they were. An unknown
// header raises VbError.
void ReadOldAncInf(vb::BinFile& f, const std::string& header, typANCINF& rec);

template <class T>
T ReadOldLayout(vb::BinFile& f) {
  const uint64_t start = f.Pos();
  T rec{};
  ReadRecord(f, rec);
  CheckTendonNum(f, start, rec.intTendonNum);
  return rec;
}

}  // namespace basConvert
