// Checks and notices after an old project file was read: withdrawn anchor
// methods, products and reaction-body types are removed or reset, and the
// user is told what changed.
#include <algorithm>
#include <cmath>

#include "MainEXE/project/convert/OldFileReader.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "platform/msgbox/MsgBox.h"

namespace oldfile {

namespace {

constexpr const char* kAskOldVersion = "検討する場合は旧バージョンをお使いください。";

void Notice(const std::string& text) {
  msgbox::Show(text, msgbox::vbOKOnly | msgbox::vbInformation);
}

void Append(std::string& list, const std::string& line) {
  if (!list.empty()) list += "\n";
  list += line;
}

int TendonCount(const typANCINF& a) { return std::clamp<int>(a.intTendonNum, 0, kTendonMax); }

// Keeps the entries keep() accepts, in their order, each with its detail
// record; removed() is called for every other entry.
template <class Keep>
void CompactTendons(typANCINF& a, Keep&& keep) {
  const int n = TendonCount(a);
  int to = 0;
  for (int i = 0; i < n; ++i) {
    if (!keep(a.usrTENDON[i])) {
      --a.intTendonNum;
      continue;
    }
    if (to != i) {
      a.usrTENDON[to] = a.usrTENDON[i];
      a.usrTENDONDetail[to] = a.usrTENDONDetail[i];
    }
    ++to;
  }
  // The entries that moved up leave cleared places behind.
  for (int i = to; i < n; ++i) {
    a.usrTENDON[i] = typTENINF{};
    a.usrTENDONDetail[i] = TypDetailItemInf{};
  }
}

bool WholeNumber(float v) { return std::floor(v) == v; }

void ResetWithNotice(typHanInf& h, const std::string& what) {
  ResetHanType(h);
  Notice(what + "は削除されています。反力体の設定をし直してください。\r" + kAskOldVersion);
}

}  // namespace

void ResetHanType(typHanInf& rec) {
  rec.Type_Han = 1;
  rec.FukitukeZaiIndex = 0;
  rec.FukitukeZai = "モルタル";
  rec.WakuCalcType = 1;
}

typANCINF SwapTendons(typANCINF rec, int a, int b) {
  std::swap(rec.usrTENDON[a], rec.usrTENDON[b]);
  std::swap(rec.usrTENDONDetail[a], rec.usrTENDONDetail[b]);
  return rec;
}

typANCINF SortTendonsByMethod(typANCINF rec) {
  const int n = TendonCount(rec);
  for (int i = 0; i + 1 < n; ++i) {
    const typTENINF& a = rec.usrTENDON[i];
    const typTENINF& b = rec.usrTENDON[i + 1];
    if (a.intCode == b.intCode && b.intMeCode < a.intMeCode) rec = SwapTendons(std::move(rec), i, i + 1);
  }
  return rec;
}

void RemoveDeletedMethods(const std::string& header, typANCINF& rec, std::string& list) {
  const bool after16 = IsNewerThan_16_00(header);
  const bool from13 = IsNewerThan_12_001(header);
  CompactTendons(rec, [&](typTENINF& t) {
    const int c = t.intCode, m = t.intMeCode;
    auto drop = [&](const std::string& line) {
      Append(list, line);
      return false;
    };
    if (c == 3 && m == 2) return drop("　・PCねじこん");
    if (c == 3 && m == 3) return drop("　・ネジボン");
    if (c == 1 && m == 11) return drop("　・OPCアンカー");
    if (c == 1 && m == 12) return drop("　・PDGアンカー");
    if (c == 5 && m == 1) {
      const std::string name = !t.strStaName.empty() ? t.strStaName : t.intStaNo == 0 ? "φ7.4" : "φ6.0";
      return drop("　・アラミドFRPグラウンドアンカー (" + name + ")");
    }
    if (c == 3 && m == 1) return drop("　・ゲビンデスターブPC鋼棒");
    if (c == 3 && m == 4) return drop("　・EGS永久アンカー");
    if (c == 9) return drop("　・ユーザ登録　" + t.strAncName + " (" + t.strStaName + ")");
    if (after16) return true;
    if (from13) {
      if (c == 1 && m == 19) return drop("　・くさび型アンカー");
      return true;
    }
    if (c == 1 && m == 9) {
      if (t.intStaNo == 0) return drop("　・SuperMCアンカー SMC4");
      if (t.intStaNo == 1 || t.intStaNo == 2) --t.intStaNo;
    }
    return true;
  });
}

void CompactNorimen(LayoutConditions& lc) {
  // lc is the project's module state: the reset positions go through
  // mdlMain::InitNorimen.
  constexpr int kRanges = 10;
  auto set = [](const typNoriHani& r, int e) { return r.Point[e] != 0; };
  int gap = -1;
  for (int i = 0; i < kRanges && gap < 0; ++i)
    if (!set(lc.NoriHani[i], 0) || !set(lc.NoriHani[i], 1)) gap = i;
  if (gap < 0) return;
  bool start = false;
  for (int i = gap; i < kRanges && !start; ++i)
    start = set(lc.NoriHani[i], 0) || set(lc.NoriHani[i], 1);
  if (!start) return;
  std::vector<typNoriHani> moved;
  for (int i = 0; i < kRanges; ++i)
    if (set(lc.NoriHani[i], 0) && set(lc.NoriHani[i], 1)) moved.push_back(lc.NoriHani[i]);
  for (int k = 0; k < kRanges; ++k) {
    if (k >= static_cast<int>(moved.size())) {
      mdlMain::InitNorimen(k);
      continue;
    }
    typNoriHani& d = lc.NoriHani[k];
    const typNoriHani& m = moved[static_cast<size_t>(k)];
    d.Point = m.Point;
    d.Pich = m.Pich;
    d.HaitiType = m.HaitiType;
    d.JyogaiFlag = m.JyogaiFlag;
    d.LineType = m.LineType;
    d.Jyogai = m.Jyogai;
    d.Memo = m.Memo;
  }
}

void CheckDeletedHanTypes(const std::string& header, ProjectState& s) {
  typHanInf& h = s.r.HanInf;
  if (h.Type_Han == hantype::DCR) ResetWithNotice(h, "ダクタイルフレーム");
  if (!IsNewerThan_8_041(header)) {
    const bool upTo7002 = !IsNewerThan_7_002(header);
    if (h.Type_Han != hantype::KAL || (upTo7002 && h.Type_KAL[0] == 0)) DataInitKoaraFrame(h);
    if (h.Type_Han == hantype::GET && h.Type_GET == 1) {
      h.Type_GET = 0;
      ResetWithNotice(h, "GET受圧板[スター型]");
    }
  }
  if (!IsNewerThan_11_021(header)) {
    if (h.Type_Han == hantype::CloseBeam) ResetWithNotice(h, "クロースビーム");
    else if (h.Type_Han == hantype::KKE) ResetWithNotice(h, "KKE受圧板");
  }
}

void CheckOldFileV14(uint8_t unitConversion, const std::string& header, ProjectState& s,
                     const Environment& env) {
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  typHanInf& han = s.r.HanInf;
  typANCINF& slope = p.MainAncInf;
  const int n = fileheader::Number(header);
  std::string list;

  if (unitConversion == 1 && env.RunSIConversion)
    p.ProjectModified = vb::ToBool16(env.RunSIConversion());

  if (n == 1 || n == 3 || n == 4 || n == 5 || n == 6) {  // 1.00, 2.02, B3.002, 3.02, 4.00
    for (auto& t : slope.usrTENDON)
      if (t.intMeCode == 3) {
        t.intMeCode = 14;
        slope = SortTendonsByMethod(slope);
        break;
      }
    CompactTendons(slope, [&](const typTENINF& t) {
      if (t.intCode == 1 && t.intMeCode == 4) {
        Append(list, "　・フロテックアンカー");
        return false;
      }
      return true;
    });
    if (s.r.CondChoice.bytMethodANC == 1) {
      Notice("このファイルは、積算方式が日本アンカー協会が選択されているファイルです。\r"
             "『日本アンカー協会』 → 『国土交通省』に変更します。\r\r\r"
             "(注意)　Version 5 以降では日本アンカー協会の積算方式は削除されています。"
             "計算を行う場合は、旧バージョンをお使い下さい。\r");
      s.r.CondChoice.bytMethodANC = 0;
    }
    if (!WholeNumber(han.Siji) || (han.Type_Han == hantype::ZIVOV && !WholeNumber(han.G_Jiban)))
      if (env.InputShiji) env.InputShiji(han.Siji, han.G_Jiban, han.Type_Han);
  }

  if (!IsNewerThan_7_002(header)) {
    CompactNorimen(lc);
    if (lc.AutoCalcHanN.HaridashiCut == 0) {
      lc.AutoCalcHanN.HaridashiCut = 1;
      lc.AutoCalcHanN.MinHaridashi = 0;
    }
    if (lc.AutoCalcHanR.HaridashiCut == 0) {
      lc.AutoCalcHanR.HaridashiCut = 1;
      lc.AutoCalcHanR.MinHaridashi = 0;
    }
    typAutoCalcHanJ& j = lc.AutoCalcHanJ;
    if (j.HaichiType == 2) {
      j.HaichiType = 0;
      j.TateLen.Type = 0;
      j.YokoLen.Type = 0;
      j.TateLen.Kotei = j.HariNaga;
      j.YokoLen.Kotei = j.HariNaga;
    }
    if (han.Jiban > 9999.9f) han.Jiban = 0;
    CompactTendons(slope, [&](typTENINF& t) {
      if (t.intCode == 2 && t.intMeCode == 1) {
        if (t.intStaNo == 2) {
          Append(list, "　・SEEEグラウンドアンカー(F-TB型)");
          return false;
        }
        if (t.intStaNo == 3 || t.intStaNo == 4) --t.intStaNo;
      }
      if (t.intCode == 1 && t.intMeCode == 6) t.strAncName = "KTB・荷重分散型永久アンカー";
      return true;
    });
  }

  RemoveDeletedMethods(header, slope, list);
  if (!list.empty())
    Notice("のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。\r" +
           std::string(kAskOldVersion) + "\r\r" + list);
  list.clear();
  RemoveDeletedMethods(header, p.DodomeAncInf, list);
  if (!list.empty())
    Notice("土留めアンカー工で選択されてるアンカーで、以下のアンカーが削除されています。\r" +
           std::string(kAskOldVersion) + "\r\r" + list);

  CheckDeletedHanTypes(header, s);

  if (env.CheckAncDataSelectKentiku) {
    bool changed = false;
    for (typANCINF* a : {&p.MainAncInf, &p.DodomeAncInf})
      if (!env.CheckAncDataSelectKentiku(*a)) {
        a->bytAssType = 0;
        changed = true;
      }
    if (changed)
      Notice("以下のアンカー工法は、建築基準に対応していないため、\n地盤工学会基準に切り替えました。\n\n\n"
             "   ・QSA型永久アンカー\n   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）\n"
             "   ・SSL永久アンカー（CE型、M型、P型）\n   ・くさび型アンカー");
  }

  for (auto& c : s.t.TikeiZahyouCount) c = std::min<int16_t>(c, 400);

  if (han.Type_FFU == 3) {
    Notice("選択されているFFU受圧板(スクエア[複合タイプ])は削除されましたので、FFU受圧板(スクエア)に変更しました。\n"
           "反力体設定を確認してください。");
    han.Type_FFU = 1;
  }
  if (lc.AutoCalcHan2.HaichiType == 1) lc.AutoCalcHan2.IsPriorityTa = 0;
}

void CheckOldFileV15(ProjectState& s) {
  typHanInf& h = s.r.HanInf;
  if (h.Type_FFU == 0) {
    Notice("選択されているFFU受圧板(クロス)は削除されましたので、FFU受圧板(スクエア)に変更しました。\n"
           "反力体設定を確認してください。");
    h.Type_FFU = 1;
  }
  if (h.Type_Han == hantype::ACR) ResetWithNotice(h, "ACRフレーム");
}

void CheckOldFileV16(const std::string& header, ProjectState& s) {
  ProjectData& p = s.p;
  bool ehd[2] = {false, false}, kl6[2] = {false, false};
  typANCINF* recs[2] = {&p.MainAncInf, &p.DodomeAncInf};
  for (int r = 0; r < 2; ++r) {
    typANCINF& a = *recs[r];
    for (int i = 0; i < TendonCount(a); ++i) {
      typTENINF& t = a.usrTENDON[i];
      if (t.intCode == 1 && t.intMeCode == 10) {
        ehd[r] = true;
        t.sngStrsAdh = {0, 0};
      }
      if (t.intCode == 1 && t.intMeCode == 6 && t.intStaNo == 3) kl6[r] = true;
    }
  }
  auto place = [](const bool (&in)[2]) -> std::string {
    if (in[0] && in[1]) return "のり面アンカー工および土留めアンカー工";
    return in[0] ? "のり面アンカー工" : "土留めアンカー工";
  };
  if (ehd[0] || ehd[1])
    Notice(place(ehd) + "で選択されてるアンカーが変更されます｡ \r\r"
                        "　・EHD永久アンカー　→　EHDアンカーHP に変更\r\r"
                        "    許容付着応力度(τb)を再設定して下さい。");
  if (kl6[0] || kl6[1])
    Notice(place(kl6) + "で選択されてるアンカーが変更されます｡ \r\r"
                        "　・KTB・荷重分散型永久アンカー(KL6)　→　KTB・荷重分散型永久アンカー(KX6) に変更");

  const char* const heads[2] = {"のり面アンカー工", "土留めアンカー工"};
  for (int r = 0; r < 2; ++r) {
    std::string list;
    CompactTendons(*recs[r], [&](const typTENINF& t) {
      if (t.intCode == 1 && t.intMeCode == 19) {
        Append(list, "　・くさび型アンカー (" + t.strStaName + ")");
        return false;
      }
      return true;
    });
    // Files up to 14.021 went through it in the checks of their age: a second
    // pass would lower the SuperMC product numbers again and remove a product
    // that the first pass kept.
    if (IsNewerThan_14_021(header)) RemoveDeletedMethods(header, *recs[r], list);
    if (!list.empty())
      Notice(std::string(heads[r]) + "で選択されてるアンカーで、以下のアンカーが削除されています。\r" +
             kAskOldVersion + "\r\r" + list);
  }
}

void CheckOldFileV17(ProjectState& s) {
  if (s.r.HanInf.Type_Han == hantype::FFU) ResetWithNotice(s.r.HanInf, "FFU受圧板");
}

void RunPostLoadChecks(uint8_t unitConversion, const std::string& header, ProjectState& s,
                       const Environment& env) {
  if (!IsNewerThan_14_021(header)) CheckOldFileV14(unitConversion, header, s, env);
  if (!IsNewerThan_15_002(header)) CheckOldFileV15(s);
  if (!IsNewerThan_16_00(header)) CheckOldFileV16(header, s);
  if (!IsNewerThan_17_00(header)) CheckOldFileV17(s);
}

}  // namespace oldfile
