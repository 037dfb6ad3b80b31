/*
 * Turns images into a recording, either JPEG frames kept in memory and wrapped into one AVI file
 * at the end, or PNG files written as the frames arrive. Create checks the target and clears
 * earlier state, AddFrame scales and encodes, and Finish closes the recording; the last two return
 * false unless a Create has succeeded. AviFile builds the container from the inside out, because
 * each RIFF chunk states its size ahead of its contents.
 */
#include "platform/movie/Movie.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;

namespace movie {

namespace {

// A movie stays well inside what every reader of AVI 1.0 files takes.
constexpr size_t kMaxMovieBytes = size_t{1} << 30;

// Writes the low byte first, as RIFF requires, whatever the byte order of the machine: 0x01020304
// becomes 04 03 02 01.
void U32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void U16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
// The array type admits only literals of exactly four characters; their terminator is not written.
void Four(std::string& s, const char (&cc)[5]) { s.append(cc, 4); }

// A negative quality keeps the writer's default. An empty result means that encoding failed.
QByteArray Encode(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) return {};
  return bytes;
}

}  // namespace

Kind AvailableKind() {
  const auto formats = QImageWriter::supportedImageFormats();
  return formats.contains("jpeg") || formats.contains("jpg") ? Kind::Avi : Kind::PngFrames;
}

