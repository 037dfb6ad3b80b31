/*
 * Shows the results of a quantity calculation on four tabs and sends them to the clipboard, an
 * Excel book, a preview, a printer or a PDF file. Printed output goes through one list of page
 * painters, built from the sheets by SuuryouPagePainters; the preview, the printing and the check
 * for cut texts each build that list the same way, so they lay out alike. A painter draws in
 * millimetres through Page, which carries the scale of the device at hand. SetPrintOutFlags must
 * run before painters or a book are made for the first three tabs, because the flags it sets
 * decide what is put out. Report 6 is the wide list, 5 the other sheets.
 */
#include "MainEXE/quantity/window/frmSuuryouList.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <climits>
#include <filesystem>

#include "common/widgets/OfficeOutput.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/forms/Utf8.h"
#include "platform/print/Printer.h"
#include "platform/report/ReportView.h"
#include "MainEXE/quantity/sheets/SheetLayout.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/vb/vb.h"

namespace suuryouwin {

using namespace suuryousheet;

namespace {

// Decides the alignment of quantities: numbers stand right, anything else is centred. Blank text
// is ruled out first and so counts as text.
bool Numeric(const std::string& s) { return !vb::Trim(s).empty() && vb::IsNumeric(s); }

// ---- printed pages: a table of fixed columns in millimetres of the page.

struct Page {
  // Held by reference, so a Page may not outlive its painter; each caller makes one on the spot
  // for a single page.
  QPainter& p;
  // Dots per inch over 25.4: at 300 dpi a millimetre is about 11.81 units.
  double mm;  // device units per millimetre
  // Set by CutPrintedTexts; left null when previewing or printing, which skips the measuring in
  // Cell.
  std::vector<std::string>* overflow = nullptr;  // texts cut by their cell
  // Turns millimetres from the paper's corner into device units. Grid also uses it with zero width
  // and height to get a single point.
  QRectF R(double x, double y, double w, double h) const { return {x * mm, y * mm, w * mm, h * mm}; }
};

// Draws one text, centred vertically and wrapped, inside a cell less 1.2 mm at the left and right:
// an 11 mm column leaves 8.6 mm for its text. The pen is the caller's, so it must be set before
// the first Cell of a page.
void Cell(Page& pg, double x, double y, double w, double h, const std::string& text, int align, double pt = 8,
          bool bold = false) {
  QFont f(QStringLiteral("Noto Sans CJK JP"));
  f.setPointSizeF(pt);
  f.setBold(bold);
  pg.p.setFont(f);
  const QRectF r = pg.R(x, y, w, h).adjusted(1.2 * pg.mm, 0, -1.2 * pg.mm, 0);
  const int flags = align | Qt::AlignVCenter | Qt::TextWordWrap;
  // Measured with the very font, rectangle and flags of the drawing below, otherwise the check
  // would not match the print. The bounding rectangle may come out larger than the cell; half a
  // device unit is allowed for rounding. A text that fails is noted and still drawn.
  if (pg.overflow && !text.empty()) {
    const QRectF need = pg.p.boundingRect(r, flags, Q(text));
    if (need.width() > r.width() + 0.5 || need.height() > r.height() + 0.5) pg.overflow->push_back(text);
  }
  pg.p.drawText(r, flags, Q(text));
}

// Long texts take the small print of their column.
double Pt(const std::string& text, size_t wideAfter, double normal, double small) {
  // The limit itself still gets the normal size; the small one starts one byte above it.
  return vb::LenB(text) > wideAfter ? small : normal;
}

// Draws the ruling of a table: dotted lines inside, solid frames round the heading and the whole.
// The frames come last so that they cover the dotted ends, and the solid black pen stays set for
// the texts the caller draws next.
void Grid(Page& pg, double x, double y, const std::vector<double>& widths, int rows, double rowH, double headH) {
  double total = 0;
  for (double w : widths) total += w;
  QPen fine(Qt::black, 0.1 * pg.mm);
  QPen dotted(Qt::black, 0.1 * pg.mm, Qt::DotLine);
  pg.p.setPen(dotted);
  // Starts at 1 because the line above the first row is the bottom of the heading's frame, drawn
  // below; the last row's lower edge likewise belongs to the outer frame.
  for (int r = 1; r < rows; ++r) {
    const double yy = y + headH + r * rowH;
    pg.p.drawLine(pg.R(x, yy, 0, 0).topLeft(), pg.R(x + total, yy, 0, 0).topLeft());
  }
  double xx = x;
  // Written as c + 1 < size so that an empty list of widths does not wrap round below zero. The
  // right edge of the last column is left to the frame.
  for (size_t c = 0; c + 1 < widths.size(); ++c) {
    xx += widths[c];
    pg.p.drawLine(pg.R(xx, y, 0, 0).topLeft(), pg.R(xx, y + headH + rows * rowH, 0, 0).topLeft());
  }
  pg.p.setPen(fine);
  pg.p.drawRect(pg.R(x, y, total, headH));
  pg.p.drawRect(pg.R(x, y, total, headH + rows * rowH));
}

// Draws one A4 page of the five-column form. The ruling has kLinesPerBlock rows however few lines
// the block holds, so a short block leaves empty rows; a block with more lines would run out below
// the frame.
void FivePage(Page& pg, const SheetBlock& b, bool lossRateNotes) {
  // These add up to 180, the width of the title box; change one and another must give way. With
  // the left edge at 12 mm the table ends at 192 of the paper's 210 mm.
  const std::vector<double> w = {36, 88, 11, 16, 29};
  const double x = 12, y0 = 14, titleH = 8, headH = 7, rowH = 7.3;
  pg.p.setPen(QPen(Qt::black, 0.1 * pg.mm));
  pg.p.drawRect(pg.R(x, y0, 180, titleH));
  Cell(pg, x, y0, 180, titleH, b.title, Qt::AlignHCenter, 11, true);
  // The last 56 mm of the same title box, 124 + 56 = 180. The title is centred over the full
  // width, so a long one can reach into this part.
  Cell(pg, x + 124, y0, 56, titleH, b.rightText, Qt::AlignRight, 9);
  const double y = y0 + titleH;
  Grid(pg, x, y, w, kLinesPerBlock, rowH, headH);
  const char* heads[] = {"種 別", "細 別", "単 位", "数 量", "備 考"};
  double xx = x;
  for (int c = 0; c < 5; ++c) Cell(pg, xx, y, w[static_cast<size_t>(c)], headH, heads[c], Qt::AlignHCenter), xx += w[static_cast<size_t>(c)];
  for (size_t k = 0; k < b.lines.size(); ++k) {
    const clsSuuryouItem& l = *b.lines[k];
    const double yy = y + headH + static_cast<double>(k) * rowH;
    Cell(pg, x, yy, w[0], rowH, l.Koumoku, Qt::AlignLeft, Pt(l.Koumoku, kWideKoumoku, 8, 6.5));
    Cell(pg, x + w[0], yy, w[1], rowH, l.Kikaku, Qt::AlignLeft, Pt(l.Kikaku, kWideKikaku, 7, 5.5));
    Cell(pg, x + w[0] + w[1], yy, w[2], rowH, l.Tani, Qt::AlignHCenter);
    Cell(pg, x + w[0] + w[1] + w[2], yy, w[3], rowH, l.SuryouString,
         Numeric(l.SuryouString) ? Qt::AlignRight : Qt::AlignHCenter);
    // The width is judged on the note as kept, before the loss-rate spacing.
    Cell(pg, x + w[0] + w[1] + w[2] + w[3], yy, w[4], rowH, lossRateNotes ? LossRateText(l.Bikou) : l.Bikou,
         Qt::AlignLeft, Pt(l.Bikou, kWideBikou, 7, 5.5));
  }
}

// Draws one A3 page of the list: names and units at the left, a column for each type of this
// block, then total and remarks. Types and lines are counted from 1 through the whole list, while
// l and k count from 0 on this page.
void ListPage(Page& pg, const QuantitySheets& s, const ListBlock& b, int16_t headerType) {
  // The fixed column numbers below rest on kTypesPerListPage being 14: columns 0 to 2 are texts, 3
  // to 16 quantities and 17 the remarks. With another count, 16 and 17 would meet the wrong widths
  // or none.
  std::vector<double> w = {34, 70, 10};
  for (int i = 0; i < kTypesPerListPage; ++i) w.push_back(14.5);
  w.push_back(21);
  const double x = 12, y0 = 10, titleH = 8, headH = 12, rowH = 5.6;
  // The titles come before the grid sets a pen: the preview's painter
  // starts with its widget's light foreground.
  pg.p.setPen(QPen(Qt::black, 0.1 * pg.mm));
  Cell(pg, x, y0, 120, titleH, "アンカー設置 数量計算一覧表", Qt::AlignLeft, 11, true);
  Cell(pg, x + 250, y0, 85, titleH, ListTitleRight(headerType), Qt::AlignLeft, 9);
  const double y = y0 + titleH;
  Grid(pg, x, y, w, kPrintListLinesPerPage, rowH, headH);
  // Left edge of a column, the sum of the widths before it: column 3 starts at 12 + 34 + 70 + 10 =
  // 126 mm.
  auto colX = [&](int c) {
    double xx = x;
    for (int i = 0; i < c; ++i) xx += w[static_cast<size_t>(i)];
    return xx;
  };
  Cell(pg, colX(0), y, w[0], headH, "種 別", Qt::AlignHCenter);
  Cell(pg, colX(1), y, w[1], headH, "細 別", Qt::AlignHCenter);
  Cell(pg, colX(2), y, w[2], headH, "単 位", Qt::AlignHCenter);
  Cell(pg, colX(17), y, w[17], headH, "備 考", Qt::AlignHCenter);
  for (int l = 0; l < b.typeCount; ++l)
    Cell(pg, colX(3 + l), y, w[3], headH, ListHeader(*s.Ichiran->Item(b.firstType + l), b.firstType + l, headerType),
         Qt::AlignHCenter, 6);
  // The total takes the last quantity column, so a block with lastGroup set may hold at most 13
  // types; a fourteenth would be drawn in the same place.
  if (b.lastGroup) Cell(pg, colX(16), y, w[16], headH, "合計", Qt::AlignHCenter);
  for (int k = 0; k < b.lineCount; ++k) {
    const int g = b.firstLine + k;
    const double yy = y + headH + k * rowH;
    // Names and units come from the first type alone, so a line number has to mean the same item
    // in each type and in the totals. The first type must have all the lines the block asks for.
    const auto line = s.Ichiran->Item(1)->Item(g);
    Cell(pg, colX(0), yy, w[0], rowH, line->Koumoku, Qt::AlignLeft, Pt(line->Koumoku, kWideKoumoku, 7, 6));
    Cell(pg, colX(1), yy, w[1], rowH, line->Kikaku, Qt::AlignLeft, Pt(line->Kikaku, kWideKikaku, 5.5, 4.5));
    Cell(pg, colX(2), yy, w[2], rowH, line->Tani, Qt::AlignHCenter, 7);
    for (int l = 0; l < b.typeCount; ++l) {
      auto grp = s.Ichiran->Item(b.firstType + l);
      // A type with fewer lines leaves its cell blank instead of asking for an item past its end.
      const std::string t = g <= grp->Count() ? grp->Item(g)->SuryouString : std::string();
      Cell(pg, colX(3 + l), yy, w[3], rowH, t, Numeric(t) ? Qt::AlignRight : Qt::AlignHCenter, 7);
    }
    // The remarks come from the totals and are printed on each page of the list, whereas the total
    // itself appears just where the last types stand.
    if (g <= s.Syukei->Count()) {
      const auto tot = s.Syukei->Item(g);
      if (b.lastGroup)
        Cell(pg, colX(16), yy, w[16], rowH, tot->SuryouString,
             Numeric(tot->SuryouString) ? Qt::AlignRight : Qt::AlignHCenter, 7);
      Cell(pg, colX(17), yy, w[17], rowH, LossRateText(tot->Bikou), Qt::AlignLeft, Pt(tot->Bikou, kWideBikou, 5.5, 4.5));
    }
  }
}

}  // namespace

namespace {

using PagePainter = std::function<void(Page&)>;

// One painter a page, in the order printed.
std::vector<PagePainter> SuuryouPagePainters(const QuantitySheets& s, int report, int16_t headerType) {
  // The list's painters keep a reference to s, so the sheets must outlive the returned painters.
  // Blocks are captured by value because the loop variables are gone when a page is painted.
  std::vector<PagePainter> out;
  if (report == 6) {
    for (const ListBlock& b : ListBlocks(s, kPrintListLinesPerPage))
      out.push_back([&s, b, headerType](Page& pg) { ListPage(pg, s, b, headerType); });
    return out;
  }
  for (const BookSheet& sheet : SuuryouBook(s)) {
    if (!sheet.visible) continue;
    // Sheets are told apart by name, so this text and the one compared below must match the names
    // SuuryouBook gives. Here the sheet's own blocks are passed over and built anew for each type,
    // which allows types to be left out singly.
    if (sheet.name == "計算書") {
      // Each calculation sheet prints by its own flag.
      for (int k = 1; k <= s.Keisansyo->Count(); ++k) {
        auto g = s.Keisansyo->Item(k);
        if (!g->IsPrintOut) continue;
        for (const SheetBlock& b : GroupBlocks(*g, "アンカー設置 (" + g->Title + ") 計算書", "(アンカー1本当たり)"))
          out.push_back([b](Page& pg) { FivePage(pg, b, true); });
      }
      continue;
    }
    // The summary's notes print as they are.
    const bool lossRate = sheet.name != "総括表";
    for (const SheetBlock& b : sheet.blocks) out.push_back([b, lossRate](Page& pg) { FivePage(pg, b, lossRate); });
  }
  return out;
}

// The sheets in the one preview window: A4 portrait, the list A3 landscape.
class SuuryouPages : public report::PreviewSource {
 public:
  // The pages are fixed here: print flags changed later do not alter an open preview's page count.
  // The sheets must stay alive as long as this source.
  SuuryouPages(const QuantitySheets& s, int report, int16_t headerType, std::function<void()> print)
      : pages_(SuuryouPagePainters(s, report, headerType)), list_(report == 6), print_(std::move(print)) {}
  int PageCount() const override { return static_cast<int>(pages_.size()); }
  // In hundredths of a millimetre: 21000 is the 210 mm of A4, 42000 the 420 mm of A3 laid
  // sideways. Both are 297 mm high.
  double PaperWidth() const override { return list_ ? 42000 : 21000; }
  double PaperHeight() const override { return list_ ? 29700 : 29700; }
  // Paints one page at the zoom asked for; an index outside the pages paints nothing.
  void Paint(QPainter& p, int index, double zoom) override {
    if (index < 0 || index >= PageCount()) return;
    // Sizes in points follow the device's resolution; the zoom scales it all.
    const double dpi = p.device() ? p.device()->logicalDpiX() : 96;
    p.save();
    // Takes the device's resolution out again, so 100 percent means 96 units per inch on any
    // device. At 192 dpi a millimetre is 7.56 units and the scale 0.5, which gives 3.78, the same
    // as at 96 dpi with scale 1. Fonts in points shrink along with the lines.
    p.scale(zoom / 100.0 * 96.0 / dpi, zoom / 100.0 * 96.0 / dpi);
    Page pg{p, dpi / 25.4};
    pages_[static_cast<size_t>(index)](pg);
    p.restore();
  }
  bool Print(QWidget*) override {
    print_();
    return true;
  }

