// Renders a line drawing written as text to a delivered bitmap or PNG (the
// report figures):
//   picgen bmp <source.bmp.draw> <target.bmp>
//   picgen png <source.png.draw> <target.png>
//   picgen jpg <source.jpg.draw> <target.jpg>
//   picgen gif <source.gif.draw> <target.gif>   (button pictures)
//   picgen cur <source.cur.draw> <target.cur>   (mouse pointers)
//   picgen ico <source.ico.draw> <target.ico>   (pointer icons: they point with their centre)
// One command a line, coordinates in pixels of the picture, "#" starts a
// comment:
//   size W H                  picture size (first; default 200 x 150)
//   pen WIDTH                 line width of what follows (default 2)
//   fill GREY | none          fill of closed shapes, 0 black to 255 white
//   line X1 Y1 X2 Y2          a line; dash X1 Y1 X2 Y2 a dashed one
//   rect X Y W H              a rectangle
//   circle CX CY R            a circle
//   poly X1 Y1 X2 Y2 ...      a closed polygon (three points at least)
//   anchor CX CY              an anchor head: a ring with a cross
//   text X Y SIZE : LABEL     a label, its baseline starting at X Y (pixel size)
//   colour R G B              colour of the lines and labels that follow (default black)
//   hotspot X Y               the point of a mouse pointer that clicks (cur only)
// A pointer or icon is drawn on a transparent ground, every other picture on white.
// The target is written beside and renamed, so an interrupted build never
// leaves half a file.
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

std::optional<std::vector<double>> Numbers(const QStringList& parts) {
  std::vector<double> v;
  for (int i = 1; i < parts.size(); ++i) {
    bool ok = false;
    const double x = parts[i].toDouble(&ok);
    if (!ok || x < -10000 || x > 10000) return std::nullopt;
    v.push_back(x);
  }
  return v;
}

int Fail(const QString& src, int line, const char* why) {
  std::fprintf(stderr, "picgen: %s:%d: %s\n", qPrintable(src), line, why);
  return 1;
}

// A GIF89a of one frame: the picture reduced to at most 256 colours, its
// codes written at 9 bits with a clear code often enough that the code
// width never grows (larger than packed, readable by every reader).
QByteArray GifBytes(const QImage& picture) {
  const QImage img = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QByteArray out("GIF89a");
  auto word = [&out](int v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
  };
  word(img.width());
  word(img.height());
  out.append(static_cast<char>(0xF7));  // global table of 256 entries, 8 bits a colour
  out.append('\0');
  out.append('\0');
  const QList<QRgb> table = img.colorTable();
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
  }
  out.append(',');
  word(0);
  word(0);
  word(img.width());
  word(img.height());
  out.append('\0');
  out.append('\x08');  // least code size
  QByteArray data;
  uint32_t acc = 0;
  int bits = 0;
  auto code = [&](int c) {
    acc |= static_cast<uint32_t>(c) << bits;
    bits += 9;
    while (bits >= 8) {
      data.append(static_cast<char>(acc & 0xff));
      acc >>= 8;
      bits -= 8;
    }
  };
  constexpr int kClear = 256, kEnd = 257;
  int since = 0;
  code(kClear);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (since == 250) {
        code(kClear);
        since = 0;
      }
      code(img.pixelIndex(x, y));
      ++since;
    }
  code(kEnd);
  if (bits > 0) data.append(static_cast<char>(acc & 0xff));
  for (qsizetype i = 0; i < data.size(); i += 255) {
    const qsizetype n = std::min<qsizetype>(255, data.size() - i);
    out.append(static_cast<char>(n));
    out.append(data.mid(i, n));
  }
  out.append('\0');
  out.append(';');
  return out;
}

// A Windows cursor: the icon file Qt writes, marked as a cursor, with the
// hot spot in place of the planes and bit count of its one entry.
QByteArray CurBytes(const QImage& picture, QPoint hotspot) {
  QByteArray ico;
  QBuffer b(&ico);
  b.open(QIODevice::WriteOnly);
  if (!picture.save(&b, "ICO") || ico.size() < 22) return {};
  ico[2] = 2;
  ico[3] = 0;
  ico[10] = static_cast<char>(hotspot.x() & 0xff);
  ico[11] = static_cast<char>((hotspot.x() >> 8) & 0xff);
  ico[12] = static_cast<char>(hotspot.y() & 0xff);
  ico[13] = static_cast<char>((hotspot.y() >> 8) & 0xff);
  return ico;
}

