// The functions of SQLite the database layer calls, each looked up in the
// library the first time it is called: the library is loaded with the first
// database opened (at start-up on the thread that reads the catalogues
// ahead), not mapped and relocated on the main thread before the program
// starts.
#include <sqlite3.h>

#include <cstdarg>

#include "platform/system/LateLibrary.h"

extern "C" {
KORVEL_LATE(int, sqlite3_bind_blob64, (sqlite3_stmt* s, int i, const void* v, sqlite3_uint64 n, void (*d)(void*)), (s, i, v, n, d))
KORVEL_LATE(int, sqlite3_bind_double, (sqlite3_stmt* s, int i, double v), (s, i, v))
KORVEL_LATE(int, sqlite3_bind_int64, (sqlite3_stmt* s, int i, sqlite3_int64 v), (s, i, v))
KORVEL_LATE(int, sqlite3_bind_null, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(int, sqlite3_bind_parameter_count, (sqlite3_stmt* s), (s))
KORVEL_LATE(int, sqlite3_bind_text64,
            (sqlite3_stmt* s, int i, const char* v, sqlite3_uint64 n, void (*d)(void*), unsigned char e),
            (s, i, v, n, d, e))
KORVEL_LATE(int, sqlite3_busy_timeout, (sqlite3* db, int ms), (db, ms))
KORVEL_LATE(sqlite3_int64, sqlite3_changes64, (sqlite3* db), (db))
KORVEL_LATE(int, sqlite3_close_v2, (sqlite3* db), (db))
KORVEL_LATE(const void*, sqlite3_column_blob, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(int, sqlite3_column_bytes, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(int, sqlite3_column_count, (sqlite3_stmt* s), (s))
KORVEL_LATE(const char*, sqlite3_column_database_name, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(double, sqlite3_column_double, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(const char*, sqlite3_column_name, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(const char*, sqlite3_column_origin_name, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(const char*, sqlite3_column_table_name, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(const unsigned char*, sqlite3_column_text, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(int, sqlite3_column_type, (sqlite3_stmt* s, int i), (s, i))
KORVEL_LATE(const char*, sqlite3_errmsg, (sqlite3* db), (db))
KORVEL_LATE(const char*, sqlite3_errstr, (int rc), (rc))
KORVEL_LATE(int, sqlite3_exec, (sqlite3* db, const char* sql, int (*cb)(void*, int, char**, char**), void* arg, char** err),
            (db, sql, cb, arg, err))
KORVEL_LATE(int, sqlite3_finalize, (sqlite3_stmt* s), (s))
KORVEL_LATE(int, sqlite3_get_autocommit, (sqlite3* db), (db))
KORVEL_LATE(sqlite3_int64, sqlite3_last_insert_rowid, (sqlite3* db), (db))
KORVEL_LATE(int, sqlite3_open_v2, (const char* name, sqlite3** db, int flags, const char* vfs), (name, db, flags, vfs))
KORVEL_LATE(int, sqlite3_prepare_v2, (sqlite3* db, const char* sql, int n, sqlite3_stmt** s, const char** tail),
            (db, sql, n, s, tail))
KORVEL_LATE(int, sqlite3_step, (sqlite3_stmt* s), (s))
KORVEL_LATE(int, sqlite3_stmt_readonly, (sqlite3_stmt* s), (s))

// Its arguments vary with the option: the layer sets only on/off options,
// whose arguments are an int and an int* (where the setting is written back).
int sqlite3_db_config(sqlite3* db, int op, ...) {
  static const auto f = sys::LateFunction<decltype(&::sqlite3_db_config)>(KORVEL_LATE_LIBRARY, "sqlite3_db_config");
  va_list ap;
  va_start(ap, op);
  const int on = va_arg(ap, int);
  int* written = va_arg(ap, int*);
  va_end(ap);
  return f(db, op, on, written);
}
}