 private:
  std::vector<PagePainter> pages_;
  bool list_;
  std::function<void()> print_;
};

}  // namespace

// Prints the pages from to to, both counted from 0 and inclusive, on a printer or a PDF file.
// Paper and orientation follow the report and replace what the printer had before.
void PrintSuuryouPages(print::Printer& printer, const QuantitySheets& s, int report, int16_t headerType, int from, int to) {
  printer.Device().setPageSize(QPageSize(report == 6 ? QPageSize::A3 : QPageSize::A4));
  printer.Device().setPageOrientation(report == 6 ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Full page and zero margins put the origin in the paper's corner, from which the painters
  // measure; otherwise the printer's margin would be added to their own 12 mm.
  printer.setFullPage(true);
  printer.Device().setPageMargins(QMarginsF(0, 0, 0, 0));
  const std::vector<PagePainter> pages = SuuryouPagePainters(s, report, headerType);
  // The range is cut to the pages there are: with three pages, 0 to INT_MAX becomes 0 to 2.
  // Without pages the end is -1, before the start.
  report::PrintOn(printer, std::max(0, from), std::min(to, static_cast<int>(pages.size()) - 1),
                  [&](QPainter& p, int i) {
                    Page pg{p, printer.Device().logicalDpiX() / 25.4};
                    pages[static_cast<size_t>(i)](pg);
                  });
}

// Returns the texts that do not fit their cells, in the order drawn; a text cut in several cells
// is listed several times. It runs the same painters as the print, so the print flags must be set
// beforehand.
std::vector<std::string> CutPrintedTexts(const QuantitySheets& s, int report, int16_t headerType) {
  // Laid out once on a page image of the paper's size at a printer's resolution.
  constexpr double dpi = 300;
  const bool list = report == 6;
  // 210 mm at 300 dpi are 2480 dots and 297 mm are 3507; the A3 list is 4960 dots wide.
  QImage page(static_cast<int>((list ? 420 : 210) / 25.4 * dpi), static_cast<int>(297 / 25.4 * dpi),
              QImage::Format_Grayscale8);
  // Point sizes are turned into dots by the image's own resolution. Without these two lines the
  // fonts would keep the default resolution while the cells are laid out at 300 dpi, and the
  // measuring would be wrong.
  page.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
  page.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
  std::vector<std::string> cut;
  for (const PagePainter& paint : SuuryouPagePainters(s, report, headerType)) {
    page.fill(Qt::white);
    // Made anew for each page, so painting on the image has ended before the next page fills it
    // with white.
    QPainter p(&page);
    Page pg{p, dpi / 25.4, &cut};
    paint(pg);
  }
  return cut;
}

void WriteSuuryouPdf(const std::string& path, const QuantitySheets& s, int report, int16_t headerType) {
  const std::unique_ptr<print::Printer> pdf = print::NewPrinter();
  pdf->setOutputFormat(print::Printer::Format::Pdf);
  pdf->setOutputFileName(Q(path));
  try {
    // INT_MAX stands for the last page; PrintSuuryouPages cuts it down.
    PrintSuuryouPages(*pdf, s, report, headerType, 0, INT_MAX);
  } catch (const vb::VbError&) {
    // Whatever VbError the printing raised, the caller gets this one, which names the file.
    throw vb::VbError(vb::errPathFileAccess, "WriteSuuryouPdf", "「" + path + "」を書き込めませんでした。");
  }
}

// ------------------------------------------------------------ the window

frmSuuryouList::frmSuuryouList(const QuantitySheets& sheets, int16_t printSoukatu, int16_t headerType, QWidget* owner)
    : forms::FormDialog(owner), PrintSoukatu(printSoukatu), IchiranHeaderType(headerType), s_(sheets) {
  // Builds the controls, loads the sheets and connects the signals, in that order: the loading
  // changes check boxes and radio buttons, and connected handlers would already answer to that.
  setObjectName("frmSuuryouList");
  setWindowTitle(Q("数量計算結果"));
  auto* v = new QVBoxLayout(this);
  auto* topRow = new QHBoxLayout;
  topRow->addStretch();
  CmdCopy = new forms::CommandButton(Q("コピー"), this, "CmdCopy");
  CmdCopy->setToolTip(Q("クリップボードにコピー"));
  topRow->addWidget(CmdCopy);
  v->addLayout(topRow);
  SSTab = new QTabWidget(this);
  SSTab->setObjectName("SSTab");
  const char* captions[] = {"総括表", "計算書", "集計表（参考）", "一覧表"};
  const char* headings[] = {"アンカー工　総括表", "アンカー設置　計算書", "アンカー設置　集計表（参考）",
                            "アンカー設置　数量計算一覧表"};
  // The tab's number is also the index into SprdList and is tested as a plain number elsewhere: 0
  // to 2 in SetPrintOutFlags, 3 for the list in EnableButtons and CopyText. Reordering the tabs
  // means changing those too.
  for (int t = 0; t < 4; ++t) {
    auto* page = new QWidget(SSTab);
    auto* pv = new QVBoxLayout(page);
    auto* head = new QLabel(Q(headings[t]), page);
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);
    pv->addWidget(head);
    if (t == 1) {
      pv->addWidget(new QLabel(Q("（アンカー1本当たり）"), page));
      auto* h = new QHBoxLayout;
      CmdNext[0] = new forms::CommandButton(Q("<<"), page, "CmdNext_0");
      CmdNext[1] = new forms::CommandButton(Q(">>"), page, "CmdNext_1");
      imTAncNo = new forms::TextBox(page, "imTAncNo");
      imTAncNo->SetReadOnly(true);
      imTAncNo->setMaximumWidth(80);
      h->addWidget(CmdNext[0]), h->addWidget(imTAncNo), h->addWidget(CmdNext[1]);
      // Tab as laid out: the number stands between the arrows.
      setTabOrder(CmdNext[0], imTAncNo);
      setTabOrder(imTAncNo, CmdNext[1]);
      LblAncName = new QLabel(page);
      LblAncName->setObjectName("LblAncName");
      LblAncName->setStyleSheet("background-color: rgb(255,255,221);");
      h->addWidget(LblAncName, 1);
      pv->addLayout(h);
    }
    if (t == 3) {
      auto* h = new QHBoxLayout;
      h->addWidget(new QLabel(Q("タイトル表示  ："), page));
      OptHeaderType[0] = new QRadioButton(Q("アンカー長"), page);
      OptHeaderType[1] = new QRadioButton(Q("全長(テンドン長)"), page);
      OptHeaderType[0]->setObjectName("OptHeaderType_0");
      OptHeaderType[1]->setObjectName("OptHeaderType_1");
      h->addWidget(OptHeaderType[0]), h->addWidget(OptHeaderType[1]);
      h->addStretch();
      pv->addLayout(h);
    }
    auto* g = new forms::Grid(page);
    g->setObjectName(QStringLiteral("SprdList_%1").arg(t));
    g->setMinimumSize(760, 380);
    CommonControl::SetSpreadStyle(*g);
    g->SetProtect(true);
    g->SetMaxCols(5);
    const char* cols[] = {"種別", "細別", "単位", "数量", "備考"};
    for (int c = 1; c <= 5; ++c) g->SetText(c, 0, cols[c - 1]);
    const double widths[] = {17.5, 45, 5.12, 6.75, 10.5};
    for (int c = 1; c <= 5; ++c) g->SetColWidth(c, widths[c - 1]);
    pv->addWidget(g);
    SprdList[static_cast<size_t>(t)] = g;
    SSTab->addTab(page, Q(captions[t]));
  }
  v->addWidget(SSTab);
  ChkIkkatu = new QCheckBox(Q("総括/計算/集計を一括で出力する"), this);
  ChkIkkatu->setObjectName("ChkIkkatu");
  v->addWidget(ChkIkkatu);
  auto* bottom = new QHBoxLayout;
  CmdExcel = new forms::CommandButton(Q("Excel"), this, "CmdExcel");
  CmdPreview = new forms::CommandButton(Q("プレビュー"), this, "CmdPreview");
  CmdPrinter = new forms::CommandButton(Q("数量計算書印刷"), this, "CmdPrinter");
  CmdExcelIchiran = new forms::CommandButton(Q("Excel"), this, "CmdExcelIchiran");
  CmdPreviewIchiran = new forms::CommandButton(Q("プレビュー"), this, "CmdPreviewIchiran");
  CmdPrinterIchiran = new forms::CommandButton(Q("一覧表印刷"), this, "CmdPrinterIchiran");
  CancelButton = new forms::CommandButton(Q("閉じる"), this, "CancelButton");
  for (auto* b : {CmdExcel, CmdPreview, CmdPrinter, CmdExcelIchiran, CmdPreviewIchiran, CmdPrinterIchiran})
    bottom->addWidget(b);
  bottom->addStretch();
  bottom->addWidget(CancelButton);
  v->addLayout(bottom);

  // Loading.
  for (forms::Grid* g : SprdList) g->SetRowHeight(-1, 18);
  // Needed before ShowKeisansyo, which refuses numbers above it.
  AncNoCount = s_.Keisansyo->Count();
  ChkIkkatu->setChecked(PrintSoukatu != 0);
  // Any value but 0 selects the second button, matching the test in ShowIchiran.
  OptHeaderType[IchiranHeaderType == 0 ? 0 : 1]->setChecked(true);
  FillSheetGrid(*SprdList[0], *s_.Soukatu);
  ShowKeisansyo(CurrentAncNo);
  FillSheetGrid(*SprdList[2], *s_.Syukei);
  ShowIchiran();
  // The signal for a changed tab is not connected yet, so the buttons of the first tab are set by
  // hand.
  EnableButtons(0);

  connect(SSTab, &QTabWidget::currentChanged, this, [this](int t) { EnableButtons(t); });
  connect(ChkIkkatu, &QCheckBox::toggled, this, [this](bool on) { PrintSoukatu = vb::ToBool16(on); });
  for (int i = 0; i < 2; ++i) {
    connect(OptHeaderType[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // Changing the choice makes both buttons signal, one going off and one coming on; the list
      // is rebuilt just for the latter.
      if (!on) return;
      IchiranHeaderType = static_cast<int16_t>(i);
      ShowIchiran();
    });
  }
  connect(CmdNext[1], &QPushButton::clicked, this, [this] {
    // Stops at the last type; at the end the same sheet is shown again.
    if (CurrentAncNo < AncNoCount) ++CurrentAncNo;
    ShowKeisansyo(CurrentAncNo);
  });
  connect(CmdNext[0], &QPushButton::clicked, this, [this] {
    if (CurrentAncNo > 1) --CurrentAncNo;
    ShowKeisansyo(CurrentAncNo);
  });
  connect(CmdCopy, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(CopyText());
    forms::MsgBox(Q("クリップボードにコピーしました。"), forms::vbInformation, {}, this);
  });
  connect(CmdExcel, &QPushButton::clicked, this, [this] { CmdExcel_Click(false); });
  connect(CmdExcelIchiran, &QPushButton::clicked, this, [this] { CmdExcel_Click(true); });
  connect(CmdPreview, &QPushButton::clicked, this, [this] { CmdPrint_Click(false, true); });
  connect(CmdPrinter, &QPushButton::clicked, this, [this] { CmdPrint_Click(false, false); });
  connect(CmdPreviewIchiran, &QPushButton::clicked, this, [this] { CmdPrint_Click(true, true); });
  connect(CmdPrinterIchiran, &QPushButton::clicked, this, [this] { CmdPrint_Click(true, false); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  SetFixedDialogStyle();
}

// Runs the window modally and hands the two print choices back afterwards. They are kept however
// the window was closed, as the close button offers no way of discarding them.
void frmSuuryouList::ShowForm(const QuantitySheets& sheets, int16_t& PrintSoukatu, int16_t& IchiranHeaderType,
                              QWidget* owner) {
  frmSuuryouList w(sheets, PrintSoukatu, IchiranHeaderType, owner);
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
  PrintSoukatu = w.PrintSoukatu;
  IchiranHeaderType = w.IchiranHeaderType;
}

// Fills a grid with one group, a row for each line, and sizes the columns to their texts. Both
// grid and group count from 1, row 0 being the heading; an empty group leaves no rows. Redrawing
// is off meanwhile and must be switched on again at the end.
void frmSuuryouList::FillSheetGrid(forms::Grid& g, const clsSuuryouCollect& group) {
  g.SetReDraw(false);
  g.SetMaxCols(5);
  g.SetMaxRows(group.Count());
  for (int i = 1; i <= group.Count(); ++i) {
    const auto& l = *group.Item(i);
    const std::string texts[] = {l.Koumoku, l.Kikaku, l.Tani, l.SuryouString, l.Bikou};
    for (int c = 1; c <= 5; ++c) {
      // The type and alignment calls name no cell: they work on the one selected here, so the
      // selection has to come first. SetText takes its own column and row.
      g.SetCol(c), g.SetRow(i);
      g.SetCellType(sheet::CellTypeStaticText);
      // Quantities go by their content, units are centred and the other texts stand left.
      g.SetTypeHAlign(c == 4 ? (Numeric(l.SuryouString) ? sheet::TypeHAlignRight : sheet::TypeHAlignCenter)
                     : c == 3 ? sheet::TypeHAlignCenter
                              : sheet::TypeHAlignLeft);
      g.SetText(c, i, texts[c - 1]);
    }
  }
  for (int c = 1; c <= 5; ++c) g.FitColToText(c);  // every item and note whole
  g.SetReDraw(true);
}

// Shows the calculation sheet of type n, counted from 1. A number out of range, which includes any
// number when there are no types, leaves the display as it was. For the first of three the box
// reads "1 / 3" and the back arrow is greyed.
void frmSuuryouList::ShowKeisansyo(int n) {
  if (n < 1 || n > AncNoCount) return;
  auto g = s_.Keisansyo->Item(n);
  LblAncName->setText(Q("　アンカータイプ ： " + g->Title));
  FillSheetGrid(*SprdList[1], *g);
  imTAncNo->SetText(QStringLiteral("%1 / %2").arg(n).arg(AncNoCount));
  CmdNext[0]->setEnabled(n > 1);
  CmdNext[1]->setEnabled(n < AncNoCount);
}

// Builds the whole list grid, also after a change of the heading choice. The columns are three
// texts, one for each type, then total and remarks: with four types there are nine, the types in 4
// to 7, the total in 8 and the remarks in 9.
void frmSuuryouList::ShowIchiran() {
  forms::Grid& g = *SprdList[3];
  const int n = s_.Ichiran->Count();
  // The first type sets the number of rows. Without types there is no item 1 to ask, so the count
  // stays 0.
  const int m = n > 0 ? s_.Ichiran->Item(1)->Count() : 0;
  g.SetReDraw(false);
  g.SetMaxCols(n + 5);
  g.SetMaxRows(m);
  g.SetColWidth(n + 5, 10);
  // Room for the three lines of a type's heading: number, length and count.
  g.SetRowHeight(0, 40);
  const char* cols[] = {"種別", "細別", "単位"};
  for (int c = 1; c <= 3; ++c) g.SetText(c, 0, cols[c - 1]);
  g.SetText(n + 4, 0, "合計");
  g.SetText(n + 5, 0, "備考");
  // For quantities: selects the cell, sets type and alignment by the content, then writes the
  // text.
  auto cell = [&](int c, int r, const std::string& t) {
    g.SetCol(c), g.SetRow(r);
    g.SetCellType(sheet::CellTypeStaticText);
    g.SetTypeHAlign(Numeric(t) ? sheet::TypeHAlignRight : sheet::TypeHAlignCenter);
    g.SetText(c, r, t);
  };
  if (n > 0) {
    auto first = s_.Ichiran->Item(1);
    for (int j = 1; j <= m; ++j) {
      g.SetText(1, j, first->Item(j)->Koumoku);
      g.SetText(2, j, first->Item(j)->Kikaku);
      g.SetText(3, j, first->Item(j)->Tani);
    }
  }
  for (int i = 1; i <= n; ++i) {
    auto grp = s_.Ichiran->Item(i);
    if (i == 1) g.SetColWidth(i + 3, 6.75);
    g.SetText(i + 3, 0, "No." + std::to_string(i) + "\n" + (IchiranHeaderType == 0 ? grp->Anctyou : grp->Tendontyou) +
                            "\n" + grp->AncNum);
    // Stops at the shorter of the two counts, so a type with extra lines does not write below the
    // grid and one with fewer leaves blanks.
    for (int j = 1; j <= std::min<int>(m, grp->Count()); ++j) cell(i + 3, j, grp->Item(j)->SuryouString);
  }
  for (int j = 1; j <= std::min<int>(m, s_.Syukei->Count()); ++j) {
    cell(n + 4, j, s_.Syukei->Item(j)->SuryouString);
    g.SetText(n + 5, j, s_.Syukei->Item(j)->Bikou);
  }
  for (int c = 1; c <= n + 5; ++c) g.FitColToText(c);  // every item, quantity and note whole
  g.SetReDraw(true);
}

// The list has its own three output buttons; those of the other sheets and the check box are
// greyed on its tab, and the other way round.
void frmSuuryouList::EnableButtons(int tab) {
  const bool sheets = tab != 3;
  for (QWidget* w : {static_cast<QWidget*>(ChkIkkatu), static_cast<QWidget*>(CmdExcel),
                     static_cast<QWidget*>(CmdPreview), static_cast<QWidget*>(CmdPrinter)})
    w->setEnabled(sheets);
  for (QWidget* w : {CmdExcelIchiran, CmdPreviewIchiran, CmdPrinterIchiran}) w->setEnabled(!sheets);
}

// Marks in the sheets what is to be put out: all three kinds when the check box is on, otherwise
// the kind of the current tab. On tab 1 with the box off, the calculation sheets of every type are
// marked, not just the one displayed.
void frmSuuryouList::SetPrintOutFlags() {
  const bool all = PrintSoukatu != 0;
  const int tab = SSTab->currentIndex();
  s_.Soukatu->IsPrintOut = all || tab == 0;
  for (int k = 1; k <= s_.Keisansyo->Count(); ++k) s_.Keisansyo->Item(k)->IsPrintOut = all || tab == 1;
  s_.Syukei->IsPrintOut = all || tab == 2;
}

// Gives the current tab as text, cells parted by tabs and lines ended by a carriage return. The
// body is read from the grid, so it copies what is displayed; on tab 1 that is the one type shown.
QString frmSuuryouList::CopyText() const {
  const int tab = SSTab->currentIndex();
  const forms::Grid& g = *SprdList[static_cast<size_t>(tab)];
  QString t;
  const QString cr = QStringLiteral("\r");
  if (tab != 3) {
    t += Q("種別\t細別\t単位\t数量\t備考") + cr;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      for (int c = 1; c <= 5; ++c) t += Q(g.GetText(c, r)) + '\t';
      t += cr;
    }
    return t;
  }
  // The list gets three heading lines, number, length and count, since the grid's single heading
  // holds line breaks that would split the copied row. Three leading tabs keep the second and
  // third lines under their types.
  const int n = s_.Ichiran->Count();
  t += Q("種別\t細別\t単位\t");
  for (int i = 1; i <= n; ++i) t += QStringLiteral("No.%1\t").arg(i);
  t += Q("合計\t備考") + cr;
  t += QStringLiteral("\t\t\t");
  for (int i = 1; i <= n; ++i)
    t += Q(IchiranHeaderType != 0 ? s_.Ichiran->Item(i)->Tendontyou : s_.Ichiran->Item(i)->Anctyou) + '\t';
  t += cr + QStringLiteral("\t\t\t");
  for (int i = 1; i <= n; ++i) t += Q(s_.Ichiran->Item(i)->AncNum) + '\t';
  t += cr;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // The column count has to agree with the one ShowIchiran gives the grid: n types and five
    // fixed columns.
    for (int c = 1; c <= n + 5; ++c) t += Q(g.GetText(c, r)) + '\t';
    t += cr;
  }
  return t;
}

