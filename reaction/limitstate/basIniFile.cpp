/*
 * Keeps four safety-factor sets in a profile file and turns read and write failures into user
 * messages. One key table drives both directions: the reader and the writer walk it for each
 * section and reach the matching array element through Factor, so a key added there is read and
 * written alike. Reading starts from sets that are not entered and collects problems instead of
 * stopping, and a file that does not exist is created through the writer. The message functions
 * work only on the problem list or error code handed to them.
 */
#include "reaction/limitstate/basIniFile.h"

#include "common/fileutil/PmFileUtil.h"
#include "platform/profile/profile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "reaction/model/DataSeinouKeisuu.h"

namespace basIniFile {

namespace {

enum class IniFileField { C, S, b, a, f, i, Comment };
// The index is the element of the array that field selects, counted from 1 as in the set itself;
// the comment entry has no array and its 0 is not used.
struct KeyDef {
  const char* key;
  IniFileField field;
  int index;
};

// The keys in the order they are written and read.
constexpr KeyDef kKeys[] = {
    {"γc終局", IniFileField::C, 1}, {"γc使用", IniFileField::C, 2},  {"γs終局", IniFileField::S, 1},  {"γs使用", IniFileField::S, 2},
    {"γb1終局", IniFileField::b, 1}, {"γb2終局", IniFileField::b, 2}, {"γb3終局", IniFileField::b, 3}, {"γb4終局", IniFileField::b, 4},
    {"γb使用", IniFileField::b, 5}, {"γa終局", IniFileField::a, 1},  {"γa使用", IniFileField::a, 2},  {"γf終局", IniFileField::f, 1},
    {"γf使用", IniFileField::f, 2}, {"γi終局", IniFileField::i, 1},  {"γi使用", IniFileField::i, 2},  {"コメント", IniFileField::Comment, 0},
};

// Callers handle the comment key before coming here, because the default branch takes whatever is
// not listed above it as Gammai.
float& Factor(typSeinouAnzen& s, const KeyDef& k) {
  const size_t i = static_cast<size_t>(k.index);
  switch (k.field) {
    case IniFileField::C: return s.GammaC[i];
    case IniFileField::S: return s.GammaS[i];
    case IniFileField::b: return s.Gammab[i];
    case IniFileField::a: return s.Gammaa[i];
    case IniFileField::f: return s.Gammaf[i];
    default: return s.Gammai[i];
  }
}

// The cast only lets the lookup be shared: the element is read and returned by value, so the const
// set is not changed.
float Factor(const typSeinouAnzen& s, const KeyDef& k) { return Factor(const_cast<typSeinouAnzen&>(s), k); }

// A factor's text as a Single; false when it is no number or out of range.
bool ToSingle(const std::string& text, float& out) {
  // The numeric test does not cover the range: a text such as 1E+39 is a number but too large for
  // a Single, and the conversion then throws. In both failures out keeps its former value.
  if (!vb::IsNumeric(text)) return false;
  try {
    out = vb::CSng(text);
    return true;
  } catch (const vb::VbError&) {
    return false;
  }
}

}  // namespace

typSeinouAnzen NotEnteredSet() {
  typSeinouAnzen s;
  // The unused element 0 is filled too, so it cannot make two sets differ in the defaulted
  // comparison. Gammab has six elements, hence another type, and needs its own fill.
  for (auto* a : {&s.GammaC, &s.GammaS, &s.Gammaf, &s.Gammaa, &s.Gammai}) a->fill(vb::kNotEnteredSng);
  s.Gammab.fill(vb::kNotEnteredSng);
  return s;
}

typSeinouAnzen GuidelineSet() {
  typSeinouAnzen s = NotEnteredSet();
  s.GammaC[1] = 1.3f;
  s.GammaC[2] = 1.0f;
  s.GammaS[1] = 1.0f;
  s.GammaS[2] = 1.0f;
  s.Gammab[1] = 1.15f;
  s.Gammab[2] = 1.3f;
  s.Gammab[3] = 1.1f;
  s.Gammab[4] = 1.3f;
  s.Gammab[5] = 1.0f;
  s.Gammaa[1] = 1.0f;
  s.Gammaa[2] = 1.0f;
  s.Gammaf[1] = 1.2f;
  s.Gammaf[2] = 1.0f;
  s.Gammai[1] = 1.2f;
  s.Gammai[2] = 1.0f;
  s.Comment = "のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4";
  return s;
}

// The comment of the set is not carried over.
void ApplySet(const typSeinouAnzen& s, CDataGammaKeisuu& target) {
  for (int16_t i = 1; i <= 5; ++i) target.SetGammab(i, s.Gammab[static_cast<size_t>(i)]);
  for (int16_t i = 1; i <= 2; ++i) {
    const size_t k = static_cast<size_t>(i);
    target.SetGammaS(i, s.GammaS[k]);
    target.SetGammaC(i, s.GammaC[k]);
    target.SetGammaa(i, s.Gammaa[k]);
    target.SetGammaf(i, s.Gammaf[k]);
    target.SetGammai(i, s.Gammai[k]);
  }
}

std::string SectionName(int n) { return "出典" + std::to_string(n); }

std::string SeinouAnzenPath(const std::string& mainExePath) {
  return sys::NativePath(mainExePath + "HanData\\SeinouAnzen.ini");
}

ReadResult ReadIni_SeinouAnzen(const std::string& path, SeinouAnzenSets& sets) {
  ReadResult r;
  // Done before anything is read, so every key skipped below simply stays not entered.
  for (int n = 1; n <= 4; ++n) sets[static_cast<size_t>(n)] = NotEnteredSet();
  if (PmFileUtil::DirEx(path, vbNormal).empty()) {
    sets[1] = GuidelineSet();
    r.created = true;
    // If the write fails, the sets still hold the guideline values and can be used; only the error
    // code tells the caller that no file was made.
    r.createError = WriteIni_SeinouAnzen(path, sets);
    if (r.createError) r.created = false;
    return r;
  }
  const profile::ProfileSnapshot file(path);
  // A default no file holds tells a missing key from an empty one.
  constexpr const char* kAbsent = "\x01";
  std::vector<IniProblem> problems;
  int sectionsFound = 0;
  for (int n = 1; n <= 4; ++n) {
    typSeinouAnzen& s = sets[static_cast<size_t>(n)];
    const std::string section = SectionName(n);
    std::vector<IniProblem> missing;
    int keys = 0;
    for (const KeyDef& k : kKeys) {
      std::string v = file.GetString(section, k.key, kAbsent, 255);
      const bool absent = v == kAbsent;
      if (absent) v.clear();
      // Cuts the text at an embedded NUL; without one, find gives npos and the whole text stays.
      v = v.substr(0, v.find('\0'));
      if (k.field == IniFileField::Comment) {
        // An absent comment becomes an empty string, not an unset one, so writing these sets back
        // does write the comment key.
        s.Comment = v;
        continue;
      }
      ++keys;
      if (absent) {
        missing.push_back({path, section, k.key, "", IniProblem::MissingKey});
        // Held back until the section is finished, since only then is it known whether single keys
        // or the whole section is missing.
        continue;
      }
      if (v.empty()) {
        problems.push_back({path, section, k.key, v, IniProblem::EmptyValue});
        continue;
      }
      float x = 0;
      if (ToSingle(v, x))
        Factor(s, k) = x;
      else
        problems.push_back({path, section, k.key, v});
    }
    // The comment is not counted in keys: a section with nothing but a comment counts as missing,
    // while one factor key, even an empty one, makes it found. With 15 factor keys, 15 missing
    // give one section problem and 14 give 14 key problems.
    if (static_cast<int>(missing.size()) == keys) {
      problems.push_back({path, section, "", "", IniProblem::MissingSection});
    } else {
      ++sectionsFound;
      problems.insert(problems.end(), missing.begin(), missing.end());
    }
  }
  // Replaces the four missing-section entries with a single one for the file.
  if (sectionsFound == 0) problems = {{path, "", "", "", IniProblem::NoSections}};
  r.problems = std::move(problems);
  return r;
}

uint32_t WriteIni_SeinouAnzen(const std::string& path, const SeinouAnzenSets& sets) {
  std::vector<profile::ProfileWrite> writes;
  for (int n = 1; n <= 4; ++n) {
    const typSeinouAnzen& s = sets[static_cast<size_t>(n)];
    const std::string section = SectionName(n);
    for (const KeyDef& k : kKeys) {
      if (k.field == IniFileField::Comment) {
        // An unset comment leaves any existing key in the file as it is.
        if (s.Comment) writes.push_back({section, std::string(k.key), *s.Comment});
      } else {
        // Factors not entered are written as well, as the number that reads back as not entered
        // without a problem.
        writes.push_back({section, std::string(k.key), vb::CStr(Factor(s, k))});
      }
    }
  }
  if (profile::WritePrivateProfileStrings(writes, path)) return 0;
  const uint32_t code = profile::GetLastError();
  // Zero means success to the caller, so a failure that left no code gets a general one.
  return code ? code : profile::ERROR_GEN_FAILURE;
}

std::string DamagedValueMessage(const IniProblem& p) {
  switch (p.kind) {
    case IniProblem::NoSections:
      return "安全係数の設定ファイルが空か、壊れています。すべての値を未入力として扱います。\n\nファイル名　：" +
             p.file;
    case IniProblem::MissingSection:
      return "安全係数の設定ファイルにセクションがありません。その値を未入力として扱います。\n\nファイル名　：" +
             p.file + "\nセクション名：" + p.section;
    case IniProblem::MissingKey:
      return "安全係数の設定値がありません。未入力として扱います。\n\nファイル名　：" + p.file +
             "\nセクション名：" + p.section + "\nエントリー名：" + p.key;
    case IniProblem::EmptyValue:
      return "安全係数の設定値が空です。未入力として扱います。\n\nファイル名　：" + p.file + "\nセクション名：" +
             p.section + "\nエントリー名：" + p.key;
    // Reached for NotANumber, the one kind with a text worth showing, so only this message quotes
    // the value.
    default:
      return "安全係数の設定値を数値として読み取れません。未入力として扱います。\n\nファイル名　：" + p.file +
             "\nセクション名：" + p.section + "\nエントリー名：" + p.key + "\n値　　　　　：" + p.value;
  }
}

std::string ProblemsMessage(const std::vector<IniProblem>& problems) {
  if (problems.empty()) return {};
  if (problems.size() == 1) return DamagedValueMessage(problems[0]);
  std::string m = "安全係数の設定ファイルに次の問題があります。その値は未入力として扱います。\n\nファイル名　：" +
                  problems[0].file + "\n";
  constexpr size_t kShown = 12;
  for (size_t i = 0; i < problems.size() && i < kShown; ++i) {
    const IniProblem& p = problems[i];
    // A missing section has an empty key, so the key and the space before it are left out.
    m += "\n" + p.section + (p.key.empty() ? "" : " " + p.key) + "：";
    switch (p.kind) {
      case IniProblem::MissingSection: m += "セクションがありません"; break;
      case IniProblem::MissingKey: m += "エントリーがありません"; break;
      case IniProblem::EmptyValue: m += "値が空です"; break;
      default: m += "数値として読み取れません（" + p.value + "）"; break;
    }
  }
  // With 15 problems, 12 are listed and the last line counts the other 3.
  if (problems.size() > kShown) m += "\nほか " + std::to_string(problems.size() - kShown) + " 件";
  return m;
}

std::string WriteErrorMessage(uint32_t code, const std::string& path) {
  std::string reason;
  switch (code) {
    case profile::ERROR_PATH_NOT_FOUND: reason = "フォルダーが見つかりません。"; break;
    case profile::ERROR_ACCESS_DENIED:
    case profile::ERROR_WRITE_PROTECT: reason = "書き込みが許可されていません。"; break;
    case profile::ERROR_DISK_FULL: reason = "ディスクがいっぱいです。"; break;
    case profile::ERROR_INVALID_PARAMETER: reason = "コメントに改行は使用できません。"; break;
    default: reason = "書き込み中に異常が発生しました。"; break;
  }
  return "安全係数の設定ファイルを保存できませんでした。\n" + reason + "\n\nファイル名：" + path;
}

}  // namespace basIniFile
