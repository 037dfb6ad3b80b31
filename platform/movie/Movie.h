// Recording of the layout drawings of an automatic run: a Motion-JPEG AVI
// file where the image codecs can encode JPEG, else numbered PNG pictures
// beside the chosen file (README.md in this folder).
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <string>
#include <vector>

namespace movie {

enum class Kind {
  Avi,        // one movie file, Motion JPEG in an AVI container
  PngFrames,  // <folder>/<name>_0001.png, _0002.png, ...
};

// What a recording on this machine writes.
Kind AvailableKind();

class Recorder {
 public:
  Recorder() = default;
  explicit Recorder(Kind kind) : kind_(kind) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Starts a recording of frames of width x height pixels into path (the
  // movie file; for PNG frames its folder and name without extension name
  // the pictures). False, with nothing written, when the folder does not
  // exist or the size is not positive.
  bool Create(const std::string& path, int width, int height, int framesPerSecond = 2);
  // Adds a frame, scaled to the recording's size. False when no recording
  // is open or the frame could not be encoded or written.
  bool AddFrame(const QImage& frame);
  // Ends the recording: the movie file is written whole (beside, then
  // renamed over). False when nothing could be written. Safe to call when
  // Create failed.
  bool Finish();

  Kind kind() const { return kind_; }
  bool IsOpen() const { return open_; }
  int FrameCount() const { return static_cast<int>(frames_.size()) + pngCount_; }
  // The files the recording wrote (after Finish for a movie).
  const std::vector<std::string>& Written() const { return written_; }

  // The file of a numbered frame (1-based) of a PNG recording of path.
  static std::string FramePath(const std::string& path, int number);

 private:
  Kind kind_ = AvailableKind();
  bool open_ = false;
  std::string path_;
  int width_ = 0, height_ = 0, fps_ = 2;
  std::vector<QByteArray> frames_;  // encoded JPEG frames of a movie
  size_t bytes_ = 0;
  int pngCount_ = 0;
  std::vector<std::string> written_;
};

// The bytes of a Motion-JPEG AVI file of the given JPEG frames.
std::string AviFile(const std::vector<QByteArray>& jpegFrames, int width, int height, int framesPerSecond);

}  // namespace movie
