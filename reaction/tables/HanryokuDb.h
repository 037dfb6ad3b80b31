// The plate and section database dbHanryoku.mdb of the data folder: the RC
// plates, base plates and lower sole plates of ZIVOV, and the standard
// sections of the five frame and slab types and of the universal board.
// Every entry point opens the database, does its work and closes it.
//
// Reads build their tables aside and take them over only when the read
// succeeded, so a failed read leaves the tables in memory as they were.
// Writes run in one transaction: a failure writes nothing. Every value
// reaches SQL as a bound parameter.
#pragma once

#include <string>

#include "reaction/tables/basKikaku.h"

namespace basKikaku {

inline constexpr const char* kHanryokuDbName = "dbHanryoku.mdb";

// The three plate reads; each failure shows the database message and the
// next read goes on. True when the database closed.
bool LoadPlateTables(const std::string& dataPath, KikakuTables& t);
bool LoadBasePlateTable(const std::string& dataPath, KikakuTables& t);
// Names and sides of the lower sole plates, rows by ID = position. True when
// they were written (a failure shows the database message, writes nothing).
bool SaveKabuShikiitaTable(const std::string& dataPath, const KikakuTables& t);

// Both section lists, five frames of ten sections each. A failure (database
// not opened, a missing table or column, an empty cell where a number
// belongs, more than ten rows of one type) raises vb::VbError with a
// Japanese text; the lists in memory stay as they were.
void LoadDanmenTables(const std::string& dataPath, KikakuTables& t);
// LoadPlateTables then LoadDanmenTables on one opening of the database, with
// the same messages; gives the sections' failure text ("" when read).
std::string LoadPlateAndDanmenTables(const std::string& dataPath, KikakuTables& t);
// Writes both lists (all 5 x 10 sections and the common values) and, once
// the database holds them, takes copies of them as the lists in memory. A
// failure raises vb::VbError; database and memory are then both unchanged.
// The universal board's common values go to the row its load reads
// (HanType 24), from frame 1 of the universal list.
void SaveDanmenTables(const std::string& dataPath, const CDataGenbaFrameList& genba,
                      const CDataGenbaFrameList& universal, KikakuTables& t);

// The database message: "ＤＢに異常が発生しました。", file, number and text.
void ShowDBError(const std::string& fileName, int32_t number, const std::string& description);

}  // namespace basKikaku
