/*
 * Checks anchor rows, row lists and whole quantity records: defaults, lengths and totals, copying
 * and comparison, and the bytes that Serialize writes and reads. Row and Filled build the input,
 * and the QuantityFileTest fixture carries it through a file in a temporary folder with Bytes and
 * Back. Values not entered are marked by -1e308 for doubles, -1e38f for floats and -32768 for a
 * row's count, and sums must step over these marks instead of adding them. A failed read of a
 * whole record must throw vb::VbError, put the file back at position 0 and leave the target as it
 * was.
 */
#include <gtest/gtest.h>

#include <random>

#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

const auto I = testsupport::I16;
const auto L = testsupport::L32;
const auto S = testsupport::F32;
const auto D = testsupport::D64;


// Probes vb::Format with one known rounding. Tests that need formatted or rounded text skip when
// it fails, so that they don't report a formatting problem as a row problem.
bool FormatReady() { return vb::Format(1.23456, "0.000") == "1.235"; }

// The thickness defaults to the not-entered mark, so a caller who leaves it out gets a row without
// a thickness, not one of thickness 0. The list is stored at the length given, which need not be
// five.
std::shared_ptr<CDataAncTyouItem> Row(int16_t n, std::vector<double> lens, double thick = -1e308) {
  auto r = std::make_shared<CDataAncTyouItem>();
  r->AncHonsuu = n;
  r->SetSakukouList(std::move(lens));
  r->HanPlateAtusa = thick;
  return r;
}

// A record with a value other than its default in every stored field.
CDataSuuryouJyouken Filled() {
  // The values differ from the defaults so that a field skipped or swapped by Serialize or Copy
  // shows up. A new field needs a line here too, or the round trip can't notice its loss.
  CDataSuuryouJyouken q;
  q.KouzaiIndex = 1, q.KouhouIndex = 2, q.KikakuIndex = 3, q.YobinaIndex = 4;
  q.Td = 512.5f, q.yotyou = 1.2, q.La = 4.5, q.fai = 135, q.PlateHaba = 250, q.PlateAtusa = 32;
  q.Sakukoutype = 1, q.IsBousyoku = 0, q.BousyokuType = 2, q.KumitateType = 1;
  q.TeityakuMethodType = 0, q.IsDaiza = 0, q.LossRitu = 0.3f, q.Isetu = 2, q.Ashiba = 150.5f;
  q.SEEEKousoku = 1, q.SSLExtention = 3, q.HanryokuType = 2, q.RSITyuunyuuType = 0;
  q.SSLHeisoutyou = 0.75, q.PrintSoukatu = 0, q.IsIsetu = 0, q.IsAshiba = 0, q.SyousaiInfo = -1;
  q.InputType = 0, q.InputAddString = "号", q.IchiranHeaderType = 0, q.KusabiKousokugutyou = 0.6;
  auto r = Row(10, {3.0, -1e308, -1e308, 2.5, -1e308}, 0.5);
  r->AncName = "A タイプ";
  r->Bikou = "備考";
  q.AnctyouList->Add(r);
  q.AnctyouList->Add(Row(5, {1, 2, 3, 4, 5}));
  return q;
}

// path is built from dir, so dir must stay declared first: members are initialised in order of
// declaration.
struct QuantityFileTest : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "q.bin").string();
  // Writes the record and returns the raw file. The version passed is 0, yet the full current
  // layout comes out, as the handwritten block below shows; the version matters for reading. The
  // file is closed before ReadAll opens it by path.
  std::string Bytes(CDataSuuryouJyouken& q) {
    {
      BinFile f(path, BinFile::Mode::Write);
      q.Serialize(q, f, false, 0);
      f.Close();
    }
    return ReadAll(path);
  }
  // Reads a block as a file of the given version, which decides the optional fields expected in
  // it. AtEnd proves that the reader took exactly the bytes present: a field too many or too few
  // would otherwise pass unseen.
  CDataSuuryouJyouken Back(const std::string& bytes, float version) {
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    CDataSuuryouJyouken r;
    r.Serialize(r, f, true, version);
    EXPECT_TRUE(f.AtEnd());
    return r;
  }
};

