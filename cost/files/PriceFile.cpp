/*
 * Finds rows in the six tables of the unit-price data, and turns those tables and the history into
 * file bytes and back. Loading runs from LoadPriceFile through ReadPriceFile and ParsePriceFile to
 * ParsePriceFileOf, which checks the header, then the encoding, then reads history and tables in
 * file order. Saving builds all the bytes in memory before anything is written. Rows are numbered
 * from 1 throughout, so element 0 of a table is unused and index 0 can mean "not found". The last
 * group of functions works on the shared State, the rest on what they are passed.
 */
#include "cost/files/PriceFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cost/files/PriceNames.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace basF_PRICE {

using costfile::FormatError;
using costfile::TextReader;
using costfile::TextWriter;

namespace {

constexpr int32_t kMaxRows = 32767;  // indexes are Integers

// Walks rows 1..n and returns the first index that satisfies p, so of two rows with equal keys the
// earlier one is found.
template <class T, class Pred>
int FindFirst(const std::vector<T>& rows, int32_t count, Pred p) {
  // The count and the vector can disagree, so the smaller bound wins: count 10 with 6 elements
  // walks rows 1..5. An empty vector gives -1 and the loop does not run.
  const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(rows.size()) - 1);
  for (int32_t i = 1; i <= n; ++i)
    if (p(rows[i])) return i;
  return 0;
}

// Reads a count and then that many rows; the table is replaced only once
// all of its rows are read.
// Rows are looked up by their keys, whatever their order (the conversion of
// older files appends rows), except the parts of a product, which are read
// by their place after its part 1: a moved row there would change a name
// and a price unseen. ordered(previous, row) is true when row may follow.
template <class T, class ReadRow, class Ordered>
void ReadTable(TextReader& r, int32_t& count, std::vector<T>& rows, int tokensPerRow, ReadRow readRow,
               Ordered ordered, const char* table) {
  // The count stands in front of the rows, so it is checked before it sizes any memory.
  const int32_t n = r.Lng();
  if (n < 0 || n > kMaxRows) throw FormatError(r.Line(), "行数が正しくありません (" + std::to_string(n) + ")");
  // Refuses a count the remaining bytes cannot hold before the rows are allocated: 1000 rows of 53
  // values need 53000 values, at least 106000 bytes.
  r.RequireRoom(static_cast<int64_t>(n) * tokensPerRow);
  // One element more than the count, because element 0 stays unused.
  std::vector<T> read(static_cast<size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    readRow(read[i]);
    // The first row has no predecessor, so the order check starts at row 2.
    if (i > 1 && !ordered(read[i - 1], read[i]))
      throw FormatError(r.Line(), std::string(table) + "の行の順序が正しくありません (" + std::to_string(i) + " 行目)");
  }
  // Reached only when no row raised an error; rows and count change together, so the lookups never
  // see one without the other.
  rows = std::move(read);
  count = n;
}

// The order rule for tables whose rows may stand in any sequence.
template <class T>
bool Any(const T&, const T&) {
  return true;
}

// Writes the count on a line of its own and then one line per row, the layout ReadTable expects.
template <class T, class WriteRow>
void WriteTable(TextWriter& w, int32_t count, const std::vector<T>& rows, WriteRow writeRow) {
  // The count written is the number of rows that really follow, not the stored count: 10 with 6
  // elements writes 5, and an empty vector writes 0 instead of -1.
  const int32_t n = std::max<int32_t>(0, std::min<int32_t>(count, static_cast<int32_t>(rows.size()) - 1));
  w.Int(n);
  w.Line();
  for (int32_t i = 1; i <= n; ++i) {
    writeRow(rows[i]);
    w.Line();
  }
}

// Copies the whole vector, unused element 0 included, so row indexes stay the same in the copy.
// The row count lives outside the vector and must be carried over by the caller. dst and src must
// be different vectors.
template <class T>
void CopyRows(std::vector<T>& dst, const std::vector<T>& src) {
  dst.assign(src.begin(), src.end());
}

}  // namespace

int FindKindIndex(const typPRICE_DATA& d, int code) {
  return FindFirst(d.Kind, d.intKindCount, [&](const typPRICE_KIND& k) { return k.intMtCode == code; });
}

// All three keys must match; a row with the right code but another key1 or key2 is passed over.
int FindGradeIndex(const typPRICE_DATA& d, int code, int key1, int key2) {
  return FindFirst(d.Stdd, d.intStddCount, [&](const typPRICE_STDD& s) {
    return s.intMtCode == code && s.intStddCode1 == key1 && s.intStddCode2 == key2;
  });
}

int FindPartsIndex(const typPRICE_DATA& d, int code, int partNo) {
  return FindFirst(d.Parts, d.intPartsCount,
                   [&](const typPRICE_PARTS& p) { return p.intMtCode == code && p.intPartsNo == partNo; });
}

