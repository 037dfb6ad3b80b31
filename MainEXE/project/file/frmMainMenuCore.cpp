#include "MainEXE/project/file/frmMainMenuCore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/project/file/ProjectRanges.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/profile/replacefile.h"
#include "platform/system/system.h"

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A save that was killed part-way leaves its temporary beside the project;
// the folder's leftovers of writers no longer running are removed (never
// those of a save still running, in this instance or another).
void RemoveLeftoverTemps(const std::string& path, bool linked) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  if (linked) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  profile::RecoverFolderIfChanged(dir.string());
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

int ErrnoToVbNumber(int e) {
  switch (e) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return vb::errPathFileAccess;
    case ENOSPC:
      return vb::errDiskFull;
    case ENOENT:
    case ENOTDIR:
      return vb::errPathNotFound;
    default:
      return vb::errDeviceIO;
  }
}

std::string DiskFullText(const std::string& path) { return "ディスクの空き容量が不足しています。 (" + path + ")"; }

[[noreturn]] void FailErrno(int e, const std::string& path) {
  const int n = ErrnoToVbNumber(e);
  if (n == vb::errDiskFull) throw vb::VbError(n, "Save_AncFile", DiskFullText(path));
  std::string d = n == vb::errPathFileAccess ? "パス名が無効です。"
                  : n == vb::errPathNotFound ? "パスが見つかりません。"
                                             : "デバイス I/O エラーです。";
  throw vb::VbError(n, "Save_AncFile", d + " (" + path + ")");
}

// An advisory lock on the project file as the path names it now. Every
// instance of the program holds it from its check of the file's stamp to
// its rename over the file, so no other save comes between the two. A file
// replaced while this one waited is opened and locked again; a path with no
// file yet (or one that cannot be opened) has nothing to lock.
class ProjectFileLock {
 public:
  ProjectFileLock() = default;
  ProjectFileLock(const ProjectFileLock&) = delete;
  ProjectFileLock& operator=(const ProjectFileLock&) = delete;
  ~ProjectFileLock() { Release(); }
  // False when another instance held it for longer than wait.
  bool Take(const std::string& path, std::chrono::milliseconds wait) {
    Release();
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      if (fd < 0) return true;
      bool locked = false;
      for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
          locked = true;
          break;
        }
        // A file system without locks: the check goes on as before.
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() > end) {
          close(fd);
          return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      struct stat held {}, now {};
      if (!locked || (fstat(fd, &held) == 0 && stat(path.c_str(), &now) == 0 && held.st_ino == now.st_ino &&
                      held.st_dev == now.st_dev)) {
        fd_ = fd;
        return true;
      }
      close(fd);
    }
  }
  void Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

void DefaultVersionInfo(typVersionInfo& v) {
  v.strSystemVersion = versiontexts::SavedBy(versiontexts::kAppMajor, versiontexts::kAppMinor);
  v.strOS = versiontexts::OS(sys::OsVersionText());
  const sys::MemoryStatus m = sys::GetMemoryStatus();
  versiontexts::SetMemory(v, static_cast<int>(m.memoryLoad), m.totalPhys, m.availPhys);
}

// An Integer setting of the settings file; anything else keeps the value.
// A value outside [lo, hi] (a damaged file's) keeps what was there.
void TakeInt(const std::string& line, int16_t& value, long lo, long hi) {
  std::string s = line;
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return;
  s = s.substr(b);
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || end == s.c_str() || *end != '\0' || v < lo || v > hi) return;
  value = static_cast<int16_t>(v);
}

const char* const kOpenFilter =
    "KORVEL Version18 ファイル (*.kw18)|*.kw18|"
    "KORVEL Version17 ファイル (*.kw17)|*.kw17|"
    "KORVEL Version16 ファイル (*.kw16)|*.kw16|"
    "KORVEL Version15 ファイル (*.kw15)|*.kw15|"
    "KORVEL Version14 ファイル (*.kw14)|*.kw14|"
    "KORVEL Version13 ファイル (*.kw13)|*.kw13|"
    "KORVEL Version1～12 ファイル (*.kw12;*.kw11;*.kw10;*.kw9;*.kw8;*.kw7;*.kw6;*.kw5;*.kw4;*.krw)|"
    "*.kw12;*.kw11;*.kw10;*.kw9;*.kw8;*.kw7;*.kw6;*.kw5;*.kw4;*.krw|"
    "KORVEL 全バージョン ファイル (*.kw18;*.kw18b;*.kw17;*.kw16;*.kw15;*.kw14;*.kw13;*.kw12;"
    "*.kw11;*.kw10;*.kw9;*.kw8;*.kw7;*.kw6;*.kw5;*.kw4;*.krw)|"
    "*.kw18;*.kw18b;*.kw17;*.kw16;*.kw15;*.kw14;*.kw13;*.kw12;*.kw11;*.kw10;*.kw9;*.kw8;*.kw7;"
    "*.kw6;*.kw5;*.kw4;*.krw|"
    "全てのファイル (*.*)|*.*";

}  // namespace