TEST(CDataAncTyouItemTest, NewRowAndLengths) {
  CDataAncTyouItem r;
  EXPECT_EQ(r.SakukouList(), std::vector<double>(5, -1e308));
  EXPECT_EQ(r.SakukouTyou(), -1e308);
  // With neither lengths nor thickness the anchor length is 0, not the mark; with a thickness but
  // no lengths, as in t below, it is the mark.
  EXPECT_EQ(r.AnchorTyou(), 0.0);
  EXPECT_EQ(r.Grout, -1e308);
  EXPECT_EQ(r.AncHonsuu, -32768);
  auto s = Row(1, {3.0, -1e308, -1e308, 2.5, -1e308}, 0.5);
  // 3.0 + 2.5 = 5.5 with the three marks skipped. The thickness 0.5 makes 6.0, and the extra 1.2
  // passed in makes 7.2.
  EXPECT_EQ(s->SakukouTyou(), 5.5);
  EXPECT_EQ(s->AnchorTyou(), 6.0);
  EXPECT_DOUBLE_EQ(s->TendonTyou(1.2), 7.2);
  auto t = Row(1, std::vector<double>(5, -1e308), 0.5);
  EXPECT_EQ(t->AnchorTyou(), -1e308);  // not entered, not -1e308 + 0.5
  // A part not entered leaves the full length not entered; the sentinels
  // added up would give minus infinity (-1e308 + -1e308).
  EXPECT_EQ(t->TendonTyou(1.2), -1e308);
  EXPECT_EQ(r.TendonTyou(1.2), -1e308);
  EXPECT_EQ(s->TendonTyou(-1e308), -1e308);
  auto noThick = Row(1, {3.0, -1e308, -1e308, 2.5, -1e308});
  EXPECT_EQ(noThick->TendonTyou(1.2), -1e308);
  EXPECT_EQ(noThick->AnchorTyou(), 0.0);
  // The skip stands this late so that the length checks above still run without a working Format.
  if (!FormatReady()) GTEST_SKIP() << "vb::Format not available yet";
  // With no name set, the name is made from the anchor length with three decimals; a set name
  // replaces it, as "B" does below.
  EXPECT_EQ(r.GetAncName(), "L=0.000m");
  EXPECT_EQ(s->GetAncName(), "L=6.000m");
  s->AncName = "B";
  EXPECT_EQ(s->GetAncName(), "B");
}

TEST(CDataAncTyouItemTest, SetOneLengthRoundsTheOthers) {
  if (!FormatReady()) GTEST_SKIP() << "vb::Format not available yet";
  auto r = Row(1, {1.23456, 0.5, -1e308, -1e308, -1e308});
  // The second argument counts from 1: entry 2 takes 2.34567 unrounded, while 1.23456 in entry 1
  // becomes 1.235. Marks pass through the rounding unchanged.
  r->SetSakukouList(2.34567, 2);
  EXPECT_EQ(r->SakukouList(), (std::vector<double>{1.235, 2.34567, -1e308, -1e308, -1e308}));
  // Index 0 matches no entry, so 9.87654 is stored nowhere and the call only rounds: 2.34567
  // becomes 2.346.
  r->SetSakukouList(9.87654, 0);
  EXPECT_EQ(r->SakukouList(), (std::vector<double>{1.235, 2.346, -1e308, -1e308, -1e308}));
}

TEST(CDataAncTyouListTest, TotalsAndComparison) {
  CDataAncTyouList l;
  l.Add(Row(10, {1}));
  l.Add(Row(-32768, {1}));
  l.Add(Row(5, {1}));
  // 10 + 5; the row whose count is -32768 is left out.
  EXPECT_EQ(l.TotalAncHonsuu(), 15);
  CDataAncTyouList c;
  c.Copy(l);
  EXPECT_FALSE(c.CheckModify(l));
  // item counts from 1, so this is the last row. If Copy shared rows with l, both lists would
  // change together and CheckModify would stay false.
  c.item(3)->SetSakukouList({1, 2});
  EXPECT_TRUE(c.CheckModify(l));
  CDataAncTyouList big;
  // 30000 + 3000 = 33000 is above 32767, the int16_t limit, and the total must throw instead of
  // wrapping to a negative count.
  big.Add(Row(30000, {1}));
  big.Add(Row(3000, {1}));
  EXPECT_THROW(big.TotalAncHonsuu(), vb::VbError);
}