int FindPriceIndex(const typPRICE_DATA& d, int code, int key1, int key2) {
  return FindFirst(d.Tanka, d.intTankaCount, [&](const typPRICE_TANKA& t) {
    return t.intMtCode == code && t.intStddCode1 == key1 && t.intStddCode2 == key2;
  });
}

// optKind is compared as an int with a Byte field, so a value outside 0..255 finds nothing instead
// of wrapping round.
int FindTable5Index(const typPRICE_DATA& d, int code, int optKind, int optNo) {
  return FindFirst(d.Option, d.intOptionCount, [&](const typPRICE_OPTION& o) {
    return o.intMtCode == code && o.bytOptKind == optKind && o.intOptNo == optNo;
  });
}

// common is part of the key: rows that differ only in bytCommon are separate entries.
int FindZaiInfoIndex(const typPRICE_DATA& d, int code, int key1, int key2, int common) {
  return FindFirst(d.ZaiInfo, d.intZaiInfoCount, [&](const typPRICE_ZAIINFO& z) {
    return z.intMtCode == code && z.intStddCode1 == key1 && z.intStddCode2 == key2 && z.bytCommon == common;
  });
}

// This is a highest number, not a count: parts 1, 2 and 5 give 5. A code without parts gives 0.
// The limit of 50 also keeps the cast to uint8_t exact.
uint8_t GetPartsNum(const typPRICE_DATA& d, int code) {
  // The highest part number 1..50 that has a row: one walk, not one per number.
  uint8_t last = 0;
  const int32_t n = std::min<int32_t>(d.intPartsCount, static_cast<int32_t>(d.Parts.size()) - 1);
  for (int32_t i = 1; i <= n; ++i) {
    const typPRICE_PARTS& p = d.Parts[static_cast<size_t>(i)];
    if (p.intMtCode == code && p.intPartsNo >= 1 && p.intPartsNo <= 50)
      last = std::max(last, static_cast<uint8_t>(p.intPartsNo));
  }
  return last;
}

// Keys of -1 mark the row as belonging to no product yet. Element 0 is outside the 1..50 that are
// read and written, so it is set to 0 and not to the "not entered" value.
void InitTankaRow(typPRICE_TANKA& r) {
  r.intMtCode = r.intStddCode1 = r.intStddCode2 = -1;
  r.lngPrice.fill(kPriceNotEntered);
  r.lngPrice[0] = 0;
}

void InitOptionRow(typPRICE_OPTION& r) {
  r.intMtCode = -1;
  r.bytOptKind = 0;
  r.intOptNo = -1;
  r.strOptName.clear();
  r.strOptText.clear();
}

// Follows the pattern of InitTankaRow, with values 1..20 as the ones stored in the file.
void InitZaiInfoRow(typPRICE_ZAIINFO& r) {
  r.bytCommon = 0;
  r.intMtCode = r.intStddCode1 = r.intStddCode2 = -1;
  r.sglValue.fill(kZaiNotEntered);
  r.sglValue[0] = 0;
}

void CopySpecList(std::vector<typPRICE_STDD>& dst, const std::vector<typPRICE_STDD>& src) { CopyRows(dst, src); }
void CopyPartsList(std::vector<typPRICE_PARTS>& dst, const std::vector<typPRICE_PARTS>& src) { CopyRows(dst, src); }
void CopyPriceList(std::vector<typPRICE_TANKA>& dst, const std::vector<typPRICE_TANKA>& src) { CopyRows(dst, src); }
void CopyZaiInfoList(std::vector<typPRICE_ZAIINFO>& dst, const std::vector<typPRICE_ZAIINFO>& src) {
  CopyRows(dst, src);
}

