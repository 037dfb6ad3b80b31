#!/usr/bin/env python3
"""Checks the price factors of the strand sizes in scripts/gen-cost-data.py
against the strands' mass per metre of JIS G 3536, and that those masses go
with the strands' nominal areas as steel does."""
import os
import sys
import unittest
from importlib.machinery import SourceFileLoader

sys.dont_write_bytecode = True  # nothing written beside the scripts

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
gen = SourceFileLoader("gen_cost_data", os.path.join(HERE, "..", "gen-cost-data.py")).load_module()

# JIS G 3536: nominal area mm2 and unit mass kg/m of SWPR7BL and SWPR19L.
JIS = {12.7: (98.71, 0.774), 15.2: (138.7, 1.101), 17.8: (208.4, 1.652), 19.3: (243.7, 1.931),
       21.8: (312.9, 2.482), 28.6: (532.4, 4.229)}


class StrandFactors(unittest.TestCase):
    def test_masses_follow_the_areas(self):
        # A strand weighs about 7.85 g/cm3 times its area, a little more for the lay:
        # 0.774 / 98.71 = 7.84 ... 4.229 / 532.4 = 7.94 kg/m per 1000 mm2.
        for d, (area, mass) in JIS.items():
            self.assertTrue(7.8 <= mass / area * 1000 <= 8.0, d)

    def test_factor_is_the_mass_against_the_12_7_mm_strand(self):
        # 28.6 mm: 4.229 / 0.774 = 5.46 -> 5.5; 15.2 mm: 1.101 / 0.774 = 1.42 -> 1.4.
        for d, (_, mass) in JIS.items():
            self.assertEqual(gen.STEEL_FACTOR[d], round(mass / JIS[12.7][1], 1), d)
        self.assertEqual(gen.STEEL_FACTOR[28.6], 5.5)
        # Carbon-fibre strands price as the steel strand of their size.
        self.assertEqual(gen.STEEL_FACTOR[12.5], 1.0)


if __name__ == "__main__":
    unittest.main()
