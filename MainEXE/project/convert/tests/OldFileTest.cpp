// Project files of 1.00 to 14.021 written by hand, block by block in the
// order and layouts of their versions, opened through the File menu's open
// path, and checked against the conversion rules.
#include <cmath>
#include <cstring>
#include <limits>
#include <functional>
#include <iostream>
#include <random>

#include "MainEXE/project/convert/OldFileReader.h"
#include "MainEXE/project/convert/basConvert.h"
#include "MainEXE/project/convert/tests/OldFileTestSupport.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "MainEXE/project/serz/HanRecordIO.h"
#include "MainEXE/project/SerzData.h"
#include "MainEXE/project/convert/SIConversion.h"
#include "MainEXE/project/serz/SerzHanData.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/testsupport/Damage.h"
#include "reaction/model/HanOldRecords.h"

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

// Header numbers of the table.
enum : int {
  h100 = 1, h105, h202, hB3002, h302, h400, h500, h600, h603, h7002, h8001, h8002, h8041, h900,
  h902, h10000, h11000, h11001, h11002, h11003, h11004, h11021, h12001, h13001, h13002, h13010,
  h13030, h14001, h14021,
};

// A file of header n with a few telling values in its blocks and zeros
// elsewhere. Each step follows the layout of that version.
class OldFileWriter {
 public:
  explicit OldFileWriter(int n) : n_(n) {}
  int n_;
  std::string scratch_;
  bool gravity = false;
  bool oldestHan = false;  // 1.00: the 1056-byte reaction-body layout
  std::string costT = "単価R01.t130", costB = "歩掛R01.b130";
  uint8_t method = 0;
  int16_t typeHan = 1, typeFFU = 2;
  std::function<void(typANCINF&)> tendons;  // on the slope record (current form)
  // On the reaction-body record as written (after the values set below).
  std::function<void(typHanInf&)> han;
  // The flat-block (older form) and cross-block records of 4.00 to 14.001.
  std::function<void(typOLDAutoCalcHanH&, typAutoCalcHanJ&)> blockRecords;

  std::string Bytes(const std::string& path) {
    scratch_ = path + ".part";
    {
      vb::BinFile f(path, vb::BinFile::Mode::Write);
      Write(f);
    }
    return ReadAll(path);
  }

 private:
  void I(vb::BinFile& f, int v) { f.PutInt(static_cast<int16_t>(v)); }
  void D(vb::BinFile& f, double v) { f.PutDbl(v); }
  void T(vb::BinFile& f, const std::string& s) { PutFileStr(f, s); }
  void Zeros(vb::BinFile& f, size_t bytes) { f.PutBytes(std::string(bytes, '\0').data(), bytes); }

  // The slope record of the version's layout, from a current-form record
  // (only the fields every layout has are set).
  template <class L>
  void Anchor(vb::BinFile& f, bool slope) {
    L a{};
    a.strDistName = slope ? "旧地区" : "土留め";
    a.sngGRest[1] = 120.5f;
    a.intTendonNum = 0;
    if (slope && tendons) {
      typANCINF cur{};
      tendons(cur);
      a.intTendonNum = cur.intTendonNum;
      for (int i = 0; i < kTendonMax; ++i) {
        a.usrTENDON[i].intCode = cur.usrTENDON[i].intCode;
        a.usrTENDON[i].intMeCode = cur.usrTENDON[i].intMeCode;
        a.usrTENDON[i].intStaNo = cur.usrTENDON[i].intStaNo;
        if constexpr (requires { a.usrTENDON[i].strStaName; }) {
          a.usrTENDON[i].strStaName = cur.usrTENDON[i].strStaName;
          a.usrTENDON[i].strAncName = cur.usrTENDON[i].strAncName;
        }
      }
    }
    WriteRecord(f, a);
  }
  void Anchor(vb::BinFile& f, bool slope) {
    if (n_ <= h202) return Anchor<typOLD2ANCINF>(f, slope);
    if (n_ <= h500) return Anchor<typOLD5ANCINF>(f, slope);
    if (n_ == h600) return Anchor<typOLD602ANCINF>(f, slope);
    if (n_ <= h7002) return Anchor<typOLD703ANCINF>(f, slope);
    if (n_ <= h900) return Anchor<typOLD901ANCINF>(f, slope);
    if (n_ <= h10000) return Anchor<typOLD1002ANCINF>(f, slope);
    if (n_ <= h11021) return Anchor<typOLD1104ANCINF>(f, slope);
    if (n_ == h12001) return Anchor<typOLD1202ANCINF>(f, slope);
    return Anchor<typOLD1404ANCINF>(f, slope);
  }

  template <class L>
  void Han(vb::BinFile& f) {
    L h{};
    h.Chikumei = "旧反力体";
    h.Type_Han = typeHan;
    h.Type_FFU = typeFFU;
    h.Siji = 30;
    h.KH_Td = 12000;
    h.KH_n = 2.5f;
    h.Shiatsu[1][3] = 45.5f;
    if (han) han(h);
    WriteRecord(f, h);
  }

