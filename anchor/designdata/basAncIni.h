// The design settings store of the anchor component: every design-value INI
// file is read once into the tables of the module state, and written back
// when a design-value dialog confirms an edit. The calculation reads the
// tables from memory only.
//
// Two kinds of file: those that must exist (read strictly; a missing file or
// key stops the load with a message naming file, section and key) and those
// with built-in defaults (recreated silently when missing).
//
// Problems are reported as IniMessage records: each is kept in the module
// state and handed to the message sink; without a sink it goes to
// msgbox::Show as an error box titled kIniErrorTitle (which the window layer
// turns into a real box).
//
// Writers never change a live table before the file holds the new values:
// the UpdateIni_* functions write and only then copy into the module state.
// A writer applies all its keys to the file at once, so a failed write
// leaves the file as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anchor/designdata/AncIniTables.h"
#include "platform/profile/profile.h"

namespace basAncIni {

inline constexpr const char* kIniErrorTitle = "環境エラー";
// Error number carried by the VbError of LoadAllIniChecked.
inline constexpr int32_t kIniErrorNumber = vb::kObjectError + 0x2101;

// One problem with a settings file.
struct IniMessage {
  enum class Kind { MissingEntry, FileError, NotANumber };
  Kind kind = Kind::FileError;
  uint32_t code = 0;    // system error code of a file error
  std::string text;     // the message, lines separated by "\r"
  std::string file;     // full path
  std::string section;  // empty for a file error
  std::string key;
};
using MessageSink = std::function<void(const IniMessage&)>;

// One entry of a file that must exist, as read by ReadIniEntry.
struct typIniEntry {
  std::string strFile;
  std::string strSection;
  std::string strEntry;
  std::array<std::string, 21> strValue;
  int16_t intCount = 0;
};

struct ModuleState {
  // Folders, both ending in a path separator (the component's DataPath and
  // MainEXEPath properties).
  std::string DataPath;
  std::string MainEXEPath;

  typKTB usrKTB;
  typKTB usrSUPERMC;
  typSK00 usrSK00;
  typSK01 usrSK01;
  typSK02 usrSK02;
  typSK03 usrSK03;
  typSK05 usrSK05;
  typSK06 usrSK06;
  typSK07 usrSK07;
  typSK08 usrSK08;
  typSK09 usrSK09;
  typSK10 usrSK10;
  typSK1 usrSK1;
  typSK3 usrSK3;
  typSK4 usrSK4;
  typSK5 usrSK5;
  typSK3 usrM0;  // inclination limits
  int16_t usrM1 = 0;
  typM2l usrM2;  // anchor body length
  typM2l usrM3;  // free length
  std::array<float, 3> sngTauTa{};  // "RSI_Tta.ini", indexes 1 and 2

