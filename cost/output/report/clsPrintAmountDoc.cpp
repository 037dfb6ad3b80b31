/*
 * Writes the cost report as one Word document through the single KorvelWord object of the process.
 * Indicate runs the job: it begins the output, picks a summary, a breakdown or a walk over all
 * tables by EstyTableType, and then ends or aborts it. A table comes about by inserting a
 * template, replacing its tags and filling in rows made from the result lines. The steps share
 * CurDan, CurRow and caption_ and overwrite them on the way, so a caller sets the selection fields
 * anew before another Indicate.
 */
#include "cost/output/report/clsPrintAmountDoc.h"

#include <array>
#include <vector>

#include "cost/anchor/basSorvant.h"
#include "cost/output/report/ReportTexts.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

using namespace costreport;

namespace {

std::function<void()>& Pump() {
  static std::function<void()> p;
  return p;
}
// The pump may run a cancel that stops the writer, so the writer's state has to be read again
// after this call.
void LetMessagesRun() {
  if (Pump()) Pump()();
}

// A template the form folder lacks (or cannot give): the library has
// recorded why.
struct MissingFile {};

constexpr const char* kMissingMessage =
    "Word出力に必要なファイルがありません。\r\nアプリケーションの再インストールを行ってください。";

// The value order of the two row classes and the placeholder of each value.
const std::array<std::string CListItemforDoc::*, 8> kPlainOrder = {
    &CListItemforDoc::Meisyo, &CListItemforDoc::Kikaku, &CListItemforDoc::Tan,   &CListItemforDoc::TanRubi,
    &CListItemforDoc::Ryo,    &CListItemforDoc::tanka,  &CListItemforDoc::price, &CListItemforDoc::memo};
const std::array<const char*, 8> kPlainPlaces = {"#NAME_#", "#KIKAKU_#", "#TAN_#",   "#RUBI_#",
                                                 "#RYO_#",  "#TANKA_#",  "#PRICE_#", "#MEMO_#"};
// Paired by position with kDayPlaces: price2 takes index 7 and moves the remark to 8, where the
// plain row has it at 7.
const std::array<std::string CListItemDayforDoc::*, 9> kDayOrder = {
    &CListItemDayforDoc::Meisyo, &CListItemDayforDoc::Kikaku, &CListItemDayforDoc::Tan,
    &CListItemDayforDoc::TanRubi, &CListItemDayforDoc::Ryo,   &CListItemDayforDoc::tanka,
    &CListItemDayforDoc::price,  &CListItemDayforDoc::price2, &CListItemDayforDoc::memo};
const std::array<const char*, 9> kDayPlaces = {"#NAME_#",  "#KIKAKU_#", "#TAN_#",    "#RUBI_#", "#RYO_#",
                                               "#TANKA_#", "#PRICE_#",  "#PRICE2_#", "#MEMO_#"};

template <class Row, size_t N>
std::string ValueAt(const Row& r, const std::array<std::string Row::*, N>& order, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(N) ? r.*order[static_cast<size_t>(index)] : std::string();
}

// Both arrays share N, so a value list and a placeholder list of different lengths do not compile.
template <class Row, size_t N>
void SetAt(Row& r, const std::array<std::string Row::*, N>& order, const std::array<const char*, N>& places,
           const std::string& place, const std::string& value) {
  for (size_t i = 0; i < N; ++i)
    if (place == places[i]) r.*order[i] = value;
}

// Fills a row object from a result line, as the printed report fills its
// row forms, with the Word texts of the quantity and the days.
template <class Row>
void Fill(Row& r, const clsAmount& L, int16_t tableType) {
  const RowTexts t = RowTextsOf(L, tableType, true);
  r.SetFieldText("#NAME_#", t.name);
  r.SetFieldText("#KIKAKU_#", t.kikaku);
  // Without a unit the unit, its raised part and the quantity stay the empty strings the new row
  // began with.
  if (t.hasUnit) {
    r.SetFieldText("#TAN_#", t.tan);
    if (t.hasRubi) r.SetFieldText("#RUBI_#", t.rubi);
    r.SetFieldText("#RYO_#", t.ryo);
  }
  r.SetFieldText("#TANKA_#", t.tanka);
  r.SetFieldText("#PRICE_#", t.price);
  if (t.hasPrice2) r.SetFieldText("#PRICE2_#", t.price2);
  r.SetFieldText("#MEMO_#", t.memo);
}

}  // namespace

