/*
 * Draws the cost report form by form into the report image file. Indicate runs the whole engine
 * job and, by table type, calls Summary, Breakdown or both in the order ForEachTable gives. These
 * share y_, the current vertical position, which Place moves before each form is filled and drawn.
 * CurDan and CurRow select the step and work item, while caption_ holds the work name or, during a
 * breakdown, the name of the item in hand.
 */
#include "cost/output/report/clsPrintAmount.h"

#include "cost/anchor/basSorvant.h"
#include "cost/output/report/ReportTexts.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/report/Report.h"
#include "platform/vb/vb.h"

using namespace costreport;

namespace {

// The engine's "page full" error: the job is closed where it stands.
constexpr int32_t kPageFull = 1002;

constexpr const char* kTitleForm = "TITLE.jfm";

}  // namespace

// col_ is never null, here or after PrintAmountCol, so the drawing code uses it unchecked.
clsPrintAmount::clsPrintAmount() : col_(std::make_shared<clsAmountCol>()) {}

void clsPrintAmount::PrintAmountCol(std::shared_ptr<const clsAmountCol> col) {
  col_ = col ? std::move(col) : std::make_shared<clsAmountCol>();
}

int32_t clsPrintAmount::LenMbcs(const std::string& str) { return static_cast<int32_t>(vb::LenB(str)); }

std::string clsPrintAmount::LeftMbcs(const std::string& str, int32_t length) {
  // A negative length is cut to 0, since the cast to size_t would turn it into a huge one.
  return vb::LeftB(str, length < 0 ? 0 : static_cast<size_t>(length));
}

void clsPrintAmount::SetCaption() {
  caption_ = Caption(EstyKind);
  subtitle_ = Subtitle(EstyKind);
  // The kinds with a fixed subtitle overwrite the stored one, as the
  // anchor estimate's name does not apply to them.
  if (!(EstyKind == 1 || EstyKind == 2 || EstyKind == 5 || EstyKind == 6)) basSorvant::ReportSubtitle() = subtitle_;
}

bool clsPrintAmount::Indicate(report::ReportEngine& e) {
  // Records how far the job has come; the handler treats a full page differently only while tables
  // are being drawn, at step 4.
  int step = 0;
  try {
    std::string why;
    // An image file that cannot be removed ends the job before it starts, so an old report is not
    // taken for the new one.
    if (!DeleteImageFile(why)) throw vb::VbError(75, "clsPrintAmount", why);
    step = 2;
    e.FormPath(FormFolder());
    e.FormName(kTitleForm);
    e.OutDevice = report::DeviceWorkFile;
    e.ImageFileName = ImageFile();
    e.ImagePath = FormFolder();
    e.ImageWidth = 0;
    e.ImageHeight = 0;
    e.TopMargin = 1000;
    e.CharOverFlow = 1;
    e.PrintMode = 2;
    step = 3;
    page_ = 0;
    e.Start();
    SetCaption();
    step = 4;
    switch (EstyTableType) {
      case 1:
      case 3:
        Summary(e);
        break;
      case 2:
      case 4:
        Breakdown(e);
        // Breakdown leaves its last page open, unlike Summary, which closes its own.
        e.NewPage();
        break;
      case 5:
      case 6:
        ForEachTable(
            *col_, EstyTableType, CurDan, TotalDan,
            [&](int s) {
              // ForEachTable received CurDan by value, so changing the member here does not
              // disturb its loop. Breakdown reads the new value.
              CurDan = static_cast<int16_t>(s);
              // The breakdowns of the previous step left an item name in caption_; the summary
              // title needs the work name again.
              SetCaption();
              Summary(e);
            },
            [&](int, int g) {
              CurRow = static_cast<int16_t>(g);
              Breakdown(e);
              e.NewPage();
            });
        break;
      default:
        break;
    }
    step = 5;
    e.End();
    return true;
  } catch (const vb::VbError& err) {
    if (err.Number() == kPageFull && step == 4 && e.InJob()) {
      // The rest of the table is given up; what is drawn is kept.
      try {
        // If closing the page or the job fails too, the inner handler falls through to the abort
        // below.
        e.NewPage();
        e.End();
        return true;
      } catch (const vb::VbError&) {
      }
    }
    // End the job so that nothing half-built is written, and leave no image
    // file behind: the caller then has nothing stale to show or print.
    e.AbortDoc();
    // A second failure goes into its own string; the user is told the first error.
    std::string ignored;
    DeleteImageFile(ignored);
    msgbox::Show(err.Description(), msgbox::vbOKOnly);
    return false;
  }
}

void clsPrintAmount::Place(report::ReportEngine& e, double y, const std::string& form) {
  e.TopMargin = y;
  // Read back from the engine, so that later offsets build on the margin it holds. Place draws
  // nothing: the caller sets the fields of the form and then calls DrawForm.
  y_ = e.TopMargin;
  e.FormName(form);
}

void clsPrintAmount::PageNumber(report::ReportEngine& e) {
  if (EstyTableType != 5 && EstyTableType != 6) return;
  ++page_;
  e.FormName("Page.jfm");
  // Moves the margin without touching y_, so a Place call must follow before the next form.
  e.TopMargin = 0;
  e.SetFieldText("Page", report::FieldValue(page_));
  e.DrawForm();
}

