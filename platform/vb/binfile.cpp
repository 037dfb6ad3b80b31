#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "platform/vb/vb.h"

namespace vb {
namespace {
[[noreturn]] void Fail(int32_t number, const std::string& path, const char* what) {
  throw VbError(number, "BinFile", std::string(what) + ": " + path);
}

int32_t ErrnoToVb(int e) {
  switch (e) {
    case ENOENT: return errFileNotFound;
    case ENOTDIR: return errPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return errPermissionDenied;
    case ENOSPC:
    case EDQUOT: return errDiskFull;
    default: return errPathFileAccess;
  }
}

// The gathered bytes to the stream; a failed write drops them and raises.
void Flush(std::FILE* out, const char* buf, size_t& len, const std::string& path) {
  const size_t n = len;
  if (n == 0) return;
  const bool ok = std::fwrite(buf, 1, n, out) == n;
  len = 0;
  if (!ok) Fail(errno == ENOSPC ? errDiskFull : errDeviceIO, path, "ファイルに書き込めません");
}

// One buffer of a file read, kept for the next (never destroyed: files may
// close during static destruction). Larger ones than kKeptBytes are freed.
constexpr size_t kKeptBytes = size_t{16} << 20;
struct SpareBytes {
  std::mutex m;
  std::unique_ptr<uint8_t[]> buf;
  size_t cap = 0;
};
SpareBytes& Spare() {
  static auto* s = new SpareBytes;
  return *s;
}

// n bytes of storage, not cleared: the spare when it is large enough.
std::unique_ptr<uint8_t[]> TakeBytes(size_t n, size_t& cap) {
  {
    SpareBytes& s = Spare();
    std::lock_guard<std::mutex> lock(s.m);
    if (s.buf && s.cap >= n) {
      cap = s.cap;
      s.cap = 0;
      return std::move(s.buf);
    }
  }
  cap = n;
  return std::make_unique_for_overwrite<uint8_t[]>(n);
}

}  // namespace

void BinFile::Release() noexcept {
  in_.len = 0;
  if (!in_.buf) return;
  if (in_.cap <= kKeptBytes) {
    SpareBytes& s = Spare();
    std::lock_guard<std::mutex> lock(s.m);
    if (!s.buf || s.cap < in_.cap) {
      s.buf = std::move(in_.buf);
      s.cap = in_.cap;
    }
  }
  in_.buf.reset();
  in_.cap = 0;
}

BinFile::~BinFile() {
  Release();
  if (!out_) return;
  if (outLen_ > 0) std::fwrite(outBuf_.get(), 1, outLen_, out_);
  std::fclose(out_);
}

void BinFile::Open(const std::string& path, Mode mode) {
  if (open_) Fail(errPathFileAccess, path, "ファイルは既に開かれています");
  path_ = path;
  mode_ = mode;
  pos_ = 0;
  written_ = 0;
  Release();
  stamp_ = Stamp{};
  if (mode == Mode::Read) {
    // Read whole with read(2): no stream buffer between the file and the
    // bytes. Not blocking: a pipe in the file's place is refused below, not
    // waited on for a writer.
    int fd = -1;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) Fail(ErrnoToVb(errno), path, "ファイルを開けません");
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      Fail(errPathFileAccess, path, "ファイルを開けません");
    }
    stamp_.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp_.size = static_cast<int64_t>(st.st_size);
    stamp_.inode = static_cast<uint64_t>(st.st_ino);
    const size_t want = static_cast<size_t>(st.st_size);
    if (want > 0) in_.buf = TakeBytes(want, in_.cap);
    // As fread: up to want bytes, fewer only at the end of the file or on an error.
    size_t got = 0;
    bool bad = false;
    while (got < want) {
      const ssize_t r = ::read(fd, in_.buf.get() + got, want - got);
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) bad = true;
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    ::close(fd);
    if (bad || got != want) {
      Release();
      Fail(errDeviceIO, path, "ファイルを読み込めません");
    }
    in_.len = want;
  } else {
    out_ = std::fopen(path.c_str(), "wb");
    if (!out_) Fail(ErrnoToVb(errno), path, "ファイルを開けません");
    std::setvbuf(out_, nullptr, _IONBF, 0);
    if (!outBuf_) outBuf_ = std::make_unique_for_overwrite<char[]>(kOutChunk);
    outLen_ = 0;
  }
  open_ = true;
}

void BinFile::Close() {
  if (!open_) return;
  open_ = false;
  Release();
  if (out_) {
    std::FILE* f = out_;
    out_ = nullptr;
    const size_t n = outLen_;
    bool bad = n > 0 && std::fwrite(outBuf_.get(), 1, n, f) != n;
    outLen_ = 0;
    bad = bad || std::fflush(f) != 0 || std::ferror(f) != 0;
    int e = errno;
    if (std::fclose(f) != 0 && !bad) {
      bad = true;
      e = errno;
    }
    if (bad) Fail(e == ENOSPC ? errDiskFull : errDeviceIO, path_, "ファイルに書き込めません");
  }
}

void BinFile::RequireOpen(Mode m) const {
  if (!open_) Fail(errBadFileNumber, path_, "ファイルが開かれていません");
  if (mode_ != m) Fail(errBadFileMode, path_, "ファイル モードが不正です");
}

void BinFile::Seek(uint64_t pos) {
  if (!open_) Fail(errBadFileNumber, path_, "ファイルが開かれていません");
  if (mode_ == Mode::Write) {
    Flush(out_, outBuf_.get(), outLen_, path_);
    if (pos > written_ || std::fseek(out_, static_cast<long>(pos), SEEK_SET) != 0)
      Fail(errInvalidCall, path_, "シーク位置が不正です");
  }
  pos_ = pos;
}

void BinFile::PutBytes(const void* data, size_t n) {
  RequireOpen(Mode::Write);
  if (n == 0) return;
  if (outLen_ + n > kOutChunk) Flush(out_, outBuf_.get(), outLen_, path_);
  if (n >= kOutChunk) {
    if (std::fwrite(data, 1, n, out_) != n)
      Fail(errno == ENOSPC ? errDiskFull : errDeviceIO, path_, "ファイルに書き込めません");
  } else {
    std::memcpy(outBuf_.get() + outLen_, data, n);
    outLen_ += n;
  }
  pos_ += n;
  if (pos_ > written_) written_ = pos_;
}

void BinFile::GetBytes(void* data, size_t n) {
  RequireOpen(Mode::Read);
  if (n > BytesLeft()) Fail(errPastEndOfFile, path_, "ファイルの終わりを越えて読み込もうとしました");
  if (n) std::memcpy(data, in_.data() + pos_, n);
  pos_ += n;
}

std::string BinFile::GetBytes(size_t n) { return std::string(GetView(n)); }

// GetView past its quick test: raises as GetBytes does.
std::string_view BinFile::GetViewOrRaise(size_t n) {
  RequireOpen(Mode::Read);
  if (n > BytesLeft()) Fail(errPastEndOfFile, path_, "ファイルの終わりを越えて読み込もうとしました");
  std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), n);
  pos_ += n;
  return s;
}

}  // namespace vb
