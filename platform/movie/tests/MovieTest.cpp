// The recording read back as a reader of AVI files reads it: the RIFF
// chunks walked by their sizes, the index against the frame chunks, every
// frame decoded.
#include "platform/movie/Movie.h"

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// Reads four bytes, low byte first, by starting at the highest. The unsigned cast stops bytes
// above 0x7F from spreading their sign, and at() throws on a file that ends too early.
uint32_t U32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + static_cast<size_t>(i)));
  return v;
}
uint16_t U16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s.at(at)) | (static_cast<unsigned char>(s.at(at + 1)) << 8));
}

// A frame with a coloured square whose place tells the frames apart.
QImage Frame(int n, int side = 300) {
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  // The square spans x from 20 + 40n to 80 + 40n and y from 40 to 100, so its centre lies at (50 +
  // 40n, 70).
  p.fillRect(20 + 40 * n, 40, 60, 60, QColor(200, 0, 0));
  return img;
}

// What Read collects. The index vectors follow the order of the idx1 entries and are compared with
// frames position by position.
struct Avi {
  uint32_t totalFrames = 0, width = 0, height = 0, rate = 0, length = 0;
  std::string handler, compression;
  std::vector<std::string> frames;  // the 00dc chunks in file order
  std::vector<uint32_t> indexOffsets, indexSizes;
  bool moviFound = false;
};

// Walks the file; any size that does not fit fails the test.
Avi Read(const std::string& f) {
  Avi a;
  EXPECT_EQ(f.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(f, 4) + 8, f.size());
  EXPECT_EQ(f.substr(8, 4), "AVI ");
  // Set when the movi list is met and needed by idx1, so the index must come after that list in
  // the file.
  size_t moviType = 0;
  std::function<void(size_t, size_t)> walk = [&](size_t at, size_t end) {
    // Goes on only while a full 8-byte chunk header still fits.
    while (at + 8 <= end) {
      const std::string id = f.substr(at, 4);
      const uint32_t size = U32(f, at + 4);
      EXPECT_LE(at + 8 + size, end) << id;
      // EXPECT_LE only records the failure, so the walk has to stop here itself before it reads
      // past the enclosing chunk.
      if (at + 8 + size > end) return;
      const size_t data = at + 8;
      if (id == "LIST") {
        const std::string type = f.substr(data, 4);
        if (type == "movi") {
          a.moviFound = true;
          moviType = data;
        }
        // A list's chunks start after its 4-byte type. The recursion reaches strl inside hdrl as
        // well as the frames inside movi.
        walk(data + 4, data + size);
      } else if (id == "avih") {
        // Offsets into the main header: the frame count is its fifth 32-bit field, width and
        // height the ninth and tenth.
        a.totalFrames = U32(f, data + 16);
        a.width = U32(f, data + 32);
        a.height = U32(f, data + 36);
      } else if (id == "strh") {
        EXPECT_EQ(f.substr(data, 4), "vids");
        a.handler = f.substr(data + 4, 4);
        // With the scale of 1 that AviFile writes, this field is the number of frames per second.
        a.rate = U32(f, data + 24);
        a.length = U32(f, data + 32);
      } else if (id == "strf") {
        a.compression = f.substr(data + 16, 4);
        EXPECT_EQ(U16(f, data + 14), 24);
      } else if (id == "00dc") {
        a.frames.push_back(f.substr(data, size));
      } else if (id == "idx1") {
        // An entry has 16 bytes: chunk id, flags, offset and size.
        for (size_t e = data; e + 16 <= data + size; e += 16) {
          EXPECT_EQ(f.substr(e, 4), "00dc");
          a.indexOffsets.push_back(U32(f, e + 8));
          a.indexSizes.push_back(U32(f, e + 12));
          // The offset is counted from the movi list's type.
          const size_t chunk = moviType + U32(f, e + 8);
          // The entry must lead to the header of a frame chunk, and the size there must agree with
          // the index.
          EXPECT_EQ(f.substr(chunk, 4), "00dc");
          EXPECT_EQ(U32(f, chunk + 4), U32(f, e + 12));
        }
      }
      // Skips the padding byte after an odd size: a 5-byte chunk at 12 is followed by one at 26.
      at = data + size + (size % 2);
    }
  };
  // The first 12 bytes are the RIFF id, the file size and the form type, checked above.
  walk(12, f.size());
  return a;
}

