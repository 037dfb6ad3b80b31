#include "MainEXE/reports/basWordOut.h"

#include <memory>
#include <vector>

#include "MainEXE/reports/clsAnchorList.h"
#include "platform/vb/vb.h"

namespace basWordOut {

namespace {

using kekkalist::HanGroup;


// The row as the table of the template has it: without maintenance the
// "0" templates have no column for it, so the columns after it move left
// and the unset amount is not written at all.
class TableRow : public word::IRowObject {
 public:
  TableRow(const clsAnchorList& r, int32_t ijiColumn, bool ijikanri) : r_(r), iji_(ijiColumn), ijikanri_(ijikanri) {}
  int32_t Colums(int32_t i) const override {
    const int32_t c = r_.Colums(i);
    if (ijikanri_ || c < iji_) return c;
    return c == iji_ ? 0 : c - 1;
  }
  std::string Values(int32_t i) const override { return r_.Values(i); }

 private:
  const clsAnchorList& r_;
  int32_t iji_;
  bool ijikanri_;
};

// The table column of the maintenance amount in a layout.
int32_t IjiColumn(int32_t layout) {
  const int32_t n = clsAnchorList::FieldCount(layout);
  return layout >= 5 ? n - 2 : n - 1;
}

}  // namespace

void Insert(word::KorvelWord& w, const std::string& file) {
  w.InsertTemplate(file);
  if (!w.LastErrorText().empty()) throw vb::VbError(word::errTemplate, "basWordOut", w.LastErrorText());
}

void Replace(word::KorvelWord& w, const std::string& tag, const std::string& value) { w.ReplaceTag(tag, value, false, 0); }

WordOutState& State() {
  static WordOutState s;
  return s;
}

word::KorvelWord& KorvelWord() {
  static word::KorvelWord w;
  return w;
}

void WordOutKekkaList(const std::string& title, int16_t days, const kekkalist::Input& in) {
  State().KekkaListTitle = title;
  WordOutMain(KorvelWord(), 1, 0, days, in);
}

void WordOutMain(word::KorvelWord& w, int32_t mode, int16_t selection, int16_t days, const kekkalist::Input& in) {
  RunDocument(w, [&] {
    if (mode == 1 && selection == 0) {
      State().KekkaListPageCount = kekkalist::PageCount(static_cast<int>(in.rows.size()));
      KekkaListFrame(w, days, in);
    }
  });
}

void RunDocument(word::KorvelWord& w, const std::function<void()>& build) {
  WordOutState& s = State();
  s.LastError.clear();
  try {
    w.StartDocument();
    s.WordOutCancelled = 0;
    const int32_t first = w.GetState();
    const int32_t second = w.GetState();
    // No document can be written (no output folder): said, not passed over.
    if (first == word::StateCannotWrite) s.LastError = w.LastErrorText();
    if (first != word::StateCannotWrite && second != word::StateBusy) build();
  } catch (const vb::VbError& e) {
    s.LastError = e.Description();
  } catch (const std::exception& e) {
    s.LastError = e.what();
  }
  // The finish, after the work and after a failure alike: what was written
  // is kept as far as it got.
  const int32_t state = w.GetState();
  try {
    w.EndDocument();
  } catch (const vb::VbError& e) {
    if (s.LastError.empty()) s.LastError = e.Description();
  }
  if (state == word::StateStopped) {
    s.WordOutCancelled = -1;
    s.LastError.clear();
  }
}

std::string TitleTemplate(HanGroup g, int16_t days, bool ijikanri) {
  const char* kind = g == HanGroup::Product ? "Niji" : g == HanGroup::Zivov ? "ZIVOV" : "Genba";
  return std::string("List_Title_") + kind + (ijikanri ? "" : "0") + (days == 1 ? "_Day" : "") + ".doc";
}

int32_t RowLayout(HanGroup g, int16_t days) {
  switch (g) {
    case HanGroup::Product: return days == 1 ? 6 : 2;
    case HanGroup::Zivov: return days == 1 ? 7 : 4;
    default: return days == 1 ? 5 : 1;
  }
}

void KekkaListFrame(word::KorvelWord& w, int16_t days, const kekkalist::Input& in) {
  w.SetTemplateFolder(in.folder);
  const HanGroup g = kekkalist::GroupOf(in.typeHan);
  const std::string title = TitleTemplate(g, days, in.ijikanri);
  const int32_t layout = RowLayout(g, days);
  const int32_t fields = clsAnchorList::FieldCount(layout);
  const int n = static_cast<int>(in.rows.size());
  const int16_t ijikanri = in.ijikanri ? -1 : 0;
  const int32_t pages = State().KekkaListPageCount;
  for (int32_t p = 1; p <= pages; ++p) {
    const kekkalist::PageRows rows = kekkalist::RowsOfPage(p, n);
    if (rows.header) KekkaListHeader(w, in.header);
    Insert(w, "List_Title.doc");
    KekkaListTitleTags(w, in);
    w.LineFeed(1);
    Insert(w, title);
    KekkaListKindTags(w, in.HanType());
    Replace(w, "#Td単位#", kekkalist::TdTitleText(in.header.unit));
    std::vector<std::unique_ptr<clsAnchorList>> objects;
    std::vector<std::unique_ptr<TableRow>> cells;
    std::vector<const word::IRowObject*> collection;
    for (int j = rows.first; j <= rows.last; ++j) {
      auto o = std::make_unique<clsAnchorList>(&ijikanri);
      o->UseFileFlg(layout);
      KekkaListRow(*o, in.rows[static_cast<size_t>(j - 1)], j - 1, days, in);
      cells.push_back(std::make_unique<TableRow>(*o, IjiColumn(layout), in.ijikanri));
      collection.push_back(cells.back().get());
      objects.push_back(std::move(o));
      if (in.BetweenRows) in.BetweenRows();
    }
    const int32_t count = rows.last >= rows.first ? rows.last - rows.first + 1 : 0;
    w.FillTable(collection, fields, count, 5, 0);
    w.SetRowBorder(4, -3, 6);
    w.SetTableBorder(-3, 6);
    w.GetApplication().GetSelection().EndKey(6);
    // Under the table, the method of each case of the page, as the printed
    // list names them.
    for (const std::string& line : kekkalist::PageMethodNote(in.methods, rows)) {
      Insert(w, "List_Note.doc");
      Replace(w, "#注記#", line);
    }
    if (p < pages) w.InsertPageBreak();
  }
  if (in.printPageNo) w.SetPageNumbers(1, 0);
  w.SetPageSetup(10, 10, 10, 10, 10, 10, 297, 210);
}

void KekkaListHeader(word::KorvelWord& w, const kekkalist::HeaderValues& h) {
  Insert(w, "List_Header.doc");
  Replace(w, "#地区名#", h.distName);
  Replace(w, "#測線名#", h.lineName);
  Replace(w, "#備考#", h.note);
  Replace(w, "#PrComment#", h.prComment);
  Replace(w, "#抑止SI#", vb::Format(h.pr, "###0.0"));
  // The values are those of the project's unit system, and so are their units.
  Replace(w, "#抑止単位#", kekkalist::PrUnitText(h.unit));
  Replace(w, "#付着単位#", kekkalist::StressUnitText(h.unit));
  Replace(w, "#摩擦単位#", kekkalist::StressUnitText(h.unit));
  if (h.oneResult)
    Replace(w, "#許容付着SI#", vb::Format(h.strsAdh, "0.00"));
  else
    Replace(w, "#なし4#", "－");
  if (!h.allowableFriction) {
    Replace(w, "#τTitle#", "アンカー体の周面摩擦抵抗");
    Replace(w, "#摩擦抵抗SI#", vb::Format(h.friction, "0.00"));
  } else {
    Replace(w, "#τTitle#", "定着地盤の許容摩擦応力度");
    Replace(w, "#摩擦抵抗SI#", vb::Format(h.friction, "0.00"));
    Replace(w, "#τa#", "a");
  }
  if (h.angleFixed)
    Replace(w, "#平均角度#", vb::Format(h.fixedAngle, "#0.00"));
  else
    Replace(w, "#なし3#", "－");
  if (h.clamp)
    Replace(w, "#tanφ#", vb::Format(h.tanPhi, "#0.00000"));
  else
    Replace(w, "#なし2#", "－");
  Replace(w, "#アンカー効果#", h.effect);
  if (h.pfs)
    Replace(w, "#計画安全率#", vb::Format(h.planSafety, "0.00"));
  else
    Replace(w, "#なし#", "－");
  Replace(w, "#設計安全率#", h.allowableFriction ? std::string("－") : vb::Format(h.designSafety, "#0.0"));
  Replace(w, "#テンドンタイプ#", h.oneResult ? h.tendonType : std::string("－"));
  if (const std::string rank = kekkalist::RankText(h.rank); !rank.empty()) Replace(w, "#アンカーランク#", rank);
}

void KekkaListTitleTags(word::KorvelWord& w, const kekkalist::Input& in) {
  Replace(w, "#水平角#", kekkalist::SuiheiText(in, true));
  Replace(w, "#反力体名#", State().KekkaListTitle + in.hanSuffix);
}

void KekkaListKindTags(word::KorvelWord& w, int16_t hanType) {
  switch (hanType) {
    case 1:
    case 2:
    case 5:
      Replace(w, "#uetuki#", hanType == 5 ? "2" : "");
      Replace(w, "#suuryou_tani#", "m");
      Replace(w, "#TateTitle#", "縦間隔");
      Replace(w, "#YokoTitle#", "横間隔");
      break;
    case 3:
    case 4:
      Replace(w, "#suuryou_tani#", "基");
      Replace(w, "#TateTitle#", "縦長");
      Replace(w, "#YokoTitle#", "横長");
      break;
    case 6: break;
    case 25:
      Replace(w, "#suuryou_tani#", "基");
      Replace(w, "#TateTitle#", "縦間隔");
      Replace(w, "#YokoTitle#", "横間隔");
      break;
    default: Replace(w, "#suuryou_tani#", "基"); break;
  }
}

void KekkaListRow(clsAnchorList& o, const kekkalist::TextRow& c, int r, int16_t days, const kekkalist::Input& in) {
  const bool day = days == 1;
  const bool priced = !c[14].empty();
  o.SetFieldText("#番号#", static_cast<int32_t>(r + 1));
  o.SetFieldText("#DAN#", c[2]);
  o.SetFieldText("#SUI#", c[3]);
  o.SetFieldText("#kaku#", c[4]);
  o.SetFieldText("#Td_SI#", c[5]);
  o.SetFieldText("#ANCHOR8#", c[7]);
  o.SetFieldText("#kettei#", c[10]);
  if (!day) {
    o.SetFieldText("#danmen_jiyuu#", c[11]);
    o.SetFieldText("#danmen_teityaku#", c[12]);
    o.SetFieldText("#danmen_anchor#", c[13]);
  }
  o.SetFieldText("#an_anchor#", c[14]);
  if (priced) {
    o.SetFieldText("#an_kingaku#", c[15]);
    if (day) o.SetFieldText("#AncDay#", c[28]);
    if (!kekkalist::NoSection(c[22]) || c[17].empty())
      o.SetFieldText("#han_suu#", kekkalist::FormatText(c[16], "0.00"));
    else
      o.SetFieldText("#ba2#", "－");
    if (day) {
      o.SetFieldText("#HanDay#", c[29]);
      o.SetFieldText("#TotalDay#", c[30]);
    }
    o.SetFieldText("#han_kingaku#", c[17]);
    o.SetFieldText("#goukei#", c[18]);
  } else {
    for (const char* t : {"#an_kingaku#", "#han_suu#", "#han_kingaku#", "#goukei#"}) o.SetFieldText(t, "");
  }
  if (in.ijikanri) o.SetFieldText("#Iji_kingaku#", priced ? c[26] : std::string());
  if (c[11].empty()) return;
  switch (kekkalist::GroupOf(in.typeHan)) {
    case HanGroup::Product: o.SetFieldText("#KikakuName#", c[25]); break;
    case HanGroup::Zivov:
      if (!kekkalist::NoSection(c[22])) {
        const size_t comma = c[31].find(',');
        o.SetFieldText("#RC#", comma == std::string::npos ? std::string() : c[31].substr(0, comma));
        o.SetFieldText("#BP#", comma == std::string::npos ? std::string() : c[31].substr(comma + 1));
      } else {
        o.SetFieldText("#RC#", c[31]);
      }
      break;
    case HanGroup::Frame: {
      // A size that is not a number counts as none (it ended the document before).
      const double tate = kekkalist::IsNumber(c[20]) ? vb::CDbl(c[20]) : 0;
      const double yoko = kekkalist::IsNumber(c[21]) ? vb::CDbl(c[21]) : 0;
      if (tate == 0 && yoko == 0) break;
      o.SetFieldText("#han_Tate#", c[20]);
      o.SetFieldText("#han_Yoko#", c[21]);
      if (!kekkalist::NoSection(c[22]))
        o.SetFieldText("#han_Atusa#", kekkalist::FormatText(c[22], "###") + "×" + kekkalist::FormatText(c[23], "###"));
      else if (!c[31].empty())
        o.SetFieldText("#han_Atusa#", c[31]);
      else
        o.SetFieldText("#ba#", kekkalist::IsNumber(c[16]) ? "－" : "");
      break;
    }
  }
}

}  // namespace basWordOut