// The tables have no names in the file, so their sequence and the sequence of fields in each row
// are the format; both must match WritePriceTables. The number passed to ReadTable is the count of
// values per row and must change with the fields. An error in table 4 leaves tables 1 to 3 of d
// already replaced, which is why ParsePriceFileOf passes a local copy.
void ReadPriceTables(TextReader& r, typPRICE_DATA& d) {
  ReadTable(
      r, d.intKindCount, d.Kind, 3,
      [&](typPRICE_KIND& k) {
        k.intMtCode = r.Int();
        k.strKindName = r.Str();
        k.strLineName = r.Str();
      },
      Any<typPRICE_KIND>, "表1");
  ReadTable(
      r, d.intStddCount, d.Stdd, 5,
      [&](typPRICE_STDD& s) {
        s.intMtCode = r.Int();
        s.intStddCode1 = r.Int();
        s.intStddCode2 = r.Int();
        s.strStddName = r.Str();
        s.strStddText = r.Str();
      },
      Any<typPRICE_STDD>, "表2");
  ReadTable(
      r, d.intPartsCount, d.Parts, 5,
      [&](typPRICE_PARTS& p) {
        p.intMtCode = r.Int();
        p.intPartsNo = r.Int();
        p.strPartsHead = r.Str();
        p.strPartsName = r.Str();
        p.strUnit = r.Str();
      },
      // A product's parts are read by their place after its part 1.
      [](const typPRICE_PARTS& prev, const typPRICE_PARTS& p) {
        // Part 1 may follow anything, which starts a new product. Part 3 may follow only part 2 of
        // the same code, so 1, 2, 4 is refused.
        return p.intPartsNo <= 1 || (prev.intMtCode == p.intMtCode && prev.intPartsNo == p.intPartsNo - 1);
      },
      "表3");
  // 53 values: three keys and 50 prices.
  ReadTable(
      r, d.intTankaCount, d.Tanka, 53,
      [&](typPRICE_TANKA& t) {
        t.intMtCode = r.Int();
        t.intStddCode1 = r.Int();
        t.intStddCode2 = r.Int();
        for (int k = 1; k <= 50; ++k) t.lngPrice[k] = r.Lng();
      },
      Any<typPRICE_TANKA>, "表4");
  ReadTable(
      r, d.intOptionCount, d.Option, 5,
      [&](typPRICE_OPTION& o) {
        o.intMtCode = r.Int();
        o.bytOptKind = r.Byte();
        o.intOptNo = r.Int();
        o.strOptName = r.Str();
        o.strOptText = r.Str();
      },
      Any<typPRICE_OPTION>, "表5");
  // 24 values: four keys and 20 numbers. bytCommon comes second in the file, though it is the last
  // argument of FindZaiInfoIndex.
  ReadTable(
      r, d.intZaiInfoCount, d.ZaiInfo, 24,
      [&](typPRICE_ZAIINFO& z) {
        z.intMtCode = r.Int();
        z.bytCommon = r.Byte();
        z.intStddCode1 = r.Int();
        z.intStddCode2 = r.Int();
        for (int k = 1; k <= 20; ++k) z.sglValue[k] = r.Sgl();
      },
      Any<typPRICE_ZAIINFO>, "表6");
}

void WritePriceTables(TextWriter& w, const typPRICE_DATA& d) {
  WriteTable(w, d.intKindCount, d.Kind, [&](const typPRICE_KIND& k) {
    w.Int(k.intMtCode);
    w.Str(k.strKindName);
    w.Str(k.strLineName);
  });
  WriteTable(w, d.intStddCount, d.Stdd, [&](const typPRICE_STDD& s) {
    w.Int(s.intMtCode);
    w.Int(s.intStddCode1);
    w.Int(s.intStddCode2);
    w.Str(s.strStddName);
    w.Str(s.strStddText);
  });
  WriteTable(w, d.intPartsCount, d.Parts, [&](const typPRICE_PARTS& p) {
    w.Int(p.intMtCode);
    w.Int(p.intPartsNo);
    w.Str(p.strPartsHead);
    w.Str(p.strPartsName);
    w.Str(p.strUnit);
  });
  WriteTable(w, d.intTankaCount, d.Tanka, [&](const typPRICE_TANKA& t) {
    w.Int(t.intMtCode);
    w.Int(t.intStddCode1);
    w.Int(t.intStddCode2);
    for (int k = 1; k <= 50; ++k) w.Int(t.lngPrice[k]);
  });
  WriteTable(w, d.intOptionCount, d.Option, [&](const typPRICE_OPTION& o) {
    w.Int(o.intMtCode);
    w.Int(o.bytOptKind);
    w.Int(o.intOptNo);
    w.Str(o.strOptName);
    w.Str(o.strOptText);
  });
  WriteTable(w, d.intZaiInfoCount, d.ZaiInfo, [&](const typPRICE_ZAIINFO& z) {
    w.Int(z.intMtCode);
    w.Int(z.bytCommon);
    w.Int(z.intStddCode1);
    w.Int(z.intStddCode2);
    for (int k = 1; k <= 20; ++k) w.Sgl(z.sglValue[k]);
  });
}

// The number of notes is not stored: as many texts are read as h has elements, so the size of
// History is part of the file layout.
void ReadPriceHistory(TextReader& r, costfile::History& h) {
  for (auto& note : h) note = r.Str();
}

void WritePriceHistory(TextWriter& w, const costfile::History& h) {
  for (const auto& note : h) {
    w.Str(note);
    w.Line();
  }
}

// Always writes the current header, so data read from an older edition is saved as the current
// one.
std::string PriceFileBytes(const typPRICE_DATA& d, const costfile::History& h) {
  TextWriter w;
  w.Str(kPriceHeader);
  w.Line();
  WritePriceHistory(w, h);
  WritePriceTables(w, d);
  return w.Bytes();
}

