#include "MainEXE/interchange/zemra/SuuryouXml.h"

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "MainEXE/quantity/AncGrid.h"
#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/xml/xml.h"

namespace ConectXML {

namespace {

constexpr std::string_view kSoilTags[CDataAncTyouItem::kSoilClasses] = {"NENSEIDO_SASHITUDO", "REKISHITUDO",
                                                                        "TAMAISHI", "NANGAN", "KOUGAN"};

// A value that cannot be taken stops the whole read with its reason.
struct Refused {
  std::string reason;
};

// The text of a child element with blanks and line ends around it removed;
// empty when the element is missing.
std::string GetNodeText(const xml::Node& parent, std::string_view child) {
  const xml::Node n = parent.SelectSingleNode(child);
  if (!n) return {};
  const std::string t = n.Text();
  const size_t a = t.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
}

// A child every quantity file holds (the anchor's eight values, a row's
// type, count and thickness): a blank one is "not entered", a missing one is
// a damaged file, refused rather than read as not entered. A row lists only
// the soil classes it drills through.
std::string Child(const xml::Node& parent, std::string_view child) {
  if (!parent.SelectSingleNode(child))
    throw Refused{"「" + std::string(parent.Name()) + "」の「" + std::string(child) + "」がありません。"};
  return GetNodeText(parent, child);
}

double Number(const std::string& tag, const std::string& text) {
  try {
    return vb::CDbl(text);
  } catch (const vb::VbError& e) {
    if (e.Number() == vb::errOverflow) throw Refused{"「" + tag + "」の値「" + text + "」は範囲外です。"};
    throw Refused{"「" + tag + "」の値「" + text + "」は数値ではありません。"};
  }
}

// A number child: blank gives notEntered, anything else must convert.
template <class T, class Convert>
T Value(const xml::Node& parent, const std::string& tag, T notEntered, Convert convert, bool required = true) {
  const std::string t = required ? Child(parent, tag) : GetNodeText(parent, tag);
  if (t.empty()) return notEntered;
  const double v = Number(tag, t);
  try {
    return convert(v);
  } catch (const vb::VbError&) {
    throw Refused{"「" + tag + "」の値「" + t + "」は範囲外です。"};
  }
}

double Dbl(const xml::Node& parent, const std::string& tag, bool required = true) {
  return Value(parent, tag, vb::kNotEnteredDbl, [](double v) { return v; }, required);
}
float Sng(const xml::Node& parent, const std::string& tag) {
  return Value(parent, tag, vb::kNotEnteredSng, [](double v) { return vb::CSng(v); });
}
int16_t Int(const xml::Node& parent, const std::string& tag) {
  return Value(parent, tag, vb::kNotEnteredInt, [](double v) { return vb::CInt(v); });
}

// Everything the file gives, taken before anything of the conditions changes.
struct FileValues {
  double yotyou = vb::kNotEnteredDbl, La = vb::kNotEnteredDbl, fai = vb::kNotEnteredDbl;
  float Td = vb::kNotEnteredSng;
  std::string kouzai, kouhou, kikaku, Yobina;
  bool hasRows = false;
  std::vector<CDataAncTyouItem> rows;
};

FileValues Take(const xml::Document& doc) {
  FileValues v;
  const xml::Node info = doc.SelectSingleNode("//ANCINFO");
  if (!info) throw Refused{"アンカーの情報（ANCINFO）がありません。"};
  v.yotyou = Dbl(info, "YOTYOU");
  v.La = Dbl(info, "ANCTAITYOU");
  v.Td = Sng(info, "KAJYUU");
  v.fai = Dbl(info, "SAKUKOUKEI");
  v.kouzai = Child(info, "KOUZAI");
  v.kouhou = Child(info, "KOUHOU");
  v.kikaku = Child(info, "KIKAKU");
  v.Yobina = Child(info, "YOBINA");
  const std::vector<xml::Node> list = doc.SelectNodes("//SURYOU_LIST");
  v.hasRows = !list.empty();
  // The window holds at most this many anchor types.
  if (list.size() > static_cast<size_t>(suuryou::kMaxAncTypes)) throw Refused{std::string(suuryou::kMsgMaxTypes)};
  for (const xml::Node& e : list) {
    CDataAncTyouItem& row = v.rows.emplace_back();
    row.AncName = Child(e, "ANCTYPE");
    row.AncHonsuu = Int(e, "ANCNUM");
    row.HanPlateAtusa = Dbl(e, "HANRYOKUATUSA");
    for (int k = 1; k <= CDataAncTyouItem::kSoilClasses; ++k)
      row.SetSakukouList(Dbl(e, std::string(kSoilTags[k - 1]), false), k);
  }
  return v;
}

void Apply(const FileValues& v, CDataSuuryouJyouken& q) {
  q.yotyou = v.yotyou;
  q.La = v.La;
  q.Td = v.Td;
  q.fai = v.fai;
  q.kouzai = v.kouzai;
  q.kouhou = v.kouhou;
  q.kikaku = v.kikaku;
  q.Yobina = v.Yobina;
  if (!v.hasRows) return;
  CDataAncTyouList& list = *q.AnctyouList;
  list.InitData();
  for (const CDataAncTyouItem& r : v.rows) list.AddNew()->Copy(r);
}

}  // namespace

bool ReadSuuryouXmlBytes(std::string_view bytes, CDataSuuryouJyouken& q, std::string& message, bool& parseError) {
  parseError = false;
  message.clear();
  if (bytes.size() > kMaxSuuryouXmlBytes) {
    message = "ファイルが大きすぎます。";
    return false;
  }
  xml::Document doc;
  try {
    doc.LoadBytes(bytes);
  } catch (const vb::VbError& e) {
    parseError = true;
    message = e.Description();
    return false;
  }
  FileValues v;
  try {
    v = Take(doc);
  } catch (const Refused& r) {
    message = r.reason;
    return false;
  }
  Apply(v, q);
  return true;
}

bool ReadSuuryouXml(const std::string& path, CDataSuuryouJyouken& q) {
  std::string bytes, message;
  bool parseError = false;
  bool read = false;
  // A folder is a file that cannot be read, not one that does not parse; a
  // pipe without a writer reads empty rather than wait.
  std::error_code ec;
  const sys::FileRead r = std::filesystem::is_directory(path, ec)
                              ? sys::FileRead::kCannotOpen
                              : sys::ReadFileBounded(path, kMaxSuuryouXmlBytes, bytes);
  read = r == sys::FileRead::kRead;
  if (r == sys::FileRead::kTooLarge) message = "ファイルが大きすぎます。";
  if (read && ReadSuuryouXmlBytes(bytes, q, message, parseError)) return true;
  if (parseError) {
    msgbox::Show(message, msgbox::vbOKOnly);
  } else {
    if (message.empty()) message = "ファイルを読み込めません。";
    msgbox::Show("ZEMRA5の数量データを読み込めませんでした。\r" + message + "\r" + path, msgbox::vbInformation);
  }
  return false;
}

}  // namespace ConectXML