TEST(CDataSuuryouJyoukenTest, NewRecordDefaults) {
  CDataSuuryouJyouken q;
  EXPECT_EQ(q.KouzaiIndex, -1);
  EXPECT_EQ(q.KouhouIndex, -1);
  EXPECT_EQ(q.KikakuIndex, -1);
  EXPECT_EQ(q.YobinaIndex, -1);
  EXPECT_EQ(q.Td, -1e38f);
  for (double v : {q.yotyou, q.La, q.fai, q.PlateHaba, q.PlateAtusa, q.SSLHeisoutyou,
                   q.KusabiKousokugutyou})
    EXPECT_EQ(v, -1e308);
  EXPECT_EQ(q.LossRitu, 2.2f);
  EXPECT_EQ(q.Isetu, -1e38f);
  EXPECT_EQ(q.IsBousyoku, -1);
  EXPECT_EQ(q.IsDaiza, -1);
  EXPECT_EQ(q.SSLExtention, -32768);
  EXPECT_EQ(q.RSITyuunyuuType, 1);
  EXPECT_EQ(q.InputType, 1);
  EXPECT_EQ(q.IchiranHeaderType, 1);
  EXPECT_EQ(q.InputAddString, " タイプ");
  EXPECT_EQ(q.SyousaiInfo, 0);
  EXPECT_EQ(q.PrintSoukatu, -1);
  EXPECT_EQ(q.AnctyouList->count(), 0);
  // Without rows the grout and length totals are the not-entered mark, but the anchor count is a
  // plain 0.
  EXPECT_EQ(q.TotalGrout(), -1e308);
  EXPECT_EQ(q.TotalSakukouTyou(), -1e308);
  EXPECT_EQ(q.TotalSakukouTyouDoshitu(1), -1e308);
  EXPECT_EQ(q.TotalAncHonsuu(), 0.0);
}

TEST(CDataSuuryouJyoukenTest, TotalsOverRows) {
  CDataSuuryouJyouken q;
  auto a = Row(10, {3.0, -1e308, -1e308, 2.5, -1e308});
  // Grout is an amount per anchor: 0.25 times 10 anchors gives the 2.5 expected below.
  a->Grout = 0.25;
  q.AnctyouList->Add(a);
  q.AnctyouList->Add(Row(4, {1.0, 2.0, -1e308, -1e308, -1e308}));
  q.AnctyouList->Add(Row(7, std::vector<double>(5, -1e308)));
  EXPECT_EQ(q.TotalGrout(), 2.5);                     // only the row with grout
  EXPECT_EQ(q.TotalSakukouTyou(), 5.5 * 10 + 3.0 * 4);  // the empty row does not count
  // Sums a single length position over the rows, each multiplied by its anchor count. Position 1
  // gives 30 + 4 = 34; position 3 is entered in no row, so its total is the mark and not 0.
  EXPECT_EQ(q.TotalSakukouTyouDoshitu(1), 3.0 * 10 + 1.0 * 4);
  EXPECT_EQ(q.TotalSakukouTyouDoshitu(2), 2.0 * 4);
  EXPECT_EQ(q.TotalSakukouTyouDoshitu(3), -1e308);
  // 10 + 4 + 7: the row without lengths still counts its anchors, though it adds nothing to the
  // length totals.
  EXPECT_EQ(q.TotalAncHonsuu(), 21.0);
}

TEST(CDataSuuryouJyoukenTest, CopyAndCheckModify) {
  CDataSuuryouJyouken q = Filled();
  q.kouzai = "ＰＣ鋼より線";
  CDataSuuryouJyouken c;
  c.Copy(q);
  EXPECT_FALSE(c.CheckModify(q));
  // Both the list and the rows in it must be new objects, or editing the copy would change the
  // source.
  EXPECT_NE(c.AnctyouList, q.AnctyouList);
  EXPECT_NE(c.AnctyouList->item(1), q.AnctyouList->item(1));
  c.LossRitu = 2.2f;
  EXPECT_TRUE(c.CheckModify(q));
  // Puts the field back so that the next difference can come from the rows alone.
  c.LossRitu = q.LossRitu;
  c.AnctyouList->item(2)->SetSakukouList({1, 2, 3, 4, 6});
  EXPECT_TRUE(c.CheckModify(q));
  CDataSuuryouJyouken d(q);
  d.Yobina = "x";
  EXPECT_TRUE(d.CheckModify(q));
}