int MakePicture(const QString& src, const QString& target, const char* format) {
  QFile in(src);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "picgen: cannot read %s\n", qPrintable(src));
    return 1;
  }
  QStringList lines = QTextStream(&in).readAll().split('\n');
  QSize size(200, 150);
  // The size first, so that the picture can be made before the drawing.
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList p = lines[i].section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
    if (p.size() == 3 && p[0] == QStringLiteral("size")) {
      const auto v = Numbers(p);
      if (!v || (*v)[0] < 8 || (*v)[1] < 8 || (*v)[0] > 2000 || (*v)[1] > 2000) return Fail(src, i + 1, "bad size");
      size = QSize(static_cast<int>((*v)[0]), static_cast<int>((*v)[1]));
      break;
    }
  }
  const bool pointer = QByteArray(format) == "CUR";
  const bool clear = pointer || QByteArray(format) == "ICO";
  QImage img(size, clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  img.fill(clear ? QColor(Qt::transparent) : QColor(Qt::white));
  QPoint hotspot(0, 0);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(Qt::black, 2);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  int n = 0;
  for (const QString& raw : lines) {
    ++n;
    const QString line = raw.section('#', 0, 0);
    if (line.simplified().startsWith(QStringLiteral("text "))) {
      const int colon = line.indexOf(QStringLiteral(" : "));
      if (colon < 0) return Fail(src, n, "text without its label");
      const auto v = Numbers(line.left(colon).simplified().split(' ', Qt::SkipEmptyParts));
      if (!v || v->size() != 3 || (*v)[2] < 4 || (*v)[2] > 200) return Fail(src, n, "bad text");
      QFont font(QStringLiteral("Noto Sans CJK JP"));
      font.setPixelSize(static_cast<int>((*v)[2]));
      p.setFont(font);
      p.drawText(QPointF((*v)[0], (*v)[1]), line.mid(colon + 3).trimmed());
      continue;
    }
    const QStringList parts = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (parts.isEmpty()) continue;
    const QString cmd = parts[0];
    if (cmd == QStringLiteral("fill") && parts.size() == 2 && parts[1] == QStringLiteral("none")) {
      p.setBrush(Qt::NoBrush);
      continue;
    }
    const auto v = Numbers(parts);
    if (!v) return Fail(src, n, "not a number");
    const std::vector<double>& a = *v;
    auto need = [&](size_t k) { return a.size() == k; };
    if (cmd == QStringLiteral("size") && need(2)) {
      continue;
    } else if (cmd == QStringLiteral("colour") && need(3) && a[0] >= 0 && a[0] <= 255 && a[1] >= 0 && a[1] <= 255 &&
               a[2] >= 0 && a[2] <= 255) {
      pen.setColor(QColor(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2])));
      p.setPen(pen);
    } else if (cmd == QStringLiteral("hotspot") && need(2) && a[0] >= 0 && a[1] >= 0 && a[0] < size.width() &&
               a[1] < size.height()) {
      hotspot = QPoint(static_cast<int>(a[0]), static_cast<int>(a[1]));
    } else if (cmd == QStringLiteral("pen") && need(1) && a[0] > 0 && a[0] <= 20) {
      pen.setWidthF(a[0]);
      p.setPen(pen);
    } else if (cmd == QStringLiteral("fill") && need(1) && a[0] >= 0 && a[0] <= 255) {
      const int g = static_cast<int>(a[0]);
      p.setBrush(QColor(g, g, g));
    } else if ((cmd == QStringLiteral("line") || cmd == QStringLiteral("dash")) && need(4)) {
      QPen d = pen;
      if (cmd == QStringLiteral("dash")) d.setStyle(Qt::DashLine);
      p.setPen(d);
      p.drawLine(QPointF(a[0], a[1]), QPointF(a[2], a[3]));
      p.setPen(pen);
    } else if (cmd == QStringLiteral("rect") && need(4)) {
      p.drawRect(QRectF(a[0], a[1], a[2], a[3]));
    } else if (cmd == QStringLiteral("circle") && need(3)) {
      p.drawEllipse(QPointF(a[0], a[1]), a[2], a[2]);
    } else if (cmd == QStringLiteral("poly") && a.size() >= 6 && a.size() % 2 == 0) {
      QPolygonF poly;
      for (size_t i = 0; i < a.size(); i += 2) poly << QPointF(a[i], a[i + 1]);
      p.drawPolygon(poly);
    } else if (cmd == QStringLiteral("anchor") && need(2)) {
      const QBrush keep = p.brush();
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(a[0], a[1]), 7, 7);
      p.drawLine(QPointF(a[0] - 4, a[1]), QPointF(a[0] + 4, a[1]));
      p.drawLine(QPointF(a[0], a[1] - 4), QPointF(a[0], a[1] + 4));
      p.setBrush(keep);
    } else {
      return Fail(src, n, "unknown command or wrong number of values");
    }
  }
  p.end();
  QDir().mkpath(QFileInfo(target).path());
  const QString tmp = target + QStringLiteral(".tmp");
  bool saved = false;
  if (QByteArray(format) == "GIF" || pointer) {
    const QByteArray bytes = pointer ? CurBytes(img, hotspot) : GifBytes(img);
    QFile f(tmp);
    saved = !bytes.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  } else {
    saved = img.save(tmp, format);
  }
  if (!saved) {
    QFile::remove(tmp);
    std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(tmp));
    return 1;
  }
  QFile::remove(target);
  if (!QFile::rename(tmp, target)) {
    std::fprintf(stderr, "picgen: cannot rename %s\n", qPrintable(tmp));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QString mode = argc == 4 ? QString::fromLocal8Bit(argv[1]) : QString();
  const char* format = mode == QStringLiteral("bmp") ? "BMP" : mode == QStringLiteral("png") ? "PNG"
                       : mode == QStringLiteral("jpg") ? "JPG" : mode == QStringLiteral("gif") ? "GIF"
                       : mode == QStringLiteral("cur") ? "CUR" : mode == QStringLiteral("ico") ? "ICO" : nullptr;
  if (!format) {
    std::fprintf(stderr, "usage: picgen bmp|png|jpg|gif|cur|ico <source.draw> <target>\n");
    return 2;
  }
  return MakePicture(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), format);
}