// ------------------------------------------------------------------ rows

int32_t CListItemforDoc::Colums(int32_t index) const { return index >= 0 && index <= 7 ? index + 1 : 0; }
std::string CListItemforDoc::Values(int32_t index) const { return ValueAt(*this, kPlainOrder, index); }
void CListItemforDoc::SetFieldText(const std::string& StPlace, const std::string& StVal, bool) {
  SetAt(*this, kPlainOrder, kPlainPlaces, StPlace, StVal);
}

// Column numbers count from 1: index 0 gives 1, index 8 gives 9, and 0 means there is no such
// column.
int32_t CListItemDayforDoc::Colums(int32_t index) const { return index >= 0 && index <= 8 ? index + 1 : 0; }
std::string CListItemDayforDoc::Values(int32_t index) const { return ValueAt(*this, kDayOrder, index); }
void CListItemDayforDoc::SetFieldText(const std::string& StPlace, const std::string& StVal, bool) {
  SetAt(*this, kDayOrder, kDayPlaces, StPlace, StVal);
}

// ------------------------------------------------------------------ report

namespace costreport {

word::KorvelWord& WordOutput() {
  static word::KorvelWord w;
  return w;
}

void SetMessagePump(std::function<void()> pump) { Pump() = std::move(pump); }

}  // namespace costreport

clsPrintAmountDoc::clsPrintAmountDoc() : col_(std::make_shared<clsAmountCol>()) {}

// A null collection becomes an empty one, so col_ can be dereferenced everywhere without a check.
// The lines are shared with the caller, not copied.
void clsPrintAmountDoc::PrintAmountCol(std::shared_ptr<const clsAmountCol> col) {
  col_ = col ? std::move(col) : std::make_shared<clsAmountCol>();
}

void clsPrintAmountDoc::SetCaption() {
  caption_ = Caption(EstyKind);
  subtitle_ = Subtitle(EstyKind);
  // Kinds 1, 2, 5 and 6 leave the shared subtitle as it stands; any other kind overwrites it.
  if (!(EstyKind == 1 || EstyKind == 2 || EstyKind == 5 || EstyKind == 6)) basSorvant::ReportSubtitle() = subtitle_;
}

void clsPrintAmountDoc::Indicate() {
  LBoNormalEndFlg = false;
  word::KorvelWord& w = WordOutput();
  w.BeginOutput();
  const int32_t state = w.GetState();
  if (state == word::StateCannotWrite || state == word::StateBusy) {
    // Nothing can be written now: say why, unless another output of this
    // process holds the library.
    if (state == word::StateCannotWrite && !w.LastErrorText().empty())
      msgbox::Show(w.LastErrorText(), msgbox::vbOKOnly | msgbox::vbExclamation);
    LetMessagesRun();
    w.EndOutput();
    return;
  }
  try {
    w.SetTemplateFolder(FormFolder() + "\\");
    if (w.GetState() == word::StateCannotWrite) throw MissingFile{};
    SetCaption();
    switch (EstyTableType) {
      case 1:
      case 3:
        Summary(w);
        break;
      case 2:
      case 4:
        Breakdown(w);
        break;
      case 5:
      case 6:
        // The summary callback calls SetCaption again because a breakdown leaves the name of a
        // work item in caption_. The breakdown callback ignores the step it is handed and uses
        // CurDan as the latest summary set it.
        ForEachTable(
            *col_, EstyTableType, CurDan, TotalDan,
            [&](int s) {
              CurDan = static_cast<int16_t>(s);
              SetCaption();
              Summary(w);
              w.NewPage();
            },
            [&](int, int g) {
              CurRow = static_cast<int16_t>(g);
              Breakdown(w);
              w.NewPage();
            });
        break;
      default:
        break;
    }
    w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
    LetMessagesRun();
    // A cancel that came in through the pump ends here, with the flag set and without EndOutput.
    if (w.GetState() == word::StateStopped) {
      LBoNormalEndFlg = true;
      return;
    }
    w.EndOutput();
    return;
  } catch (const MissingFile&) {
    // A stop by the user is no missing file: no message then.
    if (w.GetState() != word::StateStopped) msgbox::Show(kMissingMessage, msgbox::vbOKOnly | msgbox::vbCritical);
  } catch (const vb::VbError& err) {
    if (w.GetState() != word::StateStopped) {
      if (err.Number() == word::errTemplate || err.Number() == word::errNoTable)
        msgbox::Show(kMissingMessage, msgbox::vbOKOnly | msgbox::vbCritical);
      else
        msgbox::Show(err.Description(), msgbox::vbOKOnly | msgbox::vbExclamation);
    }
  }
  // Taken before the pump and AbortOutput run, as either may change the state.
  LBoNormalEndFlg = w.GetState() == word::StateStopped;
  LetMessagesRun();
  // A failed output leaves no half-written document behind.
  w.AbortOutput(1);
}