// Pins the stored order and width of each field. Files already written depend on this layout, so a
// field can't be moved or widened without a version rule in the reader.
TEST_F(QuantityFileTest, NewRecordBlockAsWrittenByHand) {
  CDataSuuryouJyouken q;
  // " タイプ" in CP932: 20 83 5E 83 43 83 76
  const std::string expect =
      I(-1) + I(-1) + I(-1) + I(-1) + S(-1e38f) + D(-1e308) + D(-1e308) + D(-1e308) +
      D(-1e308) + D(-1e308) + I(-1) + I(-1) + I(-1) + I(-1) + I(-1) + I(-1) + S(2.2f) +
      S(-1e38f) + S(-1e38f) + I(0) + I(-32768) + D(-1e308) + I(-1) + I(1) + I(-1) + I(-1) +
      I(-1) + I(0) + I(1) + I(7) + "\x20\x83\x5E\x83\x43\x83\x76" + I(1) + D(-1e308) + L(0);
  // 118 bytes are fixed, including the text's two-byte length and the four-byte row count; the
  // text adds 7. ASSERT stops here, since a comparison with a wrongly built block would say
  // nothing.
  ASSERT_EQ(expect.size(), 118u + 7u);
  EXPECT_EQ(Bytes(q), expect);
}

TEST_F(QuantityFileTest, RowLayoutAsWrittenByHand) {
  CDataSuuryouJyouken q;
  // An empty text adds no bytes, so the row count starts at 118 - 4 = 114 and the first row at
  // 118.
  q.InputAddString = "";
  auto r = Row(3, {1.5, -1e308, -1e308, -1e308, 2.0}, 0.25);
  q.AnctyouList->Add(r);
  const std::string bytes = Bytes(q);
  // A row is name length and name, anchor count, thickness, number of lengths, the lengths, note
  // length and note: 2 + 2 + 8 + 2 + 5 * 8 + 2 = 56 with both texts empty.
  const std::string row = I(0) + I(3) + D(0.25) + I(5) + D(1.5) + D(-1e308) + D(-1e308) +
                          D(-1e308) + D(2.0) + I(0);
  ASSERT_EQ(row.size(), 56u);
  EXPECT_EQ(bytes.substr(118 - 4), L(1) + row);
}

TEST_F(QuantityFileTest, OverlongRowNoteWritesNothing) {
  CDataSuuryouJyouken q = Filled();
  // 40000 bytes don't fit the signed two-byte length. The note sits in the last row, so the file
  // stays empty only if nothing is written before the whole record has proved storable.
  q.AnctyouList->item(2)->Bikou = std::string(40000, 'b');
  {
    BinFile f(path, BinFile::Mode::Write);
    EXPECT_THROW(q.Serialize(q, f, false, 0), vb::VbError);
    f.Close();
  }
  EXPECT_EQ(ReadAll(path), "");
}

TEST_F(QuantityFileTest, RoundTripOfEveryStoredField) {
  CDataSuuryouJyouken q = Filled();
  q.AnctyouList->item(1)->Grout = 0.5;
  q.kouhou = "名前";
  const CDataSuuryouJyouken back = Back(Bytes(q), 18.002f);
  EXPECT_EQ(back.kouhou, "");                         // names are not stored
  EXPECT_EQ(back.AnctyouList->item(1)->Grout, -1e308);  // nor the grout
  CDataSuuryouJyouken expect = q;
  // The expected record gets the defaults of what the file doesn't hold; whatever else differs is
  // a field lost on the way.
  expect.kouhou = "";
  expect.AnctyouList->item(1)->Grout = -1e308;
  EXPECT_FALSE(back.CheckModify(expect));
}

