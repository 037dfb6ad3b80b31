/*
 * Words the question and notice raised before a calculation, spreads the three common texts over
 * the project's records, and works out a window position. CheckCostPart fills a CostCheck and has
 * MissingCostFileText word its file question; ApplyGenbaText changes one text in the main record,
 * then SyncGenbaTexts copies all three onward. No state is kept between calls: results go back by
 * value or into the caller's records.
 */
#include "MainEXE/shell/core/DesignChain.h"

#include "platform/vb/vb.h"

namespace designchain {

namespace {
constexpr const char* kCR = "\r";
constexpr const char* kLF = "\n";
}  // namespace

std::string MissingCostFileText(const std::string& firstLine, const std::string& appPath,
                                const std::string& fileName) {
  // Stripping every trailing separator lets "C:/App//" and "C:/App" give the same path; a bare "/"
  // becomes empty and still yields "/Sorvant/...".
  std::string folder = appPath;
  // The program folder ends in a separator; the original joined "\Sorvant\" to it.
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return firstLine + "R7年度版" + "対応でないため" + kCR + "概算工事費の結果は出ません。" + kCR + kCR +
         kLF + folder + "/Sorvant/" + fileName + kCR + kCR + "設定しなおしますか？";
}

CostCheck CheckCostPart(int index, const typCOND_CHOICE& c, const typANCINF& anc,
                        const std::string& appPath,
                        const std::function<bool(const std::string& path)>& fileUsable) {
  CostCheck r;
  std::string folder = appPath;
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // An empty name or an unset callback counts as unusable, so the file question is then raised.
  auto usable = [&](const std::string& name) {
    return !name.empty() && fileUsable && fileUsable(folder + "/Sorvant/" + name);
  };
  if (!usable(c.strFileNameT))
    r.fileQuestion = MissingCostFileText("単価ファイルが見つからないか、", appPath, c.strFileNameT);
  else if (!usable(c.strFileNameB))
    r.fileQuestion = MissingCostFileText("歩掛ファイルが見つからないか、", appPath, c.strFileNameB);
  std::string missing;
  if (c.IsIjikanri != 0) {
    // -1 marks a value not entered; this one alone raises the notice, even with no tendon rows.
    bool any = c.LiftoffCount == -1;
    for (int i = 0; i < anc.intTendonNum && i < static_cast<int>(anc.usrTENDON.size()); ++i)
      if (anc.usrTENDON[i].LiftoffIndex == -1 || anc.usrTENDON[i].FixingIndex == -1) any = true;
    if (any) missing = "維持管理工の積算に関する値が未入力です。";
  }
  // Skipped once the maintenance check has failed; index 3 never gets these checks.
  if (missing.empty() && (index == 0 || index == 2)) {
    // Moved every 0 m is no interval: the estimate would divide by it.
    if (c.IsIsetu != 0 && (c.IsetuEntyou == vb::kNotEnteredDbl || c.IsetuEntyou <= 0))
      missing = "移設工の施工延長が未入力です。";
    else if (c.IsAshiba != 0 && c.AshibaHaba == vb::kNotEnteredDbl)
      missing = "足場工の足場の幅が未入力です。";
    else if (c.IsAshiba != 0 && c.AshibaHikou == vb::kNotEnteredDbl)
      missing = "足場工のアンカーとの比高が未入力です。";
  }
  if (!missing.empty()) r.missingInput = missing + kCR + "設定しなおしてください。";
  return r;
}

void ApplyGenbaText(int index, const std::string& text, typANCINF& mainAnc, typANCINF& backup,
                    typANCINF& dodome, typHanInf& han) {
  switch (index) {
    case 0: mainAnc.strDistName = text; break;
    case 1: mainAnc.strLineName = text; break;
    case 2: mainAnc.strNote = text; break;
    default: return;
  }
  // An index outside 0 to 2 has already returned, so nothing is copied for it.
  SyncGenbaTexts(mainAnc, backup, dodome, han);
}

void SyncGenbaTexts(const typANCINF& mainAnc, typANCINF& backup, typANCINF& dodome, typHanInf& han) {
  han.Chikumei = mainAnc.strDistName;
  han.Sokusenmei = mainAnc.strLineName;
  han.Bikou = mainAnc.strNote;
  for (typANCINF* a : {&backup, &dodome}) {
    a->strDistName = mainAnc.strDistName;
    a->strLineName = mainAnc.strLineName;
    a->strNote = mainAnc.strNote;
  }
}

KeptWindowPlace PlaceKeptWindow(int32_t ownerLeft, int32_t ownerTop, int32_t ownerWidth, int32_t ownerHeight,
                                int32_t width, int32_t height) {
  KeptWindowPlace p{};
  p.ownerTop = ownerTop < 0 ? 0 : ownerTop;
  p.left = vb::CLng((static_cast<double>(ownerWidth) - width) / 2.0 + ownerLeft);
  // Uses the corrected owner top. With top 40 and heights 600 and 700, t is -50 + 40 = -10, so the
  // window goes to 40.
  const int32_t t = vb::CLng((static_cast<double>(ownerHeight) - height) / 2.0 + p.ownerTop);
  p.top = t < 0 ? p.ownerTop : t;
  return p;
}

}  // namespace designchain
