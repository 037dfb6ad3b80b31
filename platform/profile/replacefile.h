// Replacing a file without ever leaving it half written: the new content goes
// to a uniquely named file beside the target, is synced and then renamed over
// it. Shared by the profile writer and sys::AtomicFileWriter. Functions return
// 0 or an errno value and never throw.
#pragma once

#include <string>
#include <string_view>

namespace profile {

struct PendingReplace {
  std::string target;  // the file to replace (symbolic links resolved)
  std::string temp;    // the file being written
  int fd = -1;
};

// Creates the temporary beside path. Refuses (EACCES) when path exists and
// is not writable, as the original platform did for read-only files.
int BeginReplace(const std::string& path, PendingReplace& p);
// Writes all of bytes (retrying short writes).
int WriteAll(PendingReplace& p, std::string_view bytes);
// Syncs, gives the temporary the target's permissions and renames it over
// the target. On failure the temporary is removed and the target untouched.
int CommitReplace(PendingReplace& p);
// Removes the temporary; the target is untouched.
void AbortReplace(PendingReplace& p) noexcept;
// The three steps in one.
int ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace profile
