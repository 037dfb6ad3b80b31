// The field lists of the labour-rate record in file order (see BugaRecords.h).
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bugavisit {

// Pushes a name with up to three indices onto the visitor's path and pops it when the block ends.
// The pop sits in the destructor, so the path stays balanced even when a visitor throws halfway
// through a record. An index of -1 means the name has no index at that level.
template <class V>
struct Scope {
  V& v;
  Scope(V& vv, const char* name, int i = -1, int j = -1, int k = -1) : v(vv) { v.Push(name, i, j, k); }
  ~Scope() { v.Pop(); }
};

// Readers and writers size each array from its count; visitors that only
// walk a record in memory (kInPlace) leave the arrays as they are.
template <class V, class T>
void Sized(V&, std::vector<T>& a, int16_t cnt) {
  // Counts are highest indices, not lengths: a count of 3 gives four elements, 0 to 3, while 0 or
  // a negative count still gives one. The test asks only whether V has a member kInPlace, so
  // declaring it false would also leave the arrays unsized. The count has to be visited before
  // this call, or a reader would size from the value the record held earlier.
  if constexpr (!requires { V::kInPlace; }) a.resize(static_cast<size_t>(cnt < 0 ? 0 : cnt) + 1);
}

// The loop runs to the vector's real length rather than to cnt, so an in-place visitor stays
// inside an array that is shorter than its count says.
template <class V>
void Floats(V& v, const char* name, std::vector<float>& a, int16_t cnt) {
  Sized(v, a, cnt);
  for (size_t i = 0; i < a.size(); ++i) v.Val(name, a[i], static_cast<int>(i));
}

// For arrays whose length is fixed by the type: no count is visited or consulted, and N values are
// always visited.
template <class V, size_t N>
void Floats(V& v, const char* name, std::array<float, N>& a) {
  for (size_t i = 0; i < N; ++i) v.Val(name, a[i], static_cast<int>(i));
}

// The value lists of one array are the rows of one table (the crews of one
// item list the same labour kinds, the rate rows the same columns). A
// visitor with a Table member sees each table whole after its rows.
template <class V, class Each>
void Rows(V& v, const char* name, Each each) {
  // Compiled in only for visitors with a Table member; for the others the call does nothing. The
  // collected pointers lead into the record's own vectors, so they hold only until one of those
  // vectors is resized.
  if constexpr (requires(std::vector<typBUGA_VALS*>& rows) { v.Table(name, rows); }) {
    std::vector<typBUGA_VALS*> rows;
    // The caller's function decides the row order: it is handed this callback and calls it once
    // per list.
    each([&](typBUGA_VALS& r) { rows.push_back(&r); });
    v.Table(name, rows);
  }
}

}  // namespace bugavisit

template <class V>
void Visit(V& v, typBUGA_VALS& x) {
  v.Count("intCnt", x.intCnt, 1);
  bugavisit::Floats(v, "sglVal", x.sglVal, x.intCnt);
}

template <class V>
void Visit(V& v, typBUGA_ZAPPI& x) {
  v.Val("bytBase", x.bytBase);
  v.Val("sglRate", x.sglRate);
}

template <class V>
void Visit(V& v, typBUGA_PER& x) {
  v.Val("intQty", x.intQty);
  v.Val("strUnit", x.strUnit);
}

// Visits a part under its own name.
template <class V, class T>
void Part(V& v, const char* name, T& x, int i = -1, int j = -1, int k = -1) {
  // The scope has to live to the end of the function, because Crew below is still called under
  // this part's path.
  bugavisit::Scope<V> s(v, name, i, j, k);
  // Overloads declared further down are found through the type of x when the template is
  // instantiated, so a new Visit must stand in the namespace of its record type.
  Visit(v, x);
  // Runs after the values were visited, so the crew list already has its final size. Elements of a
  // "Hensei" array pass here too, since Parts and PairRows hand them on under that name.
  if constexpr (std::is_same_v<T, typBUGA_VALS> && requires { v.Crew(x); })
    if (std::string_view(name) == "Hensei") v.Crew(x);
}

