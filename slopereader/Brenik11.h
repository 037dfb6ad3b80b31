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
 * same way) say how the line runs from that point; see SlideShape.h.
 *
 * A slope-stability data file (FORMAT.md) is read into the same model: its
 * condition list holds every shape, and each case marks the shapes it uses.
 * The reads give the active shapes of the current case. Texts cross in
 * CP932, into buffers whose capacity in bytes (terminator included) the
 * caller gives; a longer text is cut at a whole character. File paths cross
 * as the file system's own bytes. */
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

/* Case parameters and model extent of the current case (320 bytes). */
typedef struct typCasePac {
  char caseName[82];
  char lineName[82];
  char remarks[82];
  char unused[2];
  double left;   /* model extent: x minimum */
  double right;  /* x maximum */
  double top;    /* y maximum */
  double bottom; /* y minimum */
  int32_t siUnit;
  int32_t regDistOn;
  double regDist;
  int32_t nu0;
  int32_t fitWtoG;
  int32_t isBunbo;
  double gammaW;
  int32_t repeatCase;
} __attribute__((packed)) typCasePac;

/* What the CAD import's dialog is set up with: the settings of the four
 * setters and the flags of Brenik_OpenCadFile (each 1 or 0, except
 * controlFlag, handed on as the caller gave it), and the model bottom as it
 * stands. Roles in the order terrain, strata, water level, slip surface,
 * original terrain. Texts CP932; initialPath the file system's bytes. */
typedef struct typBrenikCadRequest {
  const char* initialPath;   /* the folder the file dialog starts in; "" leaves it to the system */
  const char* defaultExt;    /* "" : the dialog proposes zmv */
  const char* captions[5];
  BrenikLong roleShown[5];
  BrenikLong offerSxfStep;   /* the file types also offer *.sfc and *.p21 */
  BrenikLong offerDwg;       /* ... and *.dwg */
  BrenikLong showBottom;     /* the bottom-elevation group is shown */
  BrenikLong controlFlag;
  BrenikLong roundTo3;       /* converted coordinates rounded to 3 decimals */
  BrenikLong priorityLayer;  /* 0 original terrain first, 1 terrain first, 2 all roles; other values as 0 */
  double xMin, xMax, yMin, yMax; /* -9e32 and 9e32: no limit */
  double modelBottom;
} typBrenikCadRequest;

/* Where the dialog hands back what it made, valid only during the call:
 *  AddLine:        after OK, each converted line with its role (0 to 4) and,
 *                  for the slip surface, the style code of each point (may
 *                  be null: all straight).
 *  SetModelBottom: the bottom elevation the dialog last stored, after OK
 *                  and after Cancel alike. */
typedef struct typBrenikCadSink {
  void* context;
  void (*AddLine)(void* context, BrenikLong role, BrenikLong n, const double* x, const double* y,
                  const BrenikLong* style);
  void (*SetModelBottom)(void* context, double bottom);
} typBrenikCadSink;

/* What the library asks of its host while Brenik_OpenSelect or
 * Brenik_OpenCadFile runs: the library shows no window itself. Texts are
 * CP932.
 *  OpenFile:   the open-file dialog with the filter ("desc|pattern|...") and
 *              default extension; writes the chosen path into path
 *              (capacity bytes) and returns 1, or 0 when cancelled.
 *  Message:    a message box with an OK button.
 *  SelectCase: the case-selection dialog over the loaded file: the site
 *              name, survey-line name and remarks, and count cases with
 *              their names and repeated-arc flags (case 0 included; it is
 *              never offered). Returns the chosen case (1 or more), or -1
 *              when cancelled.
 *  CadInsert:  the dialog "CADから挿入" set up by request; 1 when closed
 *              with OK after its lines went to sink, 0 otherwise. */
typedef struct typBrenikHost {
  void* context;
  BrenikLong (*OpenFile)(void* context, const char* filter, const char* defaultExt, char* path, BrenikLong capacity);
  void (*Message)(void* context, const char* text);
  BrenikLong (*SelectCase)(void* context, const char* siteName, const char* lineName, const char* remarks,
                           BrenikLong count, const char* const* names, const BrenikLong* repeat);
  BrenikLong (*CadInsert)(void* context, const typBrenikCadRequest* request, const typBrenikCadSink* sink);
} typBrenikHost;

BRENIK_API void Brenik_Init(void);
BRENIK_API void Brenik_Exit(void);
/* Copies "Brenik.dll Test" into buffer (capacity bytes, terminator included). */
BRENIK_API BrenikLong Brenik_Test(char* buffer, BrenikLong capacity);

