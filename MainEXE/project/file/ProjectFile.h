// The blocks of a project file after its header, written and read in one
// order, over the project state of the process (the project data, the
// terrain and layout-condition modules, and the records below).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/VersionInfo.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/TerrainData.h"
#include "cost/output/CondChoice.h"
#include "platform/vb/vb.h"
#include "reaction/model/HanRecords.h"

// One sort key of the result list.
struct typSortKey {
  int16_t KeyIndex = 0;
  int16_t Order = 0;  // 0 ascending
  friend bool operator==(const typSortKey&, const typSortKey&) = default;
};

// Records of the open project that the file carries and no other module of
// the executable holds: the reaction-body records, the cost choices and the
// cost anchor conditions, the sort keys of the result list, the version texts.
struct ProjectFileRecords {
  typHanInf HanInf{};
  typHan2Inf Han2Inf{};
  typCOND_CHOICE CondChoice{};
  std::vector<typCOND_ANCLIST> CondAncList = std::vector<typCOND_ANCLIST>(500);
  std::array<typSortKey, 4> SortKeys{};  // entry 0 unused
  typVersionInfo VersionInfo{};
};

namespace projectfile {

ProjectFileRecords& Records();
// Back to the state at program start (tests).
void DataInit();

// Slots 1..3 get the keys 18, 5 and 6, ascending; slot 0 is left.
void InitSortKeys();
void InitCondAncList();

}  // namespace projectfile

// The parts of the process state that make up one project.
struct ProjectState {
  ProjectData& p;
  LayoutConditions& lc;
  TerrainData& t;
  ProjectFileRecords& r;
  static ProjectState Current();
};

struct TerrainRest;

// A deep copy of the whole project state, so a failed open can put back the
// project that was open before.
class ProjectSnapshot {
 public:
  // shareReplaced: the objects mdlMain::InitProjectObjects replaces (the
  // quantity conditions, the thickness and boundary lists) are held, not
  // copied, for a caller that replaces them before anything else changes;
  // so are the standard frames (in a list of the copy's own), which the
  // readers replace but never change.
  // forOpen: what an open leaves until the whole file has passed (the
  // coordinate table, taken last) or never changes (the cost anchor
  // conditions) is neither copied nor put back.
  static ProjectSnapshot Take(bool shareReplaced = false, bool forOpen = false);
  void Restore() const;
  // The copies themselves (for comparison).
  ProjectState View();

 private:
  ProjectSnapshot(const ProjectData& p, bool shareReplaced, ProjectFileRecords& r, bool forOpen);
  ProjectData p_;
  std::shared_ptr<LayoutConditions> lc_;
  std::shared_ptr<TerrainSaved> t_;  // the polygons are left to the state
  std::shared_ptr<TerrainRest> rest_;  // for an open: t_ without its coordinates
  ProjectFileRecords r_;
  std::shared_ptr<TerrainData> view_;
  bool forOpen_ = false;
};

// Deep copy of the objects ProjectData holds (every shared object its own).
ProjectData CloneProjectData(const ProjectData& p);

// The new-project values of every record the file carries: the project
// objects and data, both anchor records, both reaction-body records and the
// cost choices, the sort keys and the cost anchor conditions.
void ResetProjectToNew();

// Two projects hold the same value in every block the file carries (the
// version texts excepted).
bool ProjectBlocksEqual(const ProjectState& a, const ProjectState& b);
// The first part in which they differ; empty when equal.
std::string ProjectBlocksDiff(const ProjectState& a, const ProjectState& b);

namespace fileblocks {

inline constexpr int kLastBlock = 47;
inline constexpr double kMarker = 1234.0;

// Called after block n (1..47) was written or read, with the file position.
using BlockHook = std::function<void(int block, uint64_t pos)>;

// Lines of the terrain whose point count is over what the file keeps (500);
// the writer saves 500 of them.
std::vector<int> LinesOverSavedPoints(const TerrainData& t);

// The characters of the state's texts that the file's code page lacks (the
// writer puts '?' for each), each once, the first ten with blanks between
// and " など" after them when there are more; empty when there are none or
// the state cannot be written (the save then says why).
std::string UnsavableCharacters(ProjectState& s);

// The five reaction-body data objects of block 36, both ways, with document
// version 0.
void SerializeHanObjects(vb::BinFile& f, bool loading, ProjectData& p);

// When no tendon of the slope-anchor record is of the RSI method (codes 1
// and 17), the two RSI options go back to 1.
void ResetKouhouOptions(ProjectState& s);

// Writes blocks 1 to 47; the header is text 35 unless given. The version
// texts are taken as the state holds them. Raises vb::VbError.
void Write(vb::BinFile& f, ProjectState& s, const BlockHook& hook = {},
           const std::string& header = {});

// Reads blocks 4 to 47 of a file of 15.002 to 18.002 (the header and blocks
// 2 and 3 were read by the caller) into s. Every count and length is checked
// against what its record allows and the bytes left, and the marker after the
// terrain lines must hold its value; a short or damaged file raises
// vb::VbError. Files before 18.000 need anchor records of an older
// layout: readOldAnc reads one such record and converts it; without it such a
// file is refused. With `lines`, the checked coordinate lines are handed out
// (pointing into f's bytes) and the terrain's coordinate table left as it
// was, for a caller that takes them (terrain::TakeSavedLines) once the whole
// read has passed.
using OldAncReader = std::function<void(vb::BinFile& f, const std::string& header, typANCINF& rec)>;
void ReadV15ToVxx(vb::BinFile& f, const std::string& header, ProjectState& s,
                  const OldAncReader& readOldAnc = {}, const BlockHook& hook = {},
                  std::vector<XYLineBytes>* lines = nullptr);

}  // namespace fileblocks
