// The pages every Word report of frames, blocks and slabs begins with: the
// title page, the material table, the table of member forces and required
// steel and the stress-check table.
#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "reaction/report/PrnNoriDoc.h"

namespace PrnNoriDoc {

namespace {

bool TwoDirections(const Ctx& c) { return c.p.PrnDanmen == 2 && c.p.PrnBuntan == 1; }

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') + 1 - a);
}

const char* kShearNote = "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。";

// The tables of two sections hold a row for each beam direction and one for
// a single loaded direction (rows 2, 3 and 4 under the heading); the rows the
// case does not fill are taken out, as the printed table shows only its own.
void KeepRowsOfTheCase(Ctx& c, bool inserted) {
  word::KorvelWord& w = c.d.W();
  if (!inserted || w.TableRowCount() != 4) return;
  if (TwoDirections(c)) {
    w.DeleteTableRow(4);
  } else {
    w.DeleteTableRow(3);
    w.DeleteTableRow(2);
  }
}

}  // namespace

void PrintTitle(Ctx& c, const std::string& title, const std::string& frameKind) {
  c.d.InsertTemplate("Title.doc");
  c.d.Text("タイトル", title);
  c.d.TextAll("枠", frameKind);
  c.d.Text("地区名", c.p.PrnChikumei);
  c.d.Text("測線名", c.p.PrnSokusenmei);
  c.d.Text("備考", c.p.PrnBikou);
  c.d.InsertTemplate("TableHeader.doc");
  c.d.Separator();
}

void PrintMaterialTable(Ctx& c) {
  c.d.InsertTemplate("F100_2.doc");
  c.d.Text("Wakuzai", c.p.PrnWakuzai);
  c.d.Num("σck", c.p.PrnSigmaCk, "#0.0");
  c.d.Num("σca", c.p.PrnSigmaCa, "#0.0");
  c.d.Num("τca", c.p.PrnTauCa, "0.000");
  c.d.Num("τoa", c.p.PrnTauOa, "0.00");
  c.d.Num("σsa", c.p.PrnSigmaSa, "##0.0");
}

void PrintForceTable(Ctx& c) {
  const auto& p = c.p;
  const bool inserted = c.d.InsertTemplate(p.PrnDanmen == 1 ? "F100_3_2.doc" : "F100_3_1.doc");
  const auto row = [&](const std::string& pre, int i) {
    c.d.Num(pre + "Mmax", p.PrnMmax[i], "###0.00");
    c.d.Num(pre + "Smax", p.PrnSmax[i], "###0.00");
    c.d.Num(pre + "Asbar", p.PrnAsbar[i], "###0.0");
    if (p.PrnHaikin == 2) c.d.Num(pre + "Asdashbar", p.PrnAsdashbar[i], "###0.0");
  };
  if (TwoDirections(c)) {
    row("縦", 1);
    row("横", 2);
  } else {
    row("", c.B());
  }
  if (p.PrnDanmen != 1) KeepRowsOfTheCase(c, inserted);
}

void PrintTekkinTable(Ctx& c) {
  const auto& p = c.p;
  static const char* kForms[2][2] = {{"F100_4_2.doc", "F100_4_1.doc"}, {"F100_4_4.doc", "F100_4_3.doc"}};
  const bool inserted = c.d.InsertTemplate(kForms[p.PrnHaikin == 2 ? 1 : 0][p.PrnDanmen == 2 ? 1 : 0]);
  const bool two = TwoDirections(c);
  bool noted = false;
  const auto dir = [&](const std::string& pre, int i, const std::string& note, const std::string& verdict) {
    c.d.Num(pre + "σs", p.PrnSigmaS[i], "##0.0");
    c.d.Num(pre + "σc", p.PrnSigmaC[i], "0.00");
    c.d.Num(pre + "τc", p.PrnTauC[i], "0.000");
    c.d.Num(pre + "τo", p.PrnTauO[i], "0.000");
    if (p.PrnHaikin == 2) {
      c.d.Text(pre + "引張鉄筋径", p.PrnBarName2[i]);
      c.d.Num(pre + "引張本数", p.PrnBarCount2[i], "#0");
      c.d.Num(pre + "引張鉄筋量", p.PrnAs2[i], "####0.0");
      c.d.Text(pre + "圧縮鉄筋径", p.PrnCompBarName[i]);
      c.d.Num(pre + "圧縮本数", p.PrnCompBarCount[i], "#0");
      c.d.Num(pre + "圧縮鉄筋量", p.PrnAsdash[i], "####0.0");
      c.d.Num(pre + "σsdash", p.PrnSigmaSdash[i], "##0.00");
    } else {
      c.d.Text(pre + "鉄筋径", p.PrnBarName[i]);
      c.d.Text(pre + "本数", PrnRtnDoc::NumText(p.PrnBarCount[i]));
      c.d.Num(pre + "鉄筋量", p.PrnAs[i], "####0.0");
    }
    if (c.st.StirrupFlag == 1 && !(two && Trim(p.PrnStirrupName[i]).empty())) {
      c.d.Text(pre + "ス鉄筋径", p.PrnStirrupName[i]);
      if (p.PrnStirrupFound[i] != 0) {
        c.d.Num(pre + "ス間隔", p.PrnStirrupPitch[i], "###0");
        if (p.PrnShearNote[i] != 0) {
          c.d.Text(note, "※");
          noted = true;
        }
      } else {
        c.d.Text(pre + "ス間隔", "不可");
      }
    }
    c.d.Text(verdict, p.PrnStressOK[i] != 0 ? "OK" : "OUT");
  };
  if (two) {
    dir("縦", 1, "米印_縦", "判定縦");
    dir("横", 2, "米印_横", "判定横");
  } else {
    dir("", c.B(), "米印", "判定");
  }
  if (noted) c.d.Text("コメント", kShearNote);
  if (p.PrnDanmen == 2) KeepRowsOfTheCase(c, inserted);
}

}  // namespace PrnNoriDoc