TEST(Movie, AviOfThreeFramesReadsBackFrameForFrame) {
  testsupport::TempDir dir;
  // The non-ASCII name shows that such a path survives the way through the recorder to the disk.
  const std::string path = (dir.Path() / "配置.avi").string();
  movie::Recorder rec(movie::Kind::Avi);
  ASSERT_TRUE(rec.Create(path, 200, 200, 2));
  for (int n = 0; n < 3; ++n) ASSERT_TRUE(rec.AddFrame(Frame(n)));  // 300 px scaled to 200
  EXPECT_FALSE(fs::exists(path));  // written whole at the end
  ASSERT_TRUE(rec.Finish());
  EXPECT_EQ(rec.Written(), std::vector<std::string>{path});
  const std::string bytes = testsupport::ReadAll(path);
  const Avi a = Read(bytes);
  EXPECT_TRUE(a.moviFound);
  EXPECT_EQ(a.totalFrames, 3u);
  EXPECT_EQ(a.length, 3u);
  EXPECT_EQ(a.rate, 2u);
  EXPECT_EQ(a.width, 200u);
  EXPECT_EQ(a.height, 200u);
  EXPECT_EQ(a.handler, "MJPG");
  EXPECT_EQ(a.compression, "MJPG");
  ASSERT_EQ(a.frames.size(), 3u);
  ASSERT_EQ(a.indexSizes.size(), 3u);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const std::string& j = a.frames[static_cast<size_t>(n)];
    EXPECT_EQ(a.indexSizes[static_cast<size_t>(n)], j.size());
    const QImage img = QImage::fromData(reinterpret_cast<const uchar*>(j.data()), static_cast<int>(j.size()), "JPEG");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(200, 200));
    // The red square of frame n, scaled by 2/3, and white elsewhere.
    const QColor inside = img.pixelColor(static_cast<int>((50 + 40 * n) * 2 / 3.0), 47);
    // The limits are loose because JPEG is lossy: the square was drawn with red 200 and green 0,
    // the background with 255.
    EXPECT_GT(inside.red(), 150);
    EXPECT_LT(inside.green(), 80);
    EXPECT_GT(img.pixelColor(190, 190).green(), 230);
  }
}

TEST(Movie, PngFramesAreNumberedBesideTheChosenFile) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "layout.avi").string();
  movie::Recorder rec(movie::Kind::PngFrames);
  ASSERT_TRUE(rec.Create(path, 120, 120));
  ASSERT_TRUE(rec.AddFrame(Frame(0)));
  ASSERT_TRUE(rec.AddFrame(Frame(1)));
  ASSERT_TRUE(rec.Finish());
  // The number replaces the .avi extension, and counting starts at 1.
  const std::vector<std::string> expected = {(dir.Path() / "layout_0001.png").string(),
                                             (dir.Path() / "layout_0002.png").string()};
  EXPECT_EQ(rec.Written(), expected);
  for (const std::string& f : expected) {
    const QImage img(QString::fromStdString(f));
    ASSERT_FALSE(img.isNull()) << f;
    EXPECT_EQ(img.size(), QSize(120, 120));
  }
  // The chosen name only serves to form the picture names; no file is made under it.
  EXPECT_FALSE(fs::exists(path));
}

TEST(Movie, ARecordingThatCannotStartWritesNothing) {
  testsupport::TempDir dir;
  for (const movie::Kind kind : {movie::Kind::Avi, movie::Kind::PngFrames}) {
    movie::Recorder rec(kind);
    EXPECT_FALSE(rec.Create((dir.Path() / "missing" / "x.avi").string(), 100, 100));
    // The parent folder exists here, so it is the check for a folder at the path itself that
    // refuses.
    EXPECT_FALSE(rec.Create(dir.Path().string(), 100, 100));  // a folder, not a file
    EXPECT_FALSE(rec.Create((dir.Path() / "x.avi").string(), 0, 100));
    // After a failed Create the later calls must fail quietly too, so a caller may go on to Finish
    // without checking.
    EXPECT_FALSE(rec.AddFrame(Frame(0)));
    EXPECT_FALSE(rec.Finish());
    EXPECT_TRUE(rec.Written().empty());
  }
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(Movie, AMovieReplacesAnOlderFileOnlyWhenFinished) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "old.avi").string();
  testsupport::WriteAll(path, "older movie");
  movie::Recorder rec(movie::Kind::Avi);
  ASSERT_TRUE(rec.Create(path, 64, 64));
  // The picture already has the recording's size, so it is not scaled; the square is cut off at
  // the edge.
  ASSERT_TRUE(rec.AddFrame(Frame(0, 64)));
  // Adding a frame leaves the older file untouched, as the movie is still only in memory.
  EXPECT_EQ(testsupport::ReadAll(path), "older movie");
  ASSERT_TRUE(rec.Finish());
  EXPECT_EQ(Read(testsupport::ReadAll(path)).frames.size(), 1u);
  // Nothing but the movie is left in the folder.
  int files = 0;
  // A temporary file left behind by the atomic write would raise the count to 2.
  for (const auto& e : fs::directory_iterator(dir.Path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// Depends on the Qt image plugins found at run time: without a JPEG writer AvailableKind falls
// back to PNG frames and this fails.
TEST(Movie, ThisMachineWritesAMovie) {
  // The delivered Qt has its JPEG codec: the recording is a real movie.
  EXPECT_EQ(movie::AvailableKind(), movie::Kind::Avi);
}

}  // namespace
