// The functions of libzip this folder calls, each looked up in the library
// the first time it is called: the library and what it loads (libcrypto
// among them) are loaded when a document is first read or written, not at
// every start of the program.
#include <zip.h>

#include "platform/system/LateLibrary.h"

extern "C" {
KORVEL_LATE(int, zip_close, (zip_t *archive), (archive))
KORVEL_LATE(void, zip_discard, (zip_t *archive), (archive))
KORVEL_LATE(int, zip_fclose, (zip_file_t *file), (file))
KORVEL_LATE(zip_int64_t, zip_file_add, (zip_t *archive, const char *name, zip_source_t *source, zip_flags_t flags), (archive, name, source, flags))
KORVEL_LATE(zip_file_t *, zip_fopen, (zip_t *archive, const char *name, zip_flags_t flags), (archive, name, flags))
KORVEL_LATE(zip_int64_t, zip_fread, (zip_file_t *file, void *buf, zip_uint64_t n), (file, buf, n))
KORVEL_LATE(zip_int64_t, zip_get_num_entries, (zip_t *archive, zip_flags_t flags), (archive, flags))
KORVEL_LATE(zip_file_t *, zip_fopen_index, (zip_t *archive, zip_uint64_t index, zip_flags_t flags), (archive, index, flags))
KORVEL_LATE(int, zip_stat_index, (zip_t *archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t *st), (archive, index, flags, st))
KORVEL_LATE(zip_t *, zip_open, (const char *path, int flags, int *error), (path, flags, error))
KORVEL_LATE(zip_source_t *, zip_source_buffer, (zip_t *archive, const void *data, zip_uint64_t len, int freep), (archive, data, len, freep))
KORVEL_LATE(void, zip_source_free, (zip_source_t *source), (source))
KORVEL_LATE(int, zip_stat, (zip_t *archive, const char *name, zip_flags_t flags, zip_stat_t *st), (archive, name, flags, st))
}
