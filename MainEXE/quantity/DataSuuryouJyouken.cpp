#include "MainEXE/quantity/DataSuuryouJyouken.h"

#include "MainEXE/project/PmFileIO.h"

namespace {

// Texts too long for their 16-bit count raise before anything is written.
void CheckText(const std::string& t) {
  if (vb::ToCP932(t).size() > 32767)
    throw vb::VbError(vb::errOverflow, "CDataSuuryouJyouken", "オーバーフローしました。");
}

// Sum over rows whose value is entered of value x number of anchors;
// -1e308 when no row counts.
template <class Fn>
double SumEntered(const CDataAncTyouList& rows, Fn&& value) {
  double sum = vb::kNotEnteredDbl;
  for (int i = 1; i <= rows.count(); ++i) {
    const auto row = rows.item(i);
    const double v = value(*row);
    if (v == vb::kNotEnteredDbl) continue;
    if (sum == vb::kNotEnteredDbl) sum = 0;
    sum += v * row->AncHonsuu;
  }
  return sum;
}

}  // namespace

void CDataSuuryouJyouken::InitData() {
  KouzaiIndex = KouhouIndex = KikakuIndex = YobinaIndex = -1;
  Td = vb::kNotEnteredSng;
  yotyou = La = fai = PlateHaba = PlateAtusa = vb::kNotEnteredDbl;
  Sakukoutype = -1;
  IsBousyoku = vb::vbTrue;
  BousyokuType = -1;
  KumitateType = -1;
  TeityakuMethodType = -1;
  IsDaiza = -1;
  LossRitu = 2.2f;
  Isetu = vb::kNotEnteredSng;
  Ashiba = vb::kNotEnteredSng;
  AnctyouList = std::make_shared<CDataAncTyouList>();
  SEEEKousoku = 0;
  SSLExtention = vb::kNotEnteredInt;
  HanryokuType = -1;
  RSITyuunyuuType = 1;
  SSLHeisoutyou = vb::kNotEnteredDbl;
  PrintSoukatu = vb::vbTrue;
  IsIsetu = vb::vbTrue;
  IsAshiba = vb::vbTrue;
  SyousaiInfo = vb::vbFalse;
  InputType = 1;
  InputAddString = " タイプ";
  IchiranHeaderType = InputType;
  KusabiKousokugutyou = vb::kNotEnteredDbl;
  kouzai.clear();
  kouhou.clear();
  kikaku.clear();
  Yobina.clear();
}

void CDataSuuryouJyouken::Copy(const CDataSuuryouJyouken& o) {
  auto rows = std::make_shared<CDataAncTyouList>();
  if (o.AnctyouList) rows->Copy(*o.AnctyouList);
  KouzaiIndex = o.KouzaiIndex;
  KouhouIndex = o.KouhouIndex;
  KikakuIndex = o.KikakuIndex;
  YobinaIndex = o.YobinaIndex;
  Td = o.Td;
  yotyou = o.yotyou;
  La = o.La;
  fai = o.fai;
  PlateHaba = o.PlateHaba;
  PlateAtusa = o.PlateAtusa;
  Sakukoutype = o.Sakukoutype;
  IsBousyoku = o.IsBousyoku;
  BousyokuType = o.BousyokuType;
  KumitateType = o.KumitateType;
  TeityakuMethodType = o.TeityakuMethodType;
  IsDaiza = o.IsDaiza;
  LossRitu = o.LossRitu;
  Isetu = o.Isetu;
  Ashiba = o.Ashiba;
  AnctyouList = std::move(rows);
  SEEEKousoku = o.SEEEKousoku;
  SSLExtention = o.SSLExtention;
  HanryokuType = o.HanryokuType;
  RSITyuunyuuType = o.RSITyuunyuuType;
  SSLHeisoutyou = o.SSLHeisoutyou;
  PrintSoukatu = o.PrintSoukatu;
  IsIsetu = o.IsIsetu;
  IsAshiba = o.IsAshiba;
  SyousaiInfo = o.SyousaiInfo;
  InputType = o.InputType;
  InputAddString = o.InputAddString;
  IchiranHeaderType = o.IchiranHeaderType;
  KusabiKousokugutyou = o.KusabiKousokugutyou;
  kouzai = o.kouzai;
  kouhou = o.kouhou;
  kikaku = o.kikaku;
  Yobina = o.Yobina;
}

bool CDataSuuryouJyouken::CheckModify(const CDataSuuryouJyouken& o) const {
  if (KouzaiIndex != o.KouzaiIndex || KouhouIndex != o.KouhouIndex ||
      KikakuIndex != o.KikakuIndex || YobinaIndex != o.YobinaIndex || Td != o.Td ||
      yotyou != o.yotyou || La != o.La || fai != o.fai || PlateHaba != o.PlateHaba ||
      PlateAtusa != o.PlateAtusa || Sakukoutype != o.Sakukoutype ||
      IsBousyoku != o.IsBousyoku || BousyokuType != o.BousyokuType ||
      KumitateType != o.KumitateType || TeityakuMethodType != o.TeityakuMethodType ||
      IsDaiza != o.IsDaiza || LossRitu != o.LossRitu || Isetu != o.Isetu ||
      Ashiba != o.Ashiba || SEEEKousoku != o.SEEEKousoku || SSLExtention != o.SSLExtention ||
      HanryokuType != o.HanryokuType || RSITyuunyuuType != o.RSITyuunyuuType ||
      SSLHeisoutyou != o.SSLHeisoutyou || PrintSoukatu != o.PrintSoukatu ||
      IsIsetu != o.IsIsetu || IsAshiba != o.IsAshiba || SyousaiInfo != o.SyousaiInfo ||
      InputType != o.InputType || InputAddString != o.InputAddString ||
      IchiranHeaderType != o.IchiranHeaderType ||
      KusabiKousokugutyou != o.KusabiKousokugutyou || kouzai != o.kouzai ||
      kouhou != o.kouhou || kikaku != o.kikaku || Yobina != o.Yobina)
    return true;
  return AnctyouList->CheckModify(*o.AnctyouList);
}