// Pending messages run first, so a cancel can take effect between two templates. An error text
// counts as a missing template only while the writer is still writing; after a stop nothing is
// thrown, and the callers run on until Indicate looks at the state.
void clsPrintAmountDoc::Insert(word::KorvelWord& w, const std::string& name) {
  LetMessagesRun();
  w.InsertTemplate(name);
  if (w.GetState() == word::StateWriting && !w.LastErrorText().empty()) throw MissingFile{};
}

void clsPrintAmountDoc::GiveTitle(word::KorvelWord& w, uint8_t, const std::string& subAtari) {
  const bool days = EstyTableType == 3 || EstyTableType == 4 || EstyTableType == 6;
  Insert(w, "TITLE.doc");
  w.ReplaceTag("#TITLE#", StepTitle(caption_, CurDan, TotalDan, true));
  w.ReplaceTag("#SUBTITLE#", subtitle_);
  w.ReplaceTag("#ATARI#", subAtari);
  w.ReplaceTag("#AtariBikou#", days ? "施工日数" : "参考工費");
}

// Builds one row per result line and fills the table of the template inserted last, so the
// row-title template must come first. In a summary k counts the work items of step s; with i == 0
// it counts the lines of item g, otherwise the sub-lines of line i. For s=1, g=1, i=2 and count=10
// it reads lines (1,1,2,1) to (1,1,2,10).
void clsPrintAmountDoc::Table(word::KorvelWord& w, int s, int g, int i, int count, bool summary) {
  const bool calendar = CalendarDays(EstyTableType);
  std::vector<std::unique_ptr<word::IRowObject>> rows;
  for (int k = 1; k <= count; ++k) {
    const auto L = summary ? Line(*col_, s, k, 0, 0) : i == 0 ? Line(*col_, s, g, k, 0) : Line(*col_, s, g, i, k);
    if (calendar) {
      auto r = std::make_unique<CListItemDayforDoc>();
      Fill(*r, *L, EstyTableType);
      rows.push_back(std::move(r));
    } else {
      auto r = std::make_unique<CListItemforDoc>();
      Fill(*r, *L, EstyTableType);
      rows.push_back(std::move(r));
    }
  }
  // The view only borrows the rows, which must stay alive until FillTable has returned.
  std::vector<const word::IRowObject*> view;
  for (const auto& r : rows) view.push_back(r.get());
  // The library fills as many values of a row as it is told: nine for the
  // calendar-day rows, so that their remark is not lost.
  w.FillTable(view, calendar ? 9 : 8, count, calendar ? 3 : 2, 0);
  w.SetTableBorder(-3, 8);
  LetMessagesRun();
}

void clsPrintAmountDoc::Summary(word::KorvelWord& w) {
  const int s = CurDan;
  GiveTitle(w, EstyKind >= 1 && EstyKind <= 4 ? 3 : 0, SummaryAtari(AncAtari, s, TotalDan));
  if (CalendarDays(EstyTableType)) {
    Insert(w, "RowTitleCalenderDay.doc");
    w.ReplaceTag("#Comment#", "暦日換算率：" + vb::Format(ExchangeRate, "0.000"));
  } else {
    Insert(w, EstyTableType == 4 ? "RowTitleDay.doc" : "RowTitle.doc");
  }
  Table(w, s, 0, 0, col_->GeneCount(s), true);
  if (!Note.empty()) {
    Insert(w, "Note.doc");
    w.ReplaceTag("#Note#", Note);
  }
}