frmMainMenuCore::frmMainMenuCore() : AppTitle(msgbox::kAppTitle), Caption(msgbox::kAppTitle) {}

bool frmMainMenuCore::ProjectModified() const { return mdlMain::Project().ProjectModified != 0; }
bool frmMainMenuCore::CrossSectionModified() const {
  if (DanmenModified) return true;
  if (mdlMain::Project().AutoCalcWindowKept == 0) return false;
  // Only opening and closing the window, or saving from it, leaves nothing
  // that a save would write differently.
  return !onDisk_ || !ProjectBlocksEqual(ProjectState::Current(), onDisk_->View());
}

void frmMainMenuCore::NoteProjectOnDisk() {
  onDisk_ = std::make_shared<ProjectSnapshot>(ProjectSnapshot::Take());
}

void frmMainMenuCore::SetFileCaption(const std::string& path) {
  Caption = AppTitle + " - [" + FileNameOf(path) + "]";
}

// ------------------------------------------------------------ File menu

void frmMainMenuCore::mnuFileX_Click(int index) {
  switch (index) {
    case 0:
      NewProject();
      break;
    case 1:
      OpenProject();
      break;
    case 4: {
      if (OldFormatFile) {
        std::string path = CurrentFilePath;
        if (SaveWithDialog("", path, false, false) == msgbox::vbCancel) break;
        // Until a write has passed, the next save goes through the dialog
        // again: else it would write over the older file it came from.
        if (saveWritten_) OldFormatFile = false;
        SetGenbaText();
      } else if (FileExists(CurrentFilePath)) {
        Save_AncFile(CurrentFilePath);
        SetGenbaText();
      } else {
        std::string path;
        SaveWithDialog("名前を付けて保存を行います。", path, true, true);
      }
      break;
    }
    case 5: {
      std::string path = CurrentFilePath;
      if (SaveWithDialog("", path, false, true) != msgbox::vbCancel) {
        if (saveWritten_) OldFormatFile = false;
        SetGenbaText();
      }
      break;
    }
    default:
      break;
  }
}

void frmMainMenuCore::NewProject() {
  if (!MayReplaceProject("新規作成する前に保存しますか？")) return;
  AutoSaveCount = 0;
  ResetProjectToNew();
  ProjectState s = ProjectState::Current();
  if (SetUnit) SetUnit(s.p.SIUnitFlag);
  if (SetCondChoice) SetCondChoice(s.r.CondChoice);
  DialogFileName.clear();
  CurrentFilePath.clear();
  SetGenbaText();
  s.p.ProjectModified = vb::vbFalse;
  DanmenModified = false;
  ForgetProjectOnDisk();
  OldFormatFile = false;
  UnreadBytes = 0;
  if (NewSelvoData) NewSelvoData();
  Caption = AppTitle;
}

void frmMainMenuCore::OpenProject() {
  if (!MayReplaceProject("ファイルを開く前に保存しますか？")) return;
  FileDialogRequest req;
  req.title = "ファイルを開く";
  req.filter = kOpenFilter;
  req.flags = 4;
  if (!FileDialog || !FileDialog(req)) return;
  const std::string chosen = req.fileName;
  if (!FileExists(chosen)) {
    DialogFileName = CurrentFilePath;
    return;
  }
  // A failed read must leave the open project as it was, so a following
  // save cannot put half-read data over its file.
  const ProjectSnapshot before = ProjectSnapshot::Take();
  const bool danmenBefore = DanmenModified;
  DanmenModified = false;
  mdlMain::InitProjectData();
  if (!Load_AncFile(chosen)) {
    before.Restore();
    DanmenModified = danmenBefore;
    DialogFileName = CurrentFilePath;
    return;
  }
  ProjectState s = ProjectState::Current();
  CurrentFilePath = chosen;
  DialogFileName = chosen;
  if (ClearNegativeHanValues) ClearNegativeHanValues(s.r.HanInf);
  projectfile::InitCondAncList();
  if (HandHanData) HandHanData(s.r.HanInf);
  s.p.ProjectModified = vb::vbFalse;
  if (NewSelvoData) NewSelvoData();
  NoteProjectOnDisk();
  SetFileCaption(chosen);
}