/* The host of the dialogs (copied; null removes it). Not reset by a session. */
BRENIK_API void Brenik_SetHost(const typBrenikHost* host);
/* Reads a data file into the session's model: 1, or 0 when it cannot be
 * opened, is not a data file or is damaged (the model is then as before). */
BRENIK_API BrenikLong Brenik_Load(const char* path);
/* The file dialog, the load, the case dialog through the host; the chosen
 * case becomes current and its stratum lines are rebuilt from its stratum
 * polygons. 1 when a case was chosen, else 0. pathOut (capacity bytes, may
 * be null) receives the chosen path. */
BRENIK_API BrenikLong Brenik_OpenSelect(char* pathOut, BrenikLong capacity);
/* The CAD import: the host's dialog "CADから挿入" (CadInsert) with path as
 * the folder its file dialog starts in and ten flags, each set when nonzero:
 * flags 1 to 5 show the roles terrain, strata, water level, slip surface and
 * original terrain; 6 offers SXF and STEP files, 7 DWG files; 8 shows the
 * bottom elevation; 9 goes to the dialog as it is; 10 rounds the converted
 * coordinates to 3 decimals. After OK the model is reset and holds the
 * confirmed lines, each made active in case 0: the terrain (kind 0), the
 * stratum lines (1), the water level (2), the slip surface with its style
 * codes (3, also drawn as by Brenik_SetSlideShape) and the original terrain
 * (4); no line, no case. 1 after OK; 0 after Cancel, without a session or
 * without a host's dialog, the model then as it was. The model bottom is
 * the dialog's last after either ending. */
BRENIK_API BrenikLong Brenik_OpenCadFile(const char* path, BrenikLong showTerrain, BrenikLong showStrata,
                                         BrenikLong showWater, BrenikLong showSlip, BrenikLong showOriginal,
                                         BrenikLong offerSxfStep, BrenikLong offerDwg, BrenikLong showBottom,
                                         BrenikLong controlFlag, BrenikLong roundTo3);
/* Settings of every later CAD import, kept across sessions (null texts are
 * empty). Exported under these plain names: the type-decorated names of
 * the stdcall setters have no meaning here. */
BRENIK_API void Brenik_SetDefaultExt(const char* ext);
BRENIK_API void Brenik_SetLayerName(const char* terrain, const char* strata, const char* water, const char* slip,
                                    const char* original);
/* The range the checked end points must lie in; each pair is ordered. */
BRENIK_API void Brenik_SetLimit(double x1, double x2, double y1, double y2);
BRENIK_API void Brenik_SetProiorityLayer(BrenikLong layer);
/* Fills rec for the current case; writes nothing without one. */
BRENIK_API void Brenik_GetCasePac(typCasePac* rec);
/* The site name; nothing written without a session. */
BRENIK_API void Brenik_GetMainName(char* name, BrenikLong capacity);
/* Document version of the last data file read (0 before any). */
BRENIK_API BrenikLong Brenik_GetDocVersion(void);

BRENIK_API BrenikLong Brenik_GetShapeCount(BrenikLong kind);
/* 1 and the shape's name (for a stratum polygon its soil name when it has
 * properties), or 0. */
BRENIK_API BrenikLong Brenik_GetShapeName(BrenikLong kind, BrenikLong index, char* name, BrenikLong capacity);
/* As Brenik_GetCoordinats, with the strength type of each slip-surface point. */
BRENIK_API BrenikLong Brenik_GetSlideCoordinats(BrenikLong kind, BrenikLong index, double* x, double* y, BrenikLong* style,
                                                BrenikLong* strength, BrenikLong capacity);
BRENIK_API BrenikLong Brenik_GetCoordinats(BrenikLong kind, BrenikLong index, double* x, double* y, BrenikLong* style,
                                BrenikLong capacity);
BRENIK_API BrenikLong Brenik_AddShape(BrenikLong kind, BrenikLong n, const double* x, const double* y);

BRENIK_API BrenikLong Brenik_SetSlideShape(BrenikLong n, const double* x, const double* y, const BrenikLong* style);
BRENIK_API BrenikLong Brenik_GetSlidePointsCount(void);
BRENIK_API BrenikLong Brenik_GetSlidePoint(BrenikLong i, double* x, double* y, BrenikLong* isArc, typBrenikArc* arc);

BRENIK_API BrenikLong Brenik_CreatePolygon(double bottom, BrenikLong showMessage);
/* The same without a bottom elevation: the strata close 1 m below the lowest
 * point of the ground and the stratum lines. The old polygons are gone
 * first, also when the build fails. */