void clsPrintAmountDoc::PageHeader(word::KorvelWord& w) {
  Insert(w, "TITLE.doc");
  // The step title names the work, not the work item being broken down.
  w.ReplaceTag("#TITLE#", StepTitle(Caption(EstyKind), CurDan, TotalDan, false));
  w.ReplaceTag("#SUBTITLE#", subtitle_);
}

// Fills the tags PageHeader or UtiwakeTitle.doc brought in, so one of them must be inserted before
// it. An exponent goes to a tag of its own: "(10m^3" is split at position 4 into "(10m" and "3".
// Anything after that one character is not written.
void clsPrintAmountDoc::Heading(word::KorvelWord& w, const std::string& atari) {
  w.ReplaceTag("#UtiwakeTitle#", caption_);
  const size_t p = atari.find('^');
  if (p != std::string::npos) {
    w.ReplaceTag("#ATARI#", atari.substr(0, p));
    // The one character after "^" (an exponent digit is one byte).
    size_t len = 1;
    // With "^" at the very end the length stays 1 and substr yields an empty string. Otherwise the
    // UTF-8 lead byte tells the length, 0xE5 for example giving 3, so that no character is cut in
    // two.
    if (p + 1 < atari.size()) {
      const unsigned char c = static_cast<unsigned char>(atari[p + 1]);
      len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    w.ReplaceTag("#ATARIRubi#", atari.substr(p + 1, len));
  } else {
    w.ReplaceTag("#ATARI#", atari);
  }
  w.ReplaceTag("#AtariBikou#", EstyTableType == 4 ? "施工日数" : "参考工費");
}

// Writes the table of one work item, then a block for each of its lines that has sub-lines.
// counter_ estimates the lines used on the page and decides when a block opens a new one.
void clsPrintAmountDoc::Breakdown(word::KorvelWord& w) {
  const int s = CurDan, g = CurRow;
  PageHeader(w);
  const auto head = Line(*col_, s, g, 0, 0);
  n_ = head->intItemNum;
  caption_ = head->strName;
  // The last line supplies the quantity and unit of the heading, such as 10 and m^3. With n_ == 0
  // this is the line of the work item itself.
  Heading(w, AtariOf(*Line(*col_, s, g, n_, 0), false));
  // With n_ = 8 the count is 13, then 17 after the main table. A block of 10 sub-lines raises it
  // to 28 and 32, and a second one to 43, which turns the page.
  counter_ = n_ + 5;
  const char* titles = EstyTableType == 4 ? "RowTitleDay.doc" : "RowTitle.doc";
  Insert(w, titles);
  Table(w, s, g, 0, n_ < 0 ? 0 : n_, false);
  // Replaces the border value 8 that Table has just set; the sub-tables keep 8.
  w.SetTableBorder(-3, 6);
  counter_ += 4;
  for (int i = 1; i <= n_; ++i) {
    const auto line = Line(*col_, s, g, i, 0);
    const int m = line->intItemNum;
    // A line without sub-lines gets no block and leaves the count untouched.
    if (m <= 0) continue;
    counter_ += m + 1;
    // A count of exactly 42 still stays on the page. After a turn PageHeader brings the heading
    // tags in place of UtiwakeTitle.doc, and the count starts again from 0.
    if (counter_ > 42) {
      w.NewPage();
      PageHeader(w);
      counter_ = 0;
    } else {
      Insert(w, "UtiwakeTitle.doc");
    }
    // Must precede Heading, which prints caption_ as the title of the block.
    caption_ = line->strName;
    Heading(w, AtariOf(*Line(*col_, s, g, i, m), false));
    counter_ += 4;
    Insert(w, titles);
    Table(w, s, g, i, m, false);
    UnderLine(w);
  }
  w.FinishBlock();
  w.SetPageNumbers(1, 0);
}

void clsPrintAmountDoc::UnderLine(word::KorvelWord& w) { w.SetTableBorder(-3, 8); }
