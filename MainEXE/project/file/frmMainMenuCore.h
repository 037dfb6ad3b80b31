// The project-file side of the main window, free of any toolkit: the File
// menu commands, the save procedure every save path goes through, the
// project-file writer and reader, autosave with its settings file, and the
// read-back of a retaining-wall anchor result. Dialogs and message boxes come
// through small replaceable functions, so the window attaches them to its
// menu and a test scripts them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "MainEXE/project/file/ProjectFile.h"

// What the common file dialog is asked to show; fileName is the proposal on
// the way in and the chosen file on the way out.
struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;  // "description|patterns|..."
  std::string fileName;
  int flags = 0;  // 4 hide the read-only box, 2 ask before overwriting
};

// A project with the longest lists is some MB (the sample is 200 KB): a file
// many times that is no project, and is refused before it is read whole.
inline constexpr uint64_t kMaxProjectFileBytes = 256u << 20;

class frmMainMenuCore {
 public:
  using Clock = std::chrono::steady_clock;

  frmMainMenuCore();

  // ----------------------------------------------------------- attachments
  // Shows the dialog; false when the user cancelled.
  std::function<bool(FileDialogRequest&)> FileDialog;
  // The autosave settings dialog: true after OK with the three values set.
  std::function<bool(int16_t& interval, int16_t& on, int16_t& confirm)> AutosaveSettingsDialog;
  // The notice window shown after a file of an earlier version was read.
  std::function<void()> ShowOldFileNotice;
  // Puts the caption on the window at once: the checks after an open tell
  // their changes under the caption of the file just read.
  std::function<void(const std::string& caption)> ShowCaption;
  std::function<void(const std::string& path)> AddRecentFile;
  // The unit system handed to the anchor and reaction-body components.
  std::function<void(int16_t unitFlag)> SetUnit;
  // Sets the negative reaction-body inputs to 0 after an open (the input
  // checks of the main window own the list of fields).
  std::function<void(typHanInf&)> ClearNegativeHanValues;
  // A copy of the reaction-body record for the reaction-body component.
  std::function<void(const typHanInf&)> HandHanData;
  // The cost component's choices.
  std::function<void(const typCOND_CHOICE&)> SetCondChoice;
  // A new output data object for a new or opened project.
  std::function<void()> NewSelvoData;
  // Fills the version texts before a save; by default from this system.
  std::function<void(typVersionInfo&)> FillVersionInfo;
  // The reader of anchor records of files before 18.000 (record converters).
  fileblocks::OldAncReader ReadOldAncInf;
  // The reader of files up to 14.021 (blocks after the unit flag).
  std::function<bool(vb::BinFile& f, const std::string& header)> Load_AncFileV01ToV14;
  // Post-load checks and conversions of files up to 17.00.
  std::function<void(uint8_t unitConversion, const std::string& header)> PostLoadChecks;
  // Called after every block the writer put (tests use it to fail a save).
  fileblocks::BlockHook WriteBlockHook;

  // ----------------------------------------------------------- state
  std::string AppTitle;
  std::string Caption;
  std::string CurrentFilePath;
  // The file name the dialog returned last (empty until a file was chosen).
  std::string DialogFileName;
  bool DanmenModified = false;  // the cross-section-modified flag
  bool ReadOnlyFile = false;
  bool OldFormatFile = false;
  // Bytes behind the last block of the file opened last; until that file is
  // saved over, its overwrite first asks.
  uint64_t UnreadBytes = 0;
  // The project file as this window last read or wrote it: a save over it
  // asks first when it has changed on disk since (another instance saved it).
  struct DiskStamp {
    std::string path;
    int64_t mtimeNs = 0, size = -1;
    uint64_t inode = 0;
    bool operator==(const DiskStamp&) const = default;
  };
  DiskStamp LastSeen;
  static DiskStamp StampOf(const std::string& path);
  // Keeps the file of LastSeen open, so that its identity cannot pass to
  // another file (a new file may get a freed inode number, and times are
  // only as fine as the kernel's tick): fd belongs to this window then.
  void HoldSeenFile(int fd);
  int16_t AutoSaveCount = 0;
  // The common-information boxes: district name, survey line name, remarks.
  std::string txtGenba[3];
  bool mnuSaveEnabled = false;

  // Autosave settings (Korvelwin.ini).
  int16_t AutoSaveOn = 0;
  int16_t AutoSaveInterval = 10;
  int16_t AutoSaveConfirm = 1;
  int16_t WebReference = 1;
  bool Timer1Enabled = true;
  static constexpr std::chrono::milliseconds kTimer1Interval{60000};

  // ----------------------------------------------------------- File menu
  // 0 new, 1 open, 4 save, 5 save as.
  void mnuFileX_Click(int index);
  // 2 cancelled, 7 No, 6 Yes and a write was attempted, 0 written without a question.
  int SaveWithDialog(const std::string& prompt, std::string& path, bool ask, bool force);
  // Before another project replaces the open one: a changed project is
  // offered for saving with prompt. False when the user cancelled or the
  // save failed (it has said why): the open project must stay.
  bool MayReplaceProject(const std::string& prompt);
  // 0 written, 1 an error was reported, 2 the user declined to overwrite the
  // open file whose end was not read. The old file is replaced only once the
  // new one is complete; leftovers of killed saves beside it are removed.
  uint8_t Save_AncFile(const std::string& path);
  // True when the project was read. A failed read puts back the project
  // that was open before, with its path and caption; a file over
  // kMaxProjectFileBytes is a failed read.
  bool Load_AncFile(const std::string& path);
  static std::string MakeSafeFileName(std::string text);
  static std::string RemoveChar(const std::string& ch, std::string& text);
  void SetGenbaText();
  void UpdateSaveMenu();
  bool ProjectModified() const;
  // The cross-section-modified flag: set here, or the automatic-calculation
  // window closed holding its data (its input counts as a change while the
  // project differs from what was last written or read).
  bool CrossSectionModified() const;
  // The project as it now stands is the one on disk (after a write, or an
  // open with its post-load adjustments); Forget: none is known to be.
  void NoteProjectOnDisk();
  void ForgetProjectOnDisk() { onDisk_.reset(); }

  // ----------------------------------------------------------- autosave
  void mnuFileAutosave_Click();
  // Drives Timer1 from the window's clock: fires Timer1_Timer once when a
  // whole interval has passed since the last firing.
  void TickTimer1(Clock::time_point now);
  void Timer1_Timer();
  void IniFileRead();
  void IniFileWrite();
  static std::string IniFilePath();


 private:
  void SetFileCaption(const std::string& path);
  void NewProject();
  void OpenProject();
  std::shared_ptr<int> seenFile_;
  // The project as NoteProjectOnDisk found it (null: unknown).
  std::shared_ptr<ProjectSnapshot> onDisk_;
  // The last SaveWithDialog wrote the project.
  bool saveWritten_ = false;
  bool timerStarted_ = false;
  Clock::time_point timerLast_{};
};
