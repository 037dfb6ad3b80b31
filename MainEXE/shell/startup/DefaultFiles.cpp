#include "MainEXE/shell/startup/DefaultFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/profile/replacefile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;

namespace mdlMain {

namespace {

bool IsFile(const std::string& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool IsDir(const std::string& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Copies through a temporary beside the target; on failure the target is as
// it was and the reason goes to problems.
bool CopyAtomic(const std::string& from, const std::string& to, RestoreResult& r) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(from, ec);
  std::ifstream in;
  // Refused before anything is written; the copy's own count stops one
  // that grows while it is read.
  if (ec || size <= kMaxMasterBytes) in.open(from, std::ios::binary);
  if (!in.is_open()) {
    r.problems.push_back("読み込めません：" + from);
    return false;
  }
  try {
    sys::AtomicFileWriter w(to);
    char buf[1 << 16];
    uintmax_t copied = 0;
    while (in && copied <= kMaxMasterBytes) {
      in.read(buf, sizeof buf);
      std::streamsize n = in.gcount();
      if (n > 0) w.Write(std::string_view(buf, static_cast<size_t>(n)));
      copied += static_cast<uintmax_t>(std::max<std::streamsize>(n, 0));
    }
    if (in.bad() || copied > kMaxMasterBytes) {
      r.problems.push_back("読み込めません：" + from);
      return false;  // the writer discards what it holds
    }
    w.Commit();
  } catch (const vb::VbError& e) {
    r.problems.push_back("コピーできません：" + from + " → " + to + "（" + e.Description() + "）");
    return false;
  } catch (const std::exception&) {
    r.problems.push_back("コピーできません：" + from + " → " + to);
    return false;
  }
  r.copied.push_back(to);
  return true;
}

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string P(const std::string& app, const std::string& rel) {
  return sys::NativePath(app + "\\" + rel);
}

}  // namespace

std::string RestoreResult::Message() const {
  if (Ok()) return {};
  std::string m = "プログラムの実行に必要なデータファイルを復元できません。\n\n";
  for (const auto& line : problems) m += line + "\n";
  m += "\nプログラムを終了します。プログラムを再インストールしてください。";
  return m;
}

namespace {

// Every entry name of dir as readdir gives them and, when folders is given,
// the paths of its folders that are not links; false when dir cannot be
// listed. One listing serves both the tidying and the walk.
bool ListForTidy(const std::string& dir, std::vector<std::string>& names, std::vector<std::string>* folders) {
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  const std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  while (const dirent* e = readdir(d)) {
    names.emplace_back(e->d_name);
    if (!folders) continue;
    const std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    bool folder = e->d_type == DT_DIR;
    if (e->d_type == DT_UNKNOWN) {
      struct stat st;
      folder = lstat((base + e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    if (folder) folders->push_back(base + e->d_name);
  }
  closedir(d);
  return true;
}

// Tidies dir and gives its folders (when asked for).
void TidyFolder(const std::string& dir, std::vector<std::string>* folders) {
  std::vector<std::string> names;
  if (ListForTidy(dir, names, folders)) profile::RecoverListedFolder(dir, names);
}

}  // namespace

void TidyProgramFolder(const std::string& appPath) {
  // Saves that were killed: a committed set of files is finished, what a
  // writer no longer running left is removed. The folder, its folders and
  // theirs (KorvelData\AncDB00): every place the program writes its data.
  // Tidying changes no folder, so each is listed once for both.
  std::vector<std::string> level1, level2;
  TidyFolder(sys::NativePath(appPath), &level1);
  for (const std::string& a : level1) {
    level2.clear();
    TidyFolder(a, &level2);
    for (const std::string& b : level2) TidyFolder(b, nullptr);
  }
}

RestoreResult RestoreDefaultFiles(const std::string& appPath) {
  RestoreResult r;
  TidyProgramFolder(appPath);

  // Databases of the anchor component.
  std::string dbDir = P(appPath, "KorvelData\\AncDB00\\");
  if (!IsDir(dbDir)) {
    std::error_code ec;
    fs::create_directories(dbDir, ec);
    if (!IsDir(dbDir)) r.problems.push_back("フォルダーを作成できません：" + dbDir);
  }
  if (IsDir(dbDir) && !IsFile(P(appPath, "KorvelData\\AncDB00\\dbTMST.mdb"))) {
    static const char* const kDbs[] = {"dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb",
                                       "dbAncKensaku.mdb"};
    std::string defDir = P(appPath, "KorvelData\\Default\\");
    bool all = true;
    if (!IsDir(defDir)) {
      r.problems.push_back("フォルダーが見つかりません：" + defDir);
      all = false;
    } else {
      for (const char* db : kDbs) {
        std::string src = P(appPath, std::string("KorvelData\\Default\\") + db);
        if (!IsFile(src)) {
          r.problems.push_back("ファイルが見つかりません：" + src);
          all = false;
        }
      }
    }
    // dbTMST.mdb marks a complete set, so it goes in last: a set cut short
    // by a refused copy is found incomplete and restored again next time.
    if (all) {
      bool rest = true;
      for (const char* db : {kDbs[1], kDbs[2], kDbs[3]})
        rest = CopyAtomic(P(appPath, std::string("KorvelData\\Default\\") + db),
                          P(appPath, std::string("KorvelData\\AncDB00\\") + db), r) &&
               rest;
      if (rest)
        CopyAtomic(P(appPath, "KorvelData\\Default\\dbTMST.mdb"),
                   P(appPath, "KorvelData\\AncDB00\\dbTMST.mdb"), r);
    }
  }

  // Labour rates and unit prices of the cost component.
  for (const char* name : {"Bugakari.b180", "Tanka.t180"}) {
    std::string target = P(appPath, std::string("Sorvant\\") + name);
    if (IsFile(target)) continue;
    std::string src = P(appPath, std::string("Sorvant\\Default\\") + name);
    if (!IsFile(src))
      r.problems.push_back("ファイルが見つかりません：" + src);
    else
      CopyAtomic(src, target, r);
  }

  // Catalogue files of the reaction-body component, every one that is gone.
  std::string hanDef = P(appPath, "HanData\\Default\\");
  if (!IsDir(hanDef)) {
    r.problems.push_back("フォルダーが見つかりません：" + hanDef);
  } else {
    std::vector<fs::path> files;
    std::error_code ec;
    bool tooMany = false;
    for (fs::directory_iterator it(hanDef, ec), end; !ec && it != end && !tooMany; it.increment(ec)) {
      std::error_code ec2;
      if (it->is_regular_file(ec2)) files.push_back(it->path());
      tooMany = files.size() > kMaxMasterFiles;
    }
    if (ec || tooMany) r.problems.push_back("フォルダーを読めません：" + hanDef);
    if (tooMany) files.clear();
    std::sort(files.begin(), files.end());
    // A file is there whatever its letter case (as NativePath finds it):
    // one listing of the folder instead of two look-ups a file.
    std::vector<std::string> present;
    if (DIR* d = opendir(P(appPath, "HanData").c_str())) {
      while (const dirent* e = readdir(d)) present.push_back(AsciiLower(e->d_name));
      closedir(d);
    }
    std::sort(present.begin(), present.end());
    for (const auto& f : files) {
      std::string name = f.filename().string();
      std::string key = AsciiLower(name);
      auto at = std::lower_bound(present.begin(), present.end(), key);
      if (at != present.end() && *at == key) continue;
      // A copy is there for the masters after it (names differing in case only).
      if (CopyAtomic(f.string(), P(appPath, "HanData\\" + name), r)) present.insert(at, std::move(key));
    }
  }
  return r;
}

}  // namespace mdlMain
