#include "MainEXE/reports/SelectCondition.h"

#include <algorithm>
#include <vector>

#include "platform/vb/vb.h"

namespace {

// The marks of a group come as a list from its first type (item i of the
// group is element i - 1).

// The printed groups in order (the processing conditions have no sheet),
// with the advance after each.
struct PrintedGroup {
  CDataCheck::Group group;
  const char* part;
  double advance;
};
constexpr PrintedGroup kGroups[] = {
    {CDataCheck::GZairyou, "1", 3000},
    {CDataCheck::GKata, "2", 3600},
    {CDataCheck::GTeityakugu, "3", 3000},
    {CDataCheck::GSyoumeisyo, "5", 2500},
};

std::string MethodLine(const typTENINF& t) { return "・" + t.strAncName + " [" + t.strStaName + "]"; }

// The tendon rows to list: from the first while the count lasts and the
// row holds a method.
int MethodCount(const typANCINF& anc) {
  int n = 0;
  while (n < anc.intTendonNum && n < static_cast<int>(anc.usrTENDON.size()) &&
         anc.usrTENDON[static_cast<size_t>(n)].intMeCode != 0)
    ++n;
  return n;
}

}  // namespace

namespace basPreview {

int16_t PrintSelectCondition(report::ReportEngine& e, const SelectConditionInput& in) {
  e.FormPath(in.formPath);
  e.FormName("選定条件.jfm");
  e.MinPage = 1;
  e.MaxPage = 1;
  e.Start();
  e.MaxPage = PrintSelectConditionPage(e, in);
  const int16_t pages = e.MaxPage;
  e.End();
  return pages;
}

int16_t PrintSelectConditionPage(report::ReportEngine& e, const SelectConditionInput& in) {
  const CDataCheck& check = *in.check;
  const typANCINF& anc = *in.anc;
  e.TopMargin = 0;
  e.LeftMargin = 0;
  e.FormName("選定条件.jfm");
  e.PartName = "ヘッダー";
  e.DrawForm();
  e.TopMargin += 4000;
  for (const PrintedGroup& g : kGroups) {
    e.PartSelector = 0;
    const std::vector<bool> marks = check.Marks(g.group);
    bool any = false;
    for (size_t i = 1; i <= marks.size(); ++i) {
      if (!marks[i - 1]) continue;
      if (!any) e.PartName = g.part;
      any = true;
      e.SetFieldText("Check" + std::to_string(i), "○");
    }
    if (!any) e.PartName = std::string(g.part) + "なし";
    e.DrawForm();
    e.TopMargin += g.advance;
  }
  e.PartSelector = 0;
  // Up to 17 rows in the roomy list; the close one holds every row the
  // anchor data has (33), so no chosen standard goes missing.
  e.PartName = anc.intTendonNum <= 17 ? "一覧17" : "一覧30";
  const int n = MethodCount(anc);
  for (int i = 1; i <= n; ++i)
    e.SetFieldText("Anc" + std::to_string(i), MethodLine(anc.usrTENDON[static_cast<size_t>(i - 1)]));
  e.DrawForm();
  e.NewPage();
  return 1;
}

}  // namespace basPreview

namespace basWordOut {

void SenteiJyoukenSheets(word::KorvelWord& w, const CDataCheck& check, const typANCINF& anc) {
  // A template that cannot be inserted ends the sheets there; its reason
  // stays for the window (the next insert would clear it).
  auto insert = [&w](const std::string& file) {
    w.InsertTemplate(file);
    return w.LastErrorText().empty();
  };
  if (!insert("選定条件ヘッダー.doc")) return;
  for (const PrintedGroup& g : kGroups) {
    const std::vector<bool> marks = check.Marks(g.group);
    bool any = false;
    for (size_t i = 1; i <= marks.size(); ++i) {
      if (!marks[i - 1]) continue;
      if (!any && !insert(std::string("選定条件") + g.part + ".doc")) return;
      any = true;
      w.ReplaceTag("#Check" + std::to_string(i) + "#", "○");
    }
    if (!any && !insert(std::string("選定条件") + g.part + "なし.doc")) return;
  }
  if (!insert("選定条件一覧.doc")) return;
  const int n = MethodCount(anc);
  for (int i = 1; i <= n; ++i)
    w.ReplaceTag("#Anc" + std::to_string(i) + "#", MethodLine(anc.usrTENDON[static_cast<size_t>(i - 1)]));
  w.LineFeed(1);
}

void SenteiJyoukenFrame(word::KorvelWord& w, const CDataCheck& check, const typANCINF& anc,
                        const std::string& templateFolder, bool printPageNo) {
  w.SetTemplateFolder(templateFolder);
  if (w.GetState() == word::StateCannotWrite) return;
  SenteiJyoukenSheets(w, check, anc);
  if (printPageNo) w.SetPageNumbers(1, 0);
  w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
}

}  // namespace basWordOut