// Asks for a file, writes the list or the other sheets into it and opens the result. The flags are
// set just before the book is written, so they reflect the current tab and check box; the list
// does not need them.
void frmSuuryouList::CmdExcel_Click(bool ichiran) {
  const std::optional<std::string> chosen =
      officeout::AskWhereToSave(this, officeout::Kind::Excel, Q(ichiran ? "数量計算一覧表" : "数量計算書"));
  if (!chosen) return;  // cancelled: nothing written, nothing said
  const std::string& path = *chosen;
  try {
    if (ichiran) {
      WriteIchiranBook(path, s_, IchiranHeaderType);
    } else {
      SetPrintOutFlags();
      WriteSuuryouBook(path, s_);
    }
  } catch (const vb::VbError& e) {
    // A failed write is told, not dropped.
    forms::MsgBox(Q("Excelファイルを書き込めませんでした。\r" + e.Description()), forms::vbExclamation, {}, this);
    return;
  }
  // Reached after a successful write; a failure has returned above.
  officeout::OpenWritten(this, officeout::Kind::Excel, path);
}

void frmSuuryouList::CmdPrint_Click(bool ichiran, bool preview) {
  // Must precede the check for cut texts, which already builds the pages from these flags.
  if (!ichiran) SetPrintOutFlags();
  const int report = ichiran ? 6 : 5;
  // A text its cell cuts is told before the pages are shown; they still are.
  if (const std::vector<std::string> cut = CutPrintedTexts(s_, report, IchiranHeaderType); !cut.empty())
    forms::MsgBox(Q("「" + cut.front() + "」が欄に収まりません。\r\n\r\n"
                    "桁数がオーバーした箇所があります。確認して下さい。\r\n"
                    "もしくは、Excel出力で回避して下さい。"),
                  forms::vbExclamation, {}, this);
  if (preview) {
    // The one preview window; its print button prints as the window's own.
    auto source = std::make_shared<SuuryouPages>(s_, report, IchiranHeaderType, [this, ichiran, report] {
      // Runs while the preview is open. Errors are caught here so that they are told to the user
      // and do not pass through the preview window.
      try {
        PrintPages(ichiran, report);
      } catch (const vb::VbError& e) {
        forms::MsgBox(Q(e.Description()), forms::vbExclamation, {}, this);
      }
    });
    report::PreviewWindow dlg(source, report != 6, {}, this);
    forms::ExecModal(&dlg);
    return;
  }
  // Keeps the window from taking another click while pages are being printed. A cancelled print
  // dialog merely returns from PrintPages, so the window is enabled again below in that case too.
  setEnabled(false);
  try {
    PrintPages(ichiran, report);
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q(e.Description()), forms::vbExclamation, {}, this);
  }
  setEnabled(true);
}

