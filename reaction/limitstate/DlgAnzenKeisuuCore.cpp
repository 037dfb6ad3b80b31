/*
 * Moves the safety factors of a set between numbers and grid texts, using one table that ties each
 * grid cell to a factor. Load fills the working copy, CellTexts shows a set from it, and Confirm
 * either stores and writes the sets or applies one to the caller's object. The list index runs
 * from 0 but sets are addressed from 1, so Confirm adds one.
 */
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"

#include "platform/vb/vb.h"

namespace {

// Returns a reference so that reading and storing share one mapping; any field letter not listed,
// 'i' included, selects Gammai.
float& DlgAnzenKeisuuCoreField(basIniFile::typSeinouAnzen& s, const DlgAnzenKeisuuCore::FactorCell& c) {
  const size_t i = static_cast<size_t>(c.index);
  switch (c.field) {
    case 'C': return s.GammaC[i];
    case 'S': return s.GammaS[i];
    case 'b': return s.Gammab[i];
    case 'a': return s.Gammaa[i];
    case 'f': return s.Gammaf[i];
    default: return s.Gammai[i];
  }
}

// On failure v keeps its earlier value, since it is assigned only once the conversion has
// succeeded.
bool TextValue(const std::string& text, float& v) {
  if (!vb::IsNumeric(text)) return false;
  try {
    v = vb::CSng(text);
    return true;
  } catch (const vb::VbError&) {
    return false;
  }
}

}  // namespace

// The order here fixes which text belongs to which factor in CellTexts and Store. Gammab 1 to 4
// sit in column 4, but Gammab 5 is at column 3, row 5.
const std::array<DlgAnzenKeisuuCore::FactorCell, 15>& DlgAnzenKeisuuCore::Cells() {
  static const std::array<FactorCell, 15> cells{{
      {1, 1, 'C', 1}, {2, 1, 'S', 1}, {4, 1, 'b', 1}, {4, 2, 'b', 2}, {4, 3, 'b', 3},
      {4, 4, 'b', 4}, {5, 1, 'a', 1}, {6, 1, 'f', 1}, {7, 1, 'i', 1}, {1, 5, 'C', 2},
      {2, 5, 'S', 2}, {3, 5, 'b', 5}, {5, 5, 'a', 2}, {6, 5, 'f', 2}, {7, 5, 'i', 2},
  }};
  return cells;
}

const std::array<const char*, 4>& DlgAnzenKeisuuCore::SourceNames() {
  static const std::array<const char*, 4> names{"(一社）全国特定法面保護協会", "ユーザ定義1", "ユーザ定義2",
                                                "ユーザ定義3"};
  return names;
}

const std::array<const char*, 4>& DlgAnzenKeisuuCore::BCaptions() {
  static const std::array<const char*, 4> captions{"曲げ・軸耐力", "モルタルが負担するせん断耐力",
                                                   "せん断補強筋が負担するせん断耐力", "斜め圧縮破壊耐力"};
  return captions;
}

std::vector<std::string> DlgAnzenKeisuuCore::Load() {
  std::vector<std::string> msgs;
  const basIniFile::ReadResult r = basIniFile::ReadIni_SeinouAnzen(path_, work_);
  if (!r.problems.empty()) msgs.push_back(basIniFile::ProblemsMessage(r.problems));
  if (r.createError) msgs.push_back(basIniFile::WriteErrorMessage(r.createError, path_));
  return msgs;
}

std::array<std::string, 15> DlgAnzenKeisuuCore::CellTexts(int n) const {
  std::array<std::string, 15> t;
  // A copy, because the field helper needs a non-const set.
  basIniFile::typSeinouAnzen s = work_[static_cast<size_t>(n)];
  for (size_t i = 0; i < Cells().size(); ++i) {
    const float v = DlgAnzenKeisuuCoreField(s, Cells()[i]);
    if (v != vb::kNotEnteredSng) t[i] = vb::Format(v, "0.00");
  }
  return t;
}

std::string DlgAnzenKeisuuCore::CommentText(int n) const {
  return work_[static_cast<size_t>(n)].Comment.value_or("");
}

void DlgAnzenKeisuuCore::Store(int n, const std::array<std::string, 15>& texts, const std::string& comment) {
  basIniFile::typSeinouAnzen& s = work_[static_cast<size_t>(n)];
  for (size_t i = 0; i < Cells().size(); ++i) {
    // Starting from the not-entered mark means an empty or unreadable text clears the factor.
    float v = vb::kNotEnteredSng, raw = 0;
    // A cell's two-decimal text gives the value (1.126 shown as 1.13 is 1.13).
    if (TextValue(texts[i], raw)) v = vb::CSng(vb::Format(raw, "0.00"));
    DlgAnzenKeisuuCoreField(s, Cells()[i]) = v;
  }
  s.Comment = comment;
}

std::optional<std::string> DlgAnzenKeisuuCore::Confirm(const std::array<std::string, 15>& texts,
                                                       const std::string& comment) {
  const int n = current_ + 1;
  if (IsEdit()) {
    Store(n, texts, comment);
    // After a failed write the working copy already holds the edits.
    if (const uint32_t err = basIniFile::WriteIni_SeinouAnzen(path_, work_))
      return basIniFile::WriteErrorMessage(err, path_);
    result_ = -1;
    return std::nullopt;
  }
  result_ = -1;
  // The texts are ignored here, and a null target still ends with result -1.
  if (target_) basIniFile::ApplySet(work_[static_cast<size_t>(n)], *target_);
  return std::nullopt;
}

// Maps any cell of a joined block to its top-left cell: (2, 3) gives (2, 1), (4, 5) gives (3, 5),
// while caption cell (3, 2) gives nothing.
std::optional<std::pair<int, int>> DlgAnzenKeisuuCore::DeleteTarget(int col, int row) {
  if (row < 1 || row > 5 || col < 1 || col > 7) return std::nullopt;
  switch (col) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7: return std::make_pair(col, row == 5 ? 5 : 1);
    case 4: return row == 5 ? std::make_pair(3, 5) : std::make_pair(4, row);
    default: return row == 5 ? std::optional(std::make_pair(3, 5)) : std::nullopt;
  }
}

bool DlgAnzenKeisuuCore::IsZero(const std::string& text) {
  float v = 0;
  return !text.empty() && TextValue(text, v) && v == 0;
}

// kInitialRow counts from 1, so its 2 means the second entry.
const std::array<DlgTekkinKeisuuCore::Row, 2>& DlgTekkinKeisuuCore::Rows() {
  static const std::array<Row, 2> rows{{{"SD295A", 295}, {"SD345", 345}}};
  return rows;
}

// With kEs at 200, the row 24 / 25 gives Es / Ec = 8.00 in the check.
const std::array<DlgWakuKeisuuCore::Row, 4>& DlgWakuKeisuuCore::Rows() {
  static const std::array<Row, 4> rows{{{18, 22}, {21, 23.5f}, {24, 25}, {30, 28}}};
  return rows;
}
