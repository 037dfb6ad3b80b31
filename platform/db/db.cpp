/*
 * Runs SQLite behind a connection, a scoped transaction and three row readers: a forward-only one,
 * a fully loaded one, and an editable one with a cursor, index seek and bookmarks. SQL goes
 * through Stmt, which prepares, binds and steps, and turns failures into vb::VbError after noting
 * them in the connection's ConnState. The readers share that state by shared_ptr, so it outlives
 * the Connection object, and its generation number tells the editable recordset that its
 * connection was closed or reopened. The library is loaded at the first Open, which must come
 * before the other database calls.
 */
#include "platform/db/db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/system/LateLibrary.h"

namespace db {

namespace detail {
// Connection and its readers hold this through a shared_ptr, while Stmt keeps a plain pointer, so
// whoever owns a Stmt must also keep the state alive. A null db means closed; the object itself
// stays and is reused by the next Open.
struct ConnState {
  sqlite3* db = nullptr;
  std::string path;
  // The mode really used, which can be read-only although the caller asked for writing; see Open.
  bool readOnly = false;
  // Set when this open switched the file to a write-ahead log, which obliges Close to switch it
  // back.
  bool walForSession = false;
  bool oneThread = false;  // opened without SQLite's lock around each call
  // Depth of nested transactions: 0 is none, 1 is a real BEGIN, and 2 or more are savepoints named
  // after their level.
  int transLevel = 0;
  // A recordset opened at generation 1 stays invalid after Close (2) and a new Open (3), although
  // db is non-null again.
  uint64_t generation = 0;  // changes on every open and close
  int32_t lastErrNum = 0;
  std::string lastErrText;
};
}  // namespace detail

using detail::ConnState;

namespace {

constexpr const char* kSource = "db";

// SQLite is loaded when the first database opens, not at every start of the
// program (the start-up opens its databases on the loading threads, which
// then do the library's linking): the functions called here, looked up once
// into this table, each then as cheap to call as a linked one.
#define KORVEL_SQLITE_FUNCTIONS(X) \
  X(sqlite3_bind_blob64) \
  X(sqlite3_bind_double) \
  X(sqlite3_bind_int64) \
  X(sqlite3_bind_null) \
  X(sqlite3_bind_parameter_count) \
  X(sqlite3_bind_text64) \
  X(sqlite3_busy_timeout) \
  X(sqlite3_changes64) \
  X(sqlite3_close_v2) \
  X(sqlite3_column_blob) \
  X(sqlite3_column_bytes) \
  X(sqlite3_column_count) \
  X(sqlite3_column_database_name) \
  X(sqlite3_column_double) \
  X(sqlite3_column_int64) \
  X(sqlite3_column_name) \
  X(sqlite3_column_origin_name) \
  X(sqlite3_column_table_name) \
  X(sqlite3_column_text) \
  X(sqlite3_column_type) \
  X(sqlite3_column_value) \
  X(sqlite3_config) \
  X(sqlite3_db_config) \
  X(sqlite3_errmsg) \
  X(sqlite3_errstr) \
  X(sqlite3_exec) \
  X(sqlite3_finalize) \
  X(sqlite3_get_autocommit) \
  X(sqlite3_last_insert_rowid) \
  X(sqlite3_open_v2) \
  X(sqlite3_prepare_v2) \
  X(sqlite3_step) \
  X(sqlite3_stmt_readonly) \
  X(sqlite3_value_blob) \
  X(sqlite3_value_bytes) \
  X(sqlite3_value_double) \
  X(sqlite3_value_int64) \
  X(sqlite3_value_text) \
  X(sqlite3_value_type)

// One pointer per entry of the list above, with its type taken from the SQLite header.
// LoadSqliteOnce expands the same list to fill them, so a newly used SQLite function needs just a
// new X line and a call through lib.
struct SqliteFunctions {
#define KORVEL_SQLITE_MEMBER(f) decltype(&::f) f = nullptr;
  KORVEL_SQLITE_FUNCTIONS(KORVEL_SQLITE_MEMBER)
#undef KORVEL_SQLITE_MEMBER
};
SqliteFunctions lib;  // filled by LoadSqliteOnce before the first call

// Numbers the editable recordsets so that a bookmark can be tied to the one that made it. It
// starts at 1, leaving 0 for an Impl not yet numbered, and is atomic because recordsets may be
// opened on several threads.
std::atomic<uint64_t> gNextId{1};

// Stores the error in the connection before throwing, so LastErrorNumber and LastErrorText still
// answer after the exception is caught. With a null st, as in the Value conversions, no
// connection's last error changes.
[[noreturn]] void Raise(ConnState* st, int32_t number, std::string text) {
  if (st) {
    st->lastErrNum = number;
    st->lastErrText = text;
  }
  throw vb::VbError(number, kSource, std::move(text));
}

// The text of an SQLite failure: what it means to a user, then SQLite's own words.
std::string SqliteText(int rc, const std::string& msg) {
  const char* why = nullptr;
  // The low byte of a result code is its primary code. SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067
  // & 0xff gives 19, SQLITE_CONSTRAINT, so the extended variants share one text.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: why = "データベースは他で使用中です。"; break;
    case SQLITE_READONLY: why = "データベースは読み取り専用です。"; break;
    case SQLITE_CORRUPT: why = "データベース ファイルが壊れています。"; break;
    case SQLITE_NOTADB: why = "データベース ファイルではないか、壊れています。"; break;
    case SQLITE_CANTOPEN: why = "データベース ファイルを開けません。"; break;
    case SQLITE_FULL: why = "ディスクの空き容量が不足しています。"; break;
    case SQLITE_IOERR: why = "ファイルの読み書きに失敗しました。"; break;
    case SQLITE_CONSTRAINT: why = "値がテーブルの制約に違反しています。"; break;
    default: break;
  }
  std::string text = "データベース エラー: ";
  if (why) return text + why + " (" + msg + ")";
  return text + msg;
}

[[noreturn]] void RaiseSqlite(ConnState* st, int rc) {
  // The connection's own message is more exact than the generic one for the code, but the next
  // SQLite call on the handle may replace it, so it is copied first.
  std::string msg = (st && st->db) ? lib.sqlite3_errmsg(st->db) : lib.sqlite3_errstr(rc);
  Raise(st, kSqliteErrorBase + (rc & 0xff), SqliteText(rc, msg));
}

[[noreturn]] void RaiseClosed(ConnState* st) {
  Raise(st, errObjectClosed, "オブジェクトが無効か、設定されていません。");
}

[[noreturn]] void RaiseNoCurrent(ConnState* st) {
  Raise(st, errNoCurrentRecord, "カレント レコードがありません。");
}

[[noreturn]] void RaiseDeleted(ConnState* st) {
  Raise(st, errRecordDeleted, "レコードは削除されています。");
}

[[noreturn]] void RaiseItemNotFound(ConnState* st, std::string_view name) {
  Raise(st, errItemNotFound,
        "要求された名前または序数に対応する項目がコレクションで見つかりません。(" +
            std::string(name) + ")");
}

// Folds case for ASCII letters alone. Bytes from 0x80 up are compared as they are, so a Japanese
// name in UTF-8 must match byte for byte, and tolower is never handed a part of a multibyte
// character.
bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x < 0x80) x = static_cast<unsigned char>(std::tolower(x));
    if (y < 0x80) y = static_cast<unsigned char>(std::tolower(y));
    if (x != y) return false;
  }
  return true;
}

