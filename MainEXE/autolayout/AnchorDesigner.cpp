#include "MainEXE/autolayout/AnchorDesigner.h"

#include "anchor/calc/engine/clsAnchor.h"

namespace autolayout {

AncLimit ClsAnchorDesigner::Limits() { return clsAnchor().AncLimitGet(); }

std::vector<TypKekka> ClsAnchorDesigner::Design(typANCINF& anc, int16_t selectAncNumType, int16_t selectType,
                                                int16_t& err) {
  clsAnchor c;
  designed_ = false;
  c.ResErrorNumber(0);
  // A record the component refuses is not calculated: its earlier result
  // rows must not stand for this combination.
  if (c.psubChkAnc(anc) != 0) {
    err = 2;
    return {};
  }
  c.ExecCalcA(anc, selectAncNumType, selectType);
  err = c.ResErrorNumber();
  const int16_t n = c.ResultCount();
  if (n <= 0) return {};
  std::vector<TypKekka> rows(static_cast<size_t>(n) + 1);
  if (!c.MVkekka(rows)) return {};
  rows.resize(static_cast<size_t>(n));
  designed_ = true;
  return rows;
}

std::vector<typ_Anc> ClsAnchorDesigner::QuantityRecords() {
  if (!designed_) return {};
  clsAnchor c;
  std::vector<typ_Anc> joy(static_cast<size_t>(c.ResultCount()) + 2);
  if (!c.Joy(joy)) return {};
  // Rows 1..n of the component are result rows 0..n-1.
  if (joy.size() < 2) return {};
  return std::vector<typ_Anc>(joy.begin() + 1, joy.end() - 1);
}

void ClsAnchorDesigner::End() { clsAnchor().ExecCalcAEnd(); }

}  // namespace autolayout