ReadOutcome ReadPriceFile(const std::string& path, const std::string& shownName, typPRICE_DATA& d,
                          costfile::History& h) {
  ReadOutcome out;
  bool damaged = false;
  const std::optional<std::string> bytes = costfile::ReadCostFile(path, shownName, damaged, out.error);
  if (!bytes) {
    // Without damaged the result stays at its initial kCannotOpen.
    if (damaged) out.result = kDamaged;
    return out;
  }
  return ParsePriceFile(*bytes, shownName, d, h);
}

ReadOutcome ParsePriceFile(const std::string& bytes, const std::string& shownName, typPRICE_DATA& d,
                          costfile::History& h) {
  return ParsePriceFileOf(bytes, shownName, {kPriceHeader}, d, h);
}

ReadOutcome ParsePriceFileOf(const std::string& bytes, const std::string& shownName,
                             const std::vector<std::string>& headers, typPRICE_DATA& d, costfile::History& h) {
  ReadOutcome out;
  TextReader r(bytes);
  out.header = r.FirstLine();
  // Checked before the body is touched, so another edition is reported as such and not as a
  // damaged file.
  if (std::find(headers.begin(), headers.end(), out.header) == headers.end()) {
    out.result = kOtherEdition;
    out.error = "ファイル \"" + shownName + "\" は対応する版の単価ファイルではありません。";
    return out;
  }
  // Read into copies so that nothing is taken from a file that ends early.
  typPRICE_DATA data;
  costfile::History history;
  try {
    // Comes before the first text is read; otherwise the texts of a UTF-8 file could be taken in
    // as wrong characters.
    r.RequireCP932();
    ReadPriceHistory(r, history);
    ReadPriceTables(r, data);
    // Catches a count in the last table that is smaller than its rows: the surplus rows would
    // otherwise be dropped silently.
    if (!r.AtEnd()) throw FormatError(r.Line(), "表の後に余分なデータがあります");
  } catch (const FormatError& e) {
    out.result = kDamaged;
    out.error = costfile::DamagedFileMessage(shownName, e.Line(), e.what());
    return out;
  }
  d = std::move(data);
  h = std::move(history);
  out.result = kLoaded;
  return out;
}

State& S() {
  static State s;
  return s;
}

// Loads into the shared State. A name that gives no path changes only the error text; data and
// history are replaced only by a successful load.
int16_t LoadPriceFile(const std::string& fileName) {
  State& s = S();
  const auto& folders = costfile::ProgramFolders();
  auto path = costfile::SorvantPath(folders.MainEXEPath, fileName);
  if (!path) {
    s.strPriceLoadError = "単価ファイル名 \"" + fileName + "\" が正しくありません。";
    return kCannotOpen;
  }
  ReadOutcome o = ReadPriceFile(*path, fileName, s.PriceData, s.strPriceHistory);
  if (o.result != kCannotOpen) s.strPriceHeader = o.header;
  // Empty after a successful load, so an old message does not linger.
  s.strPriceLoadError = o.error;
  if (o.result == kLoaded) RefreshNames(s.PriceData, folders.MainEXEPath, folders.AncDBDataPath);
  return o.result;
}

uint8_t SavePriceFile(const std::string& fileName, const std::string& comment) {
  State& s = S();
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, fileName);
  if (!path) {
    msgbox::Show("ファイル名 \"" + fileName + "\" は使えません。", msgbox::vbExclamation);
    return 1;
  }
  // Works on a copy, so a failed write leaves the shared history as it was and a second try does
  // not add the entry twice.
  costfile::History h = s.strPriceHistory;
  costfile::PushHistory(h, costfile::TodayText() + " " + comment);
  try {
    sys::WriteFileAtomic(*path, PriceFileBytes(s.PriceData, h));
  } catch (const vb::VbError& e) {
    msgbox::Show(e.Description(), msgbox::vbExclamation);
    return 1;
  }
  s.strPriceHistory = h;
  return 0;
}

// Compares only the first line, so kLoaded here means the edition matches, not that the body is
// readable. It also replaces the shared strPriceHeader once the file is open.
int16_t IsPriceFileCurrent(const std::string& fileName) {
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, fileName);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return kCannotOpen;
  std::ifstream f(*path, std::ios::binary);
  if (!f) return kCannotOpen;
  S().strPriceHeader = costfile::FirstLineOf(f);
  return S().strPriceHeader == kPriceHeader ? kLoaded : kOtherEdition;
}

// Changes the history in memory only; it reaches the disk with the next SavePriceFile.
void PushPriceHistory(const std::string& note) { costfile::PushHistory(S().strPriceHistory, note); }

std::string GetPriceHistory() { return S().strPriceHistory[0]; }

}  // namespace basF_PRICE
