#include "MainEXE/autolayout/AnchorDesigner.h"

#include <algorithm>

#include "anchor/calc/engine/clsAnchor.h"

namespace autolayout {

ClsAnchorDesigner::ClsAnchorDesigner() : caller_(clsAnchor::NewCaseCaller()) {}

AncLimit ClsAnchorDesigner::Limits() { return clsAnchor().AncLimitGet(); }

std::span<const TypKekka> ClsAnchorDesigner::Design(typANCINF& anc, int16_t selectAncNumType, int16_t selectType,
                                                    int16_t& err, CaseChange change) {
  clsAnchor c;
  designed_ = false;
  c.ResErrorNumber(0);
  // A record the component refuses is not calculated: its earlier result
  // rows must not stand for this combination.
  if (c.CheckAndExecCalcA(anc, selectAncNumType, selectType, caller_, change == CaseChange::LayoutFields) != 0) {
    err = 2;
    return {};
  }
  err = c.ResErrorNumber();
  // The component's own rows, as MVkekka would copy them: the run copies
  // each once into its case.
  const std::span<const TypKekka> rows = c.KekkaRows();
  if (rows.empty()) return {};
  designed_ = true;
  return rows;
}

std::span<const typ_Anc> ClsAnchorDesigner::QuantityRecords() {
  if (!designed_) return {};
  clsAnchor c;
  // Rows 1..n of the component are result rows 0..n-1. The buffer is sized
  // as the call has always been given it (one row after them), and the rows
  // the call does not write are blank, as in a fresh buffer.
  const size_t n = static_cast<size_t>(c.ResultCount());
  // Where Joy would fill every row, the component's own rows are what it
  // would copy.
  if (const auto rows = c.JoyRows(n); !rows.empty()) return rows;
  joy_.resize(n + 2);
  std::fill(joy_.begin() + 1, joy_.begin() + 1 + static_cast<std::ptrdiff_t>(n), typ_Anc{});
  if (!c.Joy(joy_)) return {};
  return {joy_.data() + 1, n};
}

void ClsAnchorDesigner::End() { clsAnchor().ExecCalcAEnd(); }

}  // namespace autolayout
