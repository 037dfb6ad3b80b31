// Plane geometry of the slope cross-section: segment crossings, foot and
// nearest points, distances, parallel offsets, polar points, the anchor
// rectangle and a ray against a circular arc.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/geometry/GeoTypes.h"

namespace MathModule {

// Crossing of S1 and S2: 3 the segments cross, 2 the lines cross on S1 but S2
// stops short of S1's line, 1 the reverse, 0 neither. Mode 1 counts touching
// as crossing; mode 0 does not. P receives the crossing of the two lines; for
// parallel lines and degenerate segments the result is 0 and P is untouched.
int16_t GetCrossPoint(int16_t mode, const typLine& S1, const typLine& S2, typZahyou& P);
// GetCrossPoint(1, S1, S2, P) == 3, with P written only when true: the point
// is not worked out for segments that do not cross.
bool SegmentsCross(const typLine& S1, const typLine& S2, typZahyou& P);
// Foot of the perpendicular from P; 1 when it lies strictly inside the segment.
int16_t GetFootPoint(const typZahyou& P, const typLine& line, typZahyou& F);
typZahyou GetNearestPoint(const typZahyou& P, const typLine& line);
// Rounded to 15 digits.
double GetDistance(const typZahyou& A, const typZahyou& B);
double GetLineLength(const typLine& line);
// Moves the segment by d, positive to the left of its direction.
void OffsetLine(const typLine& line, typLine& out, double d);
// Offsets the polyline points[1..count] by d (to the left for side 1, else to
// the right) with mitred corners into out[1..n]; repeated points are dropped
// and n returned. Element 0 of both arrays is unused; out must hold n+1
// elements (elements beyond its size are not written). flag has no effect.
int16_t OffsetPolyline(std::span<const typZahyou> points, int16_t count, double d, int16_t side,
                       std::span<typZahyou> out, int16_t flag);
// Into 0 <= a < 2pi.
double NormalizeAngle(double a);
// d from O at angle a below the +X axis.
typZahyou GetPolarPoint(const typZahyou& O, double a, double d);
typZahyou GetPointAlongLine(const typLine& line, double d);
// The anchor drawn from its head P at angle q below +X, width w, length L;
// corners in elements 1 to 4. Returns 0.
int16_t GetRectCorners(const typZahyou& P, double q, double w, double L,
                       std::array<typZahyou, 5>& corners);
// Where the ray from P (angle q below +X, mirrored for side other than 1)
// meets the arc, and the inclination of the arc's tangent there. False unless
// the ray meets the arc exactly once; X and alpha are then untouched.
bool CrossRayArc(const typZahyou& P, double q, const typSlideArc& arc, int16_t side, typZahyou& X,
                 double& alpha);

}  // namespace MathModule
