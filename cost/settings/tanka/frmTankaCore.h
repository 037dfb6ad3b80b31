// The unit-price editor's rules, free of Qt: which categories each display
// mode lists, the footnotes under the price grid, where a category's rows
// lie in the working copy, the grids' fixed content and the passing of
// prices between the working copy and the grids (sheet models the window's
// grids derive from), and the loading and saving of the working copy
// through the component's price store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/files/PriceRecords.h"

namespace sheet {
class Sheet;
}

namespace frmTankaCore {

inline constexpr int kCodes = 93;         // category codes run 1 to 93
inline constexpr int kZivov = 27;
inline constexpr int kMachine = 31;
inline constexpr int kZabuton = 87;
inline constexpr int kUniversal = 93;
inline constexpr int kBasePlates = 5;     // the last parts of ZIVOV
inline constexpr int kMachineRowCount = 34;
inline constexpr int kZabutonSizeCols = 5;  // columns 2 to 6 of the backfill grid
inline constexpr int kZabutonClassRows = 8;  // rows 4 to 11

inline constexpr const char* kCaption = "単価設定";
inline constexpr const char* kViewCaption = "裏込め工の登録単価 閲覧";
inline constexpr const char* kSaveComment = "単価画面から保存";
inline constexpr const char* kSaveQuestion = "現在編集中のファイルを保存しますか？";
inline constexpr const char* kInvalidSuffix = " 無効なファイル";
inline constexpr const char* kInvalidHistory = "無効なファイル";
inline constexpr const char* kPlateSizeError =
    "受圧板寸法に数値以外の文字が入力されました。\r数値を入力してください。";
inline constexpr std::array<const char*, 3> kZabutonTypeNames = {"クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};

// The codes a display mode lists, in list order (1 anchors, 2 reaction
// bodies, 3 other, 4 the read-only backfill view); empty for another mode.
const std::vector<int16_t>& KindCodesFor(int16_t dispType);

enum class Layout { General, A, B, Zivov, Zabuton, Universal, Machine };
Layout LayoutOf(int code);

// The four lines under the price grid, the grid's visible rows and whether
// the KTB explanation button shows.
struct Footnotes {
  std::array<std::string, 4> lines;
  int visibleRows = 20;
  bool ktbButton = false;
};
Footnotes FootnotesOf(int code);

// One row of the machine-rental grid: the fixed labels shown before a file
// is loaded, and which price of which row it shows (the row offset counts
// from the first row of the code in the price table and in the
// grade-name table).
struct MachineRow {
  const char* name;
  const char* grade;
  const char* unit;
  int16_t code;
  int16_t offset;
  int16_t price;
};
extern const std::array<MachineRow, kMachineRowCount> kMachineRows;

// Per code 1 to 93 (index 0 unused): first rows and counts in the working copy.
struct Lookups {
  std::array<int32_t, kCodes + 1> PriceStart{};
  std::array<int32_t, kCodes + 1> GradeStart{};
  std::array<int32_t, kCodes + 1> GradeCount{};
  std::array<int32_t, kCodes + 1> PartStart{};
  std::array<int32_t, kCodes + 1> PartCount{};
};
void FindPriceStarts(const typPRICE_DATA& d, Lookups& l);
void FindGradeStarts(const typPRICE_DATA& d, Lookups& l);
void FindPartStarts(const typPRICE_DATA& d, Lookups& l);
// Counts from the starts; lastGradeRow and lastPartRow are the last indexes
// of the two tables.
void CountKindRows(Lookups& l, int32_t lastGradeRow, int32_t lastPartRow);
Lookups BuildLookups(const typPRICE_DATA& d);
// Start of the first code from `code` to 93 that has one; else one past `lastRow`.
int32_t NextGradeStart(const Lookups& l, int code, int32_t lastRow);
int32_t NextPartStart(const Lookups& l, int code, int32_t lastRow);

// A plate size of the backfill grid is the limit the estimate compares a
// body's size with: empty (the column has none) or a number.
bool PlateSizeAccepted(const std::string& text);

// The editor's grids (the window's controls, or plain sheets in tests).
struct Grids {
  sheet::Sheet* sprTanka = nullptr;
  sheet::Sheet* sprMachine = nullptr;
  sheet::Sheet* sprZabuton = nullptr;
  sheet::Sheet* SpdGRBPPrice = nullptr;
  sheet::Sheet* spdUniversal0 = nullptr;
  sheet::Sheet* spdUniversal1 = nullptr;
  sheet::Sheet* sprdref = nullptr;
};
// The fixed content of every grid: sizes, headings, labels, cell types,
// ranges and locks.
void PrepareGrids(const Grids& g);

// What the editor works on between a load and a save.
class Editor {
 public:
  std::string CurrentFileName;
  int16_t DispType = 1;
  int16_t ViewMode = 0;    // 0 editing, -1 read-only backfill view
  int16_t ViewResult = 0;
  int16_t ZabutonIndex = -1;
  int16_t FileState = 1;   // 1 loaded (or not opened), -1 another header
  // True once a file was loaded whole: only then is there a working copy
  // that a save may write.
  bool HasWorkData = false;

  std::vector<typPRICE_TANKA> PriceRows;
  std::vector<typPRICE_STDD> GradeRows;
  std::vector<typPRICE_PARTS> PartRows;
  Lookups L;
  std::vector<int16_t> KindCodes;
  std::vector<std::string> KindNames;  // the category list's texts
  int16_t ShownKind = -1;
  int16_t ZabutonType = 0;

  // Loads CurrentFileName into the store and the working copy. 1 when the
  // file cannot be opened or is damaged (LoadError() says why; nothing
  // taken), else 0 (FileState -1 for another header).
  uint8_t LoadWorkData();
  const std::string& LoadError() const { return loadError_; }
  // The working copy's tables 2 and 4 into the store, then the whole file
  // under CurrentFileName. 0 saved, 1 not (the reason was shown).
  uint8_t SaveWorkData();
  // The category list of DispType and the look-ups, from the loaded tables.
  void SetKindList();

  int16_t CodeAt(int16_t pos) const;
  int LastGrade(int code) const;

  // The category at `pos` into its grid; sets ShownKind.
  void ShowCategory(const Grids& g, int16_t pos);
  // The grid of the category at ShownKind back into the working copy.
  void ReadCategory(const Grids& g);
  void ShowZabutonType(sheet::Sheet& grid, int type);
  void ReadZabutonType(const sheet::Sheet& grid, int type);
  void ShowUniversal(const Grids& g);
  void ReadUniversal(const Grids& g);
  void ShowMachine(sheet::Sheet& grid) const;
  void ReadMachine(const sheet::Sheet& grid);
  // ReadCategory, then the machine prices: before every save.
  void ReadValues(const Grids& g);
  static void ClearGrids(const Grids& g);

  // The price row and grade row of grade s of a code;
  // nullptr when the tables hold no such row.
  typPRICE_TANKA* PriceRow(int code, int s);
  const typPRICE_TANKA* PriceRow(int code, int s) const;
  typPRICE_STDD* GradeRow(int code, int s);
  const typPRICE_STDD* GradeRow(int code, int s) const;
  const typPRICE_PARTS* PartRow(int code, int p) const;  // p from 1

 private:
  std::string loadError_;
};

// The unit prices of every listed category on the sheet "単価" of a new
// workbook, every cell as text; raises vb::VbError when it cannot be written.
void WriteTankaBook(const std::string& path, const Editor& e);

}  // namespace frmTankaCore
