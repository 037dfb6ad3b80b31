#include "MainEXE/project/convert/basConvert.h"

#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/convert/SharedFields.h"
#include "MainEXE/project/file/ProjectFileHeader.h"

namespace basConvert {

namespace {

using shared::CopyDetails;
using shared::CopyShared;

// Files before per-tendon settings kept sngSigmaca once for the record; the
// listed tendons of code 1, method 7 (the ones that use it) take it over.
template <class R>
void SigmacaToTendons(R& d) {
  const int n = std::min<int>(d.intTendonNum, kTendonMax);
  for (int i = 0; i < n; ++i)
    if (d.usrTENDON[i].intCode == 1 && d.usrTENDON[i].intMeCode == 7)
      d.usrTENDONSSL[i].sngSigmaca = d.sngSigmaca;
}

template <class R>
void ClearTendonNames(R& d) {
  for (auto& t : d.usrTENDON) {
    t.strAncName.clear();
    t.strStaName.clear();
  }
}

template <class R>
void ClearWedge(R& d) {
  for (auto& e : d.usrTENDONDetail) {
    e.KUSABI_k_type = 0;
    e.KUSABI_k = 0;
  }
}

}  // namespace

typOLD5ANCINF ConvAncInf2(const typOLD2ANCINF& src) {
  // bytNType and sngSigmaca are new and stay 0.
  return CopyShared<typOLD5ANCINF>(src);
}

typOLD602ANCINF ConvAncInf5(const typOLD5ANCINF& src) {
  typOLD602ANCINF d = CopyShared<typOLD602ANCINF>(src);
  SigmacaToTendons(d);
  return d;
}

typOLD703ANCINF ConvAncInf602(const typOLD602ANCINF& src) {
  typOLD703ANCINF d = CopyShared<typOLD703ANCINF>(src);
  ClearTendonNames(d);
  d.usrTENDONSSL = {};
  SigmacaToTendons(d);
  d.intPrType = 0;
  d.sngAncNum = 0;
  return d;
}

typOLD901ANCINF ConvAncInf703(const typOLD703ANCINF& src) {
  // The drilling-method fields are new and stay 0.
  return CopyShared<typOLD901ANCINF>(src);
}

typOLD1002ANCINF ConvAncInf901(const typOLD901ANCINF& src) {
  typOLD1002ANCINF d = CopyShared<typOLD1002ANCINF>(src);
  CopyDetails(src.usrTENDONSSL, d.usrTENDONDetail, d.intTendonNum);
  return d;
}

typOLD1104ANCINF ConvAncInf1002(const typOLD1002ANCINF& src) {
  // The fixed and limited free-length settings are new: off, 0.
  return CopyShared<typOLD1104ANCINF>(src);
}

typOLD1202ANCINF ConvAncInf1104(const typOLD1104ANCINF& src) {
  typOLD1202ANCINF d = CopyShared<typOLD1202ANCINF>(src);
  for (auto& t : d.usrTENDON) {
    t.TeityakuType = -1;
    t.LiftoffIndex = -1;
    t.FixingIndex = -1;
  }
  return d;
}

typOLD1703ANCINF ConvAncInf1202(const typOLD1202ANCINF& src) {
  // Wedge settings, vertical spacing and horizontal angle are new: 0.
  return CopyShared<typOLD1703ANCINF>(src);
}

typOLD1703ANCINF ConvAncInf1404(const typOLD1404ANCINF& src) {
  typOLD1703ANCINF d = CopyShared<typOLD1703ANCINF>(src);
  ClearWedge(d);
  return d;
}

typOLD1703ANCINF ConvAncInf1601(const typOLD1601ANCINF& src) {
  typOLD1703ANCINF d = CopyShared<typOLD1703ANCINF>(src);
  ClearWedge(d);
  d.IsSuiheiKaku = 0;
  d.SuiheiKakudo = vb::kNotEnteredDbl;
  return d;
}

typANCINF ConvAncInf1703(const typOLD1703ANCINF& src) {
  typANCINF d = CopyShared<typANCINF>(src);
  ClearWedge(d);
  return d;
}

typANCINF ConvAncInfToCurrent(const typOLD1703ANCINF& src) { return ConvAncInf1703(src); }
typANCINF ConvAncInfToCurrent(const typOLD1601ANCINF& src) { return ConvAncInf1703(ConvAncInf1601(src)); }
typANCINF ConvAncInfToCurrent(const typOLD1404ANCINF& src) { return ConvAncInf1703(ConvAncInf1404(src)); }
typANCINF ConvAncInfToCurrent(const typOLD1202ANCINF& src) { return ConvAncInf1703(ConvAncInf1202(src)); }
typANCINF ConvAncInfToCurrent(const typOLD1104ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf1104(src)); }
typANCINF ConvAncInfToCurrent(const typOLD1002ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf1002(src)); }
typANCINF ConvAncInfToCurrent(const typOLD901ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf901(src)); }
typANCINF ConvAncInfToCurrent(const typOLD703ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf703(src)); }
typANCINF ConvAncInfToCurrent(const typOLD602ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf602(src)); }
typANCINF ConvAncInfToCurrent(const typOLD5ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf5(src)); }
typANCINF ConvAncInfToCurrent(const typOLD2ANCINF& src) { return ConvAncInfToCurrent(ConvAncInf2(src)); }