  // Messages since the last TakeMessages (the newest kept when many pile up).
  std::vector<IniMessage> messages;
};

extern ModuleState g;

// Empty tables and folders; keeps the message sink and the change hook.
void DataInit();
// Called after every confirmation that replaced a live table, so that copies
// taken from the tables (the calculation's) follow the files at once.
void SetTablesChangedHook(std::function<void()> hook);
// An empty sink restores the message boxes.
void SetMessageSink(MessageSink sink);
// The messages raised since the last call, oldest first; clears them.
std::vector<IniMessage> TakeMessages();

// Paths of the two kinds of file.
std::string DataFilePath(const std::string& fileName);
std::string ExeDataFilePath(const std::string& fileName);

// ---- the frame shared by every file

// Loads every file of the store; true when all were read.
bool LoadAllIni();
// 0 when every file was read, 1 when the load stopped at a file.
int16_t LoadIniFiles();
// As LoadAllIni, raising vb::VbError (kIniErrorNumber, the first message's
// text) when the load stops.
void LoadAllIniChecked();

// False when read, true when not (after its message).
bool ReadIniEntry(typIniEntry& entry);
bool ReadIniEntry(const profile::ProfileSnapshot& file, typIniEntry& entry);
// The value of a key of a file with defaults; empty when missing.
std::string ReadIniText(const std::string& file, const std::string& section,
                        const std::string& key);
std::string ReadIniText(const profile::ProfileSnapshot& file, const std::string& section,
                        const std::string& key);
// Reports the file-error message for a system error code.
int16_t ShowIniFileError(uint32_t code, const std::string& file);
// The message text of a system error code.
std::string IniFileErrorReason(uint32_t code);

// Number text of the writers: seven significant digits, shortest form.
std::string NumText(float v);

// ---- readers: 0 read, 1 failed (message raised)

int16_t ReadIni_KTB(typKTB& table, int16_t methodFlag);  // 0 KTB, 1 SUPERMC
int16_t ReadIni_SK00(typSK00& t);
int16_t ReadIni_SK01(typSK01& t);
int16_t ReadIni_SK02(typSK02& t);
int16_t ReadIni_SK03(typSK03& t);
// Files with defaults: a missing file is recreated from the defaults; a
// numeric key missing or not a number fails the read.
int16_t ReadIni_SK05(typSK05& t);
int16_t ReadIni_SK06(typSK06& t);
int16_t ReadIni_SK07(typSK07& t);
int16_t ReadIni_SK08(typSK08& t);
int16_t ReadIni_SK09(typSK09& t);
int16_t ReadIni_SK10(typSK10& t);
int16_t ReadIni_SK1(typSK1& t);
int16_t ReadIni_SK3(typSK3& t);
int16_t ReadIni_SK4(typSK4& t);
int16_t ReadIni_SK5(typSK5& t);
int16_t ReadIni_M0(typSK3& t);
int16_t ReadIni_M1(int16_t& intRe);
int16_t ReadIni_M2(typM2l& t);
int16_t ReadIni_M3(typM2l& t);
// Reads "RSI_Tta.ini" into g.sngTauTa; never fails, never reports.
void ReadIni_RSITta();
void SetDefault_RSITta();

// Built-in defaults of the files that have them.
typSK05 DefaultSK05();
typSK06 DefaultSK06();
typSK07 DefaultSK07();
typSK08 DefaultSK08();
typSK09 DefaultSK09();
typSK10 DefaultSK10();
typSK3 DefaultM0();

// ---- writers: 0 written, 1 failed (message raised, file unchanged)

int16_t WriteIni_KTB(const typKTB& pair, int16_t methodFlag);
int16_t WriteIni_SK00(const typSK00& t);
int16_t WriteIni_SK01(const typSK01& t);
int16_t WriteIni_SK02(const typSK02& t);
int16_t WriteIni_SK03(const typSK03& t);
int16_t WriteIni_SK05(const typSK05& t);
int16_t WriteIni_SK06(const typSK06& t);
int16_t WriteIni_SK07(const typSK07& t);
int16_t WriteIni_SK08(const typSK08& t);
int16_t WriteIni_SK09(const typSK09& t);
int16_t WriteIni_SK10(const typSK10& t);
int16_t WriteIni_SK1(const typSK1& t);
int16_t WriteIni_SK3(const typSK3& t);
int16_t WriteIni_SK4(const typSK4& t);
int16_t WriteIni_SK5(const typSK5& t);
int16_t WriteIni_M0(const typSK3& t);
int16_t WriteIni_M1(int16_t intRe);
int16_t WriteIni_M2(const typM2l& t);
int16_t WriteIni_M3(const typM2l& t);
void WriteIni_RSITta();

// ---- confirmations of the dialogs: write the edited copy, then (only on
// success) make it the live table. 0 done, 1 failed with the live table
// unchanged.

int16_t UpdateIni_KTB(const typKTB& pair, int16_t methodFlag);
int16_t UpdateIni_SK00(const typSK00& t);
int16_t UpdateIni_SK01(const typSK01& t);
int16_t UpdateIni_SK02(const typSK02& t);
int16_t UpdateIni_SK03(const typSK03& t);
int16_t UpdateIni_SK06(const typSK06& t);
int16_t UpdateIni_SK07(const typSK07& t);
int16_t UpdateIni_SK08(const typSK08& t);
int16_t UpdateIni_SK09(const typSK09& t);
int16_t UpdateIni_SK10(const typSK10& t);
int16_t UpdateIni_SK1(const typSK1& t);
int16_t UpdateIni_SK3(const typSK3& t);
int16_t UpdateIni_SK4(const typSK4& t);
int16_t UpdateIni_SK5(const typSK5& t);
int16_t UpdateIni_M0(const typSK3& t);
int16_t UpdateIni_M1(int16_t intRe);
int16_t UpdateIni_M2(const typM2l& t);
int16_t UpdateIni_M3(const typM2l& t);

}  // namespace basAncIni
