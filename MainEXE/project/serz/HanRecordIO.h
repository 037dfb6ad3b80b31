// The reaction-body records as the project file stores them whole: every
// field in declaration order without padding, texts as counted CP932 texts,
// Variants as their 16-bit type code followed by the value.
#pragma once

#include <cstddef>

#include "platform/vb/vb.h"
#include "reaction/model/HanRecords.h"
#include "reaction/model/VbVariant.h"

// A Variant cell: Empty and Null are the type code alone; Integer, Long,
// Single, Double and Boolean the code and the value; String the code and a
// counted text. Reading any other type code raises an error and consumes
// nothing.
void PutVariant(vb::BinFile& f, const VbVariant& v);
VbVariant GetVariant(vb::BinFile& f);

// Writing checks every text first, so a text too long for the file raises
// before anything is written. Reading fills a temporary and assigns it only
// when the whole record was read; a short or damaged record raises VbError
// and leaves the record and the file position as they were.
void PutHanInf(vb::BinFile& f, const typHanInf& rec);
void GetHanInf(vb::BinFile& f, typHanInf& rec);
void PutHan2Inf(vb::BinFile& f, const typHan2Inf& rec);
void GetHan2Inf(vb::BinFile& f, typHan2Inf& rec);

// Bytes the record takes in the file (1026 for typHanInf with empty texts
// and Empty Variants, always 72 for typHan2Inf).
size_t HanInfFileSize(const typHanInf& rec);
size_t Han2InfFileSize(const typHan2Inf& rec);