// A linear search where the first match wins: if a query shows two columns called id, looking up
// "ID" gives the left one. Returns -1 when nothing matches.
int FindName(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (IEquals(names[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Named, as the recordset's reader holds one.
namespace detail {

// Owns one prepared statement.
class Stmt {
 public:
  // Prepares exactly one statement. The text is passed with its length, so the view needs no
  // terminating zero. A throw from here skips the destructor, hence the explicit finalize on the
  // path that fails with a statement already in hand.
  Stmt(ConnState* st, std::string_view sql) : st_(st) {
    if (!st || !st->db) RaiseClosed(st);
    const char* tail = nullptr;
    int rc = lib.sqlite3_prepare_v2(st->db, sql.data(), static_cast<int>(sql.size()), &s_, &tail);
    if (rc != SQLITE_OK) RaiseSqlite(st, rc);
    // SQLite reports success with a null statement when the text holds nothing but blanks or
    // comments.
    if (!s_) Raise(st, vb::errInvalidCall, "SQL ステートメントが空です。");
    // Only one statement: what follows may be blanks, ';' and comments.
    std::string_view rest(tail, static_cast<size_t>(sql.data() + sql.size() - tail));
    if (!rest.empty()) {
      // Preparing the remainder lets SQLite's own parser decide whether it matters: "; -- end"
      // yields OK and a null statement and passes, while "; DELETE FROM t" yields a statement and
      // a syntax error yields a failure code, and both are refused.
      sqlite3_stmt* next = nullptr;
      const char* t2 = nullptr;
      int rc2 = lib.sqlite3_prepare_v2(st->db, rest.data(), static_cast<int>(rest.size()), &next, &t2);
      bool more = rc2 != SQLITE_OK || next != nullptr;
      lib.sqlite3_finalize(next);
      if (more) {
        lib.sqlite3_finalize(s_);
        s_ = nullptr;
        Raise(st, errMultipleStatements, "SQL ステートメントの後に文字が見つかりました。");
      }
    }
  }
  ~Stmt() { lib.sqlite3_finalize(s_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  sqlite3_stmt* get() const { return s_; }

  // The count must match exactly, so a forgotten value is an error and not a silent NULL. SQLite
  // numbers its parameters from 1 while the list starts at 0; params[0] therefore goes to
  // parameter 1.
  void Bind(const Params& params) {
    int n = lib.sqlite3_bind_parameter_count(s_);
    if (n != static_cast<int>(params.size()))
      Raise(st_, errParameterCount,
            "パラメータの数が一致しません。(必要 " + std::to_string(n) + "、指定 " +
                std::to_string(params.size()) + ")");
    for (int i = 0; i < n; ++i) BindOne(i + 1, params[static_cast<size_t>(i)]);
  }

  void BindOne(int idx, const Value& v) {
    int rc = SQLITE_OK;
    switch (v.kind()) {
      case Value::Kind::Null: rc = lib.sqlite3_bind_null(s_, idx); break;
      case Value::Kind::Integer: rc = lib.sqlite3_bind_int64(s_, idx, v.AsLong()); break;
      case Value::Kind::Double: rc = lib.sqlite3_bind_double(s_, idx, v.AsDouble()); break;
      case Value::Kind::Text: {
        std::string s = v.AsString();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The local string is gone
        // when this case ends, long before the statement is stepped.
        rc = lib.sqlite3_bind_text64(s_, idx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
      }
      case Value::Kind::Blob: {
        const auto& b = v.AsBlob();
        rc = lib.sqlite3_bind_blob64(s_, idx, b.data(), b.size(), SQLITE_TRANSIENT);
        break;
      }
    }
    if (rc != SQLITE_OK) RaiseSqlite(st_, rc);
  }

  // true: a row is ready; false: done.
  bool Step() {
    // Running past the last row gives SQLITE_DONE. Any code other than ROW and DONE becomes an
    // exception, so callers can loop on the result alone.
    int rc = lib.sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    RaiseSqlite(st_, rc);
  }

  int Columns() const { return lib.sqlite3_column_count(s_); }

  // On a connection for one thread the column's value is taken once and
  // read directly (see StoredOf below).
  Value Column(int i) const { return st_->oneThread ? ColumnOf<true>(i) : ColumnOf<false>(i); }

  template <bool kDirect>
  Value ColumnOf(int i) const {
    // The type is asked for before the content, since reading a column as another type may convert
    // it in place and change what the type call reports.
    sqlite3_value* m = kDirect ? lib.sqlite3_column_value(s_, i) : nullptr;
    switch (kDirect ? lib.sqlite3_value_type(m) : lib.sqlite3_column_type(s_, i)) {
      case SQLITE_INTEGER:
        return Value(static_cast<long long>(kDirect ? lib.sqlite3_value_int64(m) : lib.sqlite3_column_int64(s_, i)));
      case SQLITE_FLOAT: return Value(kDirect ? lib.sqlite3_value_double(m) : lib.sqlite3_column_double(s_, i));
      case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(kDirect ? lib.sqlite3_value_text(m) : lib.sqlite3_column_text(s_, i));
        // The length is read after the text call, because that call may convert the value to UTF-8
        // and so change its byte count. Using the length, not the terminator, keeps text with
        // embedded zero bytes whole.
        int n = kDirect ? lib.sqlite3_value_bytes(m) : lib.sqlite3_column_bytes(s_, i);
        return Value(std::string(p ? p : "", static_cast<size_t>(n)));
      }
      case SQLITE_BLOB: {
        const auto* p = static_cast<const uint8_t*>(kDirect ? lib.sqlite3_value_blob(m) : lib.sqlite3_column_blob(s_, i));
        int n = kDirect ? lib.sqlite3_value_bytes(m) : lib.sqlite3_column_bytes(s_, i);
        return Value::FromBlob(std::vector<uint8_t>(p, p + n));
      }
      default: return Value();
    }
  }

  // Copies the current row out of SQLite, so the values remain usable after the next Step, which
  // discards the statement's own buffers.
  std::vector<Value> Row() const {
    std::vector<Value> r;
    int n = Columns();
    r.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) r.push_back(Column(i));
    return r;
  }

  std::string ColumnName(int i) const {
    const char* n = lib.sqlite3_column_name(s_, i);
    return n ? n : "";
  }

 private:
  ConnState* st_;
  sqlite3_stmt* s_ = nullptr;
};

}  // namespace detail

using detail::Stmt;

namespace {

void ExecPlain(ConnState* st, const char* sql) {
  Stmt s(st, sql);
  while (s.Step()) {
  }
}

// Held in a function so that testing::LoadSqliteFrom can change the name before the first load;
// the loader reads it here.
std::string& SqliteLibrary() {
  static std::string name = KORVEL_LATE_LIBRARY;
  return name;
}

// A library that cannot be loaded fails the open (and the next open tries
// again). SQLite counts its own memory under a global lock around every
// allocation unless told before its first use not to; nothing here asks for
// the count or sets a heap limit, which are all that the count serves.
// Each connection's page cache would start with room for 20 pages, every
// one written to at once; the catalogues are of a few pages each, so pages
// are allocated as they are read.
void LoadSqliteOnce(ConnState* st) {
  static std::once_flag once;
  try {
    // When the lambda throws, call_once leaves the flag unset, which is what lets a later open try
    // again. Threads opening at the same time wait here until the table is filled.
    std::call_once(once, [] {
      const char* name = SqliteLibrary().c_str();
      void* h = sys::LateHandle(name, sys::LateBinding::OwnFirst);
      // Filled locally and copied to lib when complete, so a failed lookup halfway through the
      // list does not leave lib partly set.
      SqliteFunctions f;
#define KORVEL_SQLITE_LOOKUP(fn) f.fn = reinterpret_cast<decltype(f.fn)>(sys::LateSymbolOf(h, name, #fn));
      KORVEL_SQLITE_FUNCTIONS(KORVEL_SQLITE_LOOKUP)
#undef KORVEL_SQLITE_LOOKUP
      lib = f;
      // sqlite3_config is accepted only until SQLite initialises itself, which the first
      // sqlite3_open_v2 does, so both settings belong inside this one-time step.
      lib.sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
      lib.sqlite3_config(SQLITE_CONFIG_PAGECACHE, static_cast<void*>(nullptr), 0, 0);
    });
  } catch (const std::runtime_error& e) {
    Raise(st, errLibraryLoad, std::string("データベースを開けません。") + e.what());
  }
}

void CheckOpen(ConnState* st) {
  if (!st || !st->db) RaiseClosed(st);
}

struct ColumnInfo {
  std::string name;
  int pk = 0;  // 1-based position in the primary key, 0 when not part of it
};

std::vector<ColumnInfo> TableColumns(ConnState* st, const std::string& table) {
  Stmt s(st, "SELECT name, pk FROM pragma_table_info(?) ORDER BY cid");
  s.Bind({Value(table)});
  std::vector<ColumnInfo> cols;
  while (s.Step()) cols.push_back({s.Column(0).AsString(), static_cast<int>(s.Column(1).AsLong())});
  return cols;
}

// The test for an empty result marks the first name reliably, since QuoteIdentifier returns at
// least its two quote characters, even for an empty name.
std::string JoinQuoted(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) {
    if (!out.empty()) out += ", ";
    out += QuoteIdentifier(n);
  }
  return out;
}

}  // namespace

// ------------------------------------------------------------------ values

Value Value::FromBlob(std::vector<uint8_t> bytes) {
  Value v;
  v.v_ = std::move(bytes);
  return v;
}

// Integers pass through untouched; doubles and text go through AsDouble and are rounded to the
// nearest whole number, with ties to even: 2.5 gives 2 and 3.5 gives 4. Null and blobs raise
// errors.
int64_t Value::AsLong() const {
  switch (kind()) {
    case Kind::Null: Raise(nullptr, errInvalidUseOfNull, "Null の使い方が不正です。");
    case Kind::Integer: return std::get<int64_t>(v_);
    case Kind::Blob: Raise(nullptr, vb::errTypeMismatch, "型が一致しません。");
    default: break;
  }
  double d = AsDouble();
  double r = std::nearbyint(d);  // the default rounding mode rounds half to even
  // The upper bound is exclusive because 2^63 is exactly representable as a double but is one more
  // than the largest int64_t. Written as a negation, the test also catches NaN, which fails both
  // comparisons.
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
    Raise(nullptr, vb::errOverflow, "オーバーフローしました。");
  return static_cast<int64_t>(r);
}

int32_t Value::AsInt32() const {
  int64_t v = AsLong();
  if (v < INT32_MIN || v > INT32_MAX) Raise(nullptr, vb::errOverflow, "オーバーフローしました。");
  return static_cast<int32_t>(v);
}

// The range is checked after rounding: 32766.5 rounds to 32766 and fits, whereas 32767.5 rounds to
// 32768 and overflows.
int16_t Value::AsInt16() const {
  int64_t v = AsLong();
  if (v < INT16_MIN || v > INT16_MAX) Raise(nullptr, vb::errOverflow, "オーバーフローしました。");
  return static_cast<int16_t>(v);
}

// Text is parsed by vb::CDbl, whose errors pass through to the caller. Null is reported with its
// own number, apart from the type mismatch of a blob.
double Value::AsDouble() const {
  switch (kind()) {
    case Kind::Null: Raise(nullptr, errInvalidUseOfNull, "Null の使い方が不正です。");
    case Kind::Integer: return static_cast<double>(std::get<int64_t>(v_));
    case Kind::Double: return std::get<double>(v_);
    case Kind::Text: return vb::CDbl(std::get<std::string>(v_));
    case Kind::Blob: break;
  }
  Raise(nullptr, vb::errTypeMismatch, "型が一致しません。");
}

float Value::AsFloat() const { return vb::CSng(AsDouble()); }

// Text is first tried as the words True and False, trimmed and in any ASCII case, because vb::CDbl
// is meant for numbers. Other text and doubles are true when non-zero; Null and blobs raise
// through AsDouble.
bool Value::AsBool() const {
  switch (kind()) {
    case Kind::Integer: return std::get<int64_t>(v_) != 0;
    case Kind::Text: {
      const auto& s = std::get<std::string>(v_);
      std::string t = vb::Trim(s);
      if (IEquals(t, "True")) return true;
      if (IEquals(t, "False")) return false;
      return vb::CDbl(s) != 0.0;
    }
    default: return AsDouble() != 0.0;
  }
}

// Unlike the numeric conversions, this accepts Null and returns an empty string, so a caller that
// must tell Null from empty text has to check for Null first. A blob's bytes are copied unchanged,
// without any check of their encoding.
std::string Value::AsString() const {
  switch (kind()) {
    case Kind::Null: return "";
    case Kind::Integer: return std::to_string(std::get<int64_t>(v_));
    case Kind::Double: return vb::CStr(std::get<double>(v_));
    case Kind::Text: return std::get<std::string>(v_);
    case Kind::Blob: {
      const auto& b = std::get<std::vector<uint8_t>>(v_);
      return std::string(b.begin(), b.end());
    }
  }
  return "";
}

const std::vector<uint8_t>& Value::AsBlob() const {
  if (kind() != Kind::Blob) Raise(nullptr, vb::errTypeMismatch, "型が一致しません。");
  return std::get<std::vector<uint8_t>>(v_);
}

// Doubling an inner quote keeps it part of the name: a"b becomes "a""b". Table and column names
// cannot be bound as parameters, so the SQL built here passes them through this function.
std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// -------------------------------------------------------------- connection

Connection::Connection() : st_(std::make_shared<ConnState>()) {}
// Close ends an unfinished transaction by rolling it back. Nothing may escape a destructor, hence
// the catch-all.
Connection::~Connection() {
  try {
    Close();
  } catch (...) {
  }
}
Connection::Connection(Connection&& o) noexcept : st_(std::move(o.st_)) {
  // The moved-from object gets a fresh closed state, since Path, IsReadOnly and others use st_
  // without testing it for null.
  o.st_ = std::make_shared<ConnState>();
}
Connection& Connection::operator=(Connection&& o) noexcept {
  if (this != &o) {
    try {
      Close();
    } catch (...) {
    }
    st_ = std::move(o.st_);
    o.st_ = std::make_shared<ConnState>();
  }
  return *this;
}

// The old database is closed first, so after a failed open the connection is closed and not still
// on the previous file. The error fields are cleared after that and then describe this open.
void Connection::Open(const std::string& path, const OpenOptions& options) {
  Close();
  ConnState* st = st_.get();
  st->lastErrNum = 0;
  st->lastErrText.clear();
  namespace fs = std::filesystem;
  std::error_code ec;
  // An absolute path never reads as an SQLite URI ("file:...").
  fs::path abs = fs::absolute(fs::path(path), ec);
  if (ec || path.empty()) Raise(st, errFileNotFound, "ファイル '" + path + "' が見つかりませんでした。");
  // Without the create option a missing file, or a path that names a directory, is reported as not
  // found before SQLite is even loaded.
  if (!options.create && !fs::is_regular_file(abs, ec))
    Raise(st, errFileNotFound, "ファイル '" + path + "' が見つかりませんでした。");

  // A file without write permission is opened for reading only, whoever
  // runs the program (root included), as every other writer keeps it.
  struct stat mode {};
  const bool readOnly =
      options.readOnly || (::stat(abs.c_str(), &mode) == 0 && S_ISREG(mode.st_mode) && (mode.st_mode & 0222) == 0);
  LoadSqliteOnce(st);
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  // Creating needs a writable open, so with readOnly set the create option adds nothing, and a
  // missing file then fails inside SQLite.
  if (options.create && !readOnly) flags |= SQLITE_OPEN_CREATE;
  if (options.oneThread) flags |= SQLITE_OPEN_NOMUTEX;
  sqlite3* h = nullptr;
  int rc = lib.sqlite3_open_v2(abs.string().c_str(), &h, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. The message is copied from it
    // first, and the handle must then still be closed.
    std::string msg = h ? lib.sqlite3_errmsg(h) : lib.sqlite3_errstr(rc);
    lib.sqlite3_close_v2(h);
    Raise(st, kSqliteErrorBase + (rc & 0xff), SqliteText(rc, msg));
  }
  // The state is filled in before the set-up statements, because Stmt refuses a state whose db is
  // null. The catch block below undoes this when one of them fails.
  st->db = h;
  st->path = path;
  st->readOnly = readOnly;
  st->oneThread = options.oneThread;
  st->transLevel = 0;
  ++st->generation;
  try {
    // A negative timeout counts as 0, which makes a locked database fail at once instead of
    // waiting.
    lib.sqlite3_busy_timeout(h, std::max(0, options.busyTimeoutMs));
    // Defensive mode makes SQLite refuse ordinary SQL that could damage the file, such as direct
    // writes to the schema table.
    lib.sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (options.exclusive) {
      // Set before the switch to WAL: a connection already in exclusive mode at its first WAL
      // access keeps the log's index in its own memory and needs no shared-memory file.
      ExecPlain(st, "PRAGMA locking_mode=EXCLUSIVE");
      // Take the lock now, so a second opener fails at its open.
      if (readOnly) {
        ExecPlain(st, "SELECT count(*) FROM sqlite_master");
      } else {
        // The catalogues write row by row without transactions; a synced
        // rollback journal per row costs milliseconds each. A write-ahead
        // log with normal syncing keeps the file consistent at a fraction
        // of that; Close returns the file to its usual journal.
        ExecPlain(st, "PRAGMA journal_mode=WAL");
        ExecPlain(st, "PRAGMA synchronous=NORMAL");
        st->walForSession = true;
        // An empty transaction is enough to take the lock, because in exclusive locking mode
        // SQLite does not give it up at COMMIT but holds it until the connection closes.
        ExecPlain(st, "BEGIN EXCLUSIVE");
        ExecPlain(st, "COMMIT");
      }
    }
    // Proves the file is a database and readable now.
    ExecPlain(st, "SELECT count(*) FROM sqlite_master");
  } catch (...) {
    // sqlite3_exec is called directly, its result unused, since ExecPlain could throw again here
    // and would overwrite the recorded error that is about to be rethrown.
    if (st->walForSession) lib.sqlite3_exec(h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    st->walForSession = false;
    lib.sqlite3_close_v2(h);
    st->db = nullptr;
    // A second change after the one on opening, so the generation of the failed open is never
    // current again.
    ++st->generation;
    throw;
  }
}

// Does nothing when already closed, so it can be called repeatedly. Recordsets still open notice
// the close through the generation number or the null db.
void Connection::Close() {
  ConnState* st = st_.get();
  if (!st || !st->db) return;
  if (st->walForSession) {
    // Checkpoints the log into the file and removes it.
    if (st->transLevel > 0 && !lib.sqlite3_get_autocommit(st->db))
      lib.sqlite3_exec(st->db, "ROLLBACK", nullptr, nullptr, nullptr);
    lib.sqlite3_exec(st->db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    st->walForSession = false;
  }
  // The v2 close succeeds even while statements are unfinalized; SQLite then frees the handle when
  // the last of them is finalized, as when a RowReader outlives its Connection.
  lib.sqlite3_close_v2(st->db);  // rolls back an open transaction
  st->db = nullptr;
  st->transLevel = 0;
  ++st->generation;
}

bool Connection::IsOpen() const { return st_ && st_->db; }
const std::string& Connection::Path() const { return st_->path; }
bool Connection::IsReadOnly() const { return st_->readOnly; }

// Steps to the end, dropping any rows the statement returns, so INSERT and UPDATE take full effect
// before the count is read.
int64_t Connection::Execute(std::string_view sql, const Params& params) {
  ConnState* st = st_.get();
  CheckOpen(st);
  Stmt s(st, sql);
  s.Bind(params);
  while (s.Step()) {
  }
  // sqlite3_changes64 keeps the count of the last INSERT, UPDATE or DELETE, so a SELECT would
  // otherwise report the rows of an earlier statement.
  if (lib.sqlite3_stmt_readonly(s.get())) return 0;
  return lib.sqlite3_changes64(st->db);
}

int64_t Connection::LastInsertRowId() const {
  CheckOpen(st_.get());
  return lib.sqlite3_last_insert_rowid(st_->db);
}

// Returns the new depth. The outermost level is a real transaction, and deeper ones are
// savepoints, because SQLite does not nest BEGIN. Two calls in a row run BEGIN IMMEDIATE and then
// SAVEPOINT kv_trans_2. The depth rises after the statement has succeeded, so a failure leaves it
// as it was.
int Connection::BeginTrans() {
  ConnState* st = st_.get();
  CheckOpen(st);
  // SQLite may have ended the transaction itself after a serious error. Autocommit being on proves
  // that none is open, so the stale depth is dropped and a real BEGIN follows.
  if (st->transLevel > 0 && lib.sqlite3_get_autocommit(st->db)) st->transLevel = 0;
  if (st->transLevel == 0) {
    // IMMEDIATE takes the write lock at the start, so contention shows here and not at the first
    // write. A read-only connection cannot take that lock and uses a plain BEGIN.
    ExecPlain(st, st->readOnly ? "BEGIN" : "BEGIN IMMEDIATE");
  } else {
    ExecPlain(st, ("SAVEPOINT kv_trans_" + std::to_string(st->transLevel + 1)).c_str());
  }
  return ++st->transLevel;
}

// Ends the innermost level. Releasing a savepoint merges its changes into the level outside it, so
// they reach the file only with the outermost COMMIT.
void Connection::CommitTrans() {
  ConnState* st = st_.get();
  CheckOpen(st);
  // A transaction that SQLite has already rolled back makes this raise an error instead of
  // reporting a commit, since its changes are lost. Rollback treats the same case as success, as
  // its goal is already reached.
  if (st->transLevel > 0 && lib.sqlite3_get_autocommit(st->db)) st->transLevel = 0;
  if (st->transLevel == 0)
    Raise(st, errNotInTransaction, "トランザクションを開始せずに、コミットまたはロールバックしようとしました。");
  if (st->transLevel == 1)
    ExecPlain(st, "COMMIT");
  else
    ExecPlain(st, ("RELEASE kv_trans_" + std::to_string(st->transLevel)).c_str());
  // Reached only after the statement succeeded. When COMMIT fails because the file is busy, the
  // depth stays and the caller can retry or roll back.
  --st->transLevel;
}

void Connection::Rollback() {
  ConnState* st = st_.get();
  CheckOpen(st);
  if (st->transLevel > 0 && lib.sqlite3_get_autocommit(st->db)) {
    // SQLite already rolled the transaction back after a severe error.
    st->transLevel = 0;
    return;
  }
  if (st->transLevel == 0)
    Raise(st, errNotInTransaction, "トランザクションを開始せずに、コミットまたはロールバックしようとしました。");
  if (st->transLevel == 1) {
    ExecPlain(st, "ROLLBACK");
  } else {
    std::string sp = "kv_trans_" + std::to_string(st->transLevel);
    // ROLLBACK TO undoes the changes but leaves the savepoint itself open, so RELEASE has to
    // follow to remove it. From depth 3 both name kv_trans_3, and depth 2 continues untouched.
    ExecPlain(st, ("ROLLBACK TO " + sp).c_str());
    ExecPlain(st, ("RELEASE " + sp).c_str());
  }
  --st->transLevel;
}

int Connection::TransactionLevel() const { return st_->transLevel; }

std::vector<std::string> Connection::TableNames() const {
  ConnState* st = st_.get();
  CheckOpen(st);
  // The underscore is a LIKE wildcard, so it is escaped: sqlite_sequence is left out, while a
  // table called sqlitex stays in.
  Stmt s(st, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
  std::vector<std::string> names;
  while (s.Step()) names.push_back(s.Column(0).AsString());
  return names;
}

// Returns the name as the schema spells it, so later SQL and messages use the stored form, or an
// empty string when there is no such table.
std::string Connection::FindTable(std::string_view name) const {
  for (const auto& t : TableNames())
    if (IEquals(t, name)) return t;
  return "";
}

void Connection::CheckIntegrity() const {
  ConnState* st = st_.get();
  CheckOpen(st);
  // The argument 1 stops the check at the first problem. A sound file gives the single row "ok";
  // other text becomes the detail of a corruption error.
  Stmt s(st, "PRAGMA integrity_check(1)");
  const std::string first = s.Step() ? s.Column(0).AsString() : std::string("ok");
  if (first != "ok") Raise(st, kSqliteErrorBase + SQLITE_CORRUPT, SqliteText(SQLITE_CORRUPT, first));
}

int32_t Connection::LastErrorNumber() const { return st_->lastErrNum; }
const std::string& Connection::LastErrorText() const { return st_->lastErrText; }
void Connection::ClearError() {
  st_->lastErrNum = 0;
  st_->lastErrText.clear();
}

// Begins at once, so the constructor can throw, for example when another connection holds the
// write lock. The Connection is kept by reference and must outlive this object.
Transaction::Transaction(Connection& conn) : conn_(conn) { conn_.BeginTrans(); }
Transaction::~Transaction() {
  if (done_) return;
  try {
    // A connection closed in the meantime has already rolled back. Just one level is undone, so
    // nested Transaction objects must end in reverse order, as scopes do by themselves.
    if (conn_.IsOpen() && conn_.TransactionLevel() > 0) conn_.Rollback();
  } catch (...) {
  }
}
void Transaction::Commit() {
  if (done_) return;
  conn_.CommitTrans();
  // Set after the commit succeeded. If CommitTrans throws, the destructor still rolls back; a
  // second Commit after a success does nothing.
  done_ = true;
}

// ------------------------------------------------------- ADO-style recordset

struct RowReader::Impl {
  // The parameter st hides the member of that name, which is still null here. RowReader's
  // constructor sets the member right afterwards, and from then on it keeps alive the state that
  // Stmt points to.
  Impl(ConnState* st, std::string_view sql) : s(st, sql), oneThread(st->oneThread) {}
  std::shared_ptr<ConnState> st;
  Stmt s;
  std::vector<std::string> names;
  bool onRow = false;
  bool oneThread;
};

// Prepares and binds but reads no row: Next must be called before the first field. Column names
// are collected once, so FieldCount and FieldNames need no SQLite call.
RowReader::RowReader(Connection& conn, std::string_view sql, const Params& params) {
  auto st = conn.State();
  CheckOpen(st.get());
  p_ = std::make_unique<Impl>(st.get(), sql);
  p_->st = st;
  p_->s.Bind(params);
  const int n = p_->s.Columns();
  for (int i = 0; i < n; ++i) p_->names.push_back(p_->s.ColumnName(i));
}

RowReader::~RowReader() = default;

// Rows are fetched one at a time and not stored. After the last row onRow is false, and a field
// read raises the no-current-record error.
bool RowReader::Next() {
  p_->onRow = p_->s.Step();
  return p_->onRow;
}

int RowReader::FieldCount() const { return static_cast<int>(p_->names.size()); }
const std::vector<std::string>& RowReader::FieldNames() const { return p_->names; }

Value RowReader::Field(int index) const {
  CheckField(index);
  return p_->s.Column(index);
}

void RowReader::CheckField(int index) const {
  if (index < 0 || index >= FieldCount()) RaiseItemNotFound(p_->st.get(), std::to_string(index));
  if (!p_->onRow) RaiseNoCurrent(p_->st.get());
}

namespace {

// The kinds and values as Stmt::Column makes them. sqlite3_column_type,
// _int64, _double, _text and _bytes are each the sqlite3_value_ call of
// that name on the column's value, with the connection's lock around it;
// a connection opened for one thread has no lock, and there the column's
// value is taken once and read directly (what SQLite's multi-thread mode
// allows on the thread that uses the connection).
template <bool kDirect>
[[gnu::always_inline]] inline RowReader::Stored StoredOf(sqlite3_stmt* s, int index) {
  RowReader::Stored v;
  sqlite3_value* m = kDirect ? lib.sqlite3_column_value(s, index) : nullptr;
  auto type = [&] { return kDirect ? lib.sqlite3_value_type(m) : lib.sqlite3_column_type(s, index); };
  switch (type()) {
    case SQLITE_INTEGER:
      v.kind = Value::Kind::Integer;
      v.integer = kDirect ? lib.sqlite3_value_int64(m) : lib.sqlite3_column_int64(s, index);
      break;
    case SQLITE_FLOAT:
      v.kind = Value::Kind::Double;
      v.real = kDirect ? lib.sqlite3_value_double(m) : lib.sqlite3_column_double(s, index);
      break;
    case SQLITE_TEXT: {
      v.kind = Value::Kind::Text;
      const auto* t = reinterpret_cast<const char*>(kDirect ? lib.sqlite3_value_text(m) : lib.sqlite3_column_text(s, index));
      // As in Stmt::Column, the byte count is asked for after the text, because fetching the text
      // may convert it.
      const int n = kDirect ? lib.sqlite3_value_bytes(m) : lib.sqlite3_column_bytes(s, index);
      if (t) v.text = std::string_view(t, static_cast<size_t>(n));
      break;
    }
    // A blob is reported by its kind alone, without its bytes; Field copies those out.
    case SQLITE_BLOB: v.kind = Value::Kind::Blob; break;
    default: break;
  }
  return v;
}

}  // namespace

RowReader::Stored RowReader::FieldStored(int index) const {
  CheckField(index);
  return p_->oneThread ? StoredOf<true>(p_->s.get(), index) : StoredOf<false>(p_->s.get(), index);
}

// Reads several columns in one call, and a negative position gives an empty entry, so a caller can
// keep a slot for a column the query lacks. Positions {2, -1, 0} put column 2 in out[0], an empty
// value in out[1] and column 0 in out[2]. When a later position is bad, the entries before it have
// already been written.
void RowReader::FieldsStored(std::span<const int> positions, std::span<Stored> out) const {
  if (out.size() < positions.size()) Raise(p_->st.get(), vb::errInvalidCall, "読み取り先が足りません。");
  const int n = FieldCount();
  sqlite3_stmt* s = p_->s.get();
  for (size_t i = 0; i < positions.size(); ++i) {
    const int p = positions[i];
    if (p < 0) {
      out[i] = Stored{};
      continue;
    }
    // CheckField's checks, in its order.
    if (p >= n) RaiseItemNotFound(p_->st.get(), std::to_string(p));
    if (!p_->onRow) RaiseNoCurrent(p_->st.get());
    out[i] = p_->oneThread ? StoredOf<true>(s, p) : StoredOf<false>(s, p);
  }
}

// The whole result in memory. The shared state serves error reporting here, so rows already loaded
// remain readable after the connection closes.
struct Recordset::Impl {
  std::shared_ptr<ConnState> st;
  std::vector<std::string> names;
  std::vector<std::vector<Value>> rows;
  size_t pos = 0;
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// Executes the query to its end and stores every row, so memory grows with the result. The old
// content is dropped first and p_ is set last, so a failure leaves the recordset closed.
void Recordset::Open(Connection& conn, std::string_view sql, const Params& params) {
  Close();
  auto st = conn.State();
  CheckOpen(st.get());
  Stmt s(st.get(), sql);
  s.Bind(params);
  auto impl = std::make_unique<Impl>();
  impl->st = st;
  int n = s.Columns();
  for (int i = 0; i < n; ++i) impl->names.push_back(s.ColumnName(i));
  while (s.Step())
    if (n > 0) impl->rows.push_back(s.Row());
  // IsOpen is therefore false after an INSERT or similar statement has run successfully.
  if (n == 0) return;  // an action statement: done, and nothing to read
  p_ = std::move(impl);
}

void Recordset::Close() { p_.reset(); }
bool Recordset::IsOpen() const { return p_ != nullptr; }

bool Recordset::Eof() const {
  if (!p_) RaiseClosed(nullptr);
  return p_->pos >= p_->rows.size();
}

// There is no backward move in this recordset, so the cursor cannot stand before the first row,
// and an empty result is the one case to report.
bool Recordset::Bof() const {
  if (!p_) RaiseClosed(nullptr);
  return p_->rows.empty();
}

// Stepping from the last row to the end is allowed and makes Eof true; one more step raises an
// error.
void Recordset::MoveNext() {
  if (!p_) RaiseClosed(nullptr);
  if (p_->pos >= p_->rows.size()) RaiseNoCurrent(p_->st.get());
  ++p_->pos;
}

// Accepts an empty result, where Eof simply stays true, unlike DaoRecordset::MoveFirst, which
// raises.
void Recordset::MoveFirst() {
  if (!p_) RaiseClosed(nullptr);
  p_->pos = 0;
}

const Value& Recordset::Fields(std::string_view name) const {
  if (!p_) RaiseClosed(nullptr);
  int i = FindName(p_->names, name);
  if (i < 0) RaiseItemNotFound(p_->st.get(), name);
  return Fields(i);
}

// Returns a reference into the stored rows. It stays valid across moves, until the recordset is
// closed, reopened or destroyed.
const Value& Recordset::Fields(int index) const {
  if (!p_) RaiseClosed(nullptr);
  if (index < 0 || index >= static_cast<int>(p_->names.size()))
    RaiseItemNotFound(p_->st.get(), std::to_string(index));
  if (p_->pos >= p_->rows.size()) RaiseNoCurrent(p_->st.get());
  return p_->rows[p_->pos][static_cast<size_t>(index)];
}

bool Recordset::HasField(std::string_view name) const {
  return p_ && FindName(p_->names, name) >= 0;
}

int Recordset::FieldCount() const {
  if (!p_) RaiseClosed(nullptr);
  return static_cast<int>(p_->names.size());
}

const std::string& Recordset::FieldName(int index) const {
  if (!p_) RaiseClosed(nullptr);
  if (index < 0 || index >= static_cast<int>(p_->names.size()))
    RaiseItemNotFound(p_->st.get(), std::to_string(index));
  return p_->names[static_cast<size_t>(index)];
}

const std::vector<std::string>& Recordset::FieldNames() const {
  if (!p_) RaiseClosed(nullptr);
  return p_->names;
}

// ------------------------------------------------------- DAO-style recordset

namespace {

// Upper-cased text outside literals and quoted names, for keyword checks.
std::string Unquoted(std::string_view sql) {
  // Each input byte yields one output byte, with quoted text blanked and not removed. OpenDynaset
  // depends on this, as it uses an offset found in the result to cut the original SQL.
  std::string out;
  char quote = 0;
  for (char c : sql) {
    if (quote) {
      // A doubled quote, as in 'it''s', closes the literal and opens it again at the next byte, so
      // the blanking continues without a special case.
      if (c == quote || (quote == '[' && c == ']')) quote = 0;
      out += ' ';
      continue;
    }
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      quote = c;
      out += ' ';
      continue;
    }
    unsigned char u = static_cast<unsigned char>(c);
    out += (u < 0x80) ? static_cast<char>(std::toupper(u)) : c;
  }
  return out;
}

// Matches whole words: GROUP is found in "A GROUP BY B" but not in GROUP_ID. Bytes from 0x80 up
// count as letters, so a keyword attached to a Japanese identifier does not match either.
bool HasWord(const std::string& upper, std::string_view word) {
  size_t p = 0;
  auto isId = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
  };
  while ((p = upper.find(word, p)) != std::string::npos) {
    bool before = p == 0 || !isId(upper[p - 1]);
    bool after = p + word.size() >= upper.size() || !isId(upper[p + word.size()]);
    if (before && after) return true;
    p += word.size();
  }
  return false;
}

}  // namespace

// A table-type recordset takes its snapshot of the index order only when a
// move needs it: a seek, a field read or a write by rowid works without
// one, so looking up and writing single rows stays cheap on a large table.
// Until then the cursor is held as a row (or an end) of the table.
struct DaoRecordset::Impl {
  // Place of the cursor while rows is empty and unread: on the first row, before the start, past
  // the end, or on the row lazyRowid.
  enum class Lazy { First, Begin, End, Row };

  std::shared_ptr<ConnState> st;
  uint64_t generation = 0;
  uint64_t id = 0;
  bool tableType = false;
  std::string table;                  // base table; "" when read-only
  std::vector<std::string> names;     // field names as the recordset shows them
  std::vector<std::string> srcCols;   // their columns in the base table
  std::vector<std::vector<Value>> fixedRows;  // rows of a read-only dynaset
  // Mutable, like the cursor fields below, because const queries such as Eof and RecordCount may
  // have to take the snapshot through Snap.
  mutable std::vector<int64_t> rows;  // rowids (or fixedRows indices) in order
  mutable int64_t pos = 0;            // -1 before the start, size() past the end
  // Starts true and stays true for a dynaset, whose rows are collected at opening; Place and
  // Invalidate are used on table-type recordsets alone.
  mutable bool snapValid = true;
  mutable Lazy lazy = Lazy::First;    // the cursor while there is no snapshot
  mutable int64_t lazyRowid = 0;
  bool onDeleted = false;  // on a deleted row; the position holds the row that followed
  std::string index;
  std::vector<std::string> indexCols;
  std::vector<bool> indexDesc;        // descending columns of the index
  bool noMatch = false;
  mutable bool cacheValid = false;
  mutable std::vector<Value> cache;
  // The mode, buf, dirty and editRowid together hold a pending AddNew or Edit. The first two
  // vectors run parallel to names, and nothing reaches the table before Update.
  EditMode mode = EditMode::None;
  std::vector<Value> buf;
  std::vector<bool> dirty;
  int64_t editRowid = 0;
  Bookmark lastModified;

  ConnState* S() const { return st.get(); }
  int64_t N() const { return static_cast<int64_t>(rows.size()); }
  bool LazyRow() const { return !snapValid && lazy == Lazy::Row; }

  // Comparing generations as well as the handle catches a connection that was closed and opened
  // again, perhaps on another file, where the stored rowids would name unrelated rows.
  void Check() const {
    if (!st || !st->db || st->generation != generation) RaiseClosed(st.get());
  }

  // Index order, or its reverse.
  std::string OrderBy(bool reverse = false) const {
    // The rowid at the end breaks ties, so equal keys have a fixed order. For an index on a and
    // descending b the result is "a", "b" DESC, rowid, and reversed it is "a" DESC, "b", rowid
    // DESC. Without an index it is the rowid alone.
    std::string o;
    for (size_t i = 0; i < indexCols.size(); ++i)
      o += QuoteIdentifier(indexCols[i]) + (indexDesc[i] != reverse ? " DESC, " : ", ");
    return o + (reverse ? "rowid DESC" : "rowid");
  }

  // Reads the rowids of the whole table in index order and turns the lazy cursor into a position.
  // Its cost grows with the table, which is why callers that can answer from a lazy row do not
  // call it.
  void Snap() const {
    if (snapValid) return;
    Stmt s(S(), "SELECT rowid FROM " + QuoteIdentifier(table) + " ORDER BY " + OrderBy());
    // Collected aside, so an error while reading leaves the cursor and its lazy state intact.
    std::vector<int64_t> fresh;
    while (s.Step()) fresh.push_back(s.Column(0).AsLong());
    rows = std::move(fresh);
    switch (lazy) {
      case Lazy::First: pos = 0; break;
      case Lazy::Begin: pos = -1; break;
      case Lazy::End: pos = N(); break;
      case Lazy::Row: {
        auto it = std::find(rows.begin(), rows.end(), lazyRowid);
        // A row deleted since the cursor was placed is not found, and the cursor then stands past
        // the end.
        pos = it == rows.end() ? N() : static_cast<int64_t>(it - rows.begin());
        break;
      }
    }
    snapValid = true;
  }

  // Drops the snapshot (the table changed), keeping the cursor's place.
  void Invalidate() {
    if (!snapValid) return;
    // Remembers the row by rowid and not by position, because the position may differ in the new
    // order. After a Delete this is the row that followed, which is where MoveNext must go.
    if (pos >= 0 && pos < N()) {
      lazy = Lazy::Row;
      lazyRowid = rows[static_cast<size_t>(pos)];
    } else {
      lazy = pos < 0 && !onDeleted ? Lazy::Begin : Lazy::End;
    }
    rows.clear();
    snapValid = false;
  }

  // Puts the cursor somewhere without reading the table, at the price of dropping the snapshot.
  // Lazy::Row needs a rowid; the other places ignore it.
  void Place(Lazy where, int64_t rowid = 0) {
    rows.clear();
    snapValid = false;
    lazy = where;
    lazyRowid = rowid;
  }

  // A lazy row counts as current without a query. If it has vanished in the meantime, Current
  // finds out when its SELECT returns nothing.
  bool HasCurrent() const {
    if (onDeleted) return false;
    if (LazyRow()) return true;
    Snap();
    return pos >= 0 && pos < N();
  }

  // Requires HasCurrent to be true, as rows is indexed without a check. For a read-only dynaset
  // the result is an index into fixedRows and not a rowid.
  int64_t CurrentRowid() const { return LazyRow() ? lazyRowid : rows[static_cast<size_t>(pos)]; }

  // A deleted row is tested first, so that it gets its own error number and not the general one
  // for a missing record.
  void RequireCurrent() const {
    Check();
    if (onDeleted) RaiseDeleted(S());
    if (!HasCurrent()) RaiseNoCurrent(S());
  }

  void RequireUpdatable() const {
    Check();
    if (table.empty() || st->readOnly)
      Raise(S(), errReadOnly, "データベースまたはオブジェクトは読み取り専用なので、更新できません。");
  }

  // Callers run this after their own checks, so a move refused at the end of the rows keeps both
  // the cached row and the pending edit.
  void Moved() {
    cacheValid = false;
    onDeleted = false;
    mode = EditMode::None;  // moving drops an unsaved edit, as DAO does
  }

  // Fetches the current row by rowid on first use and keeps it until a move, an Update or a
  // Delete. A change made to that row by other SQL is therefore not seen before then. The
  // reference is to the cache, which the next fetch overwrites.
  const std::vector<Value>& Current() const {
    RequireCurrent();
    if (cacheValid) return cache;
    int64_t rid = CurrentRowid();
    if (table.empty()) {
      cache = fixedRows[static_cast<size_t>(rid)];
    } else {
      Stmt s(S(), "SELECT " + JoinQuoted(srcCols) + " FROM " + QuoteIdentifier(table) + " WHERE rowid = ?");
      s.Bind({Value(static_cast<long long>(rid))});
      if (!s.Step()) RaiseDeleted(S());
      cache = s.Row();
    }
    cacheValid = true;
    return cache;
  }

  int Field(std::string_view name) const {
    int i = FindName(names, name);
    if (i < 0) RaiseItemNotFound(S(), name);
    return i;
  }
};

DaoRecordset::DaoRecordset() = default;
DaoRecordset::~DaoRecordset() = default;
DaoRecordset::DaoRecordset(DaoRecordset&&) noexcept = default;
DaoRecordset& DaoRecordset::operator=(DaoRecordset&&) noexcept = default;

// Reads the column list but no rows, so opening a large table is cheap. With no index chosen yet,
// the order is by rowid.
DaoRecordset DaoRecordset::OpenTable(Connection& conn, std::string_view tableName) {
  auto st = conn.State();
  CheckOpen(st.get());
  std::string real = conn.FindTable(tableName);
  if (real.empty())
    Raise(st.get(), errTableNotFound,
          "入力テーブルまたはクエリ '" + std::string(tableName) + "' が見つかりません。");
  auto impl = std::make_unique<Impl>();
  impl->st = st;
  impl->generation = st->generation;
  impl->id = gNextId++;
  impl->tableType = true;
  impl->table = real;
  for (const auto& c : TableColumns(st.get(), real)) impl->names.push_back(c.name);
  impl->srcCols = impl->names;
  impl->Place(Impl::Lazy::First);
  DaoRecordset rs;
  rs.p_ = std::move(impl);
  return rs;
}

// Tries to make the result updatable by storing only the rowids and reading each row when it
// becomes current. Otherwise all rows are copied into fixedRows and the empty table name marks the
// recordset as read-only. In the first case the set and order of rows stay as they were at
// opening, while the values are current.
DaoRecordset DaoRecordset::OpenDynaset(Connection& conn, std::string_view sql, const Params& params) {
  auto st = conn.State();
  ConnState* S = st.get();
  CheckOpen(S);
  auto impl = std::make_unique<Impl>();
  impl->st = st;
  impl->generation = st->generation;
  impl->id = gNextId++;

  Stmt s(S, sql);
  s.Bind(params);
  int n = s.Columns();
  if (n == 0) Raise(S, errNotSupported, "この種類のオブジェクトではこの操作はサポートされていません。");
  for (int i = 0; i < n; ++i) impl->names.push_back(s.ColumnName(i));

  // Updatable when every column is a plain column of one table and the
  // query neither merges nor groups rows; then each row is found again by
  // its rowid.
  std::string base;
  bool single = true;
  for (int i = 0; i < n && single; ++i) {
    // These three functions need an SQLite built with SQLITE_ENABLE_COLUMN_METADATA. They return
    // null for an expression such as a + 1, which has no column to write back to.
    const char* t = lib.sqlite3_column_table_name(s.get(), i);
    const char* c = lib.sqlite3_column_origin_name(s.get(), i);
    const char* d = lib.sqlite3_column_database_name(s.get(), i);
    if (!t || !c || !d || std::string_view(d) != "main") {
      single = false;
      break;
    }
    if (base.empty()) base = t;
    else if (!IEquals(base, t)) single = false;
    impl->srcCols.push_back(c);
  }
  std::string upper = Unquoted(sql);
  size_t lead = upper.find_first_not_of(" \t\r\n");
  if (single) {
    // The character after SELECT must not be a letter or digit. A query that starts with WITH does
    // not qualify and becomes read-only.
    bool plainSelect = lead != std::string::npos && upper.compare(lead, 6, "SELECT") == 0 &&
                       lead + 6 < upper.size() && !std::isalnum(static_cast<unsigned char>(upper[lead + 6]));
    if (!plainSelect || HasWord(upper, "DISTINCT") || HasWord(upper, "GROUP") || HasWord(upper, "UNION") ||
        HasWord(upper, "INTERSECT") || HasWord(upper, "EXCEPT") || HasWord(upper, "JOIN"))
      single = false;
  }
  if (single) {
    // For "select a, b from t" this yields a SELECT of rowid, a and b from t. The original names
    // and parameters are untouched, so the same params can be bound again.
    std::string rewritten = "SELECT rowid AS kv_rowid__, " + std::string(sql.substr(lead + 6));
    sqlite3_stmt* probe = nullptr;
    // A trial run of the compiler: for a WITHOUT ROWID table there is no such column and the
    // preparation fails, which selects the read-only path instead of raising an error.
    int rc = lib.sqlite3_prepare_v2(S->db, rewritten.c_str(), -1, &probe, nullptr);
    lib.sqlite3_finalize(probe);
    if (rc == SQLITE_OK) {
      Stmt r(S, rewritten);
      r.Bind(params);
      while (r.Step()) impl->rows.push_back(r.Column(0).AsLong());
      impl->table = base;
    } else {
      single = false;
    }
  }
  if (!single) {
    // The original statement was bound but not yet stepped, so its rows can be read now from the
    // start. Here rows holds 0, 1, 2 and so on, which CurrentRowid passes on as indices.
    impl->srcCols.clear();
    while (s.Step()) {
      impl->rows.push_back(static_cast<int64_t>(impl->fixedRows.size()));
      impl->fixedRows.push_back(s.Row());
    }
  }
  impl->pos = 0;
  DaoRecordset rs;
  rs.p_ = std::move(impl);
  return rs;
}

void DaoRecordset::Close() { p_.reset(); }
bool DaoRecordset::IsOpen() const { return p_ && p_->st && p_->st->db && p_->st->generation == p_->generation; }
bool DaoRecordset::IsTableType() const { return p_ && p_->tableType; }
bool DaoRecordset::IsUpdatable() const { return p_ && !p_->table.empty() && !p_->st->readOnly; }

// Opens nearly every method below: it refuses a closed recordset, names the Impl m and checks the
// connection's generation. Methods that read only stored data skip it and keep working after the
// connection closes.
#define KV_IMPL()                        \
  if (!p_) RaiseClosed(nullptr);         \
  Impl& m = *p_;                         \
  m.Check()

// Chooses the order for moves and the columns for Seek, then puts the cursor on the first row.
// Everything is gathered in locals, so an unknown name leaves the earlier index and position in
// force.
void DaoRecordset::Index(std::string_view indexName) {
  KV_IMPL();
  if (!m.tableType) Raise(m.S(), errNotSupported, "この種類のオブジェクトではこの操作はサポートされていません。");
  std::vector<std::string> cols;
  std::vector<bool> desc;
  if (IEquals(indexName, "PrimaryKey")) {
    std::vector<ColumnInfo> info = TableColumns(m.S(), m.table);
    std::vector<ColumnInfo> pk;
    for (const auto& c : info)
      if (c.pk > 0) pk.push_back(c);
    std::sort(pk.begin(), pk.end(), [](const ColumnInfo& a, const ColumnInfo& b) { return a.pk < b.pk; });
    for (const auto& c : pk) cols.push_back(c.name);
    desc.assign(cols.size(), false);
  }
  // Also reached for "PrimaryKey" on a table without a declared key, where an index really bearing
  // that name is then accepted.
  if (cols.empty()) {
    Stmt l(m.S(), "SELECT name FROM pragma_index_list(?)");
    l.Bind({Value(m.table)});
    std::string found;
    while (l.Step()) {
      std::string n = l.Column(0).AsString();
      if (IEquals(n, indexName)) found = n;
    }
    if (!found.empty()) {
      // The xinfo form also lists the columns SQLite appends to reach the row; key = 1 leaves
      // these out. desc is quoted because it is an SQL keyword.
      Stmt c(m.S(), "SELECT name, \"desc\" FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno");
      c.Bind({Value(found)});
      while (c.Step()) {
        Value v = c.Column(0);
        if (v.IsNull()) {  // an expression index cannot order a table here
          cols.clear();
          break;
        }
        cols.push_back(v.AsString());
        desc.push_back(c.Column(1).AsLong() != 0);
      }
    }
  }
  if (cols.empty())
    Raise(m.S(), errNotAnIndex, "'" + std::string(indexName) + "' はこのテーブルのインデックスではありません。");
  m.index = std::string(indexName);
  m.indexCols = cols;
  m.indexDesc = desc;
  m.Moved();
  m.Place(Impl::Lazy::First);
}

const std::string& DaoRecordset::Index() const {
  if (!p_) RaiseClosed(nullptr);
  return p_->index;
}

// Finds one row by the leading columns of the index without a snapshot, then holds it as a lazy
// row. Fewer keys than index columns are allowed: one key on an index (a, b) compares a alone. A
// miss is not an error; it sets NoMatch and puts the cursor past the end.
void DaoRecordset::Seek(std::string_view comparison, const Params& keys) {
  KV_IMPL();
  if (!m.tableType) Raise(m.S(), errNotSupported, "この種類のオブジェクトではこの操作はサポートされていません。");
  if (m.indexCols.empty()) Raise(m.S(), errNoCurrentIndex, "現在のインデックスがないので、操作は無効です。");
  if (keys.empty() || keys.size() > m.indexCols.size())
    Raise(m.S(), vb::errInvalidCall, "プロシージャの呼び出し、または引数が不正です。");
  std::vector<std::string> cols(m.indexCols.begin(), m.indexCols.begin() + static_cast<long>(keys.size()));
  std::string lhs = "(" + JoinQuoted(cols) + ")";
  std::string rhs = "(";
  // Several keys form a row value, compared from left to right: (a, b) > (1, 5) accepts (1, 6) and
  // (2, 0). With "=" a Null key matches nothing, as usual in SQL.
  for (size_t i = 0; i < keys.size(); ++i) rhs += i ? ", ?" : "?";
  rhs += ")";
  std::string op;
  bool last = false;
  if (comparison == "=") op = "=";
  else if (comparison == ">=") op = ">=";
  else if (comparison == ">") op = ">";
  else if (comparison == "<=") op = "<=", last = true;
  else if (comparison == "<") op = "<", last = true;
  else Raise(m.S(), vb::errInvalidCall, "プロシージャの呼び出し、または引数が不正です。");
  // A row value comparison follows ascending values, which does not agree with the sequence of a
  // descending column. Equality has no direction and stays allowed.
  if (op != "=")
    for (size_t i = 0; i < keys.size(); ++i)
      if (m.indexDesc[i])
        Raise(m.S(), vb::errInvalidCall,
              "降順のインデックスでは比較 '" + std::string(comparison) + "' の Seek はできません。");
  Stmt s(m.S(), "SELECT rowid FROM " + QuoteIdentifier(m.table) + " WHERE " + lhs + " " + op + " " + rhs +
                    " ORDER BY " + m.OrderBy(last) + " LIMIT 1");
  s.Bind(keys);
  // Placed after preparing and binding, so a wrong argument leaves the cursor and a pending edit
  // as they were.
  m.Moved();
  if (!s.Step()) {
    m.noMatch = true;
    m.Place(Impl::Lazy::End);
    return;
  }
  m.noMatch = false;
  m.Place(Impl::Lazy::Row, s.Column(0).AsLong());
}

bool DaoRecordset::NoMatch() const {
  if (!p_) RaiseClosed(nullptr);
  return p_->noMatch;
}

void DaoRecordset::MoveFirst() {
  KV_IMPL();
  m.Snap();
  if (m.rows.empty()) RaiseNoCurrent(m.S());
  m.Moved();
  m.pos = 0;
}

void DaoRecordset::MoveLast() {
  KV_IMPL();
  m.Snap();
  if (m.rows.empty()) RaiseNoCurrent(m.S());
  m.Moved();
  m.pos = m.N() - 1;
}

void DaoRecordset::MoveNext() {
  KV_IMPL();
  // With rows 10, 20, 30 and 20 deleted, the list is 10, 30 and pos is still 1. Advancing pos as
  // well would skip 30, so clearing the flag is the whole move.
  if (m.onDeleted) {  // the row that followed the deleted one now holds its place
    m.Moved();
    return;
  }
  m.Snap();
  if (m.pos >= m.N()) RaiseNoCurrent(m.S());
  m.Moved();
  ++m.pos;
}

void DaoRecordset::MovePrevious() {
  KV_IMPL();
  // Comes before the test for a deleted row because that branch also lowers pos, which has no
  // meaning until a snapshot exists.
  m.Snap();
  if (m.onDeleted) {
    m.Moved();
    --m.pos;
    return;
  }
  if (m.pos < 0 || m.rows.empty()) RaiseNoCurrent(m.S());
  m.Moved();
  // From past the end this lands on the last row, and from the first row it gives -1, where Bof is
  // true.
  --m.pos;
}

bool DaoRecordset::Eof() const {
  KV_IMPL();
  // A deleted row and a lazy row both count as a place among the rows, so neither end is reported,
  // and the lazy case is answered without reading the table.
  if (m.onDeleted || m.LazyRow()) return false;
  m.Snap();
  return m.rows.empty() || m.pos >= m.N();
}

bool DaoRecordset::Bof() const {
  KV_IMPL();
  if (m.onDeleted || m.LazyRow()) return false;
  m.Snap();
  return m.rows.empty() || m.pos < 0;
}

// For a table-type recordset without a snapshot this reads every rowid of the table, so it is
// costly inside a loop that also writes.
int64_t DaoRecordset::RecordCount() const {
  KV_IMPL();
  m.Snap();
  return m.N();
}

// Counts from 0 in the current order, and gives -1 when no record is current. A row found by Seek
// needs the snapshot to learn its position.
int64_t DaoRecordset::AbsolutePosition() const {
  KV_IMPL();
  if (!m.HasCurrent()) return -1;
  m.Snap();
  return m.pos;
}

// Keeps the row's identity and not its position, so on a table the bookmark still works after
// Index changes the order. The id ties it to this recordset.
Bookmark DaoRecordset::GetBookmark() const {
  KV_IMPL();
  m.RequireCurrent();
  return Bookmark{m.CurrentRowid(), m.id};
}

void DaoRecordset::SetBookmark(const Bookmark& b) {
  KV_IMPL();
  if (b.owner != m.id) Raise(m.S(), errBadBookmark, "ブックマークが正しくありません。");
  m.Snap();
  auto it = std::find(m.rows.begin(), m.rows.end(), b.rowid);
  // The row is searched among the known rowids, and one that is gone raises the deleted error
  // while the cursor stays where it was.
  if (it == m.rows.end()) RaiseDeleted(m.S());
  m.Moved();
  m.pos = static_cast<int64_t>(it - m.rows.begin());
}

// AddNew followed by Update leaves the cursor where it was, so passing this to SetBookmark is the
// way to reach the new row.
Bookmark DaoRecordset::LastModified() const {
  KV_IMPL();
  if (m.lastModified.owner != m.id) RaiseNoCurrent(m.S());
  return m.lastModified;
}

Value DaoRecordset::Fields(std::string_view name) const {
  KV_IMPL();
  return Fields(m.Field(name));
}

Value DaoRecordset::Fields(int index) const {
  KV_IMPL();
  if (index < 0 || index >= static_cast<int>(m.names.size())) RaiseItemNotFound(m.S(), std::to_string(index));
  // During an edit the pending values are returned, including those already set. After AddNew a
  // field not yet set reads as Null, even where the table has a default for it.
  if (m.mode != EditMode::None) return m.buf[static_cast<size_t>(index)];
  return m.Current()[static_cast<size_t>(index)];
}

bool DaoRecordset::HasField(std::string_view name) const { return p_ && FindName(p_->names, name) >= 0; }

int DaoRecordset::FieldCount() const {
  if (!p_) RaiseClosed(nullptr);
  return static_cast<int>(p_->names.size());
}

const std::vector<std::string>& DaoRecordset::FieldNames() const {
  if (!p_) RaiseClosed(nullptr);
  return p_->names;
}

// Needs no current record, and the cursor does not move. A pending edit is discarded without being
// written.
void DaoRecordset::AddNew() {
  KV_IMPL();
  m.RequireUpdatable();
  m.mode = EditMode::Add;
  m.buf.assign(m.names.size(), Value());
  m.dirty.assign(m.names.size(), false);
}

void DaoRecordset::Edit() {
  KV_IMPL();
  m.RequireUpdatable();
  m.buf = m.Current();
  m.dirty.assign(m.names.size(), false);
  // The row to write is fixed here. The mode is set last, so a missing current record raises an
  // error without starting an edit.
  m.editRowid = m.CurrentRowid();
  m.mode = EditMode::Edit;
}

void DaoRecordset::SetField(std::string_view name, const Value& v) {
  KV_IMPL();
  if (m.mode == EditMode::None)
    Raise(m.S(), errUpdateWithoutEdit, "Update または CancelUpdate を AddNew または Edit なしで使用しています。");
  size_t i = static_cast<size_t>(m.Field(name));
  m.buf[i] = v;
  // Update writes marked columns alone, so the others keep their stored values, or receive the
  // table's defaults in a new row.
  m.dirty[i] = true;
}

// Writes the marked fields as an INSERT or an UPDATE by rowid. The mode is cleared after the write
// has succeeded, so after a constraint error the values are still pending and can be corrected and
// tried again.
void DaoRecordset::Update() {
  KV_IMPL();
  if (m.mode == EditMode::None)
    Raise(m.S(), errUpdateWithoutEdit, "Update または CancelUpdate を AddNew または Edit なしで使用しています。");
  m.RequireUpdatable();
  // "The first row" must name a row before a new one can take its place.
  if (m.tableType && !m.snapValid && m.lazy == Impl::Lazy::First) m.Snap();
  std::vector<std::string> cols;
  Params vals;
  for (size_t i = 0; i < m.names.size(); ++i) {
    if (!m.dirty[i]) continue;
    // The same column may be shown twice; write it once, last value wins.
    auto it = std::find(cols.begin(), cols.end(), m.srcCols[i]);
    if (it != cols.end()) {
      // cols and vals stay parallel, so the place of the column is also the place of its value.
      vals[static_cast<size_t>(it - cols.begin())] = m.buf[i];
      continue;
    }
    cols.push_back(m.srcCols[i]);
    vals.push_back(m.buf[i]);
  }
  int64_t rid = 0;
  if (m.mode == EditMode::Add) {
    std::string sql = "INSERT INTO " + QuoteIdentifier(m.table);
    if (cols.empty()) {
      // SQL has no form with an empty column list, so a new row without any set field needs this
      // clause.
      sql += " DEFAULT VALUES";
    } else {
      sql += " (" + JoinQuoted(cols) + ") VALUES (";
      for (size_t i = 0; i < cols.size(); ++i) sql += i ? ", ?" : "?";
      sql += ")";
    }
    Stmt s(m.S(), sql);
    s.Bind(vals);
    s.Step();
    rid = lib.sqlite3_last_insert_rowid(m.st->db);
  } else {
    rid = m.editRowid;
    // An edit that set nothing runs no SQL but still ends normally and becomes the last modified
    // row.
    if (!cols.empty()) {
      std::string sql = "UPDATE " + QuoteIdentifier(m.table) + " SET ";
      for (size_t i = 0; i < cols.size(); ++i) sql += (i ? ", " : "") + QuoteIdentifier(cols[i]) + " = ?";
      sql += " WHERE rowid = ?";
      vals.push_back(Value(static_cast<long long>(rid)));
      Stmt s(m.S(), sql);
      s.Bind(vals);
      s.Step();
      // SQLite counts the rows matched, even when the new values equal the old, so 0 means that
      // the row no longer exists.
      if (lib.sqlite3_changes64(m.st->db) == 0) RaiseDeleted(m.S());
    }
  }
  bool added = m.mode == EditMode::Add;
  m.mode = EditMode::None;
  m.cacheValid = false;
  m.lastModified = Bookmark{rid, m.id};
  if (m.tableType) {
    // The key may have changed or a row joined: the index order is taken
    // again when a move needs it.
    m.Invalidate();
  } else if (added) {
    // A dynaset is not queried again; the new row joins at the end whatever the ORDER BY says. A
    // cursor past the end must move along with the size, or it would suddenly stand on the new
    // row.
    bool atEnd = m.pos >= m.N();
    m.rows.push_back(rid);
    if (atEnd) m.pos = m.N();
  }
}

void DaoRecordset::CancelUpdate() {
  KV_IMPL();
  if (m.mode == EditMode::None)
    Raise(m.S(), errUpdateWithoutEdit, "Update または CancelUpdate を AddNew または Edit なしで使用しています。");
  // The cursor did not move during the edit, so fields read from the same current row as before.
  m.mode = EditMode::None;
}

EditMode DaoRecordset::GetEditMode() const { return p_ ? p_->mode : EditMode::None; }

// Removes the current row and leaves the cursor on the gap. Until a move, field reads raise the
// deleted-record error, and Eof and Bof are false.
void DaoRecordset::Delete() {
  KV_IMPL();
  m.RequireUpdatable();
  m.RequireCurrent();
  m.Snap();  // the row that follows is found in the order before the delete
  m.mode = EditMode::None;
  int64_t rid = m.rows[static_cast<size_t>(m.pos)];
  Stmt s(m.S(), "DELETE FROM " + QuoteIdentifier(m.table) + " WHERE rowid = ?");
  s.Bind({Value(static_cast<long long>(rid))});
  s.Step();
  if (lib.sqlite3_changes64(m.st->db) == 0) RaiseDeleted(m.S());
  // Erasing the one entry keeps the snapshot usable, so deleting rows in a loop does not read the
  // whole table again each time.
  m.rows.erase(m.rows.begin() + m.pos);
  m.cacheValid = false;
  m.onDeleted = true;  // pos now indexes the row that followed
}

#undef KV_IMPL

namespace testing {

// Sets the library name and returns the earlier one, so that a caller can restore it. It has an
// effect only before the first successful load, since the function table is filled once.
std::string LoadSqliteFrom(std::string library) { return std::exchange(SqliteLibrary(), std::move(library)); }

}  // namespace testing
}  // namespace db
