// The safety-factor dialog without its window: the working copy of the four
// sets of the settings file, the factor cells of the grid, edit mode (OK
// saves all four sets) and apply mode (一括代入 copies the set on show into
// the caller's factor object).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reaction/VandraApi.h"
#include "reaction/limitstate/basIniFile.h"
#include "reaction/model/DataSeinouKeisuu.h"

class VANDRA_API DlgAnzenKeisuuCore {
 public:
  static constexpr int16_t kEditMode = -1;
  static constexpr int16_t kApplyMode = 0;

  // One factor of a set and the grid cell it is shown in (a joined cell by
  // its top-left cell).
  struct FactorCell {
    int col, row;
    char field;  // 'C', 'S', 'b', 'a', 'f', 'i'
    int index;
  };
  static const std::array<FactorCell, 15>& Cells();
  // The four entries of the source list, sets 1 to 4.
  static const std::array<const char*, 4>& SourceNames();
  // The captions of column 3, rows 1 to 4.
  static const std::array<const char*, 4>& BCaptions();

  DlgAnzenKeisuuCore(int16_t mode, std::string iniPath, CDataGammaKeisuu* target)
      : mode_(mode), path_(std::move(iniPath)), target_(target) {}

  // Reads the file into the working copy; the messages the user is to see
  // (damaged values, a new file that could not be written).
  std::vector<std::string> Load();

  bool IsEdit() const { return mode_ == kEditMode; }
  int16_t Result() const { return result_; }
  // The set on show as the list index 0 to 3.
  int Current() const { return current_; }
  void SetCurrent(int listIndex) { current_ = listIndex; }

  // The texts of the fifteen factor cells of set n (two decimals, empty when
  // not entered), in the order of Cells(), and its comment.
  std::array<std::string, 15> CellTexts(int n) const;
  std::string CommentText(int n) const;
  // The grid's texts and the comment back into set n.
  void Store(int n, const std::array<std::string, 15>& texts, const std::string& comment);

  // OK with the grid's texts of the set on show. Edit mode: the set is
  // stored and the four sets written; a failed write gives its message, the
  // result stays 0 and the dialog stays open. Apply mode: the set on show
  // (as it was loaded) goes into the target object. Empty on success.
  std::optional<std::string> Confirm(const std::array<std::string, 15>& texts, const std::string& comment);

  // The cell the Delete key empties at (col, row), if any.
  static std::optional<std::pair<int, int>> DeleteTarget(int col, int row);
  // A typed value that reads as zero is emptied (zero counts as not entered).
  static bool IsZero(const std::string& text);

  const basIniFile::SeinouAnzenSets& Work() const { return work_; }

 private:
  int16_t mode_;
  std::string path_;
  CDataGammaKeisuu* target_;
  int16_t result_ = 0;
  int current_ = 0;
  basIniFile::SeinouAnzenSets work_{};
};

// The reference values of the two pickers of the settings form.
struct VANDRA_API DlgTekkinKeisuuCore {
  struct Row {
    const char* name;
    float fyk;  // N/mm2
  };
  static const std::array<Row, 2>& Rows();  // SD295A, SD345
  static constexpr float kEs = 200;          // kN/mm2
  static constexpr int kInitialRow = 2;      // SD345 chosen on opening
};

struct VANDRA_API DlgWakuKeisuuCore {
  struct Row {
    float fck;  // N/mm2
    float Ec;   // kN/mm2
  };
  static const std::array<Row, 4>& Rows();
  static constexpr int kInitialRow = 1;
  // Mode 1 (the beam modulus) hides the sprayed-mortar sentence and is this
  // much lower.
  static constexpr int kMode1ShiftTwips = 720;
};