  // What a serialiser writes, with the fields the version does not hold
  // (byte ranges from the back) taken out.
  template <class Fn>
  void Cut(vb::BinFile& f, Fn&& write, std::vector<std::pair<size_t, size_t>> drop) {
    std::string bytes;
    {
      vb::BinFile g(scratch_, vb::BinFile::Mode::Write);
      write(g);
      g.Close();
      bytes = ReadAll(scratch_);
    }
    for (auto [at, len] : drop) bytes.erase(at, len);
    f.PutBytes(bytes.data(), bytes.size());
  }
  // Quantity conditions: the defining method's type from 12, the pedestal
  // from 14, the wedge length from 13.002 (offsets with an empty text).
  void Quantity(vb::BinFile& f) {
    const float v = GetDocVersion(fileheader::Text(n_));
    std::vector<std::pair<size_t, size_t>> drop;
    if (v < 13.002f) drop.push_back({104, 8});
    if (v < 14.0f) drop.push_back({62, 2});
    if (v < 12.0f) drop.push_back({60, 2});
    Cut(f, [](vb::BinFile& g) {
      CDataSuuryouJyouken q;
      q.InputAddString.clear();
      q.Serialize(q, g, false, 0);
    }, drop);
  }
  // Backfill with empty lists; the day list's count only from 13.
  void Backfill(vb::BinFile& f) {
    const float v = GetDocVersion(fileheader::Text(n_));
    std::vector<std::pair<size_t, size_t>> drop;
    if (v < 13.0f) drop.push_back({12, 2});
    Cut(f, [](vb::BinFile& g) {
      CDataUragome u;
      u.SetMortarH = 25;
      u.SetSizeList->Clear();
      u.SetPriceList->Clear();
      u.SetDayList->Clear();
      SerzDataUragome().Serialize(u, g, false, 0);
    }, drop);
  }