namespace bugavisit {

// A visitor that only gathers the crew lists of a block. Its path, count and value members do
// nothing, and kInPlace keeps Sized from touching the arrays. It deliberately has no Table member:
// BlockCrews visits a block with it, and that visit ends in BlockCrews again, which then compiles
// to nothing instead of recursing.
struct CrewList {
  static constexpr bool kReading = false;
  static constexpr bool kInPlace = true;
  std::vector<typBUGA_VALS*> rows;
  void Push(const char*, int = -1, int = -1, int = -1) {}
  void Pop() {}
  void Count(const char*, int16_t&, int64_t, int16_t = 4096) {}
  template <class T>
  void Val(const char*, T&, int = -1, int = -1, int = -1) {}
  void Crew(typBUGA_VALS& x) { rows.push_back(&x); }
};

// Every work item of an anchor or maintenance block has its crew of the
// same labour kinds (the editors show them as the rows of one crew table).
template <class V, class B>
void BlockCrews(V& v, B& block) {
  // Walks the finished block a second time with CrewList and reports the crews as one table, in
  // the order the visit meets them. It has to be the last step of a block's Visit, because the
  // pointers would dangle if an array were resized afterwards.
  if constexpr (requires(std::vector<typBUGA_VALS*>& rows) { v.Table("Hensei", rows); }) {
    CrewList c;
    Visit(c, block);
    v.Table("Hensei", c.rows);
  }
}

}  // namespace bugavisit

// Visits an array of records, one Part per index. The caller must have visited the count first, as
// the array takes its size from it.
template <class V, class T>
void Parts(V& v, const char* name, std::vector<T>& a, int16_t cnt) {
  bugavisit::Sized(v, a, cnt);
  for (size_t i = 0; i < a.size(); ++i) Part(v, name, a[i], static_cast<int>(i));
  // Only value lists form a table; arrays of other record types are just visited element by
  // element.
  if constexpr (std::is_same_v<T, typBUGA_VALS>)
    bugavisit::Rows(v, name, [&](auto add) {
      for (auto& r : a) add(r);
    });
}

template <class V>
void Visit(V& v, typBUGA_VALS2& x) {
  // One more step of the count adds two value lists, and each of them has at least its own count
  // and one value, which makes 4.
  v.Count("intCnt", x.intCnt, 4);
  bugavisit::Sized(v, x.Vals, x.intCnt);
  // Column by column: all Vals(i, 0), then all Vals(i, 1).
  for (int col = 0; col < 2; ++col)
    for (size_t i = 0; i < x.Vals.size(); ++i) Part(v, "Vals", x.Vals[i][col], static_cast<int>(i), col);
  // The table takes its rows pair by pair, unlike the file order above. With intCnt 1 the file
  // runs (0,0), (1,0), (0,1), (1,1), while the table gets (0,0), (0,1), (1,0), (1,1).
  bugavisit::Rows(v, "Vals", [&](auto add) {
    for (auto& pair : x.Vals)
      for (auto& r : pair) add(r);
  });
}

template <class V>
void Visit(V& v, typBUGA_VALSET& x) {
  v.Count("intCnt", x.intCnt, 5);
  Parts(v, "Sets", x.Sets, x.intCnt);
}

template <class V>
void Visit(V& v, typBUGA_VALLIST& x) {
  v.Count("intCnt", x.intCnt, 2);
  Parts(v, "Lists", x.Lists, x.intCnt);
}