BRENIK_API BrenikLong Brenik_CreatePolygon_RoundEdge(void);
/* A polygon with its soil properties given before a build: each polygon a
 * build makes takes the properties of the first such polygon holding its
 * inner point. The index among these polygons, or -1. */
BRENIK_API BrenikLong Brenik_AddPrePolygon(BrenikLong n, const double* x, const double* y, const typTisoProperty* prop);
BRENIK_API BrenikLong Brenik_GetPolyInner(BrenikLong index, double* x, double* y);
BRENIK_API BrenikLong Brenik_FindPolygon(double x, double y);
/* The point look-up's grid as the library keeps it, for a caller that
 * answers points itself where the grid holds the answer: cell (i, j) is
 * cells[j * nx + i] for a point whose fx = (x - x0) * sx and fy = (y - y0) *
 * sy lie in [0, nxD) and [0, nyD) (i, j their integer parts); a cell value
 * v >= 3 is the answer v - 3 of Brenik_FindPolygon for every point of the
 * cell, any other value asks Brenik_FindPolygon. It holds while *stamp
 * equals stampAt (the cells stay where they are; only cells without an
 * answer change). 1 when given, 0 without polygons or grid. */
typedef struct typBrenikPolygonCells {
  const uint16_t* cells;
  double x0, y0, sx, sy, nxD, nyD;
  uint64_t nx;
  const uint64_t* stamp;
  uint64_t stampAt;
} typBrenikPolygonCells;
BRENIK_API BrenikLong Brenik_GetPolygonCells(typBrenikPolygonCells* out);
BRENIK_API BrenikLong Brenik_GetCrossPointsByPolygon(double x1, double y1, double x2, double y2, double* xs, double* ys,
                                          BrenikLong capacity);
/* The points of Brenik_GetCrossPointsByPolygon as x, y pairs in storage
 * the library keeps: *xy points at them until the next crossing query or
 * the end of the session. The count, or -1 (and *xy null). */
BRENIK_API BrenikLong Brenik_GetCrossPointPairs(double x1, double y1, double x2, double y2, const double** xy);
BRENIK_API BrenikLong Brenik_GetTisoProperty(typTisoProperty* prop, BrenikLong index);

/* The mesh of the current case: the distinct vertices of its stratum
 * polygons as nodes (each polygon walked in reverse order, exact equality,
 * at most 5000), and shapes as the node numbers of their points (a point
 * that is no node leaves its element). Array style: */
BRENIK_API BrenikLong Brenik_GetPolygonNodes(double* xs, double* ys, BrenikLong capacity);
BRENIK_API BrenikLong Brenik_GetPolygonLink(BrenikLong index, BrenikLong* nodeIdx, BrenikLong capacity);
/* A blank area runs in the direction whose signed area is not positive. */
BRENIK_API BrenikLong Brenik_GetPolygonLink_Blank(BrenikLong index, BrenikLong* nodeIdx, BrenikLong capacity);
BRENIK_API BrenikLong Brenik_GetPolygonLink_Waterline(BrenikLong* nodeIdx, BrenikLong capacity);
/* Builds the polygons at the model bottom first when there are none. */
BRENIK_API BrenikLong Brenik_GetTikeiLink(BrenikLong* nodeIdx, BrenikLong capacity);
/* Cell style, from caches kept until the next Brenik_Init or Brenik_Exit (a
 * cache that came out empty is filled again at the next call): */
BRENIK_API BrenikLong Brenik_GetNodeCount(void);
BRENIK_API BrenikLong Brenik_GetNode(BrenikLong index, double* x, double* y);
BRENIK_API BrenikLong Brenik_GetPolygonCount(void);
BRENIK_API BrenikLong Brenik_GetLinkCount_Poly(BrenikLong row);
BRENIK_API BrenikLong Brenik_GetLink_Poly(BrenikLong row, BrenikLong col);
BRENIK_API BrenikLong Brenik_GetBlankCount(void);
BRENIK_API BrenikLong Brenik_GetLinkCount_Blank(BrenikLong row);
BRENIK_API BrenikLong Brenik_GetLink_Blank(BrenikLong row, BrenikLong col);
BRENIK_API BrenikLong Brenik_GetLinkCount_Waterline(void);
/* i and point i of the water level, or -1. */
BRENIK_API BrenikLong Brenik_GetLink_Waterline(BrenikLong i, double* x, double* y);
/* The bottom elevation the CAD import's dialog last set (0 before). */
BRENIK_API double Brenik_GetModelBottom(void);

#ifdef __cplusplus
}
#endif

#endif
