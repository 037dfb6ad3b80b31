// A widget whose figure is drawn with basDraw in character cells: the owner
// hands it a drawing function, run on every paint through a QPainter
// surface. Texts printed by the last paint are kept for the tests.
#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <string>
#include <vector>

#include "anchor/input/draw/basDraw.h"

class QPainter;

// Line gap of the figures: 60 twips in pixels.
inline constexpr int16_t kFigureLineGap = 4;

// basDraw on a QPainter (or, without one, measuring only).
class QtDrawSurface : public basDraw::DrawSurface {
 public:
  QtDrawSurface(QWidget* w, QPainter* p);
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  int32_t BackColor() const override;
  int32_t ForeColor() const override { return fore_; }
  void SetForeColor(int32_t color) override { fore_ = color; }
  void SetBold(bool bold) override;
  int32_t DrawStyle() const override { return style_; }
  void SetDrawStyle(int32_t style) override { style_ = style; }
  int32_t DrawWidth() const override { return width_; }
  void SetDrawWidth(int32_t width) override { width_ = width; }
  void Print(int32_t x, int32_t y, const std::string& text) override;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) override;
  void Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) override;
  void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) override;
  std::vector<std::string> printed;

 private:
  void Pen(int32_t color);
  QWidget* w_;
  QPainter* p_;
  int32_t fore_ = 0;
  int32_t style_ = 0;
  int32_t width_ = 1;
  bool bold_ = false;
};

class DrawCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit DrawCanvas(QWidget* parent, const QString& name);
  std::function<void(basDraw::DrawSurface&)> Figure;
  // Measures the cell metrics on this widget's font.
  void InitMetrics();
  const std::vector<std::string>& Printed() const { return printed_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<std::string> printed_;
};

// Moves a control to a cell of a canvas (basDraw::PlaceControl without underline).
void PlaceControl(DrawCanvas* canvas, QWidget* control, float col, float row);
