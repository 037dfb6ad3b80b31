#!/usr/bin/env python3
"""Writes the survey drawing of the CAD import tests with ezdxf, in
millimetres: a ground line (and a second one that is not taken), two
stratum lines, a water level, a slip surface of a line drawn right to left,
an arc and a polyline with a bulge, an original ground line and a text."""
import sys

import ezdxf
from ezdxf import units


def main():
    doc = ezdxf.new("R2010")
    doc.units = units.MM
    msp = doc.modelspace()
    for name in ("GL", "STRATA", "WATER", "SLIP", "ORIG", "NOTE"):
        doc.layers.add(name)
    msp.add_lwpolyline([(0, 30000), (20000, 30000), (40000, 10000), (70000, 10000)], dxfattribs={"layer": "GL"})
    msp.add_lwpolyline([(0, 0), (1000, 0)], dxfattribs={"layer": "GL"})
    msp.add_lwpolyline([(0, 25000), (70000, 5000)], dxfattribs={"layer": "STRATA"})
    msp.add_lwpolyline([(0, 20000), (70000, 0)], dxfattribs={"layer": "STRATA"})
    msp.add_lwpolyline([(0, 22000), (70000, 8000)], dxfattribs={"layer": "WATER"})
    msp.add_arc((40000, 30000), 18027.75637731995, 236.30993247402023, 326.30993247402023, dxfattribs={"layer": "SLIP"})
    msp.add_lwpolyline([(55000, 20000, -0.2), (65000, 10000, 0), (70000, 10000, 0)], format="xyb",
                       dxfattribs={"layer": "SLIP"})
    msp.add_line((30000, 15000), (10000, 30000), dxfattribs={"layer": "SLIP"})
    msp.add_lwpolyline([(0, 31000), (70000, 11000)], dxfattribs={"layer": "ORIG"})
    msp.add_text("測点 No.1", dxfattribs={"layer": "NOTE", "height": 2500}).set_placement((1000, 1000))
    doc.saveas(sys.argv[1])


if __name__ == "__main__":
    main()
