// The lists of the tendon selection dialog of the server mode, read from the
// method master TMST (dbTMST.mdb) and the tendon catalogue TENDON
// (dbTENDON.mdb) of the program folder's "KorvelData/AncDB00/", and the
// request and answer texts of "SET_TENDON". Qt-free.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/dbxml/basDB.h"

namespace tendonselect {

struct Entry {
  std::string text;
  int32_t data = 0;  // the list's item data
};

// One nominal entry: list text and item data, and what the dialog keeps of
// it by list position.
struct Nominal {
  std::string name;    // TD_NAME
  int32_t remain = 0;  // TD_REMAIN, the item data
  std::string detail;  // excess length, perimeter, tensile and yield load, drilling diameter, each + " , "
  int32_t saku = 0;    // drilling diameter
};

struct Standards {
  bool enabled = true;  // false when the method has exactly one standard
  std::vector<Entry> names;
};

// The two connections; open only while a list is filled.
class Databases {
 public:
  // folder: the program folder with its separator.
  explicit Databases(std::string programFolder) : folder_(std::move(programFolder)) {}
  ~Databases() { Close(); }
  // True when both connections are open (a failure shows its message).
  bool Open();
  void Close();

  // Steel kinds (TMST rows of method 0, no user kind 9, not deleted), in
  // the database's order.
  std::vector<Entry> Kouzai();
  // Methods of steel kind c, by MT_CODE and display number.
  std::vector<Entry> Kouhou(int32_t c);
  Standards Kikaku(int32_t c, int32_t m);
  // Tendons of c and m (and standard t unless -1), by TD_NUM.
  std::vector<Nominal> Yobina(int32_t c, int32_t m, int32_t t);

 private:
  std::string Path(const char* file) const;
  std::string folder_;
  basDB::ConnectionPtr tmst_, tendon_;
};

struct Request {
  std::string kouzai, kouhou, kikaku, yobina;
};
// The four parts of a "SET_TENDON" text, each ended by ",".
Request ReadRequest(std::string text);

// The answer of OK: the four texts and the detail, separated by " , ".
std::string Answer(const Request& chosen, const std::string& detail);

}  // namespace tendonselect
