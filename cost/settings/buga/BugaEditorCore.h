// The frame every labour-rate editor shares, without Qt: which file is
// edited, the opening, the file choice with its save question, the two saves
// and the close. An editor derives from it (through the window base
// frmBugaBase) and supplies its block copy and comment; the window supplies
// the control operations. Message boxes go through msgbox::Show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sheet {
class Sheet;
}
struct typBUGA_ZAPPI;

namespace bugaedit {

inline constexpr float kNotEntered = -9.0e10f;

// "無効なファイル": the history label of a file whose first line is not the
// current labour-rate header.
inline constexpr const char* kInvalidFile = "無効なファイル";
inline constexpr const char* kSaveQuestion = "現在編集中のファイルを保存しますか？";

// The seven cost bases of the misc-rate choices, list index = base - 1.
inline constexpr const char* kCostBases[7] = {"労務費",           "機械運転費",       "材料費", "労務費+機械運転費",
                                              "労務費+材料費", "機械運転費+労務費", "全合計"};

// A value as a cell or box shows it: empty for not entered, else the plain
// decimal text of the Single.
std::string SglText(float v);
// A cell's or box's text as a value: empty (or blanks) is not entered. A
// text that is no number keeps `previous`, so a save never stores one.
float TextSgl(const std::string& text, float previous = kNotEntered);
// The text a misc-rate box shows: the rate rounded to a whole percent
// (2.4 shows "2", 12.6 "13", not entered shows empty).
std::string RateBoxText(float rate);
// The list entry of a cost-base choice (-1 none) and back (0 none).
int CostBaseIndex(uint8_t base);
uint8_t CostBaseOf(int listIndex);

// One cell of a grid: the value as text, and the value read back.
void PutCell(sheet::Sheet& g, int32_t col, int32_t row, float v);
float GetCell(const sheet::Sheet& g, int32_t col, int32_t row);

class EditorCore {
 public:
  virtual ~EditorCore() = default;

  // The state of the frame (names as the editors' windows have them).
  std::string strFileName;
  int16_t FileState = 1;  // 1 normal (also after a file that could not be opened), -1 other header
  uint8_t IsCboReady = 0;
  uint8_t IsClosing = 0;
  // True while the working copy holds the block of the file shown: false
  // after a file could not be read, so nothing unread is ever saved.
  bool BlockRead() const { return blockRead_; }

  // The operations of every editor.
  // 0 read (also for another header, FileState -1); 1 not opened.
  int16_t LoadData();
  // The working copy into the loaded data, and the whole file written:
  // 0 written, 1 not (the save routine has said why).
  uint8_t SaveData();
  void ShowData();

  // The steps of the frame.
  // Window load, from the file list on: fills the list, reads and shows
  // the file, shows the first tab.
  void Opening();
  // A click on the file choice with the entry `chosen`.
  void FileChosen(const std::string& chosen);
  // "上書き保存": closes after a written file, else stays with the edits.
  void Overwrite();
  // "名前を付けて保存": asks a name; closes once a name was given.
  void SaveAs();
  // "キャンセル" and the close box: closes, nothing saved or asked.
  void CancelClose();
  void QueryUnload() { IsClosing = 1; }
  void Unload() { IsClosing = 0; }

 protected:
  // The editor's block.
  virtual void CopyFromLoaded() = 0;  // loaded data -> working copy
  virtual void CopyToLoaded() = 0;    // working copy -> loaded data
  virtual std::string Comment() const = 0;
  // The icon of the save question (none for the maintenance editor).
  virtual int QuestionIcon() const;
  // Controls: working copy to controls, controls to working copy, emptied.
  virtual void ShowValues() = 0;
  virtual void ReadData() = 0;
  virtual void ClearData() = 0;
  // The window.
  virtual void FillFileChoice() = 0;                          // list rebuilt, strFileName selected or none
  virtual void SelectFileChoice(const std::string& name) = 0;  // the list shows name again
  virtual void SetSaveEnabled(bool on) = 0;
  virtual void SetHistory(const std::string& text) = 0;
  virtual void ShowTab(int tab) { (void)tab; }
  virtual void CloseWindow() = 0;
  // The save-as dialog on the cost-data folder: the chosen file name with
  // its extension, nothing after Cancel.
  virtual std::optional<std::string> AskSaveAsName() = 0;

 private:
  // After a read that did not open the file: both saves disabled, the
  // controls keep what they show.
  void NotOpened();
  bool blockRead_ = false;
};

}  // namespace bugaedit