void CheckTendonNum(vb::BinFile& f, uint64_t start, int16_t tendonNum) {
  // Later steps index the tendon entries by the count.
  if (tendonNum == vb::kNotEnteredInt || (tendonNum >= 0 && tendonNum <= kTendonMax)) return;
  f.Seek(start);
  throw vb::VbError(vb::errInvalidCall, "typANCINF", "アンカー鋼材の数が不正です。");
}

typOLD1703ANCINF ReadOldAncInf1202(vb::BinFile& f) {
  return ConvAncInf1202(ReadOldLayout<typOLD1202ANCINF>(f));
}
typOLD1703ANCINF ReadOldAncInf1404(vb::BinFile& f) {
  return ConvAncInf1404(ReadOldLayout<typOLD1404ANCINF>(f));
}
typOLD1703ANCINF ReadOldAncInf1601(vb::BinFile& f) {
  return ConvAncInf1601(ReadOldLayout<typOLD1601ANCINF>(f));
}
typANCINF ReadOldAncInf1703(vb::BinFile& f) {
  return ConvAncInf1703(ReadOldLayout<typOLD1703ANCINF>(f));
}

namespace {

template <class T>
typANCINF ReadAndConvert(vb::BinFile& f) {
  return ConvAncInfToCurrent(ReadOldLayout<T>(f));
}

}  // namespace

void ReadOldAncInf(vb::BinFile& f, const std::string& header, typANCINF& rec) {
  // Header numbers in the order of the known headers, 1 (1.00) to 35; 2
  // (1.05) holds no layout of its own and is refused by the readers.
  const int n = fileheader::Number(header);
  typANCINF out;
  if (n == 1 || n == 3) {
    out = ReadAndConvert<typOLD2ANCINF>(f);
  } else if (n >= 4 && n <= 7) {
    out = ReadAndConvert<typOLD5ANCINF>(f);
  } else if (n == 8) {
    out = ReadAndConvert<typOLD602ANCINF>(f);
  } else if (n == 9 || n == 10) {
    out = ReadAndConvert<typOLD703ANCINF>(f);
  } else if (n >= 11 && n <= 14) {
    out = ReadAndConvert<typOLD901ANCINF>(f);
  } else if (n == 15 || n == 16) {
    out = ReadAndConvert<typOLD1002ANCINF>(f);
  } else if (n >= 17 && n <= 22) {
    out = ReadAndConvert<typOLD1104ANCINF>(f);
  } else if (n == 23) {
    out = ConvAncInf1703(ReadOldAncInf1202(f));
  } else if (n >= 24 && n <= 29) {
    out = ConvAncInf1703(ReadOldAncInf1404(f));
  } else if (n == 30 || n == 31) {
    out = ConvAncInf1703(ReadOldAncInf1601(f));
  } else if (n == 32) {
    out = ReadOldAncInf1703(f);
  } else if (n >= 33) {  // already the current layout
    Read(f, out);
  } else {
    throw vb::VbError(vb::errInvalidCall, "basConvert",
                      "このバージョンのアンカー設計データは読み込めません。");
  }
  rec = std::move(out);
}

}  // namespace basConvert