  void Write(vb::BinFile& f) {
    const std::string head = fileheader::Text(n_);
    f.PutBytes(head.data(), head.size());
    if (n_ > h202)
      for (int i = 0; i < 5; ++i) T(f, "版" + std::to_string(i));
    I(f, gravity ? 0 : 1);
    Anchor(f, true);
    if (n_ >= h10000) Anchor(f, false);
    // Display range.
    typHyoujiHani disp{3, 97, -4, 46, 1, 1, 10, 10, 20, 20};
    WriteRecord(f, disp);
    // Terrain points, point-major over 24 or 14 lines.
    const int lines = n_ >= h10000 ? 24 : 14;
    for (int k = 0; k <= 500; ++k)
      for (int l = 0; l < lines; ++l) {
        D(f, l == 0 && k == 1 ? 12.34567 : l * 1000 + k);
        D(f, l == 0 && k == 1 ? -1.23456 : -k);
      }
    for (int l = 0; l < lines; ++l) I(f, l == 0 ? 450 : l);
    for (int k = 0; k <= 500; ++k) I(f, k % 3);
    if (n_ >= h10000) {
      for (int k = 0; k <= 500; ++k) I(f, 1);
      for (int i = 0; i <= 20; ++i) I(f, i == 2 ? 2 : i == 13 ? 9 : 0);
    } else {
      for (int i = 0; i <= 10; ++i) I(f, i == 2 ? 2 : 0);
    }
    if (n_ >= h13001)
      for (double v : {5.5, 6.5, 7.5}) D(f, v);
    // Slope ranges: 0, 1 and 3 set, 2 empty.
    for (int end = 0; end < 2; ++end)
      for (int r = 0; r <= 10; ++r) I(f, r == 0 || r == 1 || r == 3 ? 10 * (r + 1) + end : 0);
    for (int r = 0; r <= 10; ++r)
      for (int m = 0; m < 5; ++m) D(f, r + m * 0.5);
    for (int r = 0; r <= 10; ++r) {
      I(f, r == 1 || r == 2 ? 0 : 2);
      I(f, 0);
      I(f, 1);
      if (n_ >= h900) I(f, 7);
    }
    for (int v = 0; v < 3; ++v)
      for (int r = 0; r <= 10; ++r) D(f, 0);
    for (int r = 0; r <= 10; ++r) T(f, "メモ" + std::to_string(r));
    for (int q = 0; q < 9; ++q) D(f, q + 1);
    // Basic layout conditions in their old order.
    D(f, 2.5);
    D(f, 1.5);
    I(f, 1);
    I(f, 0);
    I(f, 2);
    I(f, 33);  // theta of 1.00 and 2.02
    D(f, 1.0);
    D(f, 0.5);
    D(f, 2);
    D(f, 1);
    // Slope-protection record.
    I(f, 1);
    T(f, "のり枠");
    I(f, 3);
    if (n_ >= h13001) f.PutSng(12.5f);
    // Records 2 to 5.
    if (n_ == h14021) {
      WriteRecord(f, typAutoCalcHanN{});
      WriteRecord(f, typAutoCalcHanH{});
      WriteRecord(f, typAutoCalcHanJ{});
      WriteRecord(f, typAutoCalcHanR{});
    } else if (n_ >= h8002) {
      WriteRecord(f, typAutoCalcHanN{});
      typOLDAutoCalcHanH h{};
      h.D1 = 2.25f;
      typAutoCalcHanJ j{};
      if (blockRecords) blockRecords(h, j);
      WriteRecord(f, h);
      WriteRecord(f, j);
      WriteRecord(f, typAutoCalcHanR{});
    } else if (n_ >= h400) {
      typOLDAutoCalcHanN fr{};
      fr.HaridashiCut = 1;
      WriteRecord(f, fr);
      typOLDAutoCalcHanH h{};
      h.TateLen.Ritu = 5;  // out of range: becomes 0.5
      typAutoCalcHanJ j{};
      if (blockRecords) blockRecords(h, j);
      WriteRecord(f, h);
      WriteRecord(f, j);
      WriteRecord(f, typOLDAutoCalcHanR{});
    } else {
      Zeros(f, 120 + 76 + 92 + 86);
    }
    if (n_ >= h13001) {
      typAutoCalcHan2 z{};
      z.IsPriorityTa = 1;
      WriteRecord(f, z);
    } else if (n_ >= h11004) {
      Zeros(f, 52);
    } else {
      Zeros(f, 38);
    }
    // Cost choices.
    if (n_ <= hB3002) {
      f.PutByte(method);
      f.PutByte(1);
      T(f, costT);
      T(f, costB);
    } else if (n_ <= h11021) {
      f.PutByte(method);
      f.PutByte(1);
      T(f, costT);
      T(f, costB);
      f.PutByte(2);
    } else {
      typCOND_CHOICE c{};
      c.bytMethodANC = method;
      c.strFileNameT = costT;
      c.strFileNameB = costB;
      const size_t fixed = n_ == h12001 ? 55 : n_ <= h13002 ? 67 : n_ <= h13030 ? 95 : 97;
      std::string bytes;
      {
        vb::BinFile g(scratch_, vb::BinFile::Mode::Write);
        WriteRecord(g, c);
        g.Close();
        bytes = ReadAll(scratch_);
      }
      // The first fields of the record: its fixed bytes and three texts.
      const size_t keep = fixed + 6 + vb::ToCP932(costT).size() + vb::ToCP932(costB).size();
      f.PutBytes(bytes.data(), keep);
    }
    // Reaction-body record.
    switch (n_) {
      case h100:
        if (oldestHan) Han<typOLDHanInf>(f);
        else Han<typOLD2HanInf>(f);
        break;
      case h202: Han<typOLD2HanInf>(f); break;
      case hB3002:
      case h302: Han<typOLD303HanInf>(f); break;
      case h400: Han<typOLD401HanInf>(f); break;
      case h500:
      case h600:
      case h603: Han<typOLD603HanInf>(f); break;
      case h7002: Han<typOLD702HanInf>(f); break;
      case h8002: Han<typOLD803HanInf>(f); break;
      case h8041:
      case h900: Han<typOLD901HanInf>(f); break;
      default: Han<typHanInfLayout<hanold::kCurrent>>(f); break;
    }
    if (n_ != h100 && n_ != h202) D(f, 21.5);
    if (n_ > h302)
      for (int k : {0, 0, 10, 0, 5, 0, 6, 0}) I(f, k);
    if (n_ > h400) I(f, -1);
    if (n_ > h500) {
      I(f, 2);
      I(f, 1);
      CDataCheck check;
      CDataCheckSerz().Serialize(check, f, false, 0);
      for (int v : {2, 3, 8}) I(f, v);
    }
    if (n_ > h900) I(f, 1);
    if (n_ > h7002) {
      ProjectData p;
      p.DanmenCommon->MinKaburi = 55;
      fileblocks::SerializeHanObjects(f, false, p);
      I(f, 1);
      I(f, 90);
      I(f, 1);
    }
    if (n_ > h900) {
      I(f, -1);
      I(f, 0);
      I(f, 2);
    }
    if (n_ >= h11004) {
      I(f, 1);
      Quantity(f);
      for (int i = 1; i <= 10; ++i) I(f, i % 5 + 1);
      I(f, -1);
      D(f, 12.5);
    }
    if (n_ == h14021) {
      typOLD1404Han2Inf h{};
      h.KH_S_lr = 1.25f;
      h.Type_ESCON = 3;
      WriteRecord(f, h);
    } else if (n_ == h14001) {
      typOLD1401Han2Inf h{};
      h.KH_S_lr = 1.25f;
      WriteRecord(f, h);
    } else if (n_ >= h12001) {
      typOLD1304Han2Inf h{};
      h.KH_S_lr = 1.25f;
      h.Zivov_c = 77;
      WriteRecord(f, h);
    } else if (n_ == h11021) {
      typOLD1102Han2Inf h{};
      h.KH_S_lr = 1.25f;
      WriteRecord(f, h);
    }
    if (n_ >= h12001) {
      Backfill(f);
    }
    if (n_ >= h14001) {
      I(f, -1);
      CDataThicknessList t;
      t.AddNew()->Thickness = 40;
      SerzDataThicknessList().Serialize(t, f, false, 0);
      for (int r = 0; r <= 10; ++r) {
        I(f, 2);
        D(f, 0.25);
        D(f, 3.5);
      }
      for (int i = 0; i <= 20; ++i) T(f, "層名" + std::to_string(i));
      for (int i = 0; i <= 20; ++i) f.PutLng(0x10 + i);
      T(f, "旧図面");
      T(f, "旧比較表");
    }
  }
};

class OldFileTest : public ProjectFileFixture {
 protected:
  // Opens path through the window's open path with the old readers attached.
  bool Open(const std::string& path, msgbox::Recorder& rec, oldfile::Environment env = {}) {
    frmMainMenuCore w;
    Attach(w);
    w.ShowOldFileNotice = [&] { ++notices; };
    oldfile::Attach(w, std::move(env));
    const bool ok = w.Load_AncFile(path);
    oldFormat = w.OldFormatFile;
    (void)rec;
    return ok;
  }
  int notices = 0;
  bool oldFormat = false;
};

// Which header numbers the reader takes (1.05 and 11.000 to 11.003 are refused).
bool Accepted(int n) { return n != h105 && (n < h11000 || n > h11003); }