TEST_F(QuantityFileTest, OlderVersionsLackTheirOptionalFields) {
  CDataSuuryouJyouken q = Filled();
  const std::string full = Bytes(q);
  // Offsets of the current layout: 60 TeityakuMethodType, 62 IsDaiza,
  // 106 + n KusabiKousokugutyou ("号" n = 2).
  const size_t n = 2;
  // Builds an older file by leaving fields out of the current one. The pieces are copied from full
  // at its own offsets, so leaving one out doesn't shift the next. The middle piece runs from 64
  // to 108, up to the last field that can be absent.
  auto without = [&](bool teityaku, bool daiza, bool kusabi) {
    std::string b = full.substr(0, 60);
    if (teityaku) b += full.substr(60, 2);
    if (daiza) b += full.substr(62, 2);
    b += full.substr(64, 106 + n - 64);
    if (kusabi) b += full.substr(106 + n, 8);
    b += full.substr(114 + n);
    return b;
  };
  // 11.02 has none of the three fields, 13.0 has the first, 13.002 adds KusabiKousokugutyou and
  // 14.01 has IsDaiza as well.
  CDataSuuryouJyouken v11 = Back(without(false, false, false), 11.02f);
  EXPECT_EQ(v11.TeityakuMethodType, -1);
  // A file without this field gives 1, unlike a new record, which starts with -1. Filled stores 0,
  // so the three cases can be told apart.
  EXPECT_EQ(v11.IsDaiza, 1);
  EXPECT_EQ(v11.KusabiKousokugutyou, -1e308);
  // LossRitu follows the two absent fields and the rows follow the third, so these checks show
  // that the reader stays in step.
  EXPECT_EQ(v11.LossRitu, 0.3f);
  EXPECT_EQ(v11.AnctyouList->count(), 2);
  CDataSuuryouJyouken v13 = Back(without(true, false, false), 13.0f);
  EXPECT_EQ(v13.TeityakuMethodType, 0);
  EXPECT_EQ(v13.IsDaiza, 1);
  EXPECT_EQ(v13.KusabiKousokugutyou, -1e308);
  CDataSuuryouJyouken v13002 = Back(without(true, false, true), 13.002f);
  EXPECT_EQ(v13002.KusabiKousokugutyou, 0.6);
  EXPECT_EQ(v13002.IsDaiza, 1);
  CDataSuuryouJyouken v1401 = Back(full, 14.01f);
  EXPECT_EQ(v1401.IsDaiza, 0);
  EXPECT_EQ(v1401.KusabiKousokugutyou, 0.6);
}

TEST_F(QuantityFileTest, DamagedBlockFailsAndLeavesTheRecord) {
  CDataSuuryouJyouken q = Filled();
  const std::string full = Bytes(q);
  // Claims 40000 rows and then ends, so the read must fail on the missing rows.
  std::string badCount = full.substr(0, 114 + 2) + L(40000);
  std::string badLengths = full;
  // First row's k (offset 118 + n + 2 + a + 2 + 8) made negative.
  const size_t a = vb::ToCP932("A タイプ").size();
  // Here "A タイプ" takes 8 bytes, so k stands at 118 + 2 + 2 + 8 + 2 + 8 = 140. Two FF bytes make it
  // -1.
  const size_t kAt = 118 + 2 + 2 + a + 2 + 8;
  badLengths[kAt] = '\xFF';
  badLengths[kAt + 1] = '\xFF';
  // Byte 50 falls inside the double stored at 44 to 51; the cut by one byte splits the note length
  // of the last row, after everything else has been read.
  for (const std::string& bytes : {full.substr(0, 50), full.substr(0, full.size() - 1), badCount, badLengths}) {
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    CDataSuuryouJyouken target;
    // These values differ from the block's 4.5 and two rows, so a partly applied read would show.
    target.La = 9.5;
    target.AnctyouList->Add(Row(1, {1}));
    EXPECT_THROW(target.Serialize(target, f, true, 18.002f), vb::VbError);
    EXPECT_EQ(f.Pos(), 0u);
    EXPECT_EQ(target.La, 9.5);
    EXPECT_EQ(target.AnctyouList->count(), 1);
  }
}

}  // namespace

namespace {

TEST_F(QuantityFileTest, FuzzedBlocksFailCleanly) {
  CDataSuuryouJyouken q = Filled();
  const std::string valid = Bytes(q);
  std::mt19937 rng(testsupport::FuzzSeed(777));
  for (int i = 0; i < testsupport::FuzzCases(300); ++i) {
    std::string b = valid;
    // The limit is drawn anew on each pass, so at least one and at most eight bytes are
    // overwritten.
    for (int k = 0; k < 1 + static_cast<int>(rng() % 8); ++k) b[rng() % b.size()] = static_cast<char>(rng());
    // About one block in three is also cut, to anything from empty to its full length.
    if (rng() % 3 == 0) b.resize(rng() % (b.size() + 1));
    WriteAll(path, b);
    BinFile f(path, BinFile::Mode::Read);
    CDataSuuryouJyouken r;
    // Damage may still leave a readable block, so a read without an exception passes too. A
    // failure must be a VbError; another exception type would escape and fail the test.
    try {
      r.Serialize(r, f, true, 18.002f);
    } catch (const vb::VbError&) {
      EXPECT_EQ(f.Pos(), 0u);
      EXPECT_EQ(r.AnctyouList->count(), 0);
    }
  }
}

}  // namespace

