// The functions of mdbtools' libmdb the Access import calls, each looked up
// in the library the first time it is called: the library is loaded when an
// older database is first imported, not at every start of the program.
#include <mdbtools.h>

#include "platform/system/LateLibrary.h"

extern "C" {
KORVEL_LATE(int, mdb_bind_column, (MdbTableDef *table, int col_num, void *bind_ptr, int *len_ptr), (table, col_num, bind_ptr, len_ptr))
KORVEL_LATE(void, mdb_close, (MdbHandle *mdb), (mdb))
KORVEL_LATE(char *, mdb_col_to_string, (MdbHandle *mdb, void *buf, int start, int datatype, int size), (mdb, buf, start, datatype, size))
KORVEL_LATE(int, mdb_fetch_row, (MdbTableDef *table), (table))
KORVEL_LATE(void, mdb_free_tabledef, (MdbTableDef *table), (table))
KORVEL_LATE(int, mdb_is_user_table, (MdbCatalogEntry *entry), (entry))
KORVEL_LATE(MdbHandle *, mdb_open, (const char *filename, MdbFileFlags flags), (filename, flags))
KORVEL_LATE(GPtrArray *, mdb_read_catalog, (MdbHandle *mdb, int obj_type), (mdb, obj_type))
KORVEL_LATE(GPtrArray *, mdb_read_columns, (MdbTableDef *table), (table))
KORVEL_LATE(MdbTableDef *, mdb_read_table, (MdbCatalogEntry *entry), (entry))
KORVEL_LATE(int, mdb_rewind_table, (MdbTableDef *table), (table))
}
