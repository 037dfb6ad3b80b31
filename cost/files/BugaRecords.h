// The labour-rate record: 33 blocks of labour rates, one per rate standard of
// the anchor work, maintenance and the reaction-body products. Each type
// lists its fields once, in the order of the file (Visit); the readers and
// writers of both the file and the text sources go through that one list, so
// they are mirror images. All arrays are 0-based; a count field holds the
// highest index, so an array holds count + 1 elements.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A visitor V offers:
//   v.Count(name, int16_t&, perElement)  a count; readers check it
//   v.Val(name, T&)                      a scalar (int16_t, uint8_t, float, string)
//   v.Push(name, i = -1, j = -1, k = -1) / v.Pop()   the path of what follows
//   V::kReading                          true when the visitor fills the record

struct typBUGA_VALS {
  // Highest index of sglVal: 2 stands for elements 0 to 2. A new row has 0 here but an empty
  // sglVal, so the one element this promises exists only after the vector has been sized. RowCheck
  // and CountPath know a row by the address of this field.
  int16_t intCnt = 0;
  std::vector<float> sglVal;
};
struct typBUGA_ZAPPI {
  uint8_t bytBase = 0;
  float sglRate = 0;
};
struct typBUGA_PER {
  int16_t intQty = 0;
  // Takes a line in the file even when empty, since the reader finds fields by their position
  // alone.
  std::string strUnit;
};
struct typBUGA_VALS2 {
  int16_t intCnt = 0;
  // An intCnt of 3 gives 4 * 2 = 8 rows, each with a count of its own.
  std::vector<std::array<typBUGA_VALS, 2>> Vals;  // (0 To intCnt, 0 To 1)
};
struct typBUGA_VALSET {
  int16_t intCnt = 0;
  // Counts nest here: an intCnt of 1 with 2 in both sets makes 2 * 3 * 2 = 12 rows.
  std::vector<typBUGA_VALS2> Sets;
};
struct typBUGA_VALLIST {
  int16_t intCnt = 0;
  // Growing this vector can move its rows to new addresses, and RowLengths is keyed by row
  // address, so lengths measured before that no longer find their rows.
  std::vector<typBUGA_VALS> Lists;
};
struct typBUGA_ITEM {
  typBUGA_VALS Hensei;
  // Counts sglBuga only; Hensei has its own count. For Frame19.Item[1] FindUnevenRow expects 0
  // here, which is one value.
  int16_t intBugaCnt = 0;
  std::vector<float> sglBuga;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};