namespace {

// Rows of one list's bytes; each row as the bytes give it.
struct RowValues {
  std::string name;
  int16_t count;
  double thickness;
  std::vector<double> lengths;
  std::string note;
};

// Grout is left unset, as the bytes don't carry it.
CDataAncTyouList ListOf(const std::vector<RowValues>& rows) {
  CDataAncTyouList l;
  for (const RowValues& v : rows) {
    auto r = Row(v.count, v.lengths, v.thickness);
    r->AncName = v.name;
    r->Bikou = v.note;
    l.Add(r);
  }
  return l;
}

TEST_F(QuantityFileTest, ReadRowsHoldTheirBytesWhateverRowsWereReadBefore) {
  // Texts and lists here are mostly longer than in the rows read afterwards, with 7, 1, 5 and 2
  // lengths, so that anything left over from an earlier row would show.
  const std::vector<RowValues> before = {
      {"前のアンカー名称を長く長く長く", 12, 0.5, {1, 2, 3, 4, 5, 6, 7}, "前の備考も長く長く長く"},
      {"B", 3, 0.25, {9.5}, "x"},
      {"C", 4, 0.75, {1, 1, 1, 1, 1}, ""},
      {"D", 5, 1.5, {2, 2}, "y"},
  };
  const std::vector<RowValues> after = {
      {"", -32768, -1e308, {}, ""},
      {"新", 2, 0.125, {3.0, -1e308, -1e308, 2.5, -1e308}, ""},
      {"", 7, 0.0, {4.25}, "備考"},
  };
  auto bytesOf = [&](const std::vector<RowValues>& rows) {
    CDataAncTyouList l = ListOf(rows);
    {
      BinFile f(path, BinFile::Mode::Write);
      l.Serialize(l, f, false, 18.002f);
      f.Close();
    }
    return ReadAll(path);
  };
  const std::string first = bytesOf(before);
  const std::string second = bytesOf(after);
  auto read = [&](const std::string& bytes) {
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    CDataAncTyouList l;
    l.Serialize(l, f, true, 18.002f);
    return l;
  };
  auto expectRows = [&](const CDataAncTyouList& l, const std::vector<RowValues>& rows) {
    // ASSERT leaves only this lambda, but it keeps the loop from asking for rows that aren't
    // there.
    ASSERT_EQ(l.count(), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto r = l.item(static_cast<int>(i) + 1);
      SCOPED_TRACE(i);
      EXPECT_EQ(r->AncName, rows[i].name);
      EXPECT_EQ(r->AncHonsuu, rows[i].count);
      EXPECT_EQ(r->HanPlateAtusa, rows[i].thickness);
      EXPECT_EQ(r->SakukouList(), rows[i].lengths);
      EXPECT_EQ(r->Bikou, rows[i].note);
      EXPECT_EQ(r->Grout, vb::kNotEnteredDbl);  // not stored: a new row's
    }
  };
  // A row still held keeps its list's rows from being read into.
  std::shared_ptr<CDataAncTyouItem> held;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    {
      CDataAncTyouList l = read(first);
      expectRows(l, before);
      // Marks the rows with a value that the file never holds. If a later read took over such a
      // row without resetting it, the Grout check in expectRows would fail.
      for (int i = 1; i <= l.count(); ++i) l.item(i)->Grout = 0.5 * i;
      // Keeps row 1 alive beyond its list, from the second round to the end; its contents must
      // survive the reads that follow.
      if (round == 1) held = l.item(1);
    }
    // Damaged and cut-short reads fail between, their rows dropped.
    std::string damaged = second;
    // In a list alone, the row count takes 4 bytes. The first name is empty, so the number of
    // lengths stands at 4 + 2 + 2 + 8 = 16 and becomes -1.
    damaged[4 + 2 + 2 + 8] = '\xFF';
    damaged[4 + 2 + 2 + 8 + 1] = '\xFF';
    // Cutting 3 bytes leaves one of the four in the last note, so this read fails after two
    // complete rows.
    for (const std::string& bad : {second.substr(0, second.size() - 3), damaged}) {
      WriteAll(path, bad);
      BinFile f(path, BinFile::Mode::Read);
      CDataAncTyouList l;
      EXPECT_THROW(l.Serialize(l, f, true, 18.002f), vb::VbError);
    }
    expectRows(read(second), after);
    if (held) {
      EXPECT_EQ(held->AncName, before[0].name);
      EXPECT_EQ(held->SakukouList(), before[0].lengths);
      EXPECT_EQ(held->Grout, 0.5);
    }
  }
}

}  // namespace
