// Replacing a file without ever leaving it half written: the new content goes
// to a uniquely named file beside the target, is synced and then renamed over
// it. Shared by the profile writer and sys::AtomicFileWriter. Functions return
// 0 or an errno value and never throw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace profile {

struct PendingReplace {
  std::string target;  // the file to replace (symbolic links resolved)
  std::string temp;    // the file being written
  int fd = -1;
};

// Creates the temporary beside path, named "<file>.~tmp<pid>-XXXXXX" (<file>
// cut between characters where the whole name would be too long), after
// tidying the folder (RecoverFolder). Refuses (EACCES) when path exists and
// is not writable, or carries no write permission at all: a file marked
// read-only is kept whoever runs the program, root too.
int BeginReplace(const std::string& path, PendingReplace& p);
// For writers that write by path (a zip or workbook library): a new empty
// file beside target, named as BeginReplace names its temporary, after the
// same refusals (a target marked read-only, whoever runs the program) and
// the same tidying. The caller renames it over *resolved (target with its
// symbolic links followed, as BeginReplace follows them) or removes it.
int MakeTempBeside(const std::string& target, std::string& temp, std::string& resolved);
// EACCES when path exists and carries no write permission, else 0.
int RefuseReadOnly(const std::string& path);

// Writes all of bytes (retrying short writes).
int WriteAll(PendingReplace& p, std::string_view bytes);
// Syncs, gives the temporary the target's permissions and renames it over
// the target. On failure the temporary is removed and the target untouched.
int CommitReplace(PendingReplace& p);
// Removes the temporary; the target is untouched.
void AbortReplace(PendingReplace& p) noexcept;
// The three steps in one.
int ReplaceFile(const std::string& path, std::string_view bytes);

// Replaces several files of one folder as one: every temporary is synced,
// then a journal naming them is committed, then they are renamed over their
// targets and the journal removed. A kill before the journal leaves the old
// files (and leftovers RecoverFolder removes); a kill after it leaves a
// journal that RecoverFolder carries out, so the folder holds the new files.
// On failure before the journal the temporaries are removed and the targets
// untouched; a target BeginReplace would refuse (a folder, a file marked
// read-only) fails the group there.
// committed (when given) tells whether the commit point was passed: then
// the new files stand, or will once the folder is recovered, even when a
// rename failed and an error is returned.
int CommitReplaceGroup(const std::vector<PendingReplace*>& group, bool* committed = nullptr);

// Finishes the committed groups of writers that are no longer running, then
// removes their leftover temporaries and journals from dir. What belongs to
// a running writer (this one, another instance) is left alone: each name
// carries its writer's process id. Returns the names removed or finished.
std::vector<std::string> RecoverFolder(const std::string& dir);
// The same on the names a listing of dir has just given (every entry as
// readdir gives them), for a caller that lists the folder anyway.
std::vector<std::string> RecoverListedFolder(const std::string& dir, const std::vector<std::string>& names);
// The same for a caller that tidies one folder often (each project opened):
// a folder that held no writer's name when last listed, and whose entries
// have not changed since (the same folder with the same size, modification
// and change times, which were then older than the listing by more than
// settledSeconds), is not listed again: there is nothing in it to remove.
std::vector<std::string> RecoverFolderIfChanged(const std::string& dir, int settledSeconds = 2);
// True for a name a writer of this program leaves beside a file.
bool IsWriterLeftover(const std::string& fileName);

}  // namespace profile