template <class V>
void Visit(V& v, typBUGA_ITEM& x) {
  Part(v, "Hensei", x.Hensei);
  v.Count("intBugaCnt", x.intBugaCnt, 1);
  bugavisit::Floats(v, "sglBuga", x.sglBuga, x.intBugaCnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

// Here both members of a pair come before the next index: (0,0), (0,1), (1,0), (1,1). This differs
// from the column order of typBUGA_VALS2, so the two loops cannot be exchanged.
template <class V, class T>
void PairRows(V& v, const char* name, std::vector<std::array<T, 2>>& a, int16_t cnt) {
  bugavisit::Sized(v, a, cnt);
  for (size_t i = 0; i < a.size(); ++i)
    for (int m = 0; m < 2; ++m) Part(v, name, a[i][m], static_cast<int>(i), m);
  if constexpr (std::is_same_v<T, typBUGA_VALS>)
    bugavisit::Rows(v, name, [&](auto add) {
      for (auto& pair : a)
        for (auto& r : pair) add(r);
    });
}

// Visits a table row by row with the column running fastest. Both counts are highest indices: rows
// 2 and cols 3 give 3 x 4 = 12 values. An in-place visitor follows the real length of each row,
// which may then differ from row to row.
template <class V>
void Grid(V& v, const char* name, std::vector<std::vector<float>>& g, int16_t rows, int16_t cols) {
  bugavisit::Sized(v, g, rows);
  for (size_t r = 0; r < g.size(); ++r) {
    bugavisit::Sized(v, g[r], cols);
    for (size_t c = 0; c < g[r].size(); ++c) v.Val(name, g[r][c], static_cast<int>(r), static_cast<int>(c));
  }
}

// One count sizes both the crews and the pairs, so the two arrays have the same number of entries
// after reading.
template <class V>
void Visit(V& v, typBUGA_DIG1& x) {
  v.Count("intCnt", x.intCnt, 8);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  PairRows(v, "Buga", x.Buga, x.intCnt);
  Part(v, "Sonmo", x.Sonmo);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_PROC1& x) {
  v.Count("intCnt", x.intCnt, 2);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  v.Count("intRowCnt", x.intRowCnt, 1);
  // One more column adds a value to each row, so the third argument depends on the row count: with
  // intRowCnt 2 it is 3. The row count must therefore be visited first.
  v.Count("intColCnt", x.intColCnt, x.intRowCnt + 1);
  Grid(v, "sglBuga", x.sglBuga, x.intRowCnt, x.intColCnt);
  v.Count("intCorrCnt", x.intCorrCnt, 1);
  bugavisit::Floats(v, "sglCorr", x.sglCorr, x.intCorrCnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_POUR1& x) {
  Part(v, "Hensei", x.Hensei);
  v.Val("sglBuga", x.sglBuga);
  Part(v, "Extra", x.Extra);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_TABLE& x) {
  v.Count("intCnt", x.intCnt, 2);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  v.Count("intRowCnt", x.intRowCnt, 1);
  v.Count("intColCnt", x.intColCnt, x.intRowCnt + 1);
  Grid(v, "sglBuga", x.sglBuga, x.intRowCnt, x.intColCnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_MOVE1& x) {
  Part(v, "Hensei", x.Hensei);
  v.Val("sglBuga", x.sglBuga);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_ASHIBA& x) {
  Part(v, "Buga", x.Buga);
  v.Val("sglBuga2", x.sglBuga2);
  v.Val("sglDayQty", x.sglDayQty);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_DIG2& x) {
  v.Count("intCnt", x.intCnt, 4);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  Parts(v, "Buga", x.Buga, x.intCnt);
  Part(v, "DigLen", x.DigLen);
  // The coefficient and the list of the same index alternate: sglCoef(0), Sonmo2(0), sglCoef(1),
  // Sonmo2(1). Two separate loops would change the file order.
  for (int i = 0; i < 2; ++i) {
    v.Val("sglCoef", x.sglCoef[i], i);
    Part(v, "Sonmo2", x.Sonmo2[i], i);
  }
  v.Val("sglCoef2", x.sglCoef2);
  v.Val("sglCoef3", x.sglCoef3);
  v.Count("intCorrCnt", x.intCorrCnt, 1);
  bugavisit::Floats(v, "sglCorr", x.sglCorr, x.intCorrCnt);
  Part(v, "Sonmo", x.Sonmo);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_MOVE2& x) {
  v.Count("intCnt", x.intCnt, 2);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  v.Val("sglBuga", x.sglBuga);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_TABLE3& x) {
  Part(v, "Hensei", x.Hensei);
  v.Count("intCnt1", x.intCnt1, 1);
  v.Count("intCnt2", x.intCnt2, x.intCnt1 + 1);
  // One more step of the third count adds a value to each pair of the first two indices. With
  // intCnt1 2 and intCnt2 3 that is 3 x 4 = 12, so both earlier counts have to be known here.
  v.Count("intCnt3", x.intCnt3, (x.intCnt1 + 1) * (x.intCnt2 + 1));
  bugavisit::Sized(v, x.sglBuga, x.intCnt1);
  for (size_t a = 0; a < x.sglBuga.size(); ++a) {
    bugavisit::Sized(v, x.sglBuga[a], x.intCnt2);
    for (size_t b = 0; b < x.sglBuga[a].size(); ++b) {
      bugavisit::Sized(v, x.sglBuga[a][b], x.intCnt3);
      for (size_t c = 0; c < x.sglBuga[a][b].size(); ++c)
        v.Val("sglBuga", x.sglBuga[a][b][c], static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
    }
  }
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_DIG5& x) {
  v.Count("intCnt", x.intCnt, 4);
  PairRows(v, "Hensei", x.Hensei, x.intCnt);
  // Each index has two lists, so one more step adds an entry to 2 * (intCnt + 1) of them: 8 when
  // intCnt is 3.
  v.Count("intCnt2", x.intCnt2, 2 * (x.intCnt + 1));
  bugavisit::Sized(v, x.Buga, x.intCnt);
  for (size_t i = 0; i < x.Buga.size(); ++i)
    for (int m = 0; m < 2; ++m) {
      bugavisit::Sized(v, x.Buga[i][m], x.intCnt2);
      for (size_t k = 0; k < x.Buga[i][m].size(); ++k)
        Part(v, "Buga", x.Buga[i][m][k], static_cast<int>(i), m, static_cast<int>(k));
    }
  // The rows enter the table in the same order as they were visited, with the third index running
  // fastest.
  bugavisit::Rows(v, "Buga", [&](auto add) {
    for (auto& byPipe : x.Buga)
      for (auto& lists : byPipe)
        for (auto& r : lists) add(r);
  });
  Part(v, "Sonmo", x.Sonmo);
  v.Count("intZappiCnt", x.intZappiCnt, 3);
  bugavisit::Sized(v, x.sglZappiVal, x.intZappiCnt);
  bugavisit::Sized(v, x.Zappi, x.intZappiCnt);
  // Value and rate of one index alternate. A reader has just given both arrays the same size; the
  // double bound matters for in-place visitors, where the lengths are whatever the record holds.
  for (size_t i = 0; i < x.Zappi.size() && i < x.sglZappiVal.size(); ++i) {
    v.Val("sglZappiVal", x.sglZappiVal[i], static_cast<int>(i));
    Part(v, "Zappi", x.Zappi[i], static_cast<int>(i));
  }
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_KAKUKOU& x) {
  v.Count("intCnt", x.intCnt, 2);
  // Both counts stand ahead of the crews, although the second is first used for the inner size of
  // Buga.
  v.Count("intCnt2", x.intCnt2, x.intCnt + 1);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  bugavisit::Sized(v, x.Buga, x.intCnt);
  for (size_t i = 0; i < x.Buga.size(); ++i) {
    bugavisit::Sized(v, x.Buga[i], x.intCnt2);
    for (size_t k = 0; k < x.Buga[i].size(); ++k)
      Part(v, "Buga", x.Buga[i][k], static_cast<int>(i), static_cast<int>(k));
  }
  // Visited as a plain value, not through Count: it sizes nothing, and sglCoef below always has
  // its fixed number of elements.
  v.Val("intCoefCnt", x.intCoefCnt);
  bugavisit::Floats(v, "sglCoef", x.sglCoef);
  v.Count("intZappiCnt", x.intZappiCnt, 2);
  Parts(v, "Zappi", x.Zappi, x.intZappiCnt);
  Part(v, "Sonmo", x.Sonmo);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_KAKUKEI& x) {
  v.Count("intCnt", x.intCnt, 2);
  v.Count("intBugaCnt", x.intBugaCnt, 1);
  Parts(v, "Hensei", x.Hensei, x.intCnt);
  bugavisit::Floats(v, "sglBuga", x.sglBuga, x.intBugaCnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_SOUNYUU& x) {
  Part(v, "Hensei", x.Hensei);
  v.Count("intBugaCnt", x.intBugaCnt, 1);
  bugavisit::Floats(v, "sglBuga", x.sglBuga, x.intBugaCnt);
  v.Count("intBuga2Cnt", x.intBuga2Cnt, 1);
  bugavisit::Floats(v, "sglBuga2", x.sglBuga2, x.intBuga2Cnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_POUR5& x) {
  Part(v, "Hensei", x.Hensei);
  v.Val("sglBuga", x.sglBuga);
  v.Count("intExtraCnt", x.intExtraCnt, 2);
  Parts(v, "Extra", x.Extra, x.intExtraCnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_FIX5& x) {
  Part(v, "Hensei", x.Hensei);
  v.Count("intBugaCnt", x.intBugaCnt, 1);
  bugavisit::Floats(v, "sglBuga", x.sglBuga, x.intBugaCnt);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Per", x.Per);
}

template <class V>
void Visit(V& v, typBUGA_INJPIPE& x) {
  Part(v, "Hensei", x.Hensei);
  bugavisit::Floats(v, "sglBuga", x.sglBuga);
  bugavisit::Floats(v, "sglCorr", x.sglCorr);
  // Per comes before Zappi here and in typBUGA_REPEAT, the reverse of the other work items that
  // end with these two.
  Part(v, "Per", x.Per);
  Part(v, "Zappi", x.Zappi);
}

template <class V>
void Visit(V& v, typBUGA_REPEAT& x) {
  Part(v, "Hensei", x.Hensei);
  // The last index runs fastest.
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 4; ++c) {
        // A value has at most three indices, so the fourth dimension gets its own name: the three
        // outer indices form the scope and the innermost run is visited as "v" inside it.
        bugavisit::Scope<V> s(v, "sglBuga", a, b, c);
        bugavisit::Floats(v, "v", x.sglBuga[a][b][c]);
      }
  v.Val("sglCorr", x.sglCorr);
  Part(v, "Per", x.Per);
  Part(v, "Zappi", x.Zappi);
}

// ---- blocks
template <class V>
void Visit(V& v, typBUGA_ANC1& x) {
  // The block's misc-cost rate comes last in the file.
  Part(v, "Dig", x.Dig);
  Part(v, "Proc", x.Proc);
  Part(v, "Pour", x.Pour);
  Part(v, "Fix", x.Fix);
  Part(v, "MachineMove", x.MachineMove);
  Part(v, "Ashiba", x.Ashiba);
  Part(v, "Zappi", x.Zappi);
  // Runs after the last part, when a reader has sized all arrays of the block.
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_ANC2& x) {
  Part(v, "Dig", x.Dig);
  Part(v, "Move", x.Move);
  Part(v, "Proc", x.Proc);
  Part(v, "Ins", x.Ins);
  Part(v, "Pour", x.Pour);
  Part(v, "Fix", x.Fix);
  Part(v, "Head", x.Head);
  Part(v, "Extra", x.Extra);
  Part(v, "Zappi", x.Zappi);
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_ANC3& x) {
  Part(v, "Dig", x.Dig);
  Part(v, "Move", x.Move);
  Part(v, "Proc", x.Proc);
  Part(v, "Ins", x.Ins);
  Part(v, "Pour", x.Pour);
  Part(v, "Fix", x.Fix);
  Part(v, "Head", x.Head);
  Part(v, "Zappi", x.Zappi);
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_ANC4& x) {
  Part(v, "Dig", x.Dig);
  Part(v, "Move", x.Move);
  Part(v, "Ins", x.Ins);
  Part(v, "Pour", x.Pour);
  Part(v, "Fix", x.Fix);
  Part(v, "Head", x.Head);
  Part(v, "Zappi", x.Zappi);
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_ANC5& x) {
  Part(v, "Dig", x.Dig);
  Part(v, "Kakukou", x.Kakukou);
  Part(v, "Kakukei", x.Kakukei);
  Part(v, "Sounyuu", x.Sounyuu);
  Part(v, "Pour", x.Pour);
  Part(v, "Fix", x.Fix);
  Part(v, "MachineMove", x.MachineMove);
  Part(v, "Ashiba", x.Ashiba);
  Part(v, "Zappi", x.Zappi);
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_ANC6& x) {
  Part(v, "Dig", x.Dig);
  Part(v, "Proc", x.Proc);
  Part(v, "Pour", x.Pour);
  Part(v, "Fix", x.Fix);
  Part(v, "InjPipe", x.InjPipe);
  Part(v, "RepeatPour", x.RepeatPour);
  Part(v, "MachineMove", x.MachineMove);
  Part(v, "Ashiba", x.Ashiba);
  Part(v, "Zappi", x.Zappi);
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_IJI& x) {
  Part(v, "Work1", x.Work1);
  Part(v, "Work2", x.Work2);
  Part(v, "Zappi", x.Zappi);
  bugavisit::BlockCrews(v, x);
}

template <class V>
void Visit(V& v, typBUGA_MATRIX& x) {
  // Loop counters of the readers are bytes.
  v.Count("intCnt1", x.intCnt1, 1, 254);
  // The limit of 254 lets a byte counter reach index 254 and still step to 255 to end its loop;
  // with 255 the step would wrap to 0.
  v.Count("intCnt2", x.intCnt2, x.intCnt1 + 1, 254);
  bugavisit::Floats(v, "sglVal", x.sglVal, x.intCnt2);
  for (int s = 0; s < 3; ++s) {
    // The sets have no Visit of their own, so their path level is pushed by hand.
    bugavisit::Scope<V> sc(v, "Sets", s);
    bugavisit::Floats(v, "sglA", x.Sets[s].sglA, x.intCnt1);
    Grid(v, "sglB", x.Sets[s].sglB, x.intCnt1, x.intCnt2);
  }
}

// The frame blocks, from here to typBUGA_FR12, do not call BlockCrews, so no crew table spanning a
// whole block is reported for them.
template <class V>
void Visit(V& v, typBUGA_FR1& x) {
  Part(v, "Hensei", x.Hensei);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Buga", x.Buga);
  bugavisit::Floats(v, "sglVal", x.sglVal);
}

template <class V>
void Visit(V& v, typBUGA_FR2& x) {
  Part(v, "Zappi", x.Zappi);
  bugavisit::Floats(v, "sglVal", x.sglVal);
}

template <class V>
void Visit(V& v, typBUGA_FR32& x) {
  for (int i = 0; i < 6; ++i) {
    // The two arrays are interleaved, one A and one B per index, six times.
    v.Val("sglA", x.sglA[i], i);
    v.Val("sglB", x.sglB[i], i);
  }
  bugavisit::Floats(v, "sglC", x.sglC);
  v.Val("sglD", x.sglD);
  v.Val("sglE", x.sglE);
  bugavisit::Floats(v, "sglF", x.sglF);
}

template <class V>
void Visit(V& v, typBUGA_FR3& x) {
  Part(v, "Item", x.Item);
  bugavisit::Floats(v, "sglVal", x.sglVal);
  Part(v, "Zappi2", x.Zappi2);
  Part(v, "Zappi3", x.Zappi3);
}

template <class V>
void Visit(V& v, typBUGA_FR4& x) {
  Part(v, "Item", x.Item);
  bugavisit::Floats(v, "sglVal", x.sglVal);
  Part(v, "Item2", x.Item2);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Extra", x.Extra);
  v.Val("sglVal2", x.sglVal2);
}

template <class V>
void Visit(V& v, typBUGA_FR5& x) {
  Part(v, "Item1", x.Item1);
  Part(v, "Item2", x.Item2);
  Part(v, "Item3", x.Item3);
  Part(v, "Zappi", x.Zappi);
  Part(v, "Extra", x.Extra);
}

template <class V>
void Visit(V& v, typBUGA_FR6& x) {
  Part(v, "Item", x.Item);
  Part(v, "Zappi", x.Zappi);
}

template <class V>
void Visit(V& v, typBUGA_FR7& x) {
  Part(v, "Zappi0", x.Zappi0);
  Part(v, "Item1", x.Item1);
  Part(v, "Item2", x.Item2);
  Part(v, "Item3", x.Item3);
  Part(v, "Item4", x.Item4);
  Part(v, "Item5", x.Item5);
  Part(v, "Zappi", x.Zappi);
  // Item7 stands before Item6 and after Zappi; this is the file order, so sorting the lines by
  // number would misplace the values.
  Part(v, "Item7", x.Item7);
  Part(v, "Item6", x.Item6);
  Part(v, "Extra", x.Extra);
  bugavisit::Floats(v, "sglVal", x.sglVal);
}

template <class V>
void Visit(V& v, typBUGA_FR8& x) {
  for (int i = 0; i < 2; ++i) Part(v, "Item", x.Item[i], i);
  bugavisit::Floats(v, "sglVal", x.sglVal);
  Part(v, "Zappi", x.Zappi);
}

template <class V>
void Visit(V& v, typBUGA_FR9& x) {
  Part(v, "Item", x.Item);
  bugavisit::Floats(v, "sglVal", x.sglVal);
  Part(v, "Zappi", x.Zappi);
}

template <class V>
void Visit(V& v, typBUGA_FR10& x) {
  for (int i = 0; i < 2; ++i) Part(v, "Item", x.Item[i], i);
  for (int i = 0; i < 2; ++i) Part(v, "Item2", x.Item2[i], i);
  Part(v, "Zappi", x.Zappi);
  bugavisit::Floats(v, "sglVal", x.sglVal);
}

template <class V>
void Visit(V& v, typBUGA_FR11& x) {
  Part(v, "Item", x.Item);
  bugavisit::Floats(v, "sglVal", x.sglVal);
  Part(v, "Zappi", x.Zappi);
}

template <class V>
void Visit(V& v, typBUGA_FR12& x) {
  for (int i = 0; i < 2; ++i) Part(v, "Item", x.Item[i], i);
  Part(v, "Zappi", x.Zappi);
  bugavisit::Floats(v, "sglVal", x.sglVal);
}

// The 33 blocks; Frame32 is written last although it lies after Frame10.
template <class V>
void Visit(V& v, typBUGA_DATA& x) {
  // Reading, writing and walking a record share this one list, so moving a line changes the layout
  // for all of them at once. A block added anywhere but at the end shifts everything behind it.
  Part(v, "Anc1", x.Anc1);
  Part(v, "Anc2", x.Anc2);
  Part(v, "Anc3", x.Anc3);
  Part(v, "Anc4", x.Anc4);
  Part(v, "Anc5", x.Anc5);
  Part(v, "Anc6", x.Anc6);
  Part(v, "Iji", x.Iji);
  Part(v, "FrameCommon", x.FrameCommon);
  Part(v, "Frame07", x.Frame07);
  Part(v, "Frame08", x.Frame08);
  Part(v, "Frame09", x.Frame09);
  Part(v, "Frame10", x.Frame10);
  Part(v, "Frame11", x.Frame11);
  Part(v, "Frame12", x.Frame12);
  Part(v, "Frame13", x.Frame13);
  Part(v, "Frame14", x.Frame14);
  Part(v, "Frame15", x.Frame15);
  Part(v, "Frame16", x.Frame16);
  Part(v, "Frame17", x.Frame17);
  Part(v, "Frame18", x.Frame18);
  Part(v, "Frame19", x.Frame19);
  Part(v, "Frame20", x.Frame20);
  Part(v, "Frame21", x.Frame21);
  Part(v, "Frame22", x.Frame22);
  Part(v, "Frame23", x.Frame23);
  Part(v, "Frame24", x.Frame24);
  Part(v, "Frame25", x.Frame25);
  Part(v, "Frame26", x.Frame26);
  Part(v, "Frame27", x.Frame27);
  Part(v, "Frame29", x.Frame29);
  Part(v, "Frame30", x.Frame30);
  Part(v, "Frame31", x.Frame31);
  Part(v, "Frame32", x.Frame32);
}
