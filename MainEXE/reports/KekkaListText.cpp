#include "MainEXE/reports/KekkaListText.h"

#include <algorithm>

#include "platform/vb/vb.h"

namespace kekkalist {

HanGroup GroupOf(int16_t typeHan) {
  if (typeHan == 5) return HanGroup::Zivov;
  if (typeHan >= 6 && typeHan <= 23) return HanGroup::Product;
  return HanGroup::Frame;
}

int16_t PageCount(int n) {
  if (n <= 10) return 1;
  // 25 cases a page after the first ten, a part page counting whole.
  const int rest = n - 10;
  return static_cast<int16_t>(1 + (rest + 24) / 25);
}

PageRows RowsOfPage(int page, int n) {
  PageRows r;
  r.first = 25 * (page - 1) - 14;
  r.last = 25 * (page - 1) + 10;
  if (r.first < 0) {
    r.header = true;
    r.first = 1;
  }
  if (r.last > n) r.last = n;
  return r;
}

std::string EffectText(uint8_t effPul, uint8_t effClamp) {
  if (effPul == 1 && effClamp == 1) return "引き止め効果　+　締め付け効果";
  if (effPul == 1) return "引き止め効果";
  return "締め付け効果";
}

std::string RankText(int16_t rank) {
  switch (rank) {
    case 0: return "ランクB";
    case 1: return "ランクA（常時）";
    case 2: return "ランクA（地震時）";
    default: return {};
  }
}

HeaderValues HeaderFrom(const typANCINF& a, int unit, int16_t resultCount, float pr, const std::string& prComment,
                        bool pfs, const std::string& tendonType0, int16_t thetaType, double thetaAngle) {
  const size_t u = unit == 0 ? 0 : 1;
  HeaderValues h;
  h.distName = a.strDistName;
  h.lineName = a.strLineName;
  h.note = a.strNote;
  h.prComment = prComment;
  h.pr = pr;
  h.oneResult = resultCount == 1;
  h.strsAdh = a.usrTENDON[0].sngStrsAdh[u];
  if (h.oneResult) h.tendonType = tendonType0;
  h.allowableFriction = a.bytAssType != 0;
  // Both kinds of friction by the project's unit: the allowable one too
  // (not always the SI element), so a gravitational project prints its own.
  h.friction = h.allowableFriction ? a.usrCond[u].sngStrsFri : a.usrCond[u].sngResFri;
  h.designSafety = a.usrCond[0].sngDSafetyFac;
  h.angleFixed = thetaType == 0;
  h.fixedAngle = thetaAngle;
  h.clamp = a.bytEffClamp == 1;
  h.tanPhi = a.sngAngFri;
  h.effect = EffectText(a.bytEffPul, a.bytEffClamp);
  h.pfs = pfs;
  h.planSafety = a.sngPSafetyFac;
  h.rank = a.bytTensType <= 2 ? static_cast<int16_t>(a.bytTensType) : int16_t{-1};
  h.unit = unit == 0 ? 0 : 1;
  return h;
}

std::string PrUnitText(int unit) { return unit == 0 ? "(tf/m)" : "(kN/m)"; }
std::string StressUnitText(int unit) { return unit == 0 ? "(kgf/cm²)" : "(N/mm²)"; }
std::string TdTitleText(int unit) { return unit == 0 ? "Td(tf/本)" : "Td(kN/本)"; }

std::string SuiheiText(const Input& in, bool word) {
  if (in.suiheiKaku) return vb::Format(in.suiheiKakudo, "0.0") + " (°)";
  return word ? " －  (°)" : " -  (°)";
}

bool IsNumber(std::string_view text) { return !text.empty() && vb::IsNumeric(text); }

bool NoSection(std::string_view text) { return IsNumber(text) && vb::CDbl(text) == 0; }

std::string FormatText(std::string_view text, std::string_view pattern) {
  if (!IsNumber(text)) return std::string(text);
  return vb::Format(vb::CDbl(text), pattern);
}

std::vector<std::string> MethodNote(const std::vector<std::string>& methods, int first, int last) {
  const int n = static_cast<int>(methods.size());
  if (last <= 0 || last > n) last = n;
  std::vector<std::pair<std::string, std::vector<int>>> groups;
  for (int no = std::max(first, 1); no <= last; ++no) {
    const std::string& m = methods[static_cast<size_t>(no - 1)];
    if (m.empty()) continue;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == m; });
    if (g == groups.end()) g = groups.insert(groups.end(), {m, {}});
    g->second.push_back(no);
  }
  if (groups.empty()) return {};
  std::vector<std::string> out{"※アンカー種別の工法"};
  for (const auto& [method, nos] : groups) {
    std::string line = "No.";
    for (size_t k = 0; k < nos.size();) {
      size_t e = k;
      while (e + 1 < nos.size() && nos[e + 1] == nos[e] + 1) ++e;
      if (k > 0) line += ", ";
      line += std::to_string(nos[k]);
      if (e > k) line += "～" + std::to_string(nos[e]);
      k = e + 1;
    }
    out.push_back(line + "　" + method);
  }
  return out;
}

std::vector<std::string> PageMethodNote(const std::vector<std::string>& methods, const PageRows& rows) {
  // The printed page: the header 8700, rows 520 each, the note from 3600
  // below the last row's place, lines 400 apart, down to 20000 (the page
  // number stands at 20100).
  constexpr double kHeader = 8700, kRow = 520, kTop = 3600, kEnd = 20000;
  std::vector<std::string> note = MethodNote(methods, rows.first, rows.last);
  const double used = (rows.header ? kHeader : 0) + kRow * std::max(0, rows.last - rows.first + 1) + kTop;
  const int fit = std::max(0, static_cast<int>((kEnd - used) / kNoteLineStep));
  if (fit == 0) return {};
  if (static_cast<int>(note.size()) > fit) {
    const int left = static_cast<int>(note.size()) - fit + 1;
    note.resize(static_cast<size_t>(fit - 1));
    note.push_back("　ほか " + std::to_string(left) + " 工法");
  }
  return note;
}

}  // namespace kekkalist
