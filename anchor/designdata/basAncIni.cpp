// The frame of the settings store: folders, entry reads, messages, the
// all-or-nothing writer and the load driver.
#include "anchor/designdata/basAncIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "anchor/designdata/basAncIniImpl.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/profile/profile.h"
#include "platform/profile/replacefile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace basAncIni {

ModuleState g;

namespace {

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

// Without a sink of its own the store shows its boxes as the component did.
void ShowBox(const IniMessage& m) { msgbox::Show(m.text, msgbox::vbOKOnly | msgbox::vbCritical, kIniErrorTitle); }

// Enough for every message of one load or one dialog confirmation.
constexpr size_t kMaxKeptMessages = 64;

void Raise(IniMessage m) {
  if (g.messages.size() >= kMaxKeptMessages) g.messages.erase(g.messages.begin());
  g.messages.push_back(m);
  if (Sink()) Sink()(g.messages.back());
  else ShowBox(g.messages.back());
}

std::string EntryLines(const std::string& file, const std::string& section, const std::string& key) {
  return "ファイル名　：" + file + "\rセクション名：" + section + "\rエントリー名：" + key;
}

// Whole file as bytes, refusing oversized files; 0 or an errno value.
int ReadBytes(const std::string& path, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return e;
    }
    if (n == 0) break;
    if (out.size() + static_cast<size_t>(n) > profile::kMaxFileBytes) {
      ::close(fd);
      return EFBIG;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return 0;
}

uint32_t CodeFor(int err, const std::string& path) {
  if (err == ENOENT && !std::filesystem::is_directory(std::filesystem::path(path).parent_path()))
    return profile::ERROR_PATH_NOT_FOUND;
  return profile::ErrorFromErrno(err);
}

// The profile functions work on files, so the keys are applied to a private
// scratch copy and the result replaces the file once.
uint32_t ApplyToScratch(const std::string& original, const std::vector<detail::KeyWrite>& keys,
                        std::string& result) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";  // fixed-path-ok: system default
  // Named as every writer's temporary: one a killed run leaves is removed by
  // the next write in that folder (the profile writer tidies it first).
  std::string pattern = (dir / ("kv_ini.~tmp" + std::to_string(getpid()) + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return profile::ErrorFromErrno(errno);
  std::string scratch = name.data();
  size_t done = 0;
  while (done < original.size()) {
    ssize_t n = ::write(fd, original.data() + done, original.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      ::unlink(scratch.c_str());
      return profile::ErrorFromErrno(e);
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  uint32_t code = 0;
  for (const detail::KeyWrite& k : keys) {
    if (!profile::WritePrivateProfileString(k.section, k.key, k.value, scratch)) {
      code = profile::GetLastError();
      if (code == 0) code = profile::ERROR_GEN_FAILURE;
      break;
    }
  }
  if (code == 0) {
    int err = ReadBytes(scratch, result);
    if (err) code = profile::ErrorFromErrno(err);
  }
  ::unlink(scratch.c_str());
  return code;
}

}  // namespace

void DataInit() {
  g = ModuleState{};
}

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

std::vector<IniMessage> TakeMessages() {
  std::vector<IniMessage> out;
  out.swap(g.messages);
  return out;
}

std::string DataFilePath(const std::string& fileName) {
  if (g.DataPath.empty()) return {};
  return sys::NativePath(g.DataPath + fileName);
}

std::string ExeDataFilePath(const std::string& fileName) {
  if (g.MainEXEPath.empty()) return {};
  return sys::NativePath(g.MainEXEPath + "KorvelData\\" + fileName);
}

std::string IniFileErrorReason(uint32_t code) {
  switch (code) {
    case 2: return "ファイルが見つかりません。";
    case 3: return "パスが見つかりません。";
    case 4: return "ファイルのオープンに失敗しました。";
    case 5: return "アクセスが拒否されました。";
    case 8: return "メモリが不足しています。";
    case 19: return "書き込み禁止ファイルです。";
    case 112: return "ディスクがいっぱいです。";
    default: return "設定ファイルアクセスで異常が発生しました。";
  }
}

int16_t ShowIniFileError(uint32_t code, const std::string& file) {
  IniMessage m;
  m.kind = IniMessage::Kind::FileError;
  m.code = code;
  m.file = file;
  m.text = IniFileErrorReason(code) + "\r\rファイル名：" + file;
  Raise(std::move(m));
  return 0;
}

std::string NumText(float v) { return vb::CStr(v); }

bool ReadIniEntry(typIniEntry& e) { return ReadIniEntry(profile::ProfileSnapshot(e.strFile), e); }

bool ReadIniEntry(const profile::ProfileSnapshot& file, typIniEntry& e) {
  e.intCount = 0;
  static const std::string kDefault = "INIERROR";
  std::string v = file.GetString(e.strSection, e.strEntry, kDefault, 256);
  uint32_t code = profile::GetLastError();
  if (v.empty()) {
    ShowIniFileError(code, e.strFile);
    return true;
  }
  if (vb::ToCP932(v).compare(0, kDefault.size(), kDefault) == 0) {
    // The default also comes back when the file itself could not be read;
    // that is a file error, not a missing key. A value cut at the buffer is
    // no such error.
    if (code != profile::ERROR_SUCCESS && code != profile::ERROR_FILE_NOT_FOUND &&
        code != profile::ERROR_MORE_DATA) {
      ShowIniFileError(code, e.strFile);
    } else {
      detail::RaiseMissingEntry(e.strFile, e.strSection, e.strEntry);
    }
    return true;
  }
  std::string all = vb::Trim(v);
  size_t start = 0;
  while (e.intCount < static_cast<int16_t>(e.strValue.size())) {
    size_t comma = all.find(',', start);
    std::string piece = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    e.strValue[static_cast<size_t>(e.intCount++)] = vb::RTrim(piece);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return false;
}

std::string ReadIniText(const std::string& file, const std::string& section, const std::string& key) {
  if (file.empty()) return {};
  return ReadIniText(profile::ProfileSnapshot(file), section, key);
}

std::string ReadIniText(const profile::ProfileSnapshot& file, const std::string& section,
                        const std::string& key) {
  std::string v = file.GetString(section, key, "", 255);
  return v.substr(0, v.find('\0'));
}

// ---------------------------------------------------------------- helpers

namespace detail {

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void RaiseMissingEntry(const std::string& file, const std::string& section, const std::string& key) {
  IniMessage m;
  m.kind = IniMessage::Kind::MissingEntry;
  m.file = file;
  m.section = section;
  m.key = key;
  m.text = "設定ファイルに以下の項目が設定されていません。\r処理を終了します。\r\r" +
           EntryLines(file, section, key);
  Raise(std::move(m));
}

void RaiseNotANumber(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) {
  IniMessage m;
  m.kind = IniMessage::Kind::NotANumber;
  m.file = file;
  m.section = section;
  m.key = key;
  m.text = "設定ファイルの以下の項目に数値ではない値が設定されています。\r処理を終了します。\r\r" +
           EntryLines(file, section, key) + "\r設定値　　　：" + value;
  Raise(std::move(m));
}

bool VarToSgl(const std::string& text, float& out) {
  if (vb::RTrim(text).empty()) {
    out = 0;
    return true;
  }
  try {
    out = vb::CSng(text);
    return true;
  } catch (const vb::VbError&) {
    return false;
  }
}

bool StrictReader::Open() {
  if (!ok_) return false;
  if (!FileExists(path_)) {
    ShowIniFileError(profile::ERROR_FILE_NOT_FOUND, path_.empty() ? std::string() : path_);
    ok_ = false;
  }
  return ok_;
}

bool StrictReader::Entry(const std::string& section, const std::string& key) {
  if (!ok_) return false;
  e_.strFile = path_;
  e_.strSection = section;
  e_.strEntry = key;
  if (!file_) file_.emplace(path_);  // the file is read once for all its entries
  if (ReadIniEntry(*file_, e_)) ok_ = false;
  return ok_;
}

bool StrictReader::Fail(bool missing) {
  if (missing) RaiseMissingEntry(e_.strFile, e_.strSection, e_.strEntry);
  ok_ = false;
  return false;
}

bool StrictReader::Number(size_t i, float& v) {
  if (VarToSgl(e_.strValue[i], v)) return true;
  RaiseNotANumber(e_.strFile, e_.strSection, e_.strEntry, e_.strValue[i]);
  return Fail(false);
}

bool StrictReader::YesNo(const std::string& section, const std::string& key, int16_t& dst) {
  if (!Entry(section, key)) return false;
  std::string v = vb::Trim(e_.strValue[0]);
  if (v == "する") dst = 1;
  else if (v == "しない") dst = 0;
  return true;
}

bool StrictReader::LeadingInt(const std::string& section, const std::string& key, int16_t& dst) {
  if (!Entry(section, key)) return false;
  try {
    dst = vb::CInt(vb::Val(e_.strValue[0]));
  } catch (const vb::VbError&) {
    RaiseNotANumber(e_.strFile, e_.strSection, e_.strEntry, e_.strValue[0]);
    return Fail(false);
  }
  return true;
}

const profile::ProfileSnapshot* PlainReader::File() {
  if (path_.empty()) return nullptr;
  if (!file_) file_.emplace(path_);  // the file is read once for all its keys
  return &*file_;
}

std::string PlainReader::Text(const std::string& section, const std::string& key) {
  if (!ok_) return {};
  const profile::ProfileSnapshot* f = File();
  return f ? ReadIniText(*f, section, key) : std::string();
}

bool PlainReader::Number(const std::string& section, const std::string& key, float& dst) {
  if (!ok_) return false;
  std::string v = Text(section, key);
  if (vb::Trim(v).empty()) {
    RaiseMissingEntry(path_, section, key);
    ok_ = false;
    return false;
  }
  try {
    dst = vb::CSng(v);
  } catch (const vb::VbError&) {
    RaiseNotANumber(path_, section, key, v);
    ok_ = false;
  }
  return ok_;
}

int16_t WriteKeys(const std::string& path, const std::vector<KeyWrite>& keys, bool report) {
  uint32_t code = 0;
  if (path.empty()) {
    code = profile::ERROR_PATH_NOT_FOUND;
  } else {
    std::string original, updated;
    int err = ReadBytes(path, original);
    bool existed = err == 0;
    if (err && err != ENOENT) {
      code = CodeFor(err, path);
    } else {
      code = ApplyToScratch(original, keys, updated);
      if (code == 0 && !(existed && updated == original)) {
        err = profile::ReplaceFile(path, updated);
        if (err) code = CodeFor(err, path);
      }
    }
  }
  if (code == 0) return 0;
  if (report) ShowIniFileError(code, path);
  return 1;
}

std::string JoinNumbers(const std::vector<float>& values) {
  std::string s;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ',';
    s += NumText(values[i]);
  }
  return s;
}

}  // namespace detail

// ---------------------------------------------------------------- load driver

int16_t LoadIniFiles() {
  if (ReadIni_KTB(g.usrKTB, 0)) return 1;
  if (ReadIni_SK00(g.usrSK00)) return 1;
  if (ReadIni_SK01(g.usrSK01)) return 1;
  if (ReadIni_SK02(g.usrSK02)) return 1;
  if (ReadIni_SK03(g.usrSK03)) return 1;
  if (ReadIni_SK05(g.usrSK05)) return 1;
  if (ReadIni_SK06(g.usrSK06)) return 1;
  if (ReadIni_SK07(g.usrSK07)) return 1;
  if (ReadIni_SK08(g.usrSK08)) return 1;
  if (ReadIni_SK09(g.usrSK09)) return 1;
  if (ReadIni_SK10(g.usrSK10)) return 1;
  if (ReadIni_SK1(g.usrSK1)) return 1;
  if (ReadIni_SK3(g.usrSK3)) return 1;
  if (ReadIni_SK4(g.usrSK4)) return 1;
  if (ReadIni_SK5(g.usrSK5)) return 1;
  if (ReadIni_M0(g.usrM0)) return 1;
  if (ReadIni_M1(g.usrM1)) return 1;
  if (ReadIni_M2(g.usrM2)) return 1;
  if (ReadIni_M3(g.usrM3)) return 1;
  if (ReadIni_KTB(g.usrSUPERMC, 1)) return 1;
  return 0;
}

bool LoadAllIni() { return LoadIniFiles() != 1; }

void LoadAllIniChecked() {
  size_t before = g.messages.size();
  if (LoadAllIni()) return;
  std::string text = g.messages.size() > before ? g.messages[before].text
                     : !g.messages.empty()      ? g.messages.back().text
                                                : IniFileErrorReason(0);
  throw vb::VbError(kIniErrorNumber, "basAncIni", text);
}

}  // namespace basAncIni