struct typBUGA_DIG1 {
  // The only count in this type for both Hensei and Buga, so a change to it concerns both vectors.
  // Sonmo carries its own counts.
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  std::vector<std::array<typBUGA_VALS, 2>> Buga;
  typBUGA_VALSET Sonmo;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_PROC1 {
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  // With intColCnt this gives the size of sglBuga, apart from intCnt: 4 and 2 stand for 5 * 3 = 15
  // rates.
  int16_t intRowCnt = 0;
  int16_t intColCnt = 0;
  // The inner vectors are bare floats without a count, so they must all have the same length.
  // RowCheck and RowEvener compare typBUGA_VALS rows and do not see this grid.
  std::vector<std::vector<float>> sglBuga;
  int16_t intCorrCnt = 0;
  std::vector<float> sglCorr;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_POUR1 {
  typBUGA_VALS Hensei;
  float sglBuga = 0;
  typBUGA_VALS Extra;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_TABLE {
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  int16_t intRowCnt = 0;
  int16_t intColCnt = 0;
  std::vector<std::vector<float>> sglBuga;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_MOVE1 {
  typBUGA_VALS Hensei;
  float sglBuga = 0;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_ASHIBA {
  typBUGA_VALS Buga;
  float sglBuga2 = 0;
  float sglDayQty = 0;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_DIG2 {
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  typBUGA_VALS DigLen;
  std::vector<typBUGA_VALS> Buga;
  // The braces zero the values; without them a record declared as a plain local variable would
  // start with indeterminate floats.
  std::array<float, 2> sglCoef{};
  float sglCoef2 = 0;
  float sglCoef3 = 0;
  std::array<typBUGA_VALS, 2> Sonmo2;
  int16_t intCorrCnt = 0;
  std::vector<float> sglCorr;
  typBUGA_VALSET Sonmo;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_MOVE2 {
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  float sglBuga = 0;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_TABLE3 {
  typBUGA_VALS Hensei;
  // The three counts multiply: 2, 3 and 1 stand for 3 * 4 * 2 = 24 rates, and each nested vector
  // has to fit that same box.
  int16_t intCnt1 = 0, intCnt2 = 0, intCnt3 = 0;
  std::vector<std::vector<std::vector<float>>> sglBuga;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_DIG5 {
  int16_t intCnt = 0;
  int16_t intCnt2 = 0;
  std::vector<std::array<typBUGA_VALS, 2>> Hensei;
  // With intCnt 1 and intCnt2 2 there are 2 * 2 * 3 = 12 rows, each again with its own count.
  std::vector<std::array<std::vector<typBUGA_VALS>, 2>> Buga;  // (intCnt, 0..1, intCnt2)
  typBUGA_VALSET Sonmo;
  // The only count here for sglZappiVal and Zappi; neither vector says its own length in the file.
  int16_t intZappiCnt = 0;
  std::vector<float> sglZappiVal;
  std::vector<typBUGA_ZAPPI> Zappi;
  typBUGA_PER Per;
};
struct typBUGA_KAKUKOU {
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  int16_t intCnt2 = 0;
  // Each cell is a list of rows with counts at both levels, so cells may differ in their number of
  // rows.
  std::vector<std::vector<typBUGA_VALLIST>> Buga;  // (intCnt, intCnt2)
  // Sizes nothing, but it is a field of the record like the others: without its line every later
  // value would be read one line off.
  int16_t intCoefCnt = 0;
  std::array<float, 2> sglCoef{};  // always two values, whatever intCoefCnt holds
  typBUGA_VALS2 Sonmo;
  int16_t intZappiCnt = 0;
  std::vector<typBUGA_ZAPPI> Zappi;
  typBUGA_PER Per;
};
struct typBUGA_KAKUKEI {
  int16_t intCnt = 0;
  std::vector<typBUGA_VALS> Hensei;
  int16_t intBugaCnt = 0;
  std::vector<float> sglBuga;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_SOUNYUU {
  typBUGA_VALS Hensei;
  // FindUnevenRow expects 1 here, two values, because the insertion days are element 1. The second
  // list below has its own count and is not held to a length.
  int16_t intBugaCnt = 0;
  std::vector<float> sglBuga;
  int16_t intBuga2Cnt = 0;
  std::vector<float> sglBuga2;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_POUR5 {
  typBUGA_VALS Hensei;
  float sglBuga = 0;
  int16_t intExtraCnt = 0;
  // A counted list of rows, where typBUGA_POUR1 has a single row under the same name.
  std::vector<typBUGA_VALS> Extra;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_FIX5 {
  typBUGA_VALS Hensei;
  int16_t intBugaCnt = 0;
  std::vector<float> sglBuga;
  typBUGA_ZAPPI Zappi;
  typBUGA_PER Per;
};
struct typBUGA_INJPIPE {
  typBUGA_VALS Hensei;
  std::array<float, 2> sglBuga{};
  std::array<float, 4> sglCorr{};
  // Per stands before Zappi here and in typBUGA_REPEAT, the other way round from the other types
  // that have both. The file follows the list in Visit, not the declarations.
  typBUGA_PER Per;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_REPEAT {
  typBUGA_VALS Hensei;
  // Fixed at 2 * 2 * 4 * 4 = 64 rates with no count, so another size would change the layout of
  // the file.
  std::array<std::array<std::array<std::array<float, 4>, 4>, 2>, 2> sglBuga{};
  float sglCorr = 0;
  typBUGA_PER Per;
  typBUGA_ZAPPI Zappi;
};

struct typBUGA_ANC1 {
  typBUGA_DIG1 Dig;
  typBUGA_PROC1 Proc;
  typBUGA_ZAPPI Zappi;
  typBUGA_POUR1 Pour;
  typBUGA_TABLE Fix;
  typBUGA_MOVE1 MachineMove;
  typBUGA_ASHIBA Ashiba;
};
struct typBUGA_ANC2 {
  typBUGA_DIG2 Dig;
  typBUGA_MOVE2 Move;
  typBUGA_TABLE Proc;
  typBUGA_TABLE3 Ins;
  typBUGA_POUR1 Pour;
  // Extra is the one part that typBUGA_ANC3 lacks; typBUGA_ANC4 is without Proc as well.
  typBUGA_ITEM Fix, Head, Extra;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_ANC3 {
  typBUGA_DIG2 Dig;
  typBUGA_MOVE2 Move;
  typBUGA_TABLE Proc;
  typBUGA_TABLE3 Ins;
  typBUGA_POUR1 Pour;
  typBUGA_ITEM Fix, Head;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_ANC4 {
  typBUGA_DIG2 Dig;
  typBUGA_MOVE2 Move;
  typBUGA_TABLE3 Ins;
  typBUGA_POUR1 Pour;
  typBUGA_ITEM Fix, Head;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_ANC5 {
  typBUGA_DIG5 Dig;
  typBUGA_KAKUKOU Kakukou;
  typBUGA_KAKUKEI Kakukei;
  typBUGA_SOUNYUU Sounyuu;
  typBUGA_POUR5 Pour;
  typBUGA_FIX5 Fix;
  typBUGA_MOVE1 MachineMove;
  typBUGA_ASHIBA Ashiba;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_ANC6 {
  typBUGA_DIG1 Dig;
  typBUGA_PROC1 Proc;
  typBUGA_POUR1 Pour;
  typBUGA_TABLE Fix;
  typBUGA_INJPIPE InjPipe;
  typBUGA_REPEAT RepeatPour;
  typBUGA_MOVE1 MachineMove;
  typBUGA_ASHIBA Ashiba;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_IJI {
  typBUGA_TABLE Work1, Work2;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_MATRIXSET {
  std::vector<float> sglA;
  std::vector<std::vector<float>> sglB;
};
struct typBUGA_MATRIX {
  // The sets below hold no counts, so these two are all there is to size the vectors by, and a
  // change has to reach all three sets.
  int16_t intCnt1 = 0, intCnt2 = 0;
  std::vector<float> sglVal;
  std::array<typBUGA_MATRIXSET, 3> Sets;
};
struct typBUGA_FR1 {
  typBUGA_VALS Hensei;
  // FindUnevenRow expects three values, intCnt 2, in all four blocks of this type: Frame07,
  // Frame09, Frame10 and Frame11.
  typBUGA_VALS Buga;
  typBUGA_ZAPPI Zappi;
  std::array<float, 3> sglVal{};
};
struct typBUGA_FR2 {
  typBUGA_ZAPPI Zappi;
  std::array<float, 6> sglVal{};
};
struct typBUGA_FR32 {
  std::array<float, 6> sglA{}, sglB{};
  // Seven values where its neighbours have six; with no counts at all, the type always holds 6 + 6
  // + 7 + 1 + 1 + 6 = 27.
  std::array<float, 7> sglC{};
  float sglD = 0, sglE = 0;
  std::array<float, 6> sglF{};
};
struct typBUGA_FR3 {
  typBUGA_ITEM Item;
  std::array<float, 3> sglVal{};
  typBUGA_ZAPPI Zappi2, Zappi3;
};
struct typBUGA_FR4 {
  typBUGA_ITEM Item;
  std::array<float, 3> sglVal{};
  typBUGA_ITEM Item2;
  typBUGA_ZAPPI Zappi;
  // Must hold one value, intCnt 0, in Frame14; the rows named Extra in other frame types are not
  // checked for a fixed length.
  typBUGA_VALS Extra;
  float sglVal2 = 0;
};
struct typBUGA_FR5 {
  typBUGA_ITEM Item1, Item2, Item3;
  typBUGA_ZAPPI Zappi;
  typBUGA_VALS Extra;
};
struct typBUGA_FR6 {
  typBUGA_ITEM Item;
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_FR7 {
  typBUGA_ZAPPI Zappi0;
  typBUGA_ITEM Item1, Item2, Item3, Item4, Item5;
  typBUGA_ZAPPI Zappi;
  typBUGA_ITEM Item6, Item7;
  typBUGA_VALS Extra;
  std::array<float, 7> sglVal{};
};
struct typBUGA_FR8 {
  std::array<typBUGA_ITEM, 2> Item;
  std::array<float, 3> sglVal{};
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_FR9 {
  typBUGA_ITEM Item;
  std::array<float, 4> sglVal{};
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_FR10 {
  // Two pairs, so four items in all.
  std::array<typBUGA_ITEM, 2> Item, Item2;
  typBUGA_ZAPPI Zappi;
  std::array<float, 2> sglVal{};
};
struct typBUGA_FR11 {
  typBUGA_ITEM Item;
  std::array<float, 3> sglVal{};
  typBUGA_ZAPPI Zappi;
};
struct typBUGA_FR12 {
  std::array<typBUGA_ITEM, 2> Item;
  typBUGA_ZAPPI Zappi;
  std::array<float, 2> sglVal{};
};

struct typBUGA_DATA {
  // Everything below is held by value or in vectors, so a copy of the record is complete and
  // shares nothing with its source; BugaFileBytes relies on that.
  typBUGA_ANC1 Anc1;
  typBUGA_ANC2 Anc2;
  typBUGA_ANC3 Anc3;
  typBUGA_ANC4 Anc4;
  typBUGA_ANC5 Anc5;
  typBUGA_ANC6 Anc6;
  typBUGA_IJI Iji;
  typBUGA_MATRIX FrameCommon;
  typBUGA_FR1 Frame07;
  typBUGA_FR2 Frame08;
  typBUGA_FR1 Frame09, Frame10;
  // The members are not in number order and there is no Frame28, so a block's place cannot be
  // worked out from its number.
  typBUGA_FR32 Frame32;
  typBUGA_FR1 Frame11;
  typBUGA_FR3 Frame12, Frame13;
  typBUGA_FR4 Frame14;
  typBUGA_FR5 Frame15, Frame16;
  typBUGA_FR6 Frame17;
  typBUGA_FR7 Frame18;
  typBUGA_FR8 Frame19;
  typBUGA_FR9 Frame20, Frame21, Frame22;
  typBUGA_FR10 Frame23;
  typBUGA_FR11 Frame24, Frame25, Frame26;
  typBUGA_FR12 Frame27;
  typBUGA_FR11 Frame29, Frame30, Frame31;
};

#include "cost/files/BugaVisit.h"
