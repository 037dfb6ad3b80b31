/*
 * Reads a delimited text of kValueCount values into the common and frame conditions of a
 * reaction-body estimate and reports the first value it can't accept. Read loads the file and
 * hands its text to Parse, which splits it into tokens, converts each by the type in kSlots and
 * stores it by its number. Values are known by position alone, so the table, the switch in Store
 * and the writer of the file have to keep the same order. SetDefaults fills members that the text
 * doesn't carry, and Message turns a failed Outcome into the text for the user.
 */
#include "cost/facade/HanResFile.h"

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <vector>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace hanres {

namespace {

enum class Type { Byte, Int, Long, Sng, Dbl, Bool };

// The name serves only the error message; the type picks the conversion. The entry at index no - 1
// must describe the member that Store sets for that no, so a new value needs a change in both
// places.
struct Slot {
  const char* name;
  Type type;
};

// Values 1 to 49 in the order of the file.
constexpr std::array<Slot, kValueCount> kSlots = {{
    {"bytSI", Type::Byte},
    {"intNo", Type::Int},
    {"intStdd1", Type::Int},
    {"intStdd2", Type::Int},
    {"sglColNum", Type::Sng},
    {"intSpanNum", Type::Int},
    {"sglSpanL1", Type::Sng},
    {"sglSpanL2", Type::Sng},
    {"sglTopHari1", Type::Sng},
    {"sglTopHari2", Type::Sng},
    {"sglBtmHari1", Type::Sng},
    {"sglBtmHari2", Type::Sng},
    {"sglWidth", Type::Sng},
    {"sglHeight", Type::Sng},
    {"sglVert", Type::Sng},
    {"sglHorz", Type::Sng},
    {"sglAncNum", Type::Sng},
    {"sglTd", Type::Sng},
    {"intZIVOVTekkin", Type::Int},
    {"sglBP_t", Type::Sng},
    {"intKoalaDoshitu", Type::Int},
    {"sngKoalaUnpan", Type::Sng},
    {"sngKoalaKoubai", Type::Sng},
    {"sngKoalaKimenMenseki", Type::Sng},
    {"sngPlateW", Type::Sng},
    {"intJointEsty", Type::Int},
    {"sngSheetMenseki", Type::Sng},
    {"IsAPLSheetEsty", Type::Bool},
    {"IsUragome", Type::Bool},
    {"UragomeRitu", Type::Int},
    {"MortarH", Type::Int},
    {"UragomeSize(1)", Type::Long},
    {"UragomeTanka(1)", Type::Long},
    {"UragomeDayConstruct(1)", Type::Sng},
    {"UragomeSize(2)", Type::Long},
    {"UragomeTanka(2)", Type::Long},
    {"UragomeDayConstruct(2)", Type::Sng},
    {"UragomeSize(3)", Type::Long},
    {"UragomeTanka(3)", Type::Long},
    {"UragomeDayConstruct(3)", Type::Sng},
    {"UragomeSize(4)", Type::Long},
    {"UragomeTanka(4)", Type::Long},
    {"UragomeDayConstruct(4)", Type::Sng},
    {"UragomeSize(5)", Type::Long},
    {"UragomeTanka(5)", Type::Long},
    {"UragomeDayConstruct(5)", Type::Sng},
    {"UragomeTankaType", Type::Int},
    {"MortarHIndex", Type::Int},
    {"ZIVOV_c", Type::Dbl},
}};

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The values of the text: lines that are blank are skipped (as sequential
// input skips them); within a line commas separate values.
std::vector<std::string_view> Tokens(std::string_view text) {
  // The tokens are views into the text, which must outlive them. An empty place between commas
  // still counts: "1, 2,,3" gives "1", "2", "" and "3", so the later values keep their numbers.
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos < text.size() && out.size() < static_cast<size_t>(kValueCount)) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimBlanks(text.substr(pos, end - pos));
    if (!line.empty()) {
      size_t p = 0;
      while (true) {
        const size_t comma = line.find(',', p);
        out.push_back(TrimBlanks(line.substr(p, comma == std::string_view::npos ? std::string_view::npos : comma - p)));
        if (comma == std::string_view::npos) break;
        p = comma + 1;
      }
    }
    // Steps over one line-end character only. For CR LF the next round finds an empty line at the
    // LF and skips it.
    pos = end + 1;
  }
  // The loop checks the count between lines only, so the last line may bring too many values. The
  // surplus is dropped without an error.
  if (out.size() > static_cast<size_t>(kValueCount)) out.resize(kValueCount);
  return out;
}

// The words compared with must be upper case, as only the token is raised. v is left alone when
// neither word matches.
bool IsBoolText(std::string_view t, bool& v) {
  auto eq = [&](std::string_view w) {
    if (t.size() != w.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
      if (static_cast<char>(std::toupper(static_cast<unsigned char>(t[i]))) != w[i]) return false;
    return true;
  };
  if (eq("#TRUE#")) {
    v = true;
    return true;
  }
  if (eq("#FALSE#")) {
    v = false;
    return true;
  }
  return false;
}

std::string Quoted(std::string_view t) {
  std::string s(t.substr(0, 40));
  if (t.size() > 40) s += "…";
  return "「" + vb::FromCP932(s) + "」";  // the file is ANSI text
}

// Converts one token to the slot's type; an empty problem when it did.
std::string Convert(std::string_view t, Type type, double& out) {
  if (t.empty()) return "値が空です。";
  if (type == Type::Bool) {
    bool b = false;
    if (!IsBoolText(t, b)) return Quoted(t) + "は #TRUE# でも #FALSE# でもありません。";
    // A Boolean travels as -1 or 0 and reaches the 16-bit members in that form.
    out = b ? -1 : 0;
    return {};
  }
  double d = 0;
  try {
    d = vb::CDbl(t);
  } catch (const vb::VbError&) {
    return Quoted(t) + "は数値ではありません。";
  }
  if (!std::isfinite(d)) return Quoted(t) + "は数値ではありません。";
  try {
    switch (type) {
      case Type::Byte: {
        // Rounding comes before the range check: 254.5 becomes 254 and passes, 255.5 becomes 256
        // and is refused.
        const double r = std::nearbyint(d);  // half to even, as the conversion to Byte
        if (r < 0 || r > 255) throw vb::VbError(vb::errOverflow, "hanres", "");
        out = r;
        break;
      }
      case Type::Int: out = vb::CInt(d); break;
      case Type::Long: out = vb::CLng(d); break;
      case Type::Sng: out = vb::CSng(d); break;
      default: out = d; break;
    }
  } catch (const vb::VbError&) {
    // Reached by the Byte check above and by an error of the conversion functions; a text that is
    // no number has already returned.
    return Quoted(t) + "は範囲外です。";
  }
  return {};
}

// Expects v as Convert left it, already rounded and checked for the type of slot no.
void Store(int no, double v, typCOND_COMM& comm, typCOND_FRAME& f) {
  const auto i16 = static_cast<int16_t>(v);
  const auto i32 = static_cast<int32_t>(v);
  const auto sng = static_cast<float>(v);
  typFRAME_SIZE& m = f.usrMainSize;
  switch (no) {
    case 1: comm.bytSI = static_cast<uint8_t>(v); break;
    case 2: f.intNo = i16; break;
    case 3: f.intStdd1 = i16; break;
    case 4: f.intStdd2 = i16; break;
    case 5: f.sglColNum = sng; break;
    case 6: m.intSpanNum = i16; break;
    case 7: m.sglSpanL1 = sng; break;
    case 8: m.sglSpanL2 = sng; break;
    case 9: m.sglTopHari1 = sng; break;
    case 10: m.sglTopHari2 = sng; break;
    case 11: m.sglBtmHari1 = sng; break;
    case 12: m.sglBtmHari2 = sng; break;
    case 13: m.sglWidth = sng; break;
    case 14: m.sglHeight = sng; break;
    case 15: m.sglVert = sng; break;
    case 16: m.sglHorz = sng; break;
    case 17: f.usrComm.sglAncNum = sng; break;
    // The index comes from value 1, so that value must have been stored before this one.
    case 18: f.usrComm.sglTd[comm.bytSI] = sng; break;  // bytSI checked to be 0 or 1
    case 19: m.intZIVOVTekkin = i16; break;
    case 20: m.sglBP_t = sng; break;
    case 21: f.intKoalaDoshitu = i16; break;
    case 22: f.sngKoalaUnpan = sng; break;
    case 23: f.sngKoalaKoubai = sng; break;
    case 24: f.sngKoalaKimenMenseki = sng; break;
    case 25: f.sngPlateW = sng; break;
    case 26: f.intJointEsty = i16; break;
    case 27: f.sngSheetMenseki = sng; break;
    case 28: f.IsAPLSheetEsty = i16; break;
    case 29: f.IsUragome = i16; break;
    case 30: f.UragomeRitu = i16; break;
    case 31: f.MortarH = i16; break;
    case 47: f.UragomeTankaType = i16; break;
    case 48: f.MortarHIndex = i16; break;
    case 49: f.ZIVOV_c = v; break;
    default: {
      // 32 to 46: five triples of size, price and daily output.
      const int k = no - 32;
      // Rows count from 1. For value 36, k is 4: 4 / 3 + 1 gives row 2 and the remainder 1 picks
      // the price, matching UragomeTanka(2) in the table.
      const size_t row = static_cast<size_t>(k / 3 + 1);
      if (k % 3 == 0) f.UragomeSize[row] = i32;
      else if (k % 3 == 1) f.UragomeTanka[row] = i32;
      else f.UragomeDayConstruct[row] = sng;
      break;
    }
  }
}

}  // namespace

// No separator is put between the two, so the folder has to end with one.
std::string FilePath() { return sys::UserTempFolder() + kFileName; }

// None of these members is set by Store, so this may run before or after Parse. Members that
// neither touches keep what the caller had in them.
void SetDefaults(typCOND_COMM& comm, typCOND_FRAME& frame) {
  comm.bytBroadKind = 1;
  comm.bytUnit = 0;
  comm.intStepNo = 1;
  comm.intStepNumAnc = 0;
  comm.intStepNumFrame = 1;
  frame.usrChildSize = typFRAME_SIZE{};
  frame.sglChildSetWidth = 0;
  frame.usrComm.bytIsWork = 1;
  frame.usrComm.sglHorzSpace = 0;
  frame.usrComm.sglVertSpace = 0;
  frame.strNameIn.clear();
  frame.strKikakuIn.clear();
  frame.strTaniIn.clear();
  frame.strBikouIn.clear();
  frame.sglSuryoIn = 0;
  frame.lngTankaIn = 0;
  frame.sglDayIn = 0;
  frame.lngKingakuIn = 0;
}

// Stops at the first bad value, with the ones before it already stored. After a failure comm and
// frame are therefore partly filled and must not be used for an estimate.
Outcome Parse(std::string_view text, typCOND_COMM& comm, typCOND_FRAME& frame) {
  Outcome o;
  o.opened = true;
  const std::vector<std::string_view> tokens = Tokens(text);
  for (int no = 1; no <= kValueCount; ++no) {
    const Slot& slot = kSlots[static_cast<size_t>(no - 1)];
    auto fail = [&](std::string problem) {
      o.badValue = no;
      o.field = slot.name;
      o.problem = std::move(problem);
      return o;
    };
    // With 30 values in the text, the failure is reported for number 31, MortarH.
    if (static_cast<size_t>(no) > tokens.size()) return fail("値がありません（ファイルが途中で終わっています）。");
    double v = 0;  // a Boolean as -1 / 0
    std::string problem = Convert(tokens[static_cast<size_t>(no - 1)], slot.type, v);
    if (!problem.empty()) return fail(problem);
    // Only the two unit systems have a design force of their own.
    if (no == 1 && v != 0 && v != 1) return fail("単位系は 0 か 1 でなければなりません。");
    Store(no, v, comm, frame);
  }
  return o;
}

Outcome Read(const std::string& path, typCOND_COMM& comm, typCOND_FRAME& frame) {
  Outcome o;
  std::ifstream in(path, std::ios::binary);
  if (!in) return o;
  std::string text;
  char buf[4096];
  // The last block is usually short: read then fails, but gcount still tells how many bytes
  // arrived, and they must be kept.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    // Checked after every block, so the text never grows more than one buffer beyond the limit.
    // The problem is booked on value 1 to give Message a number and a field to show.
    if (text.size() > kMaxBytes) {
      o.opened = true;
      o.badValue = 1;
      o.field = kSlots[0].name;
      o.problem = "ファイルが大きすぎます。";
      return o;
    }
  }
  // A read error gives the same untouched Outcome as a file that can't be opened; the part already
  // read is not parsed.
  if (in.bad()) return o;
  return Parse(text, comm, frame);
}

// For failed outcomes only: an opened file without a problem would still get the text about a bad
// value.
std::string Message(const Outcome& o, const std::string& path) {
  if (!o.opened)
    return "反力体の概算工事費の受け渡しファイルを開けません。\nファイル名：" + path + "\n概算工事費は計算しません。";
  return "反力体の概算工事費の受け渡しファイルの値が正しくありません。\nファイル名：" + path + "\n" +
         std::to_string(o.badValue) + "番目の値（" + o.field + "）：" + o.problem + "\n概算工事費は計算しません。";
}

}  // namespace hanres
