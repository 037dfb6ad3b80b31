// The reaction-body records as the project file stores them whole: every
// field in declaration order without padding, texts as counted CP932 texts,
// Variants as their 16-bit type code followed by the value. The records go
// through WriteRecord / ReadRecord (RecordIO.h) with their field lists; this
// header gives the Variant its file form there.
#pragma once

#include <cstddef>

#include "MainEXE/project/RecordIO.h"
#include "platform/vb/vb.h"
#include "reaction/model/HanRecords.h"
#include "reaction/model/VbVariant.h"

// A Variant cell: Empty and Null are the type code alone; Integer, Long,
// Single, Double and Boolean the code and the value; String the code and a
// counted text. Reading any other type code raises an error and consumes
// nothing.
void PutVariant(vb::BinFile& f, const VbVariant& v);
VbVariant GetVariant(vb::BinFile& f);

// The Variant as a leaf of the record walkers. A text too long for its count
// raises from RecordLeafBytes, so WriteRecord refuses before writing.
size_t RecordLeafBytes(const VbVariant& v);
inline void PutLeaf(vb::BinFile& f, const VbVariant& v) { PutVariant(f, v); }
inline void GetLeaf(vb::BinFile& f, VbVariant& v) { v = GetVariant(f); }
