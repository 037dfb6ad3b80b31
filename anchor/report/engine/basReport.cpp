// The report run, the page count, the page frame and the helpers every page
// stands on.
#include "anchor/report/engine/basReport.h"

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace basReport {

const typCALREC& Ctx::Row(int16_t idx) const {
  const auto& rows = in.L().usrCalRow;
  if (idx < 0 || static_cast<size_t>(idx) >= rows.size())
    throw vb::VbError(vb::errSubscript, "basReport", "インデックスが有効範囲にありません。");
  return rows[static_cast<size_t>(idx)];
}

int16_t Ctx::Drill(const basCal::typTENDONREC& ten) const {
  const auto drill = ancrules::DrillingInForce(in.Anc(), in.mainRequest);
  if (drill.type != 0) return drill.diameter;
  const int16_t k = st.intSakuIdx;
  if (k < 0 || k > 4) throw vb::VbError(vb::errSubscript, "basReport", "インデックスが有効範囲にありません。");
  return ten.intTdSaku[static_cast<size_t>(k)];
}

void Ctx::DrillField(const basCal::typTENDONREC& ten, const std::string& field) {
  if (const int16_t d = Drill(ten); d != 0) Field(field, d);
}

std::string Ctx::Picture(const std::string& file) const {
  std::string name = file;
  // The metafile pictures are delivered as PNG of the same name.
  if (name.size() > 4 && name.ends_with(".emf")) name.replace(name.size() - 4, 4, ".png");
  std::string p = in.dataPath;
  if (!p.empty() && p.back() != '\\' && p.back() != '/') p += '\\';
  return p + "Form\\" + name;
}

std::string AddSISuffix(const std::string& name, int16_t flag) { return flag == 1 ? name + "_SI" : name; }

report::FieldValue PrValue(const typANCINF& a, int16_t unit) {
  return report::FieldValue(vb::Val(basCal::FormatPrValue(a, unit)), "0.0");
}

std::string GetStringRank(uint8_t t) {
  switch (t) {
    case 0: return "ランクB";
    case 1: return "ランクA(常時)";
    case 2: return "ランクA(地震時)";
    default: return {};
  }
}

std::string GetStringKouka(uint8_t clamp, uint8_t pull) {
  std::string s;
  if (clamp == 1) s = "締め付け";
  if (pull == 1) {
    if (!vb::Trim(s).empty()) s += "＋";
    s += "引き止め";
  }
  if (!vb::Trim(s).empty()) s += "効果";
  return s;
}

std::string FormatDecimalAlign(double v, const std::string& fmt, int intW, int decW) {
  return basAnchor::FormatDecimalAlign(v, fmt, intW, decW);
}

std::string AlignText(int mode, const std::string& text, int width) {
  const size_t len = vb::LenB(text);
  if (len >= static_cast<size_t>(width)) return vb::LeftB(text, static_cast<size_t>(width));
  const size_t pad = static_cast<size_t>(width) - len;
  if (mode == 1) {
    const size_t before = pad / 2;
    return std::string(before, ' ') + text + std::string(pad - before, ' ');
  }
  if (mode == 2) return std::string(pad, ' ') + text;
  return text + std::string(pad, ' ');
}

void PrintEnvError(Ctx& c, const vb::VbError& err) {
  msgbox::Show("印刷する環境が整っていないため、処理を続行できません。\r再度環境を確認してください。\r\r詳細：\r(" +
                   std::to_string(err.Number()) + ")" + err.Description(),
               msgbox::vbExclamation, "環境エラー");
  try {
    c.e.AbortDoc();
  } catch (...) {
  }
  c.st.blnAborted = true;
  // A report that cannot be printed must not cost the work behind it: the
  // windows of the calculation stay open with their results.
}

void SetSectionNo(Ctx& c, int16_t drawFlag, int16_t level, const std::string& field) {
  auto& n = c.st.intSectionNo;
  if (level == 0) {
    ++n[0];
    n[1] = n[2] = 0;
  } else if (level == 1) {
    ++n[1];
    n[2] = 0;
  } else if (level == 2) {
    ++n[2];
  }
  if (drawFlag != 1) return;
  std::string t = vb::CStr(static_cast<int32_t>(n[0]));
  if (level >= 1) t += "．" + vb::CStr(static_cast<int32_t>(n[1]));
  if (level >= 2) t += "．" + vb::CStr(static_cast<int32_t>(n[2]));
  c.e.SetFieldText(field, t);
}

void SetScriptLField(Ctx& c, const std::string& field) {
  std::string text = "l";
  if (c.in.mtExtraFont == 1) {
    c.e.FontItalic = 0;
    c.e.FontName = "MT Extra";
    text = " ";
  } else if (c.in.timesFont == 1) {
    c.e.FontItalic = 1;
    c.e.FontName = "Times New Roman";
    text = " ";
  }
  const int32_t r = c.e.SetFieldText(field, text);
  if (text == " " && r == 0) {
    c.e.fieldName = field;
    c.e.FontSize = c.e.FieldEy() - c.e.FieldSy() > 300 ? 120 : 80;
    c.e.DrawText(c.e.FieldSx(), c.e.FieldSy(), c.e.FieldEx(), c.e.FieldEy(), 0, 0, 2, 0, 0, 0, 0, "l");
  }
  c.e.FontName = "ＭＳ 明朝";
}

void SetBondLengthHead(Ctx& c, int16_t type) {
  if (type == 23) {
    c.Field("LsaSoeji2", "L2");
  } else if (type == 4) {
    c.Field("LsaSoeji2", "L2+L3");
  } else {
    SetScriptLField(c, "エル_1");
    c.Field("LsaSoeji", "sa");
  }
}

void SetReportCommon(Ctx& c, int16_t rowIdx) {
  ReportState& s = c.st;
  if (c.in.unit == 0) {
    s.strUnitLabel = {"tf", "kgf/cm", "kgf"};
    s.strNumFormat = {"0.00", "0.0", ""};
  } else if (c.in.unit == 1) {
    s.strUnitLabel = {"kN", " N /mm", "N"};
    s.strNumFormat = {"0.0", "0.00", ""};
  }
  const typCALREC& row = c.Row(rowIdx);
  const int16_t sta = row.usrTen.intStaNo;
  if (sta < 0 || sta > 6) throw vb::VbError(vb::errSubscript, "basReport", "インデックスが有効範囲にありません。");
  const auto& kind = basCal::MstBaseOf(c.in.L(), row);
  const auto& mst = c.Mst(row);
  std::string title = vb::RTrim(kind.MT_MENAME) + "(" + vb::RTrim(mst.MT_MENAME) + ")";
  if (mst.MT_STANUM > 1) title += " " + vb::RTrim(mst.MT_STA[static_cast<size_t>(sta)].MT_STANAME);
  s.strMethodTitle = vb::LeftB(title, 50);
  s.strEffectText = GetStringKouka(c.in.Anc().bytEffClamp, c.in.Anc().bytEffPul);
  s.strRankText = GetStringRank(c.in.Anc().bytTensType);
  s.intSakuIdx = vb::CInt(vb::Val(mst.MT_STA[static_cast<size_t>(sta)].MT_SAKUF));
  s.sngReportLa = s.intLaSpecified == 1 ? s.sngLaSpecified : row.usrLa.sngLaDec;
  s.intPrintAncLen = (s.intLfPerStage == 1 || row.sngLf > 0) ? 1 : 0;
}

namespace {

void DrawFrame(Ctx& c, int16_t pageNo) {
  c.e.TopMargin = 0;
  c.e.PageNo = 1;
  c.e.FormName("PG.jfm");
  if (c.in.printPageNo) c.e.SetFieldText("PG", vb::Format(static_cast<int32_t>(pageNo), ""));
  c.e.DrawForm();
  c.e.TopMargin = c.st.intZoom / 100.0 * c.st.intPageStep;
}

}  // namespace

int16_t EndFormPage(Ctx& c, int16_t drawn) {
  int16_t result = 0;
  try {
    if (drawn == 1) {
      c.e.NewPage();
      if (c.st.intReportMode == 1 && c.st.intCurPage < c.e.ToPage) DrawFrame(c, c.st.intCurPage + 1);
      result = 1;
    }
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    result = 0;
  }
  ++c.st.intCurPage;
  return result;
}

int16_t PrintReport(const ReportInput& in, ReportState& st, report::ReportEngine& e, int16_t& page) {
  st.intSectionNo = {0, 0, 0};
  st.intPageStep = 1000;
  st.blnAborted = false;
  Ctx c{in, st, e};
  int16_t rowIdx = 0;
  const int16_t mode = st.intReportMode;
  try {
    rowIdx = in.resultIndex ? in.resultIndex(in.sortMode, in.selRow) : static_cast<int16_t>(in.selRow - 1);
    SetReportCommon(c, rowIdx);
    st.intStartPage = page;
    if (mode != 2) {
      if (mode == 1) {
        e.MinPage = 1;
        e.MaxPage = st.intTotalPages;
        e.FromPage = 1;
        e.ToPage = st.intTotalPages;
        e.PageNo = 1;
      }
      e.SetPrinter = 2;
      e.PrintMode = 2;
      e.Start();
      e.FormPath(in.formPath);
    }
    st.intCurPage = 1;
    if (mode == 1) {
      if (e.FromPage <= 0) e.FromPage = 1;
      if (e.ToPage <= 0) e.ToPage = st.intTotalPages;
      st.intStartPage = e.FromPage;
    }
    if (mode != 2) DrawFrame(c, st.intStartPage);
  } catch (const vb::VbError& err) {
    if (err.Number() == report::errCancelled) {
      e.AbortDoc();
    } else {
      PrintEnvError(c, err);
    }
    return 0;
  }
  const typCALREC& row = c.Row(rowIdx);
  // A chapter's error abandons the job: the run ends there instead of
  // drawing further chapters on a job that no longer exists.
  auto stop = [&](int16_t r) {
    if (st.blnAborted) return true;
    if (mode == 0) return r == 1;
    if (mode == 1) return st.intCurPage > e.ToPage;
    return false;
  };
  auto chapter = [&](int16_t (*fn)(Ctx&, int16_t)) { return stop(fn(c, rowIdx)); };
  bool done = false;
  if (st.intOutSelectDoc == 1 && !row.usrTen.strAncName.empty()) {
    const int16_t r = PrintSelectionDoc(c, rowIdx);
    try {
      e.PageNo = 1;
    } catch (const vb::VbError& err) {
      PrintEnvError(c, err);
    }
    done = stop(r);
  }
  if (!done && st.intOutCalcDoc == 1) {
    const int16_t type = row.intCalType;
    // The summary page carries no number: the design policy opens chapter
    // 1, the calculation's sections follow as 1．2, ...
    done = chapter(PrintSummaryChapter);
    if (!done) done = chapter(PrintDesignPolicy);
    if (!done) done = chapter(PrintFrictionTables);
    if (!done && in.Anc().IsFixTd == 0) done = chapter(PrintDesignForce);
    if (!done && (type == 17 || type == 18)) done = chapter(PrintSslFractureLoad);
    if (!done && row.usrLa.sngLaDec > 0 && row.intStatus != -1) {
      if (type != 3 && type != 8) done = chapter(PrintTendonData);
      if (done) {
      } else if (type == 4 || type == 23) {
        done = chapter(PrintSslRestraint);
        if (!done) done = chapter(PrintSslFailureShape);
        if (!done) done = chapter(PrintSslBearingBody);
      } else if (type == 17) {
        done = chapter(PrintSslMClosure);
      } else if (type == 18) {
        done = chapter(PrintSslPClosure);
      } else if (type == 20) {
        done = chapter(PrintRsiLa);
      } else if (type == 22) {
        done = chapter(PrintKusabiLa);
      } else {
        done = chapter(PrintTendonBond);
        if (!done) done = chapter(PrintAnchorBody);
      }
      if (!done && st.intPrintAncLen == 1) PrintAnchorLength(c, rowIdx);
    }
  }
  if (st.blnAborted) return 0;
  if (mode == 2) {
    page = static_cast<int16_t>(st.intCurPage - 1);
  } else {
    try {
      e.End();
    } catch (const vb::VbError& err) {
      PrintEnvError(c, err);
    }
  }
  return 0;
}

int16_t CountPages(const ReportInput& in, ReportState& st, report::ReportEngine& e, int16_t kind) {
  if (kind == 0) {
    const int n = in.ResultCount() - 18;
    if (n <= 0) return 1;
    return static_cast<int16_t>(n / 45 + 1 + (n % 45 > 0 ? 1 : 0));
  }
  if (kind != 1) return 0;
  const int16_t keep = st.intReportMode;
  st.intReportMode = 2;
  int16_t count = 0;
  PrintReport(in, st, e, count);
  st.intReportMode = keep;
  return count;
}

}  // namespace basReport