void clsPrintAmount::ColumnTitles(report::ReportEngine& e) {
  const char* form = CalendarDays(EstyTableType) ? "RowTitleCalenderDay.jfm"
                     : EstyTableType == 4       ? "RowTitleDay.jfm"
                                                : "RowTitle.jfm";
  // On a first summary page y_ goes from 700 to 2900 and then 3000, so the first row lands at
  // 3700.
  Place(e, y_ + 2200, form);
  e.DrawForm();
  y_ += 100;
}

void clsPrintAmount::UnderLine(report::ReportEngine& e) {
  Place(e, y_ + 700, "Sen.jfm");
  if (CalendarDays(EstyTableType))
    e.SetFieldText("Comment", "暦日換算率：" + vb::Format(ExchangeRate, "0.000"));
  e.DrawForm();
}

void clsPrintAmount::Summary(report::ReportEngine& e) {
  const int s = CurDan;
  y_ = 700;
  PageNumber(e);
  Place(e, y_, kTitleForm);
  e.SetFieldText("TITLE", StepTitle(caption_, s, TotalDan, true));
  e.SetFieldText("SUBTITLE", subtitle_);
  e.SetFieldText("ATARI", SummaryAtari(AncAtari, s, TotalDan) + AtariSuffix(EstyTableType));
  e.DrawForm();
  ColumnTitles(e);
  const int G = col_->GeneCount(s);
  int onPage = 0;
  for (int g = 1; g <= G; ++g) {
    Row(e, *Line(*col_, s, g, 0, 0));
    if (++onPage > 31) {
      onPage = 0;
      UnderLine(e);
      e.NewPage();
      // A continued page has no title form, so the column titles start from the top.
      y_ = 0;
      ColumnTitles(e);
    }
  }
  UnderLine(e);
  if (!Note.empty()) {
    Place(e, y_ + 700, "Note.jfm");
    e.SetFieldText("Note", Note);
    e.DrawForm();
  }
  e.NewPage();
}

void clsPrintAmount::PageHeader(report::ReportEngine& e) {
  PageNumber(e);
  Place(e, 400, kTitleForm);
  // The step title names the work, not the work item being broken down.
  e.SetFieldText("TITLE", StepTitle(Caption(EstyKind), CurDan, TotalDan, false));
  e.SetFieldText("SUBTITLE", subtitle_);
  e.DrawForm();
  // Place has just set y_ to 400, so the first heading stands at 800 whatever y_ was before.
  y_ += 400;
}

void clsPrintAmount::Heading(report::ReportEngine& e, const std::string& atari) {
  Place(e, y_, kTitleForm);
  e.SetFieldText("UtiwakeTitle", caption_);
  e.SetFieldText("ATARI", atari + AtariSuffix(EstyTableType));
  e.DrawForm();
}

void clsPrintAmount::Breakdown(report::ReportEngine& e) {
  const int s = CurDan, g = CurRow;
  PageHeader(e);
  const auto head = Line(*col_, s, g, 0, 0);
  const int n = head->intItemNum;
  caption_ = head->strName;
  // The quantity and unit in the heading come from the item's last line, n; each sub-table below
  // does the same with its line m.
  Heading(e, AtariOf(*Line(*col_, s, g, n, 0), true));
  ColumnTitles(e);
  for (int i = 1; i <= n; ++i) Row(e, *Line(*col_, s, g, i, 0));
  UnderLine(e);
  for (int i = 1; i <= n; ++i) {
    const auto line = Line(*col_, s, g, i, 0);
    const int m = line->intItemNum;
    if (m <= 0) continue;
    // A sub-table is started only where all of it fits: 10 rows need 7000 + 3200, so y_ may be
    // 16800 at most, otherwise a new page begins.
    if (y_ + 700.0 * m + 3200 > 27000) {
      y_ = 0;
      e.NewPage();
      PageHeader(e);
    }
    // Heading prints caption_, so it must be set first; PageHeader is unaffected because it takes
    // the name from EstyKind.
    caption_ = line->strName;
    Heading(e, AtariOf(*Line(*col_, s, g, i, m), true));
    ColumnTitles(e);
    for (int j = 1; j <= m; ++j) Row(e, *Line(*col_, s, g, i, j));
    UnderLine(e);
  }
}

void clsPrintAmount::Row(report::ReportEngine& e, const clsAmount& L) {
  try {
    // y_ advances before anything is drawn, so a row that fails later leaves its space empty and
    // the following rows keep their places. An engine error raised in this block, page full
    // included, does not reach Indicate.
    Place(e, y_ + 700, RowFormName(L, CalendarDays(EstyTableType)));
    // A field the chosen form lacks is skipped (the engine answers with a
    // status); the next one is set.
    const RowTexts t = RowTextsOf(L, EstyTableType, false);
    e.SetFieldText("NAME_1", t.name);
    e.SetFieldText("KIKAKU_1", t.kikaku);
    // The total line skips these fields, having neither unit nor quantity.
    if (t.hasUnit) {
      if (t.hasRubi) e.SetFieldText("RUBI_1", t.rubi);
      e.SetFieldText("TAN_1", t.tan);
      e.SetFieldText("RYO_1", t.ryo);
    }
    e.SetFieldText("TANKA_1", t.tanka);
    e.SetFieldText("PRICE_1", t.price);
    if (t.hasPrice2) e.SetFieldText("PRICE_2", t.price2);
    e.SetFieldText("MEMO_1", t.memo);
    e.DrawForm();
  } catch (const vb::VbError&) {
    // This row is not drawn; the report goes on with the next one.
  }
}
