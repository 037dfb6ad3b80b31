#include "anchor/designdata/catalogue/basDB_TENDON.h"

#include "anchor/designdata/catalogue/CatalogueTable.h"

namespace basDB_TENDON {
namespace {

using catalogue::IntOr;
using catalogue::LongOr;
using catalogue::SngOr;
using catalogue::StrOr;

catalogue::CatalogueTable& Table() {
  static catalogue::CatalogueTable t("dbTENDON.mdb", "TENDON",
                                     {"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"});
  return t;
}

std::array<int16_t, 4> KeyOf(const typTENDONKEY& k) {
  return {k.intTdCode, k.intTdMeCode, k.intTdStCode, k.intTdNum};
}

std::string N(const char* stem, int k) { return stem + std::to_string(k); }

// One list of the numbered columns, so reading and writing stay in step.
template <class Rec, class F>
void VisitColumns(Rec& r, F&& f) {
  f("TD_CODE", r.Key.intTdCode);
  f("TD_MECODE", r.Key.intTdMeCode);
  f("TD_STCODE", r.Key.intTdStCode);
  f("TD_NUM", r.Key.intTdNum);
  f("TD_DIAMETER", r.sngTdDiameter);
  f("TD_SYUTYOU", r.sngTdSyutyou);
  f("TD_TENLD", r.lngTdTenLd[0]);
  f("TD_TENLDSI", r.lngTdTenLd[1]);
  f("TD_SURLD", r.lngTdSurLd[0]);
  f("TD_SURLDSI", r.lngTdSurLd[1]);
  f("TD_REMAIN", r.intTdRemain);
  for (int k = 1; k <= 10; ++k) {
    auto& p = r.usrTdPlate[k - 1];
    f(N("TD_PLTLEG", k), p.intTdPltLeg);
    f(N("TD_PLTTHK", k), p.intTdPltThk);
    f(N("TD_PLTH", k), p.sngTdPltH);
    f(N("TD_NUT", k), p.sngTdNut);
  }
  f("TD_N", r.intTdN);
  for (int k = 1; k <= 2; ++k) {
    auto& l = r.usrTdLen[k - 1];
    f(N("TD_MAN", k), l.intTdMan);
    f(N("TD_FIX", k), l.intTdFix);
    f(N("TD_RNG", k), l.intTdRng);
  }
  f("TD_SSL_LSA", r.intTdSslLsa);
  f("TD_SSL_D2", r.sngTdSslD2);
  f("TD_SSL_L1", r.intTdSslL1);
  f("TD_SSL_L2", r.intTdSslL2);
  f("TD_SSL_D3", r.sngTdSslD3);
  f("TD_SSL_L3", r.intTdSslL3);
  f("TD_SSL_ds", r.sngTdSslDs);
  f("TD_SSL_F", r.sngTdSslF);
  f("TD_SSL_Shiatutai", r.sngTdSslShiatutai);
  f("TD_RSI_dt", r.sngTdRsiDt);
  f("TD_RSI_Mansyon", r.sngTdRsiMansyon);
  f("TD_Kusabi_SentanLen", r.sngTdSentanLen);
  for (int k = 1; k <= 5; ++k) f(N("TD_SAKU", k), r.intTdSaku[k - 1]);
  f("TD_OPCL", r.intTdOpc[0]);
  f("TD_OPCS", r.intTdOpc[1]);
}

void LoadTendonRow(const db::DaoRecordset& rs, typTENDONREC& out) {
  typTENDONREC r;
  VisitColumns(r, [&](const std::string& col, auto& field) {
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, int16_t>)
      field = IntOr(rs, col, 0);
    else if constexpr (std::is_same_v<T, int32_t>)
      field = LongOr(rs, col, 0);
    else
      field = SngOr(rs, col, 0);
  });
  r.strTdFlg = StrOr(rs, "TD_FLG", "0");
  r.strTdName = StrOr(rs, "TD_NAME", "");
  out = std::move(r);
}

void StoreTendonRow(db::DaoRecordset& rs, const typTENDONREC& rec) {
  VisitColumns(rec, [&](const std::string& col, const auto& field) { rs.SetField(col, field); });
  rs.SetField("TD_FLG", rec.strTdFlg);
  rs.SetField("TD_NAME", rec.strTdName);
}

int16_t Read(typTENDONREC& rec, bool forward) {
  int16_t rc = Table().Step(forward);
  if (rc == 0) LoadTendonRow(Table().Rows(), rec);
  return rc;
}

}  // namespace

int16_t OpenTendonDB() { return Table().Open(); }
int16_t CloseTendonDB() { return Table().Close(); }

int16_t SearchTendon(const typTENDONKEY& low, const typTENDONKEY& high, int16_t keepLast) {
  auto lo = KeyOf(low), hi = KeyOf(high);
  return Table().Search(lo, hi, keepLast != 0);
}

int16_t ReadNextTendon(typTENDONREC& rec) { return Read(rec, true); }
int16_t ReadPrevTendon(typTENDONREC& rec) { return Read(rec, false); }

int16_t WriteTendon(const typTENDONREC& rec) {
  auto key = KeyOf(rec.Key);
  return Table().Write(key, [&](db::DaoRecordset& rs) { StoreTendonRow(rs, rec); });
}

int16_t DeleteTendon(const typTENDONKEY& key) {
  auto k = KeyOf(key);
  return Table().Delete(k);
}

}  // namespace basDB_TENDON