// Sends the report to a PDF file when the environment names one, otherwise to a printer. Errors
// are left to the callers, who show them.
void frmSuuryouList::PrintPages(bool ichiran, int report) {
  if (const QString pdf = qEnvironmentVariable("KORVEL18_PRINT_PDF"); !pdf.isEmpty()) {
    // Without a printer (headless runs), as the other reports: that PDF file.
    WriteSuuryouPdf(pdf.toStdString(), s_, report, IchiranHeaderType);
  } else {
    const std::unique_ptr<print::Printer> printer = print::NewPrinter();
    printer->setDocName(Q(ichiran ? "数量計算一覧表" : "数量計算書"));
    // The painters are built here just to count the pages for the dialog; PrintSuuryouPages builds
    // its own.
    const int count = static_cast<int>(SuuryouPagePainters(s_, report, IchiranHeaderType).size());
    // Without a printer of the system the print dialog offers a PDF file.
    if (!print::HaveSystemPrinter() && !forms::ShowPrintDialog(this, *printer, 1, count, 1, count)) return;
    // All pages, unless the dialog chose a range.
    int from = 0, to = count - 1;
    if (printer->printRange() == print::Printer::Range::PageRange && printer->fromPage() > 0) {
      // The dialog counts from 1, the painters from 0: pages 2 to 4 become 1 to 3. An end before
      // the start prints the first page of the range alone, so 3 to 0 becomes 2 to 2.
      from = printer->fromPage() - 1;
      to = std::max(printer->fromPage(), printer->toPage()) - 1;
    }
    PrintSuuryouPages(*printer, s_, report, IchiranHeaderType, from, to);
  }
}

}  // namespace suuryouwin