TEST_F(OldFileTest, EveryAcceptedHeaderOpensAndConverts) {
  for (int n = h100; n <= h14021; ++n) {
    if (!Accepted(n)) continue;
    SCOPED_TRACE(fileheader::Text(n));
    ResetAll();
    // The open project's retaining-wall record is not a new one's.
    FillDistinct(ProjectState::Current().p.DodomeAncInf, n);
    OldFileWriter gen(n);
    const std::string path = PathIn("old.kw" + std::to_string(n));
    WriteAll(path, gen.Bytes(PathIn("gen.bin")));
    msgbox::Recorder rec;
    oldfile::Environment env;
    env.UnitPriceFileKnown = [](const typCOND_CHOICE& c) { return c.strFileNameT == "単価R01.t130"; };
    env.SoilColor = [](int16_t code) { return 0x100 * code; };
    notices = 0;
    ASSERT_TRUE(Open(path, rec, env));
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(oldFormat);
    const ProjectState s = ProjectState::Current();
    const ProjectData& p = s.p;
    const LayoutConditions& lc = s.lc;
    const TerrainData& t = s.t;
    const typHanInf& h = s.r.HanInf;

    // Anchor records: the slope record converted; the retaining-wall record
    // only from 10.000 on.
    EXPECT_EQ(p.MainAncInf.strDistName, "旧地区");
    EXPECT_EQ(p.MainAncInf.sngGRest[1], 120.5f);
    EXPECT_EQ(p.DodomeAncInf.strDistName, n >= h10000 ? "土留め" : "");
    if (n < h10000) {
      typANCINF fresh;
      clsAnchor().DataInit_DefaultData(fresh);
      EXPECT_TRUE(RecordsEqual(p.DodomeAncInf, fresh));
    }
    // Display range widened to whole intervals up to 9.02.
    EXPECT_EQ(t.HyoujiHani.Xmin, n >= h10000 ? 3.0 : 0.0);
    EXPECT_EQ(t.HyoujiHani.Xmax, n >= h10000 ? 97.0 : 100.0);
    EXPECT_EQ(t.HyoujiHani.Ymin, n >= h10000 ? -4.0 : -10.0);
    // Terrain to three decimals; lines 14 to 23 only from 10.000 on.
    EXPECT_EQ(t.TikeiZahyou[0][1].X, 12.346);
    EXPECT_EQ(t.TikeiZahyou[0][1].Y, -1.235);
    EXPECT_EQ(t.TikeiZahyou[13][2].X, 13002.0);
    EXPECT_EQ(t.TikeiZahyou[14][2].X, n >= h10000 ? 14002.0 : 0.0);
    EXPECT_EQ(t.TikeiZahyouCount[0], 400);  // cut to 400 by the checks
    EXPECT_EQ(t.TikeiZahyouCount[13], 13);
    EXPECT_EQ(t.TeityakuPointType[5], n >= h10000 ? 1 : 0);
    EXPECT_EQ(t.TisouDoshituNo[13], n >= h10000 ? 9 : 0);
    EXPECT_EQ(t.TanenkoZahyou[0], n >= h13001 ? 5.5 : vb::kNotEnteredDbl);
    // Maximum number of anchors only from 9.00 on.
    EXPECT_EQ(lc.NoriHani[5].MaxAnc, n >= h900 ? 7 : vb::kNotEnteredInt);
    // The Integer unit price is kept as it is.
    EXPECT_EQ(lc.AutoCalcHogo.HogoTanka, 3);
    EXPECT_EQ(lc.AutoCalcHogo.HogoDay, n >= h13001 ? 12.5f : vb::kNotEnteredSng);
    // Cost choices, with t131 for 13.001 to 13.010.
    const bool t131 = n == h13001 || n == h13002 || n == h13010;
    EXPECT_EQ(s.r.CondChoice.strFileNameT, t131 ? "単価R01.t131" : "単価R01.t130");
    EXPECT_EQ(s.r.CondChoice.strFileNameB, "歩掛R01.b130");
    // Reaction body.
    EXPECT_EQ(h.Chikumei, "旧反力体");
    EXPECT_EQ(h.KH_Td, 9999.9f);
    EXPECT_EQ(h.KH_n, n <= h603 ? 2500.0f : 2.5f);
    EXPECT_EQ(h.FukitukeZai, n <= h7002 ? "モルタル" : "");
    EXPECT_EQ(h.Type_FFU, 2);
    EXPECT_EQ(lc.AutoCalcHanN.D1, n <= h302 ? 45.5f : 0.0f);
    EXPECT_EQ(lc.ThetaKotei, n == h100 || n == h202 ? 33.0 : 21.5);
    // Sort keys: default for the first versions, 8 to 13 become 99 up to 12.001.
    const bool ownKeys = n > h302;
    EXPECT_EQ(s.r.SortKeys[1].KeyIndex, ownKeys ? (n <= h12001 ? 99 : 10) : 18);
    EXPECT_EQ(lc.IsShiatuCalc, 0);
    EXPECT_EQ(p.SelectType, n > h500 ? 2 : 1);
    EXPECT_EQ(lc.SSLDoshituIndex, n > h900 ? 1 : 0);
    EXPECT_EQ(p.DanmenCommon->MinKaburi, n > h7002 ? 55.0f : 40.0f);
    EXPECT_EQ(lc.HaitiLenType, (n > h7002 ? std::array<int16_t, 5>{1, 1, 1, 1, 1}
                                          : std::array<int16_t, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(h.IsAPLSheetEsty, -1);
    EXPECT_EQ(lc.ToritukekakuLimit, n >= h11004 ? 12.5 : vb::kNotEnteredDbl);
    EXPECT_EQ(s.r.Han2Inf.KH_S_lr, n >= h11021 ? 1.25f : vb::kNotEnteredSng);
    EXPECT_EQ(s.r.Han2Inf.Zivov_c, n >= h12001 && n <= h13030 ? 77.0 : n >= h14001 ? 0.0 : 88.0);
    EXPECT_EQ(s.r.Han2Inf.Type_ESCON, n == h14021 ? 3 : 0);
    EXPECT_EQ(p.Uragome->SetMortarH, n >= h12001 ? 25 : CDataUragome().SetMortarH);
    if (n >= h14001) {
      EXPECT_EQ(t.TisouName[2], "層名2");
      EXPECT_EQ(p.CadTitle, "旧図面");
      EXPECT_EQ(lc.NoriHani[4].AncEndLength, 3.5);
      ASSERT_EQ(p.ThicknessList->count(), 1);
    } else {
      // Derived: names of the strata with a soil class, colours from the
      // settings, the thickness list from the tendons.
      EXPECT_EQ(t.TisouName[2], "③層 粘性土");
      EXPECT_EQ(t.TisouColor[2], 0x200);
      EXPECT_EQ(p.CadTitle, "標準断面図");
      // The frame record's fixed end length (4.00 to 8.001 hold it switched
      // on) for every range with its points set.
      const bool fixedEnd = n >= h400 && n <= h8001;
      EXPECT_EQ(lc.NoriHani[1].AncEndType, fixedEnd ? 2 : 1);
      EXPECT_EQ(lc.NoriHani[1].AncEndLength, fixedEnd ? 0.001 : -32768.0);
      EXPECT_EQ(p.ThicknessList->count(), 0);
    }
    EXPECT_EQ(lc.AutoCalcHan2.IsPriorityTa, 0);
    // Slope ranges 0, 1 and 3 set: up to 7.002 the gap closes.
    if (n <= h7002) {
      EXPECT_EQ(lc.NoriHani[2].Point, (std::array<int16_t, 2>{40, 41}));
      EXPECT_EQ(lc.NoriHani[2].Memo, "メモ3");
      EXPECT_EQ(lc.NoriHani[3].Point, (std::array<int16_t, 2>{0, 0}));
    } else {
      EXPECT_EQ(lc.NoriHani[3].Point, (std::array<int16_t, 2>{40, 41}));
    }
  }
}

// Withdrawn methods, products and reaction bodies in files of the first
// versions: the open path converts them and tells each, in the checks' order.
TEST_F(OldFileTest, WithdrawnItemsOfOldFilesAreToldWhenOpened) {
  const std::string ask = "検討する場合は旧バージョンをお使いください。";
  const std::string slope = "のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。\r" + ask + "\r\r";
  auto reset = [&](const std::string& what) {
    return what + "は削除されています。反力体の設定をし直してください。\r" + ask;
  };
  struct Tendon {
    int16_t code, me, sta;
    const char *anc, *sta_name;
  };
  struct Row {
    int header;
    uint8_t method;
    std::vector<Tendon> tendons;
    int16_t typeHan, typeFFU;  // as written
    std::vector<std::string> boxes;
    std::vector<std::array<int16_t, 3>> kept;  // codes of the tendons left
  };
  const std::vector<Row> rows = {
      // 1.00: the association's estimate method goes first; method 3 becomes
      // 14 and sorts one place; the Frotec and OPC anchors go; the ductile
      // frame is reset.
      {h100, 1, {{1, 11, 0, "", ""}, {1, 4, 0, "", ""}, {1, 3, 0, "", ""}}, 13, 2,
       {"このファイルは、積算方式が日本アンカー協会が選択されているファイルです。\r"
        "『日本アンカー協会』 → 『国土交通省』に変更します。\r\r\r"
        "(注意)　Version 5 以降では日本アンカー協会の積算方式は削除されています。"
        "計算を行う場合は、旧バージョンをお使い下さい。\r",
        slope + "　・フロテックアンカー\n　・OPCアンカー", reset("ダクタイルフレーム")},
       {{1, 14, 0}}},
      // 7.002: SEEE F-TB goes, the later SEEE products move down one; the
      // close beam is reset; FFU 1 of these versions is today's cross (0),
      // withdrawn after 15.002.
      {h7002, 0, {{2, 1, 2, "", ""}, {2, 1, 3, "", ""}, {1, 6, 0, "", ""}}, 9, 1,
       {slope + "　・SEEEグラウンドアンカー(F-TB型)", reset("クロースビーム"),
        "選択されているFFU受圧板(クロス)は削除されましたので、FFU受圧板(スクエア)に変更しました。\n"
        "反力体設定を確認してください。"},
       {{2, 1, 2}, {1, 6, 0}}},
      // 11.021: SuperMC SMC4 goes and SMC products move down one, once (the
      // checks of 16.00 run for this file too); an aramid
      // tendon without a product name is named by its number; a user method
      // is listed by its names; KKE and the FFU composite plate are reset.
      {h11021, 0,
       {{1, 9, 0, "", ""}, {1, 9, 2, "", ""}, {1, 9, 1, "", ""}, {5, 1, 1, "", ""}, {9, 1, 0, "自社", "U1"}},
       10, 3,
       {slope + "　・SuperMCアンカー SMC4\n　・アラミドFRPグラウンドアンカー (φ6.0)\n　・ユーザ登録　自社 (U1)",
        reset("KKE受圧板"),
        "選択されているFFU受圧板(スクエア[複合タイプ])は削除されましたので、FFU受圧板(スクエア)に変更しました。\n"
        "反力体設定を確認してください。"},
       {{1, 9, 1}, {1, 9, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fileheader::Text(row.header));
    ResetAll();
    OldFileWriter gen(row.header);
    gen.method = row.method;
    gen.typeHan = row.typeHan;
    gen.typeFFU = row.typeFFU;
    gen.tendons = [&](typANCINF& a) {
      a.intTendonNum = static_cast<int16_t>(row.tendons.size());
      for (size_t i = 0; i < row.tendons.size(); ++i) {
        a.usrTENDON[i].intCode = row.tendons[i].code;
        a.usrTENDON[i].intMeCode = row.tendons[i].me;
        a.usrTENDON[i].intStaNo = row.tendons[i].sta;
        a.usrTENDON[i].strAncName = row.tendons[i].anc;
        a.usrTENDON[i].strStaName = row.tendons[i].sta_name;
      }
    };
    const std::string path = PathIn("withdrawn.kw");
    WriteAll(path, gen.Bytes(PathIn("gen.bin")));
    oldfile::Environment env;
    env.UnitPriceFileKnown = [](const typCOND_CHOICE& c) { return c.strFileNameT == "単価R01.t130"; };
    msgbox::Recorder rec;
    ASSERT_TRUE(Open(path, rec, env));
    EXPECT_EQ(Notices(rec), row.boxes);
    const ProjectState s = ProjectState::Current();
    EXPECT_EQ(s.r.CondChoice.bytMethodANC, 0);
    EXPECT_EQ(s.r.HanInf.Type_Han, 1);
    EXPECT_EQ(s.r.HanInf.FukitukeZai, "モルタル");
    EXPECT_EQ(s.r.HanInf.Type_FFU, row.typeFFU == 2 ? 2 : 1);
    const typANCINF& a = s.p.MainAncInf;
    std::vector<std::array<int16_t, 3>> kept;
    for (int i = 0; i < a.intTendonNum; ++i)
      kept.push_back({a.usrTENDON[i].intCode, a.usrTENDON[i].intMeCode, a.usrTENDON[i].intStaNo});
    EXPECT_EQ(kept, row.kept);
    if (row.header == h7002) { EXPECT_EQ(a.usrTENDON[1].strAncName, "KTB・荷重分散型永久アンカー"); }
  }
}

TEST_F(OldFileTest, RefusedHeadersKeepTheOpenProject) {
  FillEveryBlock(2);
  ProjectSnapshot kept = ProjectSnapshot::Take();
  for (int n : {h105, h11000, h11003}) {
    const std::string path = PathIn("refused.kw11");
    WriteAll(path, OldFileWriter(n).Bytes(PathIn("gen.bin")));
    msgbox::Recorder rec;
    EXPECT_FALSE(Open(path, rec));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt, "KORVEL のデータではありません。ファイル形式が違います。\n\n     " + path);
    EXPECT_TRUE(CurrentEquals(kept));
  }
  std::string unknown = OldFileWriter(h902).Bytes(PathIn("gen.bin"));
  unknown[63] = 'x';
  const std::string path = PathIn("unknown.kw9");
  WriteAll(path, unknown);
  msgbox::Recorder rec;
  EXPECT_FALSE(Open(path, rec));
  EXPECT_TRUE(CurrentEquals(kept));
}

// Every cut of an old file and every count bent past the bytes left is
// refused with the failure message, and the open project stays.
TEST_F(OldFileTest, DamagedOldFilesAreRefusedAndKeepTheProject) {
  FillEveryBlock(5);
  ProjectSnapshot kept = ProjectSnapshot::Take();
  for (int n : {h100, h7002, h902, h12001, h14021}) {
    const std::string full = OldFileWriter(n).Bytes(PathIn("gen.bin"));
    const std::string path = PathIn("cut.kw");
    for (size_t cut = 70; cut < full.size(); cut += full.size() / 23 + 1) {
      WriteAll(path, full.substr(0, cut));
      msgbox::Recorder rec;
      EXPECT_FALSE(Open(path, rec)) << n << " cut at " << cut;
      ASSERT_FALSE(rec.Boxes().empty());
      EXPECT_EQ(rec.Boxes().back().prompt, "ファイル読み込みに失敗しました。");
      EXPECT_TRUE(CurrentEquals(kept)) << n << " cut at " << cut;
    }
    // A point count and a slope-range point past what a line holds.
    for (size_t at : {full.size() / 2, full.size() - 9}) {
      std::string bent = full;
      bent[at] = '\xff';
      bent[at + 1] = '\x7f';
      WriteAll(path, bent);
      msgbox::Recorder rec;
      Open(path, rec);  // may open or fail, but never crashes
    }
    ResetAll();
    kept.Restore();
  }
}

// A terrain coordinate no cross-section can hold (NaN, infinite, far out)
// refuses the file naming the point, before the rounding would hide a NaN;
// the limit itself is taken.
TEST_F(OldFileTest, ACoordinateOffTheRangeRefusesTheFileNamingThePoint) {
  FillEveryBlock(4);
  ProjectSnapshot kept = ProjectSnapshot::Take();
  const double kInf = std::numeric_limits<double>::infinity();
  for (int n : {h902, h14021}) {
    const std::string full = OldFileWriter(n).Bytes(PathIn("gen.bin"));
    const double x = 5007;  // the X of line 5, point index 7
    const size_t at = full.find(std::string(reinterpret_cast<const char*>(&x), 8));
    ASSERT_NE(at, std::string::npos);
    for (double v : {std::nan(""), 2e6, -kInf, 1e6}) {
      SCOPED_TRACE(std::to_string(n) + " " + std::to_string(v));
      std::string bent = full;
      std::memcpy(&bent[at], &v, 8);
      const std::string path = PathIn("bent.kw");
      WriteAll(path, bent);
      msgbox::Recorder rec;
      if (v == 1e6) {
        EXPECT_TRUE(Open(path, rec));
        EXPECT_EQ(ProjectState::Current().t.TikeiZahyou[5][7].X, 1e6);
        ResetAll();
        kept.Restore();
        continue;
      }
      EXPECT_FALSE(Open(path, rec));
      ASSERT_FALSE(rec.Boxes().empty());
      EXPECT_EQ(rec.Boxes().back().prompt, "ファイル読み込みに失敗しました。\n\nファイル名：" + path +
                                               "\n地形線 5 の 8 点目の X 座標の値が範囲外です。ファイルが壊れている可能性があります。");
      EXPECT_TRUE(CurrentEquals(kept));
    }
  }
}

// Files of 4.00 to 8.001 bring the eight spacing ratios of the flat-block and
// cross-block records into range: the four length ratios from 0.01 to 1
// inclusive, the four gap ratios from 0.01 up to 1 exclusive; a value
// outside becomes 0.5. Later files keep what they hold.
TEST_F(OldFileTest, SpacingRatiosOfTheBlockRecordsAreBroughtIntoRangeFor400To8001) {
  // Written value and the value 4.00 to 8.001 keep, per position.
  struct Case {
    double written, kept;
  };
  const Case hTateLen{0.01, 0.01}, hYokoLen{1.0, 1.0}, jTateLen{0.009, 0.5}, jYokoLen{1.0001, 0.5};
  const Case hTateAki{1.0, 0.5}, hYokoAki{0.999, 0.999}, jTateAki{0.01, 0.01}, jYokoAki{0.0, 0.5};
  for (int n : {h400, h8001, h8002}) {
    SCOPED_TRACE(fileheader::Text(n));
    ResetAll();
    OldFileWriter gen(n);
    gen.blockRecords = [&](typOLDAutoCalcHanH& h, typAutoCalcHanJ& j) {
      h.TateLen.Ritu = hTateLen.written;
      h.YokoLen.Ritu = hYokoLen.written;
      h.TateAki.Ritu = hTateAki.written;
      h.YokoAki.Ritu = hYokoAki.written;
      j.TateLen.Ritu = jTateLen.written;
      j.YokoLen.Ritu = jYokoLen.written;
      j.TateAki.Ritu = jTateAki.written;
      j.YokoAki.Ritu = jYokoAki.written;
    };
    const std::string path = PathIn("ratios.kw8");
    WriteAll(path, gen.Bytes(PathIn("gen.bin")));
    msgbox::Recorder rec;
    ASSERT_TRUE(Open(path, rec));
    const bool ranged = n <= h8001;
    auto expect = [&](const Case& c) { return ranged ? c.kept : c.written; };
    const LayoutConditions& lc = ProjectState::Current().lc;
    EXPECT_EQ(lc.AutoCalcHanH.TateLen.Ritu, expect(hTateLen));
    EXPECT_EQ(lc.AutoCalcHanH.YokoLen.Ritu, expect(hYokoLen));
    EXPECT_EQ(lc.AutoCalcHanH.TateAki.Ritu, expect(hTateAki));
    EXPECT_EQ(lc.AutoCalcHanH.YokoAki.Ritu, expect(hYokoAki));
    EXPECT_EQ(lc.AutoCalcHanJ.TateLen.Ritu, expect(jTateLen));
    EXPECT_EQ(lc.AutoCalcHanJ.YokoLen.Ritu, expect(jYokoLen));
    EXPECT_EQ(lc.AutoCalcHanJ.TateAki.Ritu, expect(jTateAki));
    EXPECT_EQ(lc.AutoCalcHanJ.YokoAki.Ritu, expect(jYokoAki));
  }
}

// The steel-wale values of files up to 6.03 that these versions did not
// check come into range after the conversion (the two coefficients are held
// in thousands up to 6.03, so 10 reads 10000): spacing count 1 to 99, the two
// coefficients 1 to 9999, a spacing or angle of 0 not entered, a force of 0
// not entered; the calculation type becomes 1 and, up to 5.00, the second
// PUC type 0. 7.002 keeps what it holds (only the force's upper cap of
// every old file applies).
TEST_F(OldFileTest, SteelWaleValuesOfFilesUpTo603ComeIntoRange) {
  constexpr float kNotSng = vb::kNotEnteredSng;
  constexpr int16_t kNotInt = vb::kNotEnteredInt;
  struct Case {
    int header;
    int16_t ln;
    float n, m, l, alfa, td;
    // after reading
    int16_t lnAfter;
    float nAfter, mAfter, lAfter, alfaAfter, tdAfter;
    int16_t pucAfter, calcTypeAfter;
  } cases[] = {
      {h500, 0, 10, 9, 0, 30, 0, kNotInt, kNotSng, 9000, kNotSng, 30, kNotSng, 0, 1},
      {h603, 99, 1, 0, 2.5f, 0, 15, 99, 1000, kNotSng, 2.5f, kNotSng, 15, 2, 1},
      {h600, 100, 9.999f, 0.0005f, 1, 1, 10000, kNotInt, 9999.0f, kNotSng, 1, 1, 9999.9f, 2, 1},
      {h600, 1, 0, 0, 0, 0, 9999.9f, 1, kNotSng, kNotSng, kNotSng, kNotSng, 9999.9f, 2, 1},
      {h7002, 0, 10, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fileheader::Text(c.header) + " ln " + std::to_string(c.ln));
    ResetAll();
    OldFileWriter gen(c.header);
    gen.han = [&](typHanInf& h) {
      h.KH_ln = c.ln;
      h.KH_n = c.n;
      h.KH_m = c.m;
      h.KH_l = c.l;
      h.KH_alfa = c.alfa;
      h.KH_Td = c.td;
      h.Type_PUC[1] = 2;
      h.KH_nmCalcType = 0;
    };
    const std::string path = PathIn("wale.kw6");
    WriteAll(path, gen.Bytes(PathIn("gen.bin")));
    msgbox::Recorder rec;
    ASSERT_TRUE(Open(path, rec));
    const typHanInf& h = ProjectState::Current().r.HanInf;
    EXPECT_EQ(h.KH_ln, c.lnAfter);
    EXPECT_EQ(h.KH_n, c.nAfter);
    EXPECT_EQ(h.KH_m, c.mAfter);
    EXPECT_EQ(h.KH_l, c.lAfter);
    EXPECT_EQ(h.KH_alfa, c.alfaAfter);
    EXPECT_EQ(h.KH_Td, c.tdAfter);
    EXPECT_EQ(h.Type_PUC[1], c.pucAfter);
    EXPECT_EQ(h.KH_nmCalcType, c.calcTypeAfter);
  }
}

TEST_F(OldFileTest, AFileOf100TakesItsReactionBodyLayoutFromTheCostFiles) {
  // Neither cost file known: the 1056-byte layout.
  OldFileWriter gen(h100);
  gen.oldestHan = true;
  const std::string path = PathIn("v1.krw");
  WriteAll(path, gen.Bytes(PathIn("gen.bin")));
  msgbox::Recorder rec;
  ASSERT_TRUE(Open(path, rec, {}));
  EXPECT_EQ(ProjectState::Current().r.HanInf.Chikumei, "旧反力体");
  EXPECT_EQ(ProjectState::Current().r.HanInf.KH_Td, 9999.9f);
  // The labour-rate file known: the 1072-byte layout.
  ResetAll();
  OldFileWriter gen2(h100);
  gen2.costB = "known.b";
  WriteAll(path, gen2.Bytes(PathIn("gen.bin")));
  oldfile::Environment known;
  known.LabourRateFileKnown = [](const typCOND_CHOICE& c) { return c.strFileNameB == "known.b"; };
  msgbox::Recorder rec2;
  ASSERT_TRUE(Open(path, rec2, known));
  EXPECT_EQ(ProjectState::Current().r.HanInf.KH_Td, 9999.9f);
  EXPECT_EQ(ProjectState::Current().r.HanInf.KH_n, 2500.0f);
}

TEST_F(OldFileTest, GravitationalUnitsAreConvertedOnlyWhenTheUserAgrees) {
  OldFileWriter gen(h10000);
  gen.gravity = true;
  const std::string path = PathIn("grav.kw10");
  WriteAll(path, gen.Bytes(PathIn("gen.bin")));
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbNo);
    FillEveryBlock(1);
    ProjectSnapshot kept = ProjectSnapshot::Take();
    EXPECT_FALSE(Open(path, rec));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_NE(rec.Boxes()[0].prompt.find("これは重力単位で保存されたファイルです。"), std::string::npos);
    EXPECT_TRUE(CurrentEquals(kept));
  }
  msgbox::Recorder rec;
  rec.Answer(msgbox::vbYes);
  int conversions = 0;
  std::vector<size_t> boxesBefore;
  oldfile::Environment env;
  env.RunSIConversion = [&] {
    ++conversions;
    boxesBefore.push_back(rec.Boxes().size());
    ProjectState s = ProjectState::Current();
    frmSIConvCore core;
    return core.OKButton_Click(0, s);
  };
  ASSERT_TRUE(Open(path, rec, env));
  EXPECT_EQ(conversions, 1);
  EXPECT_EQ(boxesBefore, std::vector<size_t>{1});  // before any other check
  const ProjectState s = ProjectState::Current();
  EXPECT_EQ(s.p.SIUnitFlag, 1);
  EXPECT_EQ(s.r.HanInf.Siji, 294.0f);  // 30 x 9.80665 = 294.1995
  EXPECT_EQ(s.p.ProjectModified, -1);
}

// Bounded fuzzing of the old readers under the sanitizers, each case in a
// child with a time limit: damaged copies of a file of every accepted
// version (bytes flipped, cut or taken out, counts overwritten with values a
// reader must bound) either open to a project every value of which a design
// can hold or are refused with a message, and a refused open leaves the open
// project as it was.
TEST_F(OldFileTest, DamagedFilesOfEveryVersionOpenOrAreRefusedKeepingTheProject) {
  std::vector<std::string> seeds;
  for (int n = h100; n <= h14021; ++n)
    if (Accepted(n)) seeds.push_back(OldFileWriter(n).Bytes(PathIn("gen.bin")));
  FillEveryBlock(3);
  ProjectSnapshot kept = ProjectSnapshot::Take();
  constexpr int kCases = 180;
  int read = 0;
  const auto failures = FuzzOpen(seeds, kCases, 74103, kept, PathIn("damaged.kw"),
                                 [&](const std::string& path, msgbox::Recorder& rec) { return Open(path, rec); }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::cout << "fuzz old project files: " << kCases << " cases, " << read << " read, " << failures.size()
            << " failed\n";
}

}  // namespace