std::string AviFile(const std::vector<QByteArray>& jpegFrames, int width, int height, int framesPerSecond) {
  // Zero or a negative rate becomes 1, which also keeps the division for the frame time below
  // valid.
  const uint32_t fps = static_cast<uint32_t>(std::max(1, framesPerSecond));
  const uint32_t count = static_cast<uint32_t>(jpegFrames.size());
  uint32_t largest = 0;
  for (const QByteArray& f : jpegFrames) largest = std::max(largest, static_cast<uint32_t>(f.size()));

  std::string movi;  // the chunks of the 'movi' list, after its type
  std::string index;
  for (const QByteArray& f : jpegFrames) {
    Four(index, "00dc");
    U32(index, 0x10);  // key frame
    // Must be taken before the chunk is appended. Offsets count from the list's type, hence the 4:
    // with a first frame of 5 bytes the entries read 4 and then 18, after 8 bytes of header, 5 of
    // data and 1 of padding.
    U32(index, static_cast<uint32_t>(4 + movi.size()));
    U32(index, static_cast<uint32_t>(f.size()));
    Four(movi, "00dc");
    U32(movi, static_cast<uint32_t>(f.size()));
    movi.append(f.constData(), static_cast<size_t>(f.size()));
    // Chunks start at even offsets; the padding byte is not counted in the chunk's size.
    if (f.size() % 2) movi.push_back('\0');
  }

  std::string strl;
  Four(strl, "strl");
  Four(strl, "strh");
  // The size of the fields from here up to the frame rectangle; adding or removing one means
  // changing it.
  U32(strl, 56);
  Four(strl, "vids");
  Four(strl, "MJPG");
  U32(strl, 0);  // flags
  U16(strl, 0);  // priority
  U16(strl, 0);  // language
  U32(strl, 0);  // initial frames
  U32(strl, 1);  // scale
  U32(strl, fps);
  U32(strl, 0);  // start
  U32(strl, count);
  U32(strl, largest);
  U32(strl, 0xFFFFFFFFu);  // quality: default
  U32(strl, 0);            // sample size: varies
  // The frame rectangle as left, top, right and bottom, in 16 bits each. This is why Create
  // refuses sides above 0xFFFF.
  U16(strl, 0);
  U16(strl, 0);
  U16(strl, static_cast<uint16_t>(width));
  U16(strl, static_cast<uint16_t>(height));
  Four(strl, "strf");
  U32(strl, 40);
  // The first 40 is the chunk size, this one the size field of the bitmap header itself.
  U32(strl, 40);
  U32(strl, static_cast<uint32_t>(width));
  U32(strl, static_cast<uint32_t>(height));
  U16(strl, 1);   // planes
  U16(strl, 24);  // bits per pixel
  Four(strl, "MJPG");
  U32(strl, static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 3);
  for (int i = 0; i < 4; ++i) U32(strl, 0);

  std::string hdrl;
  Four(hdrl, "hdrl");
  Four(hdrl, "avih");
  U32(hdrl, 56);
  // Microseconds per frame, rounded down: 500000 at 2 frames per second, 333333 at 3.
  U32(hdrl, 1000000 / fps);
  // An upper bound for the bytes per second, as if each frame were as large as the largest.
  U32(hdrl, largest * fps);
  U32(hdrl, 0);     // padding granularity
  U32(hdrl, 0x10);  // has an index
  U32(hdrl, count);
  U32(hdrl, 0);  // initial frames
  U32(hdrl, 1);  // streams
  U32(hdrl, largest);
  U32(hdrl, static_cast<uint32_t>(width));
  U32(hdrl, static_cast<uint32_t>(height));
  for (int i = 0; i < 4; ++i) U32(hdrl, 0);
  Four(hdrl, "LIST");
  // strl already begins with its type, so its length is the list size; movi is kept without its
  // type and needs 4 added below.
  U32(hdrl, static_cast<uint32_t>(strl.size()));
  hdrl += strl;

  std::string body;
  Four(body, "AVI ");
  Four(body, "LIST");
  U32(body, static_cast<uint32_t>(hdrl.size()));
  body += hdrl;
  Four(body, "LIST");
  U32(body, static_cast<uint32_t>(4 + movi.size()));
  Four(body, "movi");
  body += movi;
  Four(body, "idx1");
  U32(body, static_cast<uint32_t>(index.size()));
  body += index;

  std::string file;
  Four(file, "RIFF");
  U32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

// Replaces the extension: "a/run.avi" with number 7 gives "a/run_0007.png". Numbers above 9999
// simply grow wider.
std::string Recorder::FramePath(const std::string& path, int number) {
  const fs::path p(path);
  char n[16];
  std::snprintf(n, sizeof n, "_%04d.png", number);
  return (p.parent_path() / (p.stem().string() + n)).string();
}

bool Recorder::Create(const std::string& path, int width, int height, int framesPerSecond) {
  // State is cleared before the checks, so a failed Create also ends a recording that was open and
  // forgets its frames.
  open_ = false;
  frames_.clear();
  bytes_ = 0;
  pngCount_ = 0;
  written_.clear();
  if (path.empty() || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return false;
  // Refuses an existing folder and a path ending in a separator, which has no file name.
  if (fs::is_directory(path, ec) || fs::path(path).filename().empty()) return false;
  path_ = path;
  width_ = width;
  height_ = height;
  fps_ = std::max(1, framesPerSecond);
  open_ = true;
  return true;
}

bool Recorder::AddFrame(const QImage& frame) {
  if (!open_ || frame.isNull()) return false;
  const QImage sized =
      (frame.width() == width_ && frame.height() == height_
           ? frame
           : frame.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
          .convertToFormat(QImage::Format_RGB888);
  if (kind_ == Kind::Avi) {
    QByteArray jpeg = Encode(sized, "jpeg", 85);
    // A frame that would pass the limit is refused, but the recording stays open and Finish can
    // still write the earlier ones.
    if (jpeg.isEmpty() || bytes_ + static_cast<size_t>(jpeg.size()) > kMaxMovieBytes) return false;
    bytes_ += static_cast<size_t>(jpeg.size());
    frames_.push_back(std::move(jpeg));
    return true;
  }
  const QByteArray png = Encode(sized, "png", -1);
  if (png.isEmpty()) return false;
  const std::string file = FramePath(path_, pngCount_ + 1);
  try {
    sys::WriteFileAtomic(file, std::string_view(png.constData(), static_cast<size_t>(png.size())));
  } catch (const vb::VbError&) {
    return false;
  }
  // The number is used up only after a successful write, so a failed frame leaves no gap in the
  // sequence.
  ++pngCount_;
  written_.push_back(file);
  return true;
}

bool Recorder::Finish() {
  if (!open_) return false;
  // Closed before writing, so a second Finish returns false even if the first one failed; the
  // frames are released either way.
  open_ = false;
  // The pictures are already on disk, so success only means that there is at least one.
  if (kind_ == Kind::PngFrames) return pngCount_ > 0;
  bool ok = true;
  try {
    sys::WriteFileAtomic(path_, AviFile(frames_, width_, height_, fps_));
    written_.push_back(path_);
  } catch (const vb::VbError&) {
    ok = false;
  }
  frames_.clear();
  bytes_ = 0;
  return ok;
}

}  // namespace movie
