/* Exports of the slope-stability reader library libBrenik11.so.
 *
 * Callers keep one session at a time: Brenik_Init, the work of one import or
 * one polygon computation, then Brenik_Exit. Points pass as two parallel
 * arrays of doubles. Every array the library writes into comes with its
 * capacity in elements: the library never writes more, and results that
 * count points give the full count, so a result above the capacity tells
 * the caller its arrays were too small.
 *
 * Coordinates must be finite and within 1e7 m: a shape with any other value
 * is refused (-1), and the case's polygons then fail (-2) rather than be
 * built without it; the queries answer -1 (or 0) for such points.
 *
 * Shape kinds: 0 terrain, 1 stratum line, 2 water level, 3 slip surface,
 * 4 original terrain, 6 stratum polygon.
 *
 * Point style codes of a slip surface (and of the anchorage ground drawn the
 * same way) say how the line runs from that point; see SlideShape.h. */
#ifndef KORVEL_BRENIK11_H
#define KORVEL_BRENIK11_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t BrenikLong;

#define BRENIK_API __attribute__((visibility("default")))

/* Soil property record of a stratum polygon (148 bytes). */
typedef struct typTisoProperty {
  char name1[42];
  char name2[42];
  int32_t lValue1;
  double dValues[7];
  int32_t lValue2;
} __attribute__((packed)) typTisoProperty;

/* The arc on which a slip-surface draw point lies: centre, radius, and the
 * angles (radians) from which it runs counter-clockwise to the end angle. */
typedef struct typBrenikArc {
  double centerX;
  double centerY;
  double radius;
  double startAngle;
  double endAngle;
} typBrenikArc;

BRENIK_API void Brenik_Init(void);
BRENIK_API void Brenik_Exit(void);
/* Copies "Brenik.dll Test" into buffer (capacity bytes, terminator included). */
BRENIK_API BrenikLong Brenik_Test(char* buffer, BrenikLong capacity);

BRENIK_API BrenikLong Brenik_GetShapeCount(BrenikLong kind);
BRENIK_API BrenikLong Brenik_GetCoordinats(BrenikLong kind, BrenikLong index, double* x, double* y, BrenikLong* style,
                                BrenikLong capacity);
BRENIK_API BrenikLong Brenik_AddShape(BrenikLong kind, BrenikLong n, const double* x, const double* y);

BRENIK_API BrenikLong Brenik_SetSlideShape(BrenikLong n, const double* x, const double* y, const BrenikLong* style);
BRENIK_API BrenikLong Brenik_GetSlidePointsCount(void);
BRENIK_API BrenikLong Brenik_GetSlidePoint(BrenikLong i, double* x, double* y, BrenikLong* isArc, typBrenikArc* arc);

BRENIK_API BrenikLong Brenik_CreatePolygon(double bottom, BrenikLong showMessage);
BRENIK_API BrenikLong Brenik_GetPolyInner(BrenikLong index, double* x, double* y);
BRENIK_API BrenikLong Brenik_FindPolygon(double x, double y);
BRENIK_API BrenikLong Brenik_GetCrossPointsByPolygon(double x1, double y1, double x2, double y2, double* xs, double* ys,
                                          BrenikLong capacity);
BRENIK_API BrenikLong Brenik_GetTisoProperty(typTisoProperty* prop, BrenikLong index);

#ifdef __cplusplus
}
#endif

#endif
