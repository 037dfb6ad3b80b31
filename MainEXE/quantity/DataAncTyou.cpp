#include "MainEXE/quantity/DataAncTyou.h"

#include <cstring>

#include "MainEXE/project/PmFileIO.h"
#include "MainEXE/project/SerzData.h"

namespace {

double Round3(double v) {
  if (v == vb::kNotEnteredDbl) return v;
  return vb::FormatRound(v, 3);
}

}  // namespace

void CDataAncTyouItem::InitData() {
  AncName.clear();
  AncHonsuu = vb::kNotEnteredInt;
  HanPlateAtusa = vb::kNotEnteredDbl;
  sakukou_.assign(kSoilClasses, vb::kNotEnteredDbl);
  Bikou.clear();
  Grout = vb::kNotEnteredDbl;
}

double CDataAncTyouItem::SakukouAt(int position) const {
  if (position < 1 || position > static_cast<int>(sakukou_.size())) return vb::kNotEnteredDbl;
  return sakukou_[static_cast<size_t>(position - 1)];
}

void CDataAncTyouItem::SetSakukouList(double value, int position) {
  std::vector<double> fresh(sakukou_.size());
  for (size_t i = 0; i < sakukou_.size(); ++i)
    fresh[i] = static_cast<int>(i) + 1 == position ? value : Round3(sakukou_[i]);
  sakukou_ = std::move(fresh);
}

double CDataAncTyouItem::SakukouTyou() const {
  double sum = vb::kNotEnteredDbl;
  for (double v : sakukou_) {
    if (v == vb::kNotEnteredDbl) continue;
    if (sum == vb::kNotEnteredDbl) sum = 0;
    sum += v;
  }
  return sum;
}

double CDataAncTyouItem::AnchorTyou() const {
  if (HanPlateAtusa == vb::kNotEnteredDbl) return 0;
  // No drilling length: the anchor length is not known either (never the
  // sentinel plus a thickness).
  const double drill = SakukouTyou();
  if (drill == vb::kNotEnteredDbl) return vb::kNotEnteredDbl;
  return drill + HanPlateAtusa;
}

double CDataAncTyouItem::TendonTyou(double yotyou) const {
  // Any part not entered leaves the length not entered; adding the
  // sentinels would give -2e308 (minus infinity) or a meaningless number.
  const double drill = SakukouTyou();
  if (drill == vb::kNotEnteredDbl || HanPlateAtusa == vb::kNotEnteredDbl ||
      yotyou == vb::kNotEnteredDbl)
    return vb::kNotEnteredDbl;
  return HanPlateAtusa + drill + yotyou;
}

std::string CDataAncTyouItem::GetAncName() const {
  if (!AncName.empty()) return AncName;
  const double len = AnchorTyou();
  return "L=" + (len == vb::kNotEnteredDbl ? std::string() : vb::Format(len, "0.000")) + "m";
}

bool CDataAncTyouItem::CheckModify(const CDataAncTyouItem& o) const {
  return AncName != o.AncName || AncHonsuu != o.AncHonsuu || HanPlateAtusa != o.HanPlateAtusa ||
         sakukou_ != o.sakukou_ || Bikou != o.Bikou || Grout != o.Grout;
}

void CDataAncTyouItem::ReadFields(vb::BinFile& f) {
  ReadFileStr(f, AncName);
  AncHonsuu = f.GetInt();
  HanPlateAtusa = f.GetDbl();
  const int16_t k = f.GetInt();
  if (k < 0 || static_cast<uint64_t>(k) * 8 > f.BytesLeft())
    throw vb::VbError(vb::errPastEndOfFile, "CDataAncTyouItem", "ファイルの終わりを越えて読み込もうとしました。");
  // k Doubles are there (checked above): taken from the bytes in one view.
  sakukou_.resize(static_cast<size_t>(k));
  if (k > 0) std::memcpy(sakukou_.data(), f.GetView(8 * static_cast<size_t>(k)).data(), 8 * static_cast<size_t>(k));
  ReadFileStr(f, Bikou);
}

void CDataAncTyouItem::Serialize(CDataAncTyouItem& row, vb::BinFile& f, bool loading,
                                 float) const {
  if (!loading) {
    PutFileStr(f, row.AncName);
    f.PutInt(row.AncHonsuu);
    f.PutDbl(row.HanPlateAtusa);
    if (row.sakukou_.size() > 32767)
      throw vb::VbError(vb::errOverflow, "CDataAncTyouItem", "オーバーフローしました。");
    f.PutInt(static_cast<int16_t>(row.sakukou_.size()));
    for (double v : row.sakukou_) f.PutDbl(v);
    PutFileStr(f, row.Bikou);
    return;
  }
  const uint64_t start = f.Pos();
  try {
    CDataAncTyouItem tmp;
    tmp.ReadFields(f);
    row = std::move(tmp);
  } catch (...) {
    f.Seek(start);
    throw;
  }
}

int16_t CDataAncTyouList::TotalAncHonsuu() const {
  int32_t total = 0;
  for (const auto& row : items_) {
    if (row->AncHonsuu == vb::kNotEnteredInt) continue;
    total += row->AncHonsuu;
    if (total > 32767 || total < -32768)
      throw vb::VbError(vb::errOverflow, "CDataAncTyouList", "オーバーフローしました。");
  }
  return static_cast<int16_t>(total);
}

void CDataAncTyouList::Serialize(CDataAncTyouList& list, vb::BinFile& f, bool loading,
                                 float version) const {
  if (!loading) {
    CDataAncTyouItem rowSerz;
    f.PutLng(list.count());
    for (int i = 1; i <= list.count(); ++i) rowSerz.Serialize(*list.item(i), f, false, version);
    return;
  }
  const uint64_t start = f.Pos();
  try {
    CDataAncTyouList tmp;
    // The smallest row: two empty texts, the count, the thickness and k.
    const int32_t m = ReadListCount(f, 16, "CDataAncTyouList");
    // The rows are fresh ones of a list dropped on failure: read in place.
    tmp.FillNew(m, [&f](CDataAncTyouItem& row) { row.ReadFields(f); });
    list = std::move(tmp);
  } catch (...) {
    f.Seek(start);
    throw;
  }
}