bool frmMainMenuCore::MayReplaceProject(const std::string& prompt) {
  if (!ProjectModified() && !CrossSectionModified()) return true;
  std::string path = CurrentFilePath;
  const int a = SaveWithDialog(prompt, path, true, true);
  if (a == msgbox::vbCancel) return false;
  return a == msgbox::vbNo || (!ProjectModified() && !CrossSectionModified());
}

int frmMainMenuCore::SaveWithDialog(const std::string& prompt, std::string& path, bool ask, bool force) {
  saveWritten_ = false;
  const std::string lastName = DialogFileName;
  int result = 0;
  if (ask) {
    const int a = msgbox::Show(prompt, msgbox::vbYesNoCancel | msgbox::vbExclamation, AppTitle);
    if (a == msgbox::vbCancel) return msgbox::vbCancel;
    if (a == msgbox::vbNo) return msgbox::vbNo;
    result = msgbox::vbYes;
  }
  std::string proposal;
  if (!path.empty()) {
    const std::string name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && Lower(name.substr(dot + 1)) != "kw18") {
      DialogFileName.clear();
      proposal = name.substr(0, dot);
    } else {
      proposal = path;
    }
  } else {
    const std::string name = MakeSafeFileName(txtGenba[0]);
    if (!name.empty()) proposal = sys::GetAppPath() + name;
  }
  if (force || DialogFileName.empty() || (AutoSaveOn == 1 && AutoSaveConfirm == 1)) {
    FileDialogRequest req;
    req.save = true;
    req.filter = "KORVEL Version18 ファイル (*.kw18)|*.kw18|";
    req.fileName = proposal;
    req.flags = 6;
    if (!FileDialog || !FileDialog(req) || req.fileName.empty()) return msgbox::vbCancel;
    DialogFileName = req.fileName;
  }
  if (Save_AncFile(DialogFileName) != 0) {
    // A name the project was never written to is not kept for the saves
    // that show no dialog (autosave): they would write over that file.
    DialogFileName = lastName;
    return result;
  }
  saveWritten_ = true;
  SetFileCaption(DialogFileName);
  CurrentFilePath = DialogFileName;
  path = DialogFileName;
  return result;
}

frmMainMenuCore::DiskStamp frmMainMenuCore::StampOf(const std::string& path) {
  DiskStamp d;
  d.path = path;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return d;
  d.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  d.size = static_cast<int64_t>(st.st_size);
  d.inode = static_cast<uint64_t>(st.st_ino);
  return d;
}

void frmMainMenuCore::HoldSeenFile(int fd) {
  seenFile_.reset();
  if (fd < 0) return;
  struct stat st {};
  if (fstat(fd, &st) != 0 || static_cast<uint64_t>(st.st_ino) != LastSeen.inode) {
    close(fd);
    return;
  }
  seenFile_ = std::shared_ptr<int>(new int(fd), [](int* p) {
    close(*p);
    delete p;
  });
}