void CDataSuuryouJyouken::Serialize(CDataSuuryouJyouken& rec, vb::BinFile& f, bool loading,
                                    float version) const {
  CDataAncTyouList listSerz;
  if (!loading) {
    CheckText(rec.InputAddString);
    for (int i = 1; i <= rec.AnctyouList->count(); ++i) {
      CheckText(rec.AnctyouList->item(i)->AncName);
      CheckText(rec.AnctyouList->item(i)->Bikou);
    }
    f.PutInt(rec.KouzaiIndex);
    f.PutInt(rec.KouhouIndex);
    f.PutInt(rec.KikakuIndex);
    f.PutInt(rec.YobinaIndex);
    f.PutSng(rec.Td);
    f.PutDbl(rec.yotyou);
    f.PutDbl(rec.La);
    f.PutDbl(rec.fai);
    f.PutDbl(rec.PlateHaba);
    f.PutDbl(rec.PlateAtusa);
    f.PutInt(rec.Sakukoutype);
    f.PutInt(rec.IsBousyoku);
    f.PutInt(rec.BousyokuType);
    f.PutInt(rec.KumitateType);
    f.PutInt(rec.TeityakuMethodType);
    f.PutInt(rec.IsDaiza);
    f.PutSng(rec.LossRitu);
    f.PutSng(rec.Isetu);
    f.PutSng(rec.Ashiba);
    f.PutInt(rec.SEEEKousoku);
    f.PutInt(rec.SSLExtention);
    f.PutDbl(rec.SSLHeisoutyou);
    f.PutInt(rec.HanryokuType);
    f.PutInt(rec.RSITyuunyuuType);
    f.PutInt(rec.PrintSoukatu);
    f.PutInt(rec.IsIsetu);
    f.PutInt(rec.IsAshiba);
    f.PutInt(rec.SyousaiInfo);
    f.PutInt(rec.InputType);
    PutFileStr(f, rec.InputAddString);
    f.PutInt(rec.IchiranHeaderType);
    f.PutDbl(rec.KusabiKousokugutyou);
    listSerz.Serialize(*rec.AnctyouList, f, false, version);
    return;
  }
  const uint64_t start = f.Pos();
  try {
    CDataSuuryouJyouken t;
    t.KouzaiIndex = f.GetInt();
    t.KouhouIndex = f.GetInt();
    t.KikakuIndex = f.GetInt();
    t.YobinaIndex = f.GetInt();
    t.Td = f.GetSng();
    t.yotyou = f.GetDbl();
    t.La = f.GetDbl();
    t.fai = f.GetDbl();
    t.PlateHaba = f.GetDbl();
    t.PlateAtusa = f.GetDbl();
    t.Sakukoutype = f.GetInt();
    t.IsBousyoku = f.GetInt();
    t.BousyokuType = f.GetInt();
    t.KumitateType = f.GetInt();
    t.TeityakuMethodType = version >= 12.0f ? f.GetInt() : int16_t{-1};
    t.IsDaiza = version >= 14.0f ? f.GetInt() : int16_t{1};
    t.LossRitu = f.GetSng();
    t.Isetu = f.GetSng();
    t.Ashiba = f.GetSng();
    t.SEEEKousoku = f.GetInt();
    t.SSLExtention = f.GetInt();
    t.SSLHeisoutyou = f.GetDbl();
    t.HanryokuType = f.GetInt();
    t.RSITyuunyuuType = f.GetInt();
    t.PrintSoukatu = f.GetInt();
    t.IsIsetu = f.GetInt();
    t.IsAshiba = f.GetInt();
    t.SyousaiInfo = f.GetInt();
    t.InputType = f.GetInt();
    t.InputAddString = GetFileStr(f);
    t.IchiranHeaderType = f.GetInt();
    t.KusabiKousokugutyou =
        version >= static_cast<float>(13.002) ? f.GetDbl() : vb::kNotEnteredDbl;
    listSerz.Serialize(*t.AnctyouList, f, true, version);
    // The names are not stored: the record keeps the ones it had.
    t.kouzai = rec.kouzai;
    t.kouhou = rec.kouhou;
    t.kikaku = rec.kikaku;
    t.Yobina = rec.Yobina;
    // The rows just read are the record's own: handed over, not copied.
    std::shared_ptr<CDataAncTyouList> rows = std::move(t.AnctyouList);
    rec.Copy(t);
    rec.AnctyouList = std::move(rows);
  } catch (...) {
    f.Seek(start);
    throw;
  }
}

double CDataSuuryouJyouken::TotalGrout() const {
  return SumEntered(*AnctyouList, [](const CDataAncTyouItem& r) { return r.Grout; });
}

double CDataSuuryouJyouken::TotalSakukouTyou() const {
  return SumEntered(*AnctyouList, [](const CDataAncTyouItem& r) { return r.SakukouTyou(); });
}

double CDataSuuryouJyouken::TotalSakukouTyouDoshitu(int16_t soilClass) const {
  return SumEntered(*AnctyouList,
                    [soilClass](const CDataAncTyouItem& r) { return r.SakukouAt(soilClass); });
}

double CDataSuuryouJyouken::TotalAncHonsuu() const {
  double sum = 0;
  for (int i = 1; i <= AnctyouList->count(); ++i) sum += AnctyouList->item(i)->AncHonsuu;
  return sum;
}
