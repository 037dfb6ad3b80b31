/*
 * Turns the bytes of a slope data file into a TvekDoc and back. In is a bounds-checked cursor over
 * the input and Out an append-only buffer. The Read and Write functions form pairs that must visit
 * the same fields in the same order, since the format has no tags to find one's place by again.
 * The document version, stored first, decides which later blocks are present. Blocks the model
 * does not keep are skipped on reading and written as filler items. ReadDoc builds a local
 * document, runs Check on it and hands it over only if nothing threw.
 */
#include "slopereader/TvekDoc.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/vb/utf8.h"
#include "platform/vb/vb.h"

namespace brenik {
namespace {

// Raised by In, the Read functions and Check for bad content. ReadDoc catches this type alone and
// turns it into its false return; other exceptions, such as a failed allocation, pass through to
// the caller.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Little-endian reads that never pass the end; every count is checked
// against what the bytes left could hold.
class In {
 public:
  // Keeps a view, not a copy, so the bytes must outlive the reader.
  explicit In(std::string_view b) : b_(b) {}
  size_t Left() const { return b_.size() - pos_; }
  void Need(size_t n, const char* what) const {
    // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap round. pos_
    // moves only after this check, so Left() never underflows.
    if (n > Left()) throw Damaged(std::string("the file ends inside ") + what);
  }
  template <class T>
  T Get(const char* what) {
    Need(sizeof(T), what);
    T v;
    // Copied because fields follow each other unpadded and may be misaligned for T. The bytes are
    // taken in the host's order.
    std::memcpy(&v, b_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  int32_t I32(const char* what) { return Get<int32_t>(what); }
  double F64(const char* what) {
    const double v = Get<double>(what);
    // Infinities are refused along with NaN, so later code meets finite doubles only.
    if (!std::isfinite(v)) throw Damaged(std::string("a value that is not a number in ") + what);
    return v;
  }
  void Skip(size_t n, const char* what) {
    Need(n, what);
    pos_ += n;
  }
  // A count of items of at least minBytes each.
  size_t Count(size_t minBytes, const char* what) {
    const int32_t n = I32(what);
    if (n < 0) throw Damaged(std::string("a negative count of ") + what);
    // Checked before a caller sizes a vector by n: a count of 1,000,000 points at 16 bytes is
    // refused unless 16,000,000 bytes are left. minBytes must be the smallest size an item can
    // have, as a larger figure would refuse good files.
    if (static_cast<uint64_t>(n) * minBytes > Left())
      throw Damaged(std::string("more ") + what + " than the file can hold");
    return static_cast<size_t>(n);
  }
  // A string of the archive: 1-, 3- or 7-byte length, or the 16-bit form
  // announced by FF FE FF, converted to CP932.
  std::string Str(const char* what) {
    bool wide = false;
    // Each length form escapes to the next by its highest value. Length 5 is stored as 05, 300 as
    // FF 2C 01, and 70000 as FF FF FF 70 11 01 00.
    uint64_t n = Get<uint8_t>(what);
    if (n == 0xFF) {
      n = Get<uint16_t>(what);
      if (n == 0xFFFE) {
        wide = true;
        n = Get<uint8_t>(what);
        if (n == 0xFF) n = Get<uint16_t>(what);
      }
      // Serves both forms: the 16-bit length just read may belong to a narrow or a wide string.
      if (n == 0xFFFF) n = Get<uint32_t>(what);
    }
    // A wide length counts 16-bit units, not bytes. The sum is done in 64 bits, so doubling a
    // 32-bit length cannot overflow.
    const uint64_t bytes = wide ? n * 2 : n;
    Need(bytes, what);
    std::string out;
    if (!wide) {
      out.assign(b_.data() + pos_, static_cast<size_t>(bytes));
    } else {
      std::string utf8;
      for (uint64_t i = 0; i < n; ++i) {
        uint16_t u;
        std::memcpy(&u, b_.data() + pos_ + 2 * i, 2);
        char32_t cp = u;
        // Joins a surrogate pair into one code point and steps over its second half: D83D DE00
        // gives 10000 + F400 + 200 = 1F600 (hex). The i + 1 < n test keeps the look ahead inside
        // the string.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
          uint16_t lo;
          std::memcpy(&lo, b_.data() + pos_ + 2 * (i + 1), 2);
          if (lo >= 0xDC00 && lo <= 0xDFFF) {
            cp = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
            ++i;
          }
        }
        // Half a pair on its own has no UTF-8 form, so it becomes the replacement character.
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        vb::detail::Utf8Append(utf8, cp);
      }
      out = vb::ToCP932(utf8);
    }
    pos_ += static_cast<size_t>(bytes);
    return out;
  }

 private:
  std::string_view b_;
  size_t pos_ = 0;
};

class Out {
 public:
  // The argument's type sets how many bytes are written, so callers cast to the exact width of the
  // field.
  template <class T>
  void Put(T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    s_.append(b, sizeof(T));
  }
  void I32(int32_t v) { Put(v); }
  void F64(double v) { Put(v); }
  void Count(size_t n) { Put(static_cast<int32_t>(n)); }
  void Str(const std::string& t) {
    const size_t n = t.size();
    // 255 already needs the 3-byte form, because FF is the escape. 65534 (FFFE) needs the 7-byte
    // form, because In::Str takes that 16-bit value as the mark of a wide string. Text is written
    // narrow only, so a wide string that was read goes back as CP932.
    if (n < 0xFF) {
      Put(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
      Put(static_cast<uint8_t>(0xFF));
      Put(static_cast<uint16_t>(n));
    } else {
      Put(static_cast<uint8_t>(0xFF));
      Put(static_cast<uint16_t>(0xFFFF));
      Put(static_cast<uint32_t>(n));
    }
    s_ += t;
  }
  // Gives the buffer away; the writer is finished after this.
  std::string Take() { return std::move(s_); }

 private:
  std::string s_;
};

// ---- the classes' own parts (FORMAT.md, "Classes")

void ReadPoints(In& in, Polyline& pts, const char* what) {
  // 16 bytes are the two doubles of a point.
  pts.resize(in.Count(16, what));
  for (Pt& p : pts) {
    p.x = in.F64(what);
    p.y = in.F64(what);
  }
}
void WritePoints(Out& o, const Polyline& pts) {
  o.Count(pts.size());
  for (const Pt& p : pts) {
    o.F64(p.x);
    o.F64(p.y);
  }
}

void ReadProp(In& in, StratumProp& p) {
  p.name1 = in.Str("a stratum property");
  p.name2 = in.Str("a stratum property");
  p.colour = in.I32("a stratum property");
  for (double& v : p.values) v = in.F64("a stratum property");
  p.flag = in.I32("a stratum property");
}
void WriteProp(Out& o, const StratumProp& p) {
  o.Str(p.name1);
  o.Str(p.name2);
  o.I32(p.colour);
  for (double v : p.values) o.F64(v);
  o.I32(p.flag);
}

// kind is the index of the shape's list in TvekDoc::shapes. Kinds 0, 3 and 4 carry extra data
// after the points; the others end there.
void ReadShape(In& in, int kind, Shape& s) {
  s.name = in.Str("a shape");
  ReadPoints(in, s.pts, "shape points");
  if (kind == 0) {
    // -1 means no polygon list at all and 0 an empty one, and hasPolygons keeps the two apart for
    // WriteShape. In::Count would refuse the -1, so the size check is repeated here: 9 bytes are
    // an empty name (1), a point count (4) and the property index (4).
    const int32_t n = in.I32("a terrain");
    if (n < -1) throw Damaged("a negative count of stratum polygons");
    s.hasPolygons = n >= 0;
    if (n > 0 && static_cast<uint64_t>(n) * 9 > in.Left()) throw Damaged("more stratum polygons than the file can hold");
    s.polygons.resize(n > 0 ? static_cast<size_t>(n) : 0);
    for (StratumPoly& p : s.polygons) {
      p.name = in.Str("a stratum polygon");
      ReadPoints(in, p.pts, "stratum polygon points");
      p.prop = in.I32("a stratum polygon");
    }
  } else if (kind == 3) {
    // The styles have no count of their own: there is one 6-byte pair (4 for style, 2 for
    // strength) per point.
    in.Need(s.pts.size() * 6, "slip-surface point styles");
    s.style.resize(s.pts.size());
    s.strength.resize(s.pts.size());
    for (size_t i = 0; i < s.pts.size(); ++i) {
      s.style[i] = in.Get<uint32_t>("a slip surface");
      s.strength[i] = in.Get<uint16_t>("a slip surface");
    }
  } else if (kind == 4) {
    s.load = in.F64("an original terrain");
  }
}
void WriteShape(Out& o, int kind, const Shape& s) {
  o.Str(s.name);
  WritePoints(o, s.pts);
  if (kind == 0) {
    if (!s.hasPolygons) {
      o.I32(-1);
    } else {
      o.Count(s.polygons.size());
      for (const StratumPoly& p : s.polygons) {
        o.Str(p.name);
        WritePoints(o, p.pts);
        o.I32(p.prop);
      }
    }
  } else if (kind == 3) {
    for (size_t i = 0; i < s.pts.size(); ++i) {
      // style and strength may be shorter than pts. Zeros fill the gap, because the reader expects
      // a pair for every point and would lose its place otherwise.
      o.Put(i < s.style.size() ? s.style[i] : 0u);
      o.Put(i < s.strength.size() ? s.strength[i] : static_cast<uint16_t>(0));
    }
  } else if (kind == 4) {
    o.F64(s.load);
  }
}

void ReadConditions(In& in, TvekDoc& d) {
  d.lineName = in.Str("the survey-line name");
  d.siteName = in.Str("the site name");
  d.remarks = in.Str("the remarks");
  d.xMin = in.F64("the model extent");
  d.xMax = in.F64("the model extent");
  // For y the maximum comes before the minimum, the reverse of x; WriteConditions keeps the same
  // order.
  d.yMax = in.F64("the model extent");
  d.yMin = in.F64("the model extent");
  d.fitWtoG = in.I32("the conditions");
  // Minimum sizes assume empty strings and lists. For a property, 66 is two length bytes, two
  // 4-byte integers and the doubles of values; for a shape, 5 is a length byte and a point count.
  d.props.resize(in.Count(66, "stratum properties"));
  for (StratumProp& p : d.props) ReadProp(in, p);
  for (int k = 0; k < kListKinds; ++k) {
    d.shapes[k].resize(in.Count(5, "shapes"));
    for (Shape& s : d.shapes[k]) ReadShape(in, k, s);
  }
  d.blanks.resize(in.Count(5, "blank areas"));
  for (Shape& s : d.blanks) {
    s.name = in.Str("a blank area");
    ReadPoints(in, s.pts, "blank area points");
  }
}
void WriteConditions(Out& o, const TvekDoc& d) {
  o.Str(d.lineName);
  o.Str(d.siteName);
  o.Str(d.remarks);
  o.F64(d.xMin);
  o.F64(d.xMax);
  o.F64(d.yMax);
  o.F64(d.yMin);
  o.I32(d.fitWtoG);
  o.Count(d.props.size());
  for (const StratumProp& p : d.props) WriteProp(o, p);
  for (int k = 0; k < kListKinds; ++k) {
    o.Count(d.shapes[k].size());
    for (const Shape& s : d.shapes[k]) WriteShape(o, k, s);
  }
  o.Count(d.blanks.size());
  for (const Shape& s : d.blanks) {
    o.Str(s.name);
    WritePoints(o, s.pts);
  }
}

void ReadRepeat(In& in, TvekDoc& d) {
  // 60 bytes are six doubles and three 4-byte integers. The order of the two lists below is the
  // file order and must match WriteRepeat.
  d.repeat.resize(in.Count(60, "arc-search grids"));
  for (RepeatGrid& g : d.repeat) {
    for (double* v : {&g.x0, &g.y0, &g.dx, &g.dy, &g.r0, &g.dr}) *v = in.F64("an arc-search grid");
    for (int32_t* v : {&g.nx, &g.ny, &g.nr}) *v = in.I32("an arc-search grid");
  }
}
void WriteRepeat(Out& o, const TvekDoc& d) {
  o.Count(d.repeat.size());
  for (const RepeatGrid& g : d.repeat) {
    for (double v : {g.x0, g.y0, g.dx, g.dy, g.r0, g.dr}) o.F64(v);
    for (int32_t v : {g.nx, g.ny, g.nr}) o.I32(v);
  }
}

// Blocks the reader passes over: a count and items of fixed parts.
void SkipWorks(In& in) {  // countermeasure works
  // 13 is an empty name (1) plus the 12 fixed bytes skipped below, which WriteWorks fills with an
  // integer and a double.
  const size_t n = in.Count(13, "countermeasure works");
  for (size_t i = 0; i < n; ++i) {
    in.Str("countermeasure works");
    in.Skip(12, "countermeasure works");
  }
}
// Filler that only has to have the right layout: the first item is "W1", 0, 100.0.
void WriteWorks(Out& o, int items) {
  o.Count(static_cast<size_t>(items));
  for (int i = 0; i < items; ++i) {
    o.Str("W" + std::to_string(i + 1));
    o.I32(i);
    o.F64(100.0 * (i + 1));
  }
}
// The inner Count runs first, so the cursor is past the count when Skip starts. Count has also
// checked that this product fits in the bytes left.
void SkipFixed(In& in, size_t itemBytes, const char* what) { in.Skip(in.Count(itemBytes, what) * itemBytes, what); }
// An item takes 8 * doubles bytes, plus 4 when lead is not negative. These must equal the size
// ReadDoc or ReadCases skips: 3 doubles make 24, and 4 doubles with a lead make 36.
void WriteFixed(Out& o, int items, int doubles, int32_t lead = -1) {
  o.Count(static_cast<size_t>(items));
  for (int i = 0; i < items; ++i) {
    if (lead >= 0) o.I32(lead);
    for (int k = 0; k < doubles; ++k) o.F64(i + 0.5 * k);
  }
}

void ReadCase(In& in, Case& c) {
  c.name = in.Str("a case");
  c.repeat = in.I32("a case");
  c.isBunbo = in.I32("a case");
  // One list of shape indices per kind. Their range is tested later, in Check.
  for (auto& a : c.active) {
    a.resize(in.Count(4, "active shapes"));
    for (int32_t& i : a) i = in.I32("active shapes");
  }
}
void WriteCase(Out& o, const Case& c) {
  o.Str(c.name);
  o.I32(c.repeat);
  o.I32(c.isBunbo);
  for (const auto& a : c.active) {
    o.Count(a.size());
    for (int32_t i : a) o.I32(i);
  }
}

void ReadArcCase(In& in, ArcCase& a) {
  a.type = in.I32("an arc case");
  a.cx = in.F64("an arc case");
  a.cy = in.F64("an arc case");
  a.r = in.F64("an arc case");
  a.grid = in.I32("an arc case");
}
void WriteArcCase(Out& o, const ArcCase& a) {
  o.I32(a.type);
  o.F64(a.cx);
  o.F64(a.cy);
  o.F64(a.r);
  o.I32(a.grid);
}

void ReadCases(In& in, TvekDoc& d) {
  const int32_t v = d.docVersion;
  // 29 is a case with an empty name and empty active lists, and 32 is an arc case (two integers,
  // three doubles). Each version step adds the 4-byte count of one more block, so version 440
  // needs at least 69 bytes per case.
  size_t perCase = 29 + 32 + (v >= 200 ? 4 : 0) + (v >= 440 ? 4 : 0);
  const size_t n = in.Count(perCase, "cases");
  d.cases.resize(n);
  // arcCases runs parallel to cases: entry i of one belongs to entry i of the other.
  d.arcCases.resize(n);
  for (size_t i = 0; i < n; ++i) {
    ReadCase(in, d.cases[i]);
    ReadArcCase(in, d.arcCases[i]);
    if (v >= 200) SkipFixed(in, 24, "arc data");
    if (v >= 440) SkipWorks(in);
  }
  d.gammaW = in.F64("the case values");
  d.nu0 = in.I32("the case values");
  // Fields a version lacks are not touched, so they keep the values the fresh document in ReadDoc
  // began with.
  if (v >= 300) {
    // Read only to step over it; WriteCases puts 0 in its place.
    in.I32("the case values");
    for (double& a : d.anchorCondition) a = in.F64("the anchor conditions");
  }
  if (v >= 390) {
    d.galUnit = in.F64("the case values");
    d.kyMinusTo0 = in.I32("the case values");
  }
}
void WriteCases(Out& o, const TvekDoc& d, int dropped) {
  const int32_t v = d.docVersion;
  o.Count(d.cases.size());
  for (size_t i = 0; i < d.cases.size(); ++i) {
    WriteCase(o, d.cases[i]);
    // A missing arc case is written as a default one, since the reader expects one after every
    // case.
    WriteArcCase(o, i < d.arcCases.size() ? d.arcCases[i] : ArcCase{});
    if (v >= 200) WriteFixed(o, dropped, 3);
    if (v >= 440) WriteWorks(o, dropped);
  }
  o.F64(d.gammaW);
  o.I32(d.nu0);
  if (v >= 300) {
    o.I32(0);
    for (double a : d.anchorCondition) o.F64(a);
  }
  if (v >= 390) {
    o.F64(d.galUnit);
    o.I32(d.kyMinusTo0);
  }
}

// What no reader of the model may meet: indices outside their lists and
// codes outside their range.
void Check(const TvekDoc& d) {
  // With three properties, -1 to 2 pass; -1 points at no entry. The same holds for an arc case's
  // grid below, while the active shapes of a case must be real indices.
  for (const Shape& s : d.shapes[0])
    for (const StratumPoly& p : s.polygons)
      if (p.prop < -1 || p.prop >= static_cast<int32_t>(d.props.size()))
        throw Damaged("a stratum polygon refers to a property the file does not hold");
  for (const Shape& s : d.shapes[3])
    for (uint32_t st : s.style)
      if (st > kMaxStyle) throw Damaged("a slip-surface point of an unknown segment shape");
  // active[k] indexes shapes[k], so each kind is held against its own list.
  for (const Case& c : d.cases)
    for (int k = 0; k < kListKinds; ++k)
      for (int32_t i : c.active[k])
        if (i < 0 || i >= static_cast<int32_t>(d.shapes[k].size()))
          throw Damaged("a case refers to a shape the file does not hold");
  for (const ArcCase& a : d.arcCases)
    if (a.grid < -1 || a.grid >= static_cast<int32_t>(d.repeat.size()))
      throw Damaged("an arc case refers to a search grid the file does not hold");
}

}  // namespace

// dropped is the number of filler items put in each block the model does not keep; it must not be
// negative, as In::Count refuses a negative count. The version tests here must stay the same as
// those in ReadDoc and ReadCases.
std::string WriteDoc(const TvekDoc& d, int dropped) {
  Out o;
  const int32_t v = d.docVersion;
  o.I32(v);
  o.Str(kSignature);
  WriteConditions(o, d);
  WriteRepeat(o, d);
  WriteWorks(o, dropped);
  WriteFixed(o, dropped, 2);  // embankment check data
  WriteCases(o, d, dropped);
  o.I32(d.siUnit);
  o.F64(d.regDist);
  o.I32(d.regDistOn);
  // These are the 12 bytes ReadDoc skips as "three values".
  for (int i = 0; i < 3; ++i) o.I32(0);
  o.I32(d.stretchStatus);
  WriteFixed(o, dropped, 4, 1);  // calculation results
  if (v >= 370) WriteFixed(o, dropped, 2);
  o.Count(d.caseStatics.size());
  for (double s : d.caseStatics) o.F64(s);
  if (v >= 350) {
    // After the empty string come 2 + 2 + 4 + 4 + 72 = 84 bytes, the same total as the Skip in
    // ReadDoc.
    o.Str("");
    o.Put(static_cast<int16_t>(0));
    o.Put(static_cast<int16_t>(0));
    o.I32(0);
    o.I32(0);
    for (int i = 0; i < 9; ++i) o.F64(0);
  }
  if (v >= 435) o.I32(0);
  if (v >= 436) o.F64(d.regMinimumDist);
  return o.Take();
}

// On failure out is left as it was and why, when given, gets the message. version is set as soon
// as the first four bytes are read, so a caller can learn it even when the version is refused.
bool ReadDoc(std::string_view bytes, TvekDoc& out, std::string* why, int32_t* version) {
  In in(bytes);
  TvekDoc d;
  try {
    d.docVersion = in.I32("the header");
    if (version) *version = d.docVersion;
    // Tested before the version range, so a foreign file is reported as such and not as an unknown
    // version.
    if (in.Str("the header") != kSignature) throw Damaged("not a slope-stability data file");
    const int32_t v = d.docVersion;
    if (v < kOldestDocVersion || v > kDocVersion) throw Damaged("a document version this reader does not know");
    ReadConditions(in, d);
    ReadRepeat(in, d);
    SkipWorks(in);
    SkipFixed(in, 16, "embankment check data");
    ReadCases(in, d);
    d.siUnit = in.I32("the unit system");
    d.regDist = in.F64("the slice distance");
    d.regDistOn = in.I32("the slice distance");
    in.Skip(12, "three values");
    d.stretchStatus = in.I32("the stretch status");
    SkipFixed(in, 36, "calculation results");
    if (v >= 370) SkipFixed(in, 16, "the safety cross-section");
    d.caseStatics.resize(in.Count(8, "case statics"));
    for (double& s : d.caseStatics) s = in.F64("case statics");
    if (v >= 350) {
      in.Str("a block");
      in.Skip(2 + 2 + 4 + 4 + 8 + 64, "a block");
    }
    if (v >= 435) in.Skip(4, "one value");
    // Files older than 436 do not store this distance and get 0.001.
    d.regMinimumDist = v >= 436 ? in.F64("the minimum slice distance") : 0.001;
    // Runs once all lists are complete and before out is changed.
    Check(d);
  } catch (const Damaged& e) {
    if (why) *why = e.what();
    return false;
  }
  out = std::move(d);
  return true;
}

bool ReadDocFile(const std::string& path, TvekDoc& d, std::string* why, int32_t* version) {
  // Only a plain file, and one of a size a data file can have: opening a
  // pipe would wait for a writer, and a device or a disk image named as a
  // data file would be read whole before its first count is checked.
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  // A path that does not exist passes this test and is reported by the failed open below.
  if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
    if (why) *why = "the file cannot be read";
    return false;
  }
  if (std::filesystem::is_regular_file(st)) {
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxDocFileBytes) {
      if (why) *why = "the file is too large";
      return false;
    }
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    if (why) *why = "the file cannot be opened";
    return false;
  }
  std::string bytes;
  // A read that fails (a disk error) raises out of the stream buffer here:
  // it is a read that failed.
  try {
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // The iterators read the buffer directly and do not set the stream's flags. Without this the
    // f.bad() test would miss the failure and ReadDoc would get bytes cut short.
    f.setstate(std::ios::badbit);
  }
  if (f.bad()) {
    if (why) *why = "the file cannot be read";
    return false;
  }
  return ReadDoc(bytes, d, why, version);
}

// Writes a temporary file beside the target and renames it into place, so a failed write leaves an
// existing target as it was. Being in the same directory lets the rename replace the target
// without copying.
bool WriteDocFile(const std::string& path, const TvekDoc& d, int dropped) {
  namespace fs = std::filesystem;
  const std::string bytes = WriteDoc(d, dropped);
  const fs::path target(path);
  const fs::path tmp = target.parent_path() / (target.filename().string() + ".tmp");
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed by hand because the last buffered bytes may fail only when flushed here; the
    // destructor would not report that.
    f.close();
    if (!f) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  // The block above has ended, so the stream is closed before the file is renamed.
  fs::rename(tmp, target, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

}  // namespace brenik