uint8_t frmMainMenuCore::Save_AncFile(const std::string& path) {
  AutoSaveCount = 0;
  // The file that was opened with bytes left unread is replaced only when the
  // user agrees, once.
  if (UnreadBytes > 0 && path == CurrentFilePath) {
    const std::string q = "このファイルは末尾の " + std::to_string(UnreadBytes) +
                          " バイトが読み込まれていません。\n上書き保存すると、その部分は失われます。\n\n"
                          "上書きしますか？";
    if (msgbox::Show(q, msgbox::vbYesNo | msgbox::vbExclamation, AppTitle) != msgbox::vbYes) return 2;
  }
  // A character the file cannot hold would be written as "?" without a
  // word: the user decides before the old file is replaced.
  {
    ProjectState now = ProjectState::Current();
    if (const std::string lost = fileblocks::UnsavableCharacters(now); !lost.empty()) {
      const std::string q = "次の文字はプロジェクトファイルに保存できません。\n\n     " + lost +
                            "\n\n保存すると、これらの文字は「?」に置き換わります。\n保存しますか？";
      if (msgbox::Show(q, msgbox::vbYesNo | msgbox::vbExclamation, AppTitle) != msgbox::vbYes) return 2;
    }
  }
  // Time, size and file identity as last read or written here: anything
  // else means another program or instance wrote it meanwhile. The check and
  // the replacement are made under the lock; the question is asked without
  // it, and a file replaced again meanwhile is asked about again.
  ProjectFileLock lock;
  DiskStamp expected = LastSeen;
  for (;;) {
    if (!lock.Take(path, std::chrono::seconds(10))) {
      msgbox::Show("このファイルはほかの KORVEL が保存中のため、保存できませんでした。\n"
                   "しばらくしてから、もう一度保存してください。\n\n     " + path,
                   msgbox::vbExclamation, AppTitle);
      return 1;
    }
    if (expected.path != path || expected.size < 0) break;
    const DiskStamp now = StampOf(path);
    if (now.size < 0 || now == expected) break;
    lock.Release();
    const std::string q = "このファイルは、開いた後（または前回の保存の後）にほかで変更されています。\n"
                          "別の KORVEL で保存された可能性があります。\n\n上書きしますか？\n\n     " + path;
    if (msgbox::Show(q, msgbox::vbYesNo | msgbox::vbExclamation, AppTitle) != msgbox::vbYes) return 2;
    expected = now;
  }
  DiskStamp written;
  int writtenFd = -1;
  {
    std::error_code ec;
    RemoveLeftoverTemps(path, std::filesystem::is_symlink(path, ec));
  }
  ProjectState s = ProjectState::Current();
  (FillVersionInfo ? FillVersionInfo : DefaultVersionInfo)(s.r.VersionInfo);
  const std::vector<int> longLines = fileblocks::LinesOverSavedPoints(s.t);

  // The old file is replaced only after the new one is complete and synced.
  profile::PendingReplace pending;
  try {
    // A file without write permission is not replaced, whoever runs the program.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0)
      FailErrno(EACCES, path);
    if (const int e = profile::BeginReplace(path, pending)) FailErrno(e, path);
    {
      vb::BinFile f(pending.temp, vb::BinFile::Mode::Write);
      fileblocks::Write(f, s, WriteBlockHook);
      f.Close();
    }
    // The stamp of what this save wrote: the rename keeps it.
    written = StampOf(pending.temp);
    written.path = path;
    writtenFd = open(pending.temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (const int e = profile::CommitReplace(pending)) FailErrno(e, path);
  } catch (const vb::VbError& e) {
    const std::string temp = pending.temp;
    profile::AbortReplace(pending);
    if (writtenFd >= 0) close(writtenFd);
    std::string text;
    if (e.Number() == vb::errPathFileAccess || e.Number() == vb::errPermissionDenied)
      text = "指定したファイル(またはフォルダ)は読み取り専用です\n別のファイル(またはフォルダ)名を指定してください";
    else if (e.Number() == vb::errDiskFull)
      text = DiskFullText(path) + "\n別のディスクへ保存してください";  // the project, not the temporary
    else
      text = e.Description();
    // The writer's message names the temporary it wrote; the user saved the project.
    if (const size_t at = temp.empty() ? std::string::npos : text.find(temp); at != std::string::npos)
      text.replace(at, temp.size(), path);
    msgbox::Show(text, msgbox::vbExclamation, AppTitle);
    return 1;
  } catch (const std::exception& e) {
    profile::AbortReplace(pending);
    if (writtenFd >= 0) close(writtenFd);
    msgbox::Show(e.what(), msgbox::vbExclamation, AppTitle);
    return 1;
  }
  s.p.ProjectModified = vb::vbFalse;
  DanmenModified = false;
  // Written: the next opening of the automatic-calculation window reloads it.
  s.p.AutoCalcWindowKept = vb::vbFalse;
  NoteProjectOnDisk();
  LastSeen = written;
  HoldSeenFile(writtenFd);
  lock.Release();
  if (path == CurrentFilePath) UnreadBytes = 0;
  if (AddRecentFile) AddRecentFile(path);
  if (!longLines.empty()) {
    std::string names;
    for (int l : longLines) names += (names.empty() ? "" : "、") + std::to_string(l);
    msgbox::Show("地形線 " + names +
                     " は501点あります。\nプロジェクトファイルには各線500点まで保存されるため、"
                     "501点目は保存されませんでした。",
                 msgbox::vbInformation, AppTitle);
  }
  return 0;
}

bool frmMainMenuCore::Load_AncFile(const std::string& path) {
  // Every failure keeps the open project, so its read-only state stays too.
  const bool readOnlyBefore = ReadOnlyFile;
  ReadOnlyFile = false;
  if (path.empty()) {
    msgbox::Show("ファイルを指定してください", msgbox::vbExclamation, AppTitle);
    ReadOnlyFile = readOnlyBefore;
    return false;
  }
  // One look at the path answers whether it is a file, whether it is
  // marked read-only and whether it is a link (the folder tidied after).
  struct stat st {};
  bool found = lstat(path.c_str(), &st) == 0;
  const bool linked = found && S_ISLNK(st.st_mode);
  if (linked) found = stat(path.c_str(), &st) == 0;
  if (!found || !S_ISREG(st.st_mode)) {
    msgbox::Show("フォルダが見つかりませんでした\nファイル名：" + path, msgbox::vbExclamation, AppTitle);
    ReadOnlyFile = readOnlyBefore;
    return false;
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxProjectFileBytes) {
    msgbox::Show("ファイル読み込みに失敗しました。", msgbox::vbExclamation, AppTitle);
    ReadOnlyFile = readOnlyBefore;
    return false;
  }
  if ((st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) {
    msgbox::Show("このファイルは読み取り専用ファイルです\n保存する場合は別のファイル名で行ってください",
                 msgbox::vbExclamation, AppTitle);
    ReadOnlyFile = true;
  }

  // The whole file is read into memory: the chosen file is not kept open.
  vb::BinFile f;
  std::string header;
  try {
    f.Open(path, vb::BinFile::Mode::Read);
    if (f.BytesLeft() >= fileheader::kLength) header = f.GetBytes(fileheader::kLength);
  } catch (const vb::VbError&) {
  }
  if (!fileheader::IsAccepted(header)) {
    msgbox::Show("KORVEL のデータではありません。ファイル形式が違います。\n\n     " + path,
                 msgbox::vbExclamation, AppTitle);
    ReadOnlyFile = readOnlyBefore;
    return false;
  }

  // The objects a new project replaces are replaced right below.
  // The current reader leaves the coordinate table until the whole file has
  // passed; an older one may write it as it goes.
  const bool linesLast = IsNewerThan_14_021(header);
  const ProjectSnapshot before = ProjectSnapshot::Take(true, linesLast);
  const bool oldFormatBefore = OldFormatFile;
  std::string badField;  // a value out of its range, named for the user
  auto fail = [&](bool tell) {
    before.Restore();
    OldFormatFile = oldFormatBefore;
    ReadOnlyFile = readOnlyBefore;
    std::string text = "ファイル読み込みに失敗しました。";
    if (!badField.empty())
      text += "\n\nファイル名：" + path + "\n" + badField + "の値が範囲外です。ファイルが壊れている可能性があります。";
    if (tell) msgbox::Show(text, msgbox::vbExclamation, AppTitle);
    return false;
  };

  ProjectState s = ProjectState::Current();
  mdlMain::InitProjectObjects();
  // Files after 17.00 hold both anchor records in the current layout, each
  // read into a record of its own that then replaces the project's whole,
  // before anything reads them; older readers convert into them in part.
  // A new case does not depend on what it replaces: the second is the
  // first's copy.
  if (!IsNewerThan_17_00(header)) {
    clsAnchor().DataInit_DefaultData(s.p.MainAncInf);
    s.p.DodomeAncInf = s.p.MainAncInf;
  }
  // The current reader takes these three records whole (a record read
  // replaces every member), before anything reads them; older readers fill
  // them in part.
  if (!linesLast) {
    HanInfDataInit(s.r.HanInf, s.r.Han2Inf);
    clsFrmSet().DataInit(s.r.CondChoice);
  }
  OldFormatFile = fileheader::Number(header) != fileheader::kCurrent;

  uint8_t unitConversion = 0;
  bool result = false;
  std::vector<std::string> resetFields;
  std::vector<XYLineBytes> lines;  // in f's bytes
  try {
    const int n = fileheader::Number(header);
    if (n > 3) Read(f, s.r.VersionInfo);
    if (!IsNewerThan_17_00(header) && ShowOldFileNotice) ShowOldFileNotice();
    s.p.SIUnitFlag = f.GetInt();
    if (s.p.SIUnitFlag == 0) {
      const std::string q =
          "ファイル名 ： " + FileNameOf(path) + "\nこれは重力単位で保存されたファイルです。\n"
          "「KORVEL Version 3」以降は SI単位のみですので重力単位のファイルは読み込めません。\n"
          "SI単位に変換しますか？\n\n\n"
          "※ 重力単位のファイルを読み込む場合は「KORVEL Version 2」で読み込んで下さい。";
      if (msgbox::Show(q, msgbox::vbYesNo | msgbox::vbInformation, AppTitle) != msgbox::vbYes)
        return fail(false);
      unitConversion = 1;
    }
    if (linesLast) {
      fileblocks::ReadV15ToVxx(f, header, s, ReadOldAncInf, {}, &lines);
      result = true;
    } else if (Load_AncFileV01ToV14 && ReadOldAncInf) {
      // Files up to 9.02 hold no retaining-wall record: it keeps the values
      // of a new project.
      ReadOldAncInf(f, header, s.p.MainAncInf);
      if (IsNewerThan_9_02(header)) ReadOldAncInf(f, header, s.p.DodomeAncInf);
      result = Load_AncFileV01ToV14(f, header);
    }
    if (result) resetFields = projectranges::CheckLoaded(s);
    if (result && linesLast) terrain::TakeSavedLines(lines, s.t);
  } catch (const vb::VbError& e) {
    if (e.Source() == projectranges::kSource) badField = e.Description();
    result = false;
  } catch (const std::exception&) {
    result = false;
  }
  // Bytes behind the last block: a damaged count can shift every later
  // block, and older versions may have left a tail. The file is read, the
  // user told, and its first overwrite asks.
  const uint64_t tail = result ? f.BytesLeft() : 0;
  f.Close();
  if (!result) return fail(true);

  UnreadBytes = tail;
  // The stamp of the bytes read, not of whatever the path names by now.
  const vb::BinFile::Stamp& read = f.ReadFrom();
  LastSeen.path = path;
  LastSeen.mtimeNs = read.mtimeNs;
  LastSeen.size = read.size;
  LastSeen.inode = read.inode;
  HoldSeenFile(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (tail > 0)
    msgbox::Show("ファイルの末尾 " + std::to_string(tail) +
                     " バイトは読み込まれませんでした。\nファイルが壊れている可能性があります。"
                     "データを確認してください。",
                 msgbox::vbExclamation, AppTitle);
  if (!resetFields.empty()) {
    std::string names;
    for (const std::string& n : resetFields) names += (names.empty() ? "" : "、") + n;
    msgbox::Show("ファイル名：" + path + "\n" + names + "の値が正しくないため、初期値に戻しました。",
                 msgbox::vbExclamation, AppTitle);
  }
  RemoveLeftoverTemps(path, linked);
  SetFileCaption(path);
  if (ShowCaption) ShowCaption(Caption);
  if (!IsNewerThan_17_00(header) && PostLoadChecks) PostLoadChecks(unitConversion, header);
  if (SetUnit) SetUnit(s.p.SIUnitFlag);
  SetGenbaText();
  if (AddRecentFile) AddRecentFile(path);
  return true;
}

std::string frmMainMenuCore::RemoveChar(const std::string& ch, std::string& text) {
  if (ch.empty()) return text;
  const std::string needle = Lower(ch);
  for (;;) {
    const size_t at = Lower(text).find(needle);
    if (at == std::string::npos) break;
    text = text.substr(0, at) + text.substr(at + ch.size());
  }
  return text;
}

std::string frmMainMenuCore::MakeSafeFileName(std::string text) {
  for (const char* br : {"\r\n", "\r", "\n"}) RemoveChar(br, text);
  for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) RemoveChar(c, text);
  return text;
}

void frmMainMenuCore::SetGenbaText() {
  const typANCINF& a = mdlMain::Project().MainAncInf;
  txtGenba[0] = a.strDistName;
  txtGenba[1] = a.strLineName;
  txtGenba[2] = a.strNote;
}

void frmMainMenuCore::UpdateSaveMenu() {
  const std::string& p = CurrentFilePath;
  mnuSaveEnabled = !p.empty() && FileExists(p) &&
                   !(p.size() >= 3 && Lower(p.substr(p.size() - 3)) == "kr2") && !ReadOnlyFile;
}

// ------------------------------------------------------------ autosave

void frmMainMenuCore::mnuFileAutosave_Click() {
  int16_t interval = AutoSaveInterval, on = AutoSaveOn, confirm = AutoSaveConfirm;
  if (!AutosaveSettingsDialog || !AutosaveSettingsDialog(interval, on, confirm)) return;
  AutoSaveInterval = interval;
  AutoSaveOn = on;
  AutoSaveConfirm = confirm;
  Timer1Enabled = AutoSaveOn == 1;
}

void frmMainMenuCore::TickTimer1(Clock::time_point now) {
  if (!Timer1Enabled) {
    timerStarted_ = false;
    return;
  }
  if (!timerStarted_) {
    timerStarted_ = true;
    timerLast_ = now;
    return;
  }
  if (now - timerLast_ < kTimer1Interval) return;
  timerLast_ = now;
  Timer1_Timer();
}

void frmMainMenuCore::Timer1_Timer() {
  // The count triggers once it reaches the interval, also after the interval
  // was lowered below it, and starts again from 0: it never runs away.
  if (AutoSaveCount < 32767) ++AutoSaveCount;
  if (AutoSaveCount < AutoSaveInterval) return;
  bool save = true;
  if (AutoSaveConfirm == 1)
    save = msgbox::Show("ファイルを保存しますか？", msgbox::vbYesNo | msgbox::vbInformation, "自動保存") ==
           msgbox::vbYes;
  if (save) {
    // What the project holds is saved, once: the reaction-body component's
    // copy is not taken back first, since it can be older than the project's
    // record (the anchor hand-over fills the record without telling it).
    std::string path = CurrentFilePath;
    if (SaveWithDialog("", path, false, false) != msgbox::vbCancel && !CurrentFilePath.empty())
      SetFileCaption(CurrentFilePath);
  }
  AutoSaveCount = 0;
}

std::string frmMainMenuCore::IniFilePath() { return sys::GetAppPath() + "Korvelwin.ini"; }

void frmMainMenuCore::IniFileRead() {
  const std::string path = IniFilePath();
  if (!FileExists(path)) {
    AutoSaveOn = 0;
    AutoSaveInterval = 10;
    AutoSaveConfirm = 1;
    WebReference = 1;
    Timer1Enabled = false;
    return;
  }
  // The file's eleven lines are a few hundred bytes: a damaged one is read
  // no further than this.
  constexpr size_t kMaxBytes = 64 * 1024;
  std::string bytes(kMaxBytes, '\0');
  {
    std::ifstream f(sys::NativePath(path), std::ios::binary);
    f.read(bytes.data(), static_cast<std::streamsize>(kMaxBytes));
    bytes.resize(f ? kMaxBytes : static_cast<size_t>(std::max<std::streamsize>(f.gcount(), 0)));
  }
  std::vector<std::string> lines;
  {
    std::string text = vb::FromCP932(bytes);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  auto line = [&](size_t n) -> const std::string* { return n <= lines.size() ? &lines[n - 1] : nullptr; };
  // Only what the settings dialog can give is taken.
  if (auto* l = line(4)) TakeInt(*l, AutoSaveOn, 0, 1);
  if (auto* l = line(7)) TakeInt(*l, AutoSaveInterval, 1, 60);
  if (auto* l = line(9)) TakeInt(*l, AutoSaveConfirm, 0, 1);
  std::string label = line(10) ? *line(10) : std::string();
  RemoveChar("\"", label);
  if (label == "[Webページ参照]") {
    if (auto* l = line(11)) TakeInt(*l, WebReference, 0, 1);
  } else {
    WebReference = 1;
  }
  Timer1Enabled = AutoSaveOn == 1;
}

void frmMainMenuCore::IniFileWrite() {
  auto q = [](const char* s) { return std::string("\"") + s + "\"\r\n"; };
  auto n = [](int16_t v) { return std::to_string(v) + "\r\n"; };
  const std::string text = q("自動保存のためのIniファイル") + "\r\n" + q("[自動保存　する＝１、しない＝０]") +
                           n(AutoSaveOn) + "\r\n" + q("[自動保存の間隔（分）]") + n(AutoSaveInterval) +
                           q("[確認メッセージを表示する＝１、しない＝０]") + n(AutoSaveConfirm) +
                           q("[Webページ参照]") + n(WebReference);
  try {
    sys::WriteFileAtomic(IniFilePath(), vb::ToCP932(text));
  } catch (const std::exception&) {
  }
}

// ------------------------------------------------------------ anchor result

