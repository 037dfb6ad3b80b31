// The Qt-free rules of the reaction-body labour-rate editor "歩掛設定―反力体工":
// the method codes and their list texts and panels, the two modes, the
// file states, the save question before a file change and what each answer
// does, and the working copy of the reaction-body blocks with its load and
// save through the component's labour-rate image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cost/files/BugaRecords.h"

namespace bugah {

inline constexpr int kPanelCount = 24;
inline constexpr int16_t kNoPanel = -1;
inline constexpr int16_t kMethodBackfill = 20;
// The comment of the history entry of a save.
inline constexpr const char* kSaveComment = "反力体工";
inline constexpr const char* kSaveQuestion = "現在編集中のファイルを保存しますか？";
inline constexpr const char* kInvalidSuffix = " 無効なファイル";
inline constexpr const char* kInvalidHistory = "無効なファイル";
inline constexpr const char* kCaption = "歩掛設定―反力体工";
inline constexpr const char* kViewCaption = "裏込め工の登録歩掛 閲覧";

// The text of a method code in the method list (empty for unknown codes).
std::string MethodName(int16_t code);
// The panel a method code shows, kNoPanel for none.
int16_t MethodPanel(int16_t code);
// Kind 0: the 19 codes of the editing mode; 1: the backfill alone.
std::vector<int16_t> MethodCodesOf(int16_t kind);

// The reaction-body blocks (8 to 33) of one record copied into another; the
// other blocks of dst stay as they are.
void CopyFrameBlocks(typBUGA_DATA& dst, const typBUGA_DATA& src);

}  // namespace bugah

class frmBugaHCore {
 public:
  enum : int16_t { kEditing = 0, kReadOnly = -1 };
  enum : int16_t { kFileEdited = 1, kFileInvalid = -1 };

  // What the window holds while open.
  std::string CurrentFileName;
  int16_t FileState = kFileEdited;
  int16_t ViewMode = kEditing;
  int16_t ViewResult = 0;
  int16_t ZabutonIndex = -1;
  int16_t ZabutonType = 0;
  std::vector<int16_t> MethodCodes;
  bool ComboReady = false;
  // The working copy: only the reaction-body blocks are used.
  typBUGA_DATA Work;

  // What the two show operations set.
  void StartEditing(const std::string& fileName);
  void StartReadOnly(const std::string& fileName, int16_t index);

  // Kind 0 or 1 (see bugah::MethodCodesOf); any other kind leaves the codes.
  void SetMethodCodes(int16_t kind);
  // The method code of a list index, -1 outside the list.
  int16_t MethodAt(int index) const;

  // The outcome of a load of CurrentFileName.
  enum class Load {
    kLoaded,      // the working copy holds the file: fill the panels
    kInvalid,     // another header: clear the grids, say so
    kCannotOpen,  // the file cannot be read: nothing is filled
    kDamaged,     // read but broken: nothing is filled, the reason is in LoadError()
  };
  // Loads CurrentFileName into the component's image and copies its
  // reaction-body blocks into the working copy; FileState follows.
  Load LoadWorkData();
  const std::string& LoadError() const { return loadError_; }
  // What the user should check in a file that was read (rows of unlike
  // lengths: a line may be lost or doubled); empty when nothing.
  const std::string& LoadNotice() const { return loadNotice_; }
  // Copies the working copy into the image and writes the whole file under
  // CurrentFileName: 0 saved, 1 not (the file service has said why).
  uint8_t SaveWorkData();

  // Opening, steps 3 and 7: resets the states, loads the file and picks the
  // method codes of the mode; ComboReady is set afterwards.
  Load Open();

  // Whether the save buttons may act: a loaded valid file.
  bool CanSave() const { return holdsFile_ && FileState == kFileEdited; }
  // Whether a file change asks to save first: only while the working copy
  // holds a valid file (never for an invalid one, nor when the file could
  // not be read: there is nothing of it to save).
  bool AsksToSave() const { return CanSave(); }

  // A file change after the question was answered (msgbox::vbYes, vbNo,
  // vbCancel; 0 when nothing was asked).
  struct FileChange {
    bool act = false;      // false: the change is ignored (the list is being filled)
    bool saveFirst = false;
    bool putBack = false;  // Cancel: select CurrentFileName again, nothing else
  };
  FileChange PlanFileChange(int answer) const;
  // The change itself: the new file becomes current and is loaded.
  Load ChangeFile(const std::string& name);

 private:
  bool holdsFile_ = false;
  std::string loadError_;
  std::string loadNotice_;
};
