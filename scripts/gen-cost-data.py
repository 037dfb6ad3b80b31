#!/usr/bin/env python3
"""Writes the text sources of the delivered cost data files:
data/program/Sorvant/Default/Bugakari.b180.txt and Tanka.t180.txt.
The build turns them into Bugakari.b180 and Tanka.t180 with the cost
component's own writers (tessel_costgen). Every rate and price here is a
representative value (see data/SOURCES.md); the structure is the file's."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue_data  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "program", "Sorvant", "Default")
HISTORY = ['"2025/06/01 R7年度版 標準データ(代表値)"']


def num(v):
    if isinstance(v, str):
        return '"%s"' % v
    if isinstance(v, float):
        s = ("%.6g" % v)
        return s
    return str(v)


class Out:
    def __init__(self):
        self.lines = []

    def put(self, key, *values):
        flat = []
        for v in values:
            if isinstance(v, (list, tuple)):
                flat.extend(v)
            else:
                flat.append(v)
        self.lines.append("%s = %s" % (key, ", ".join(num(v) for v in flat)))

    def comment(self, text):
        self.lines.append("# " + text)


def vals(lst):
    """A value list: its count (upper index) and its values."""
    return [len(lst) - 1] + list(lst)


def zero_vals():
    return vals([0.0])


# ---------------------------------------------------------------- Anc1
# Labour classes (price code 28, part i + 1): 0 世話役, 1 特殊作業員,
# 2 普通作業員, 3 法面工, 4 とび工 ... (the trades of the labour-rate editors)
SOILS = 11  # soil classes 0..10
DIG_RATE_SINGLE = [0.0, 0.0, 0.26, 0.28, 0.33, 0.38, 0.42, 0.55, 0.40, 0.55, 0.80]
DIA_FACTOR = [0.0, 0.9, 1.0, 1.1, 1.15, 1.25, 1.4]  # drill-diameter classes 0..6
WEAR_BASE = [0.060, 0.020, 0.020, 0.040, 0.030, 0.050, 0.010, 0.008, 0.006, 0.004]  # tools 0..9 per 10 m
WEAR_SOIL = [0.0, 0.0, 0.6, 0.7, 0.8, 1.0, 1.1, 1.4, 1.0, 1.3, 1.8]
ANC_TYPES = 34  # product columns 0..33
DIG3_BASE = [0.0, 0.0, 0.22, 0.25, 0.30, 0.35, 0.40, 0.50, 0.38, 0.50, 0.70]  # NM: days per 10 m by soil


def r3(x):
    return float("%.3f" % x)


def dig_rates(o, d):
    """Drilling crews, days and wear of the ministry's block; the RSI block shares them."""
    o.comment("削孔工: 削孔径区分 0..6 の編成 (世話役, 特殊作業員, 普通作業員) [人/日]")
    o.put(d + ".intCnt", 6)
    for k in range(7):
        o.put(d + ".Hensei(%d)" % k, vals([0.0, 0.0, 0.0] if k == 0 else [1.0, 2.0, 1.0]))
    o.comment("削孔歩掛 (日/10m): 削孔径区分, 単管 0 / 二重管 1, 土質 0..10")
    for k in range(7):
        for m in range(2):
            f = DIA_FACTOR[k] * (1.2 if m == 1 else 1.0)
            o.put(d + ".Buga(%d,%d)" % (k, m), vals([r3(x * f) for x in DIG_RATE_SINGLE]))
    o.comment("損耗率 (削孔10m当り): ツール 0..9, 単管/二重管, 土質 0..10")
    o.put(d + ".Sonmo.intCnt", 0)
    o.put(d + ".Sonmo.Sets(0).intCnt", 9)
    for m in range(2):
        for i in range(10):
            f = 1.0 if m == 0 else 1.15
            o.put(d + ".Sonmo.Sets(0).Vals(%d,%d)" % (i, m), vals([r3(WEAR_BASE[i] * s * f) for s in WEAR_SOIL]))


def move_rates(o, k):
    """Boring-machine relocation: crew, relocations a day; the same figures in every block."""
    o.put(k + ".Hensei", vals([1.0, 1.0, 2.0]))
    o.put(k + ".sglBuga", 4.0)
    o.put(k + ".Zappi", 4, 1.0)
    o.put(k + ".Per", 1, "回")


def ashiba_rates(o, k):
    """Scaffolding: crew per 100 空m3, machine days per 100 空m3, 空m3 a day."""
    o.put(k + ".Buga", vals([1.5, 0.0, 4.0, 0.0, 6.0]))
    o.put(k + ".sglBuga2", 0.5)
    o.put(k + ".sglDayQty", 90.0)
    o.put(k + ".Zappi", 1, 5.0)
    o.put(k + ".Per", 100, "空m3")


def anc1(o):
    p = "Anc1"
    o.comment("歩掛: 国土交通省積算基準 (アンカー工) — 代表値")
    dig_rates(o, p + ".Dig")
    o.put(p + ".Dig.Zappi", 4, 5.0)
    o.put(p + ".Dig.Per", 10, "m")
    o.comment("加工・組立、挿入工: アンカー種類 0..33 の編成, 組立区分 0..9 x 種類 0..33 (日/10本)")
    o.put(p + ".Proc.intCnt", ANC_TYPES - 1)
    for t in range(ANC_TYPES):
        o.put(p + ".Proc.Hensei(%d)" % t, vals([1.0, 1.0, 2.0]))
    o.put(p + ".Proc.intRowCnt", 9)
    o.put(p + ".Proc.intColCnt", ANC_TYPES - 1)
    site = [0.0, 1.2, 1.8, 2.4, 3.0]
    factory = [0.0, 0.6, 0.9, 1.2, 1.5]
    for r in range(10):
        v = (site + factory)[r]
        o.put(p + ".Proc.sglBuga(%d)" % r, [0.0] + [v] * (ANC_TYPES - 1))
    o.comment("削孔長による補正 (上記値に加算): 区分 0..3")
    o.put(p + ".Proc.intCorrCnt", 3)
    o.put(p + ".Proc.sglCorr", [0.0, 0.0, 0.3, 0.6])
    o.put(p + ".Proc.Zappi", 1, 3.0)
    o.put(p + ".Proc.Per", 10, "本")
    o.comment("注入打設工: 編成, 歩掛 (m3/日), 注入体積割増率 (土質 0..10)")
    o.put(p + ".Pour.Hensei", vals([1.0, 1.0, 2.0]))
    o.put(p + ".Pour.sglBuga", 2.5)
    o.put(p + ".Pour.Extra", vals([1.0, 1.0, 1.2, 1.2, 1.3, 1.4, 1.5, 1.5, 1.1, 1.1, 1.1]))
    o.put(p + ".Pour.Zappi", 5, 2.0)
    o.put(p + ".Pour.Per", 1, "m3")
    o.comment("緊張・定着・頭部処理工: 編成 (種類 0..33), 歩掛 緊張力区分 0..4 x 種類 (日/10本)")
    o.put(p + ".Fix.intCnt", ANC_TYPES - 1)
    for t in range(ANC_TYPES):
        o.put(p + ".Fix.Hensei(%d)" % t, vals([1.0, 1.0, 1.0]))
    o.put(p + ".Fix.intRowCnt", 4)
    o.put(p + ".Fix.intColCnt", ANC_TYPES - 1)
    for r, v in enumerate([0.8, 1.0, 1.3, 1.6, 2.0]):
        o.put(p + ".Fix.sglBuga(%d)" % r, [0.0] + [v] * (ANC_TYPES - 1))
    o.put(p + ".Fix.Zappi", 1, 3.0)
    o.put(p + ".Fix.Per", 10, "本")
    o.comment("ボーリングマシン移設工: 編成, 歩掛 (回/日)")
    move_rates(o, p + ".MachineMove")
    o.comment("足場工: 労務 (人/100空m3, 労務区分 0..4), 機械 (日/100空m3), 日当たり施工量 (空m3/日)")
    ashiba_rates(o, p + ".Ashiba")
    o.comment("アンカー工の諸雑費率 (全体の %)")
    o.put(p + ".Zappi", 7, 1.0)


# ------------------------------------------------ the other blocks (shape only)
def item(o, p, per=(1, "")):
    o.put(p + ".Hensei", zero_vals())
    o.put(p + ".intBugaCnt", 0)
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", per[0], per[1])


def list_of_vals(o, p, n):
    for i in range(n + 1):
        o.put(p + "(%d)" % i, zero_vals())


def valset(o, p):
    o.put(p + ".intCnt", 0)
    o.put(p + ".Sets(0).intCnt", 0)
    o.put(p + ".Sets(0).Vals(0,0)", zero_vals())
    o.put(p + ".Sets(0).Vals(0,1)", zero_vals())


def dig2(o, p):
    o.put(p + ".intCnt", 0)
    o.put(p + ".Hensei(0)", zero_vals())
    o.put(p + ".Buga(0)", zero_vals())
    o.put(p + ".DigLen", zero_vals())
    for i in range(2):
        o.put(p + ".sglCoef(%d)" % i, 0.0)
        o.put(p + ".Sonmo2(%d)" % i, zero_vals())
    o.put(p + ".sglCoef2", 0.0)
    o.put(p + ".sglCoef3", 0.0)
    o.put(p + ".intCorrCnt", 0)
    o.put(p + ".sglCorr", 0.0)
    valset(o, p + ".Sonmo")
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 10, "m")


def move2(o, p):
    o.put(p + ".intCnt", 0)
    o.put(p + ".Hensei(0)", zero_vals())
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 1, "回")


def table(o, p, per):
    o.put(p + ".intCnt", 0)
    o.put(p + ".Hensei(0)", zero_vals())
    o.put(p + ".intRowCnt", 0)
    o.put(p + ".intColCnt", 0)
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", per[0], per[1])


def table3(o, p, per):
    o.put(p + ".Hensei", zero_vals())
    o.put(p + ".intCnt1", 0)
    o.put(p + ".intCnt2", 0)
    o.put(p + ".intCnt3", 0)
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", per[0], per[1])


def pour1(o, p):
    o.put(p + ".Hensei", zero_vals())
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".Extra", zero_vals())
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 1, "m3")


def move1(o, p):
    o.put(p + ".Hensei", zero_vals())
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 1, "回")


def ashiba(o, p):
    o.put(p + ".Buga", zero_vals())
    o.put(p + ".sglBuga2", 0.0)
    o.put(p + ".sglDayQty", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 100, "空m3")


def dig1(o, p):
    o.put(p + ".intCnt", 0)
    o.put(p + ".Hensei(0)", zero_vals())
    o.put(p + ".Buga(0,0)", zero_vals())
    o.put(p + ".Buga(0,1)", zero_vals())
    valset(o, p + ".Sonmo")
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 10, "m")


def proc1(o, p):
    o.put(p + ".intCnt", 0)
    o.put(p + ".Hensei(0)", zero_vals())
    o.put(p + ".intRowCnt", 0)
    o.put(p + ".intColCnt", 0)
    o.put(p + ".sglBuga", 0.0)
    o.put(p + ".intCorrCnt", 0)
    o.put(p + ".sglCorr", 0.0)
    o.put(p + ".Zappi", 0, 0.0)
    o.put(p + ".Per", 10, "本")


def anc2(o):
    p = "Anc2"
    o.comment("歩掛: 日本アンカー協会 — 計算には使われない (形のみ)")
    dig2(o, p + ".Dig")
    move2(o, p + ".Move")
    table(o, p + ".Proc", (1, "本"))
    table3(o, p + ".Ins", (1, "本"))
    pour1(o, p + ".Pour")
    item(o, p + ".Fix", (1, "箇所"))
    item(o, p + ".Head", (1, "箇所"))
    item(o, p + ".Extra", (1, "箇所"))
    o.put(p + ".Zappi", 0, 0.0)


def anc3(o):
    p = "Anc3"
    o.comment("歩掛: NMアンカー協会 — 代表値")
    d = p + ".Dig"
    o.comment("削孔工: 削孔径区分 0..6 の編成, 削孔径係数 (土質 0..10), 基本歩掛 (日/10m, 土質 0..10)")
    o.put(d + ".intCnt", 6)
    for k in range(7):
        o.put(d + ".Hensei(%d)" % k, vals([0.0, 0.0, 0.0] if k == 0 else [1.0, 2.0, 1.0]))
    for k in range(7):
        o.put(d + ".Buga(%d)" % k, vals([DIA_FACTOR[k]] * SOILS))
    o.put(d + ".DigLen", vals(DIG3_BASE))
    for m in range(2):
        o.put(d + ".sglCoef(%d)" % m, [1.0, 1.15][m])
        o.put(d + ".Sonmo2(%d)" % m, vals([r3(x * (1.0 if m == 0 else 1.15)) for x in WEAR_SOIL]))
    o.put(d + ".sglCoef2", 1.0)
    o.put(d + ".sglCoef3", 1.0)
    o.comment("損耗の削孔長補正: 削孔長区分 0..4")
    o.put(d + ".intCorrCnt", 4)
    o.put(d + ".sglCorr", [0.0, 1.0, 1.1, 1.2, 1.3])
    o.comment("損耗率 (削孔10m当り): 削孔長区分 0..4, ツール 0..9, 単管/二重管, 土質 0..10")
    o.put(d + ".Sonmo.intCnt", 4)
    for k in range(5):
        o.put(d + ".Sonmo.Sets(%d).intCnt" % k, 9)
        for m in range(2):
            for i in range(10):
                o.put(d + ".Sonmo.Sets(%d).Vals(%d,%d)" % (k, i, m), vals([WEAR_BASE[i]] * SOILS))
    o.put(d + ".Zappi", 4, 5.0)
    o.put(d + ".Per", 10, "m")
    o.comment("移設工: 編成 (削孔径区分 0..6), 歩掛 (日/回)")
    o.put(p + ".Move.intCnt", 6)
    for k in range(7):
        o.put(p + ".Move.Hensei(%d)" % k, vals([1.0, 1.0, 2.0]))
    o.put(p + ".Move.sglBuga", 0.05)
    o.put(p + ".Move.Zappi", 4, 1.0)
    o.put(p + ".Move.Per", 1, "回")
    o.comment("テンドン現場組立・加工工: 編成, 歩掛 (日/テンドン10m): 緊張力区分 0..3 x 種類 0..33")
    o.put(p + ".Proc.intCnt", 0)
    o.put(p + ".Proc.Hensei(0)", vals([1.0, 1.0, 2.0]))
    o.put(p + ".Proc.intRowCnt", 3)
    o.put(p + ".Proc.intColCnt", ANC_TYPES - 1)
    for r, v in enumerate([0.0, 0.10, 0.12, 0.15]):
        o.put(p + ".Proc.sglBuga(%d)" % r, [0.0] + [v] * (ANC_TYPES - 1))
    o.put(p + ".Proc.Zappi", 1, 3.0)
    o.put(p + ".Proc.Per", 1, "本")
    o.comment("テンドン挿入工: 編成, 歩掛 (日/テンドン10m): テンドン長区分 0..2 x 緊張力区分 0..3")
    o.put(p + ".Ins.Hensei", vals([1.0, 1.0, 2.0]))
    o.put(p + ".Ins.intCnt1", 2)
    o.put(p + ".Ins.intCnt2", 3)
    o.put(p + ".Ins.intCnt3", 0)
    o.put(p + ".Ins.sglBuga", [0.0] * 4 + [0.0, 0.08, 0.10, 0.12] + [0.0, 0.10, 0.12, 0.15])
    o.put(p + ".Ins.Zappi", 1, 3.0)
    o.put(p + ".Ins.Per", 1, "本")
    o.comment("注入打設工: 編成, 歩掛 (日/m3), 注入体積割増率 (土質 0..10)")
    o.put(p + ".Pour.Hensei", vals([1.0, 1.0, 2.0]))
    o.put(p + ".Pour.sglBuga", 0.4)
    o.put(p + ".Pour.Extra", vals([1.0, 1.0, 1.2, 1.2, 1.3, 1.4, 1.5, 1.5, 1.1, 1.1, 1.1]))
    o.put(p + ".Pour.Zappi", 5, 2.0)
    o.put(p + ".Pour.Per", 1, "m3")
    o.comment("緊張定着工: 歩掛 (日/箇所) 緊張力区分 0..3; 頭部処理工: 歩掛 (日/箇所) 区分 0..2")
    o.put(p + ".Fix.Hensei", vals([1.0, 1.0, 1.0]))
    o.put(p + ".Fix.intBugaCnt", 3)
    o.put(p + ".Fix.sglBuga", [0.0, 0.08, 0.10, 0.12])
    o.put(p + ".Fix.Zappi", 1, 3.0)
    o.put(p + ".Fix.Per", 1, "箇所")
    o.put(p + ".Head.Hensei", vals([1.0, 1.0, 1.0]))
    o.put(p + ".Head.intBugaCnt", 2)
    o.put(p + ".Head.sglBuga", [0.0, 0.05, 0.06])
    o.put(p + ".Head.Zappi", 1, 3.0)
    o.put(p + ".Head.Per", 1, "箇所")
    o.comment("アンカー工の諸雑費率 (全体の %)")
    o.put(p + ".Zappi", 7, 1.0)


def anc4(o):
    p = "Anc4"
    o.comment("歩掛: STARアンカー研究会 — 計算には使われない (形のみ)")
    dig2(o, p + ".Dig")
    move2(o, p + ".Move")
    table3(o, p + ".Ins", (1, "本"))
    pour1(o, p + ".Pour")
    item(o, p + ".Fix", (1, "箇所"))
    item(o, p + ".Head", (1, "箇所"))
    o.put(p + ".Zappi", 0, 0.0)


def anc5(o):
    p = "Anc5"
    o.comment("歩掛: SSLアンカー協会 (SSL,QSAアンカー) — 代表値")
    d = p + ".Dig"
    o.comment("削孔: 編成 (削孔径区分 0..6 x 単管/二重管), 削孔歩掛 (日/10m, 土質 0..10)")
    o.put(d + ".intCnt", 6)
    for k in range(7):
        for m in range(2):
            o.put(d + ".Hensei(%d,%d)" % (k, m), vals([0.0, 0.0, 0.0] if k == 0 else [1.0, 2.0, 1.0]))
    o.put(d + ".intCnt2", 0)
    for k in range(7):
        for m in range(2):
            f = DIA_FACTOR[k] * (1.2 if m == 1 else 1.0)
            o.put(d + ".Buga(%d,%d,0)" % (k, m), vals([r3(x * f) for x in DIG_RATE_SINGLE]))
    o.put(d + ".Sonmo.intCnt", 0)
    o.put(d + ".Sonmo.Sets(0).intCnt", 9)
    for m in range(2):
        for i in range(10):
            f = 1.0 if m == 0 else 1.15
            o.put(d + ".Sonmo.Sets(0).Vals(%d,%d)" % (i, m), vals([r3(WEAR_BASE[i] * x * f) for x in WEAR_SOIL]))
    o.put(d + ".intZappiCnt", 0)
    o.put(d + ".sglZappiVal(0)", 1.0)
    o.put(d + ".Zappi(0)", 4, 5.0)
    o.put(d + ".Per", 10, "m")
    k = p + ".Kakukou"
    o.comment("ビット交換・拡孔工: 編成 1..4, 拡孔歩掛 (日/10m): ビット区分 0..5 x 方式 (M型/P型), 土質 0..10")
    o.put(k + ".intCnt", 5)
    o.put(k + ".intCnt2", 1)
    for i in range(6):
        o.put(k + ".Hensei(%d)" % i, vals([0.0, 0.0, 0.0] if i == 0 else [1.0, 2.0, 1.0]))
    for b in range(6):
        for m in range(2):
            o.put(k + ".Buga(%d,%d).intCnt" % (b, m), 0)
            o.put(k + ".Buga(%d,%d).Lists(0)" % (b, m), vals([r3(x * (1.5 + 0.1 * b)) for x in DIG_RATE_SINGLE]))
    o.put(k + ".intCoefCnt", 1)
    o.put(k + ".sglCoef", 1.0, 1.0)
    o.put(k + ".intZappiCnt", 0)
    o.put(k + ".Zappi(0)", 4, 5.0)
    o.comment("拡孔材料損耗量 (拡孔10m当り): 材料 0..9, M型/P型, 土質 0..10")
    o.put(k + ".Sonmo.intCnt", 9)
    for m in range(2):
        for i in range(10):
            # Row 9 is the spare part "予備" of code 72 (priced 0): nothing is worn.
            # Drilling's row 9 stays: it is priced as part 5 there.
            f = 0.0 if i == 9 else 2.0
            o.put(k + ".Sonmo.Vals(%d,%d)" % (i, m), vals([r3(WEAR_BASE[i] * f * x) for x in WEAR_SOIL]))
    o.put(k + ".Per", 10, "m")
    k = p + ".Kakukei"
    o.comment("拡径工: 編成 (ビット区分 0..5), 歩掛 (日/10本) 規格 0..3")
    o.put(k + ".intCnt", 5)
    o.put(k + ".intBugaCnt", 3)
    for i in range(6):
        o.put(k + ".Hensei(%d)" % i, vals([1.0, 1.0, 2.0]))
    o.put(k + ".sglBuga", [0.0, 0.5, 0.6, 0.7])
    o.put(k + ".Zappi", 4, 5.0)
    o.put(k + ".Per", 10, "本")
    k = p + ".Sounyuu"
    o.comment("挿入工: 編成, 歩掛 (日/10本)")
    o.put(k + ".Hensei", vals([1.0, 1.0, 2.0]))
    o.put(k + ".intBugaCnt", 1)
    o.put(k + ".sglBuga", 0.0, 0.6)
    o.put(k + ".intBuga2Cnt", 0)
    o.put(k + ".sglBuga2", 0.0)
    o.put(k + ".Zappi", 1, 3.0)
    o.put(k + ".Per", 10, "本")
    k = p + ".Pour"
    o.comment("注入打設工: 編成, 歩掛 (m3/日), 注入係数 (一次 / 二次, 要素 2)")
    o.put(k + ".Hensei", vals([1.0, 1.0, 2.0]))
    o.put(k + ".sglBuga", 2.5)
    o.put(k + ".intExtraCnt", 1)
    o.put(k + ".Extra(0)", vals([1.0, 1.0, 1.2]))
    o.put(k + ".Extra(1)", vals([1.0, 1.0, 1.5]))
    o.put(k + ".Zappi", 5, 2.0)
    o.put(k + ".Per", 1, "m3")
    k = p + ".Fix"
    o.comment("緊張・定着・頭部処理: 編成, 歩掛 (日/10本) 緊張力区分 0..4")
    o.put(k + ".Hensei", vals([1.0, 1.0, 1.0]))
    o.put(k + ".intBugaCnt", 4)
    o.put(k + ".sglBuga", [0.8, 1.0, 1.3, 1.6, 2.0])
    o.put(k + ".Zappi", 1, 3.0)
    o.put(k + ".Per", 10, "本")
    move_rates(o, p + ".MachineMove")
    ashiba_rates(o, p + ".Ashiba")
    o.put(p + ".Zappi", 7, 1.0)


def anc6(o):
    p = "Anc6"
    o.comment("歩掛: RSIアンカー協会 (RSIグラウンドアンカー) — 代表値")
    dig_rates(o, p + ".Dig")
    o.put(p + ".Dig.Zappi", 4, 5.0)
    o.put(p + ".Dig.Per", 10, "m")
    k = p + ".Proc"
    o.comment("鋼材組立加工・挿入工: 編成 (種類 0..33), 歩掛 緊張力区分 0..4 x 種類 (日/10本), 削孔長補正")
    o.put(k + ".intCnt", ANC_TYPES - 1)
    for t in range(ANC_TYPES):
        o.put(k + ".Hensei(%d)" % t, vals([1.0, 1.0, 2.0]))
    o.put(k + ".intRowCnt", 4)
    o.put(k + ".intColCnt", ANC_TYPES - 1)
    for r, v in enumerate([0.0, 1.2, 1.8, 2.4, 3.0]):
        o.put(k + ".sglBuga(%d)" % r, [0.0] + [v] * (ANC_TYPES - 1))
    o.put(k + ".intCorrCnt", 3)
    o.put(k + ".sglCorr", [0.0, 0.0, 0.3, 0.6])
    o.put(k + ".Zappi", 1, 3.0)
    o.put(k + ".Per", 10, "本")
    k = p + ".Pour"
    o.put(k + ".Hensei", vals([1.0, 1.0, 2.0]))
    o.put(k + ".sglBuga", 2.5)
    o.put(k + ".Extra", vals([1.0, 1.0, 1.2, 1.2, 1.3, 1.4, 1.5, 1.5, 1.1, 1.1, 1.1]))
    o.put(k + ".Zappi", 5, 2.0)
    o.put(k + ".Per", 1, "m3")
    k = p + ".Fix"
    o.put(k + ".intCnt", ANC_TYPES - 1)
    for t in range(ANC_TYPES):
        o.put(k + ".Hensei(%d)" % t, vals([1.0, 1.0, 1.0]))
    o.put(k + ".intRowCnt", 4)
    o.put(k + ".intColCnt", ANC_TYPES - 1)
    for r, v in enumerate([0.8, 1.0, 1.3, 1.6, 2.0]):
        o.put(k + ".sglBuga(%d)" % r, [0.0] + [v] * (ANC_TYPES - 1))
    o.put(k + ".Zappi", 1, 3.0)
    o.put(k + ".Per", 10, "本")
    k = p + ".InjPipe"
    o.comment("ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工: 歩掛 (日/10本) dt≦60mm / dt＞60mm, 削孔長区分 0..3 の係数")
    o.put(k + ".Hensei", vals([1.0, 1.0, 2.0]))
    o.put(k + ".sglBuga", 0.5, 0.6)
    o.put(k + ".sglCorr", [0.0, 1.0, 1.1, 1.2])
    o.put(k + ".Per", 10, "本")
    o.put(k + ".Zappi", 1, 3.0)
    k = p + ".RepeatPour"
    o.comment("繰り返し注入工: 歩掛 (日/m3) τR区分 x 定着長区分 x 自由長区分 1..4 x 削孔径区分 1..4, 補正係数")
    rates = []
    for t in range(2):
        for a in range(2):
            for c in range(4):
                rates += [r3(0.30 + 0.1 * t + 0.1 * a + 0.05 * c + 0.02 * kk) for kk in range(4)]
    o.put(k + ".Hensei", vals([1.0, 1.0, 2.0]))
    o.put(k + ".sglBuga", rates)
    o.put(k + ".sglCorr", 1.0)
    o.put(k + ".Per", 1, "m3")
    o.put(k + ".Zappi", 0, -1.0)
    move_rates(o, p + ".MachineMove")
    ashiba_rates(o, p + ".Ashiba")
    o.put(p + ".Zappi", 7, 1.0)


# Maintenance: crew per day (classes 0 世話役, 1 特殊作業員, 2 普通作業員 and
# 10 技術員; class 10 not on re-tensioning) and days per anchor by force class
# 0..4 (rows) and anchorage type wedge / nut (columns 1, 2).
IJI_DAYS = {
    "Work1": [[0.0, -9.0e10, -9.0e10], [0.0, 0.10, 0.08], [0.0, 0.13, 0.10], [0.0, 0.16, 0.12], [0.0, 0.20, 0.15]],
    "Work2": [[0.0, -9.0e10, -9.0e10], [0.0, 0.14, 0.11], [0.0, 0.18, 0.14], [0.0, 0.22, 0.17], [0.0, 0.28, 0.21]],
}


def iji(o):
    o.comment("維持管理工: リフトオフ試験工 (Work1), 再緊張定着工 (Work2)")
    for w in ("Work1", "Work2"):
        p = "Iji." + w
        o.put(p + ".intCnt", 0)
        o.put(p + ".Hensei(0)", vals([1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0]))
        o.put(p + ".intRowCnt", 4)
        o.put(p + ".intColCnt", 2)
        for r, row in enumerate(IJI_DAYS[w]):
            o.put(p + ".sglBuga(%d)" % r, row)
        o.put(p + ".Zappi", 1, 5.0)
        o.put(p + ".Per", 1, "本")
    o.put("Iji.Zappi", 7, 1.0)


# Backfill of the pressure plates: size limits L (cm), mortar thicknesses
# (cm), and per backfill class (1 cross, 2 semi-square, 3 square) the share
# of the plate's square that is backfilled.
BACKFILL_SIZES = [150, 200, 250, 300, 400]
# The plate products: (price code, grade name, [(series, catalogue rows)], price of row 1, step by
# row). The series and rows are those the reaction-body results offer (the blocks of the
# product's size table in HanData, whose names the load writes onto these rows in order).
PLATE_PRODUCTS = [(26, "FFU", [(1, 74), (2, 7)], 38000, 2500),
                  (57, "SMF", [(1, 13), (2, 12), (3, 30), (4, 10)], 62000, 3000),
                  (65, "ACR", [(1, 13), (2, 13)], 45000, 1500), (66, "GET", [(1, 4)], 41000, 1500),
                  (67, "KOALA", [(1, 6), (2, 6), (3, 6)], 52000, 2500),
                  (68, "RCC", [(1, 18), (2, 12)], 36000, 2000), (69, "KIT", [(1, 36), (2, 42)], 39000, 2000),
                  (75, "DS", [(1, 12), (2, 11)], 33000, 2500), (76, "APL", [(1, 39)], 28000, 1500),
                  (90, "AS", [(1, 21)], 47000, 2500), (91, "ASRC", [(1, 7), (2, 9)], 43000, 2500),
                  (92, "ESCON", [(1, 15), (2, 15)], 40000, 2000)]
# The registered average mortar thicknesses, in the order of the thickness index
# the backfill panel offers (5, 10, 20 ... 70 cm): the estimate takes part and
# price column by that index, so the rows must follow the same list.
BACKFILL_THICK = [5, 10, 20, 30, 40, 50, 60, 70]
# Sprayed frame: metres a day by frame size 150 .. 600 mm, and the price a metre
# of the grade rows (20, size class 1..6, 0), which price the child beams too.
SPRAY_OUTPUT = [60.0, 50.0, 40.0, 30.0, 25.0, 20.0]
SPRAY_SIZES = [150, 200, 300, 400, 500, 600]
SPRAY_PRICE = [6800, 8500, 12400, 16800, 21500, 26800]
# PUC plates set a day by size number 0..18: the default, then per shape
# (cross, semi-square, square; normal then lightweight concrete) three sizes.
PUC_OUTPUT = [10.0] + [12.0, 10.0, 8.0, 10.0, 8.0, 7.0, 8.0, 7.0, 6.0,
                       14.0, 12.0, 10.0, 12.0, 10.0, 8.0, 10.0, 8.0, 7.0]
# Universal board by type A..F: fixing anchors a board, the body's misc-cost
# rate (%) and boards formed a day.
UNI_ANCHORS = [4.0, 4.0, 6.0, 8.0, 10.0, 12.0]
UNI_MISC = [5.0, 5.0, 4.0, 4.0, 3.0, 3.0]
UNI_OUTPUT = [16.0, 12.0, 10.0, 8.0, 6.0, 5.0]
BACKFILL_SHARE = {1: 0.6, 2: 0.8, 3: 1.0}


def backfill_output(c, i, j):
    """Bodies backfilled a day: fewer for larger plates, thicker mortar and fuller shapes."""
    base = 48.0 * (150.0 / BACKFILL_SIZES[i]) ** 1.5 / (1.0 + 0.05 * (BACKFILL_THICK[j] - 5)) \
        / (0.6 + 0.4 * BACKFILL_SHARE[c])
    return float("%.1f" % base)


def backfill_price(c, i, j):
    """Yen per body: a fixed part and the mortar placed (30,000 yen/m3) over the backfilled area."""
    area = (BACKFILL_SIZES[i] / 100.0) ** 2 * BACKFILL_SHARE[c]
    return int(round((1500 + area * BACKFILL_THICK[j] * 300) / 10.0)) * 10


def niji_names(name):
    """The size names of a product's size table in HanData, in row order."""
    path = os.path.join(ROOT, "data", "program", "HanData", "Default", "Niji%s.dat.tsv" % name)
    with open(path, encoding="utf-8") as f:
        return [line.split("\t")[1] for line in f if line.strip() and line[0] not in "#!"]


def set_product_row(code, sz, r):
    """The size-table row of grade (sz, r) as the results hand it over; the PUC plate's
    sizes 10..18 (lightweight concrete) are the rows of sizes 1..9 again."""
    if code == 58:
        return (sz - 1) * 6 + r
    if code == 22:
        k = (sz - 1) % 9
        shape, col = divmod(k, 3)
        return [1, 25, 40][shape] + (r - 1) + col * (8 if shape == 0 else 5)
    return [0, 4, 8, 13][sz - 1] + r


def frames(o):
    iji(o)
    o.comment("反力体工")
    f = "FrameCommon"
    o.comment("裏込め工: 受圧板寸法 L の上限 (cm) x モルタル厚 (cm) の日当り施工量 (基/日), 区分 1..3")
    o.put(f + ".intCnt1", len(BACKFILL_SIZES) - 1)
    o.put(f + ".intCnt2", len(BACKFILL_THICK) - 1)
    o.put(f + ".sglVal", [float(t) for t in BACKFILL_THICK])
    for s in range(3):
        o.put(f + ".Sets(%d)" % s, [float(x) for x in BACKFILL_SIZES],
              [backfill_output(s + 1, i, j) for i in range(len(BACKFILL_SIZES)) for j in range(len(BACKFILL_THICK))])

    def rec(p, hensei, outputs, zappi, per):
        """A labour-rate record: crew by labour class, second value list, misc, basis."""
        o.put(p + ".Hensei", vals(hensei))
        o.put(p + ".intBugaCnt", len(outputs) - 1)
        o.put(p + ".sglBuga", outputs)
        o.put(p + ".Zappi", *zappi)
        o.put(p + ".Per", *per)

    def fr11(n, hensei, outputs, corr):
        rec(n + ".Item", hensei, outputs, (1, 5.0), (1, "基"))
        o.put(n + ".sglVal", corr)
        o.put(n + ".Zappi", 7, 1.0)

    # Labour classes (price code 28, part i + 1): 0 世話役, 1 特殊作業員, 2 普通作業員,
    # 3 法面工, 4 とび工, 5 ブロック工, 6 特殊運転工, 7 一般運転工, 8 鉄筋工, the trades
    # the reaction-body labour-rate editor shows. The kinds count the classes they take part with.
    o.comment("現場打ち反力体: 1m3 当りの鉄筋量 (t), 補正係数 (コンクリート, 鉄筋, 型枠), 諸雑費, 日当り施工量 (m3, m2, t)")
    o.put("Frame07.Hensei", vals([0.10]))
    o.put("Frame07.Zappi", 7, 2.0)
    o.put("Frame07.Buga", vals([1.0, 1.0, 1.0]))
    o.put("Frame07.sglVal", [8.0, 40.0, 20.0])
    o.comment("吹付枠: 諸雑費, 枠寸法 150, 200, 300, 400, 500, 600mm の日当り施工量 (m/日)")
    o.put("Frame08.Zappi", 7, 2.0)
    o.put("Frame08.sglVal", SPRAY_OUTPUT)
    o.comment("十字ブロック, 平板ブロック, 連続板: 現場打ちと同じ形 (鉄筋量, 補正係数, 諸雑費, 日当り施工量)")
    for n, outputs in (("Frame09", [5.0, 30.0, 15.0]), ("Frame10", [6.0, 35.0, 18.0]), ("Frame11", [10.0, 50.0, 25.0])):
        o.put(n + ".Hensei", vals([0.10]))
        o.put(n + ".Zappi", 7, 2.0)
        o.put(n + ".Buga", vals([1.0, 1.0, 1.0]))
        o.put(n + ".sglVal", outputs)
    # Setting crew of the plates bought as products: 世話役 1, 普通作業員 2, ブロック工 1.
    plate_crew = [1.0, 0.0, 2.0, 0.0, 0.0, 1.0]
    o.comment("PCフレーム: 据付の編成, 形状区分 (0 既定, 1 クロス, 2 セミスクエア, 3 スクエア) の日当り据付基数, "
              "基数補正 (20未満, 20-30, 30以上), 特許料 (全体の %), 諸雑費")
    rec("Frame12.Item", plate_crew, [8.0, 10.0, 8.0, 6.0], (1, 5.0), (1, "基"))
    o.put("Frame12.sglVal", [-0.1, 0.0, 0.1])
    o.put("Frame12.Zappi2", 7, 3.0)
    o.put("Frame12.Zappi3", 7, 1.0)
    o.comment("PUC受圧板: 据付の編成, 寸法番号 0..18 の日当り据付基数, 基数補正, 特許料率 (受圧板価格の %), 諸雑費")
    rec("Frame13.Item", plate_crew, PUC_OUTPUT, (1, 5.0), (1, "基"))
    o.put("Frame13.sglVal", [-0.1, 0.0, 0.1])
    o.put("Frame13.Zappi2", 0, 3.0)
    o.put("Frame13.Zappi3", 7, 1.0)
    o.comment("フィットフレーム: 据付 (世話役, 特殊作業員, 普通作業員 2), コンクリート打設 (10m3 当り, ポンプ車 h), "
              "コンクリート係数, 日当り打設量 (m3/日)")
    rec("Frame14.Item", [1.0, 1.0, 2.0], [12.0], (1, 5.0), (1, "基"))
    o.put("Frame14.sglVal", [-0.1, 0.0, 0.1])
    rec("Frame14.Item2", [0.4, 0.8, 1.6], [6.0], (1, 5.0), (10, "m^3"))
    o.put("Frame14.Zappi", 7, 1.0)
    o.put("Frame14.Extra", vals([1.02]))
    o.put("Frame14.sglVal2", 20.0)
    for n in ("Frame15", "Frame16"):
        for i in (1, 2, 3):
            item(o, n + ".Item%d" % i)
        o.put(n + ".Zappi", 0, 0.0)
        o.put(n + ".Extra", zero_vals())
    o.comment("FFU受圧板: 設置の編成 (人/日), 寸法区分 0..4 の日当り設置基数, 諸雑費")
    rec("Frame17.Item", [1.0, 1.0, 2.0], [10.0, 12.0, 10.0, 8.0, 9.0], (1, 5.0), (1, "基"))
    o.put("Frame17.Zappi", 7, 1.0)
    # ZIVOV crews by labour class (0 世話役, 1 特殊作業員, 2 普通作業員, 3 法面工, 7 一般運転工,
    # 8 鉄筋工); each list runs at least to the trades its editor grid shows (guide pipes
    # 法面工, bearing plate 特殊運転工), so that typing one there leaves no unset person
    # before it. Machine rows 1 crane, 2-7 sprayer, compressor, generator, weigher,
    # loader, pump (days per basis).
    o.comment("ZIVOV: 金網材料の諸雑費, ガイドパイプ・鋼製支圧板 (10箇所当り), 鉄筋籠 (1t 当り), "
              "金網型枠 (100m2 当り), RC受圧板吹付け (10m3 当り), 全体の諸雑費, 下地処理・伝達筒内防食 (10箇所当り), "
              "係数 (コンクリート, モルタル, 鉄筋, 型枠), 日当り施工量")
    o.put("Frame18.Zappi0", 3, 5.0)
    rec("Frame18.Item1", [0.5, 1.0, 1.0, 0.0], [0.0], (1, 5.0), (10, "箇所"))
    rec("Frame18.Item2", [0.5, 1.0, 2.0, 0.0, 0.0, 0.0, 0.0], [0.5], (1, 5.0), (10, "箇所"))
    rec("Frame18.Item3", [1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 4.0], [0.3], (1, 5.0), (1, "基"))
    rec("Frame18.Item4", [2.0, 0.0, 4.0, 6.0], [0.0], (1, 2.0), (100, "m^2"))
    rec("Frame18.Item5", [1.0, 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 1.0], [2.0, 2.0, 2.0, 2.0, 1.0, 2.0], (1, 4.0), (10, "m^3"))
    o.put("Frame18.Zappi", 7, 1.0)
    rec("Frame18.Item7", [0.2, 0.0, 0.6], [0.0], (1, 3.0), (10, "箇所"))
    rec("Frame18.Item6", [0.2, 0.5, 0.5], [0.0], (1, 3.0), (10, "箇所"))
    o.put("Frame18.Extra", vals([1.10, 1.15, 1.03, 1.10]))
    o.put("Frame18.sglVal", [30.0, 40.0, 20.0, 30.0, 0.8, 40.0, 8.0])
    o.comment("スーパーメタルフレーム: 型式 1..3 と 4 の編成と日当り据付基数, 基数による補正 (20未満, 20-30, 30以上)")
    rec("Frame19.Item(0)", [1.0, 0.0, 2.0, 0.0, 0.0, 1.0], [12.0, 10.0, 8.0, 7.0], (1, 5.0), (1, "基"))
    rec("Frame19.Item(1)", [1.0, 0.0, 2.0, 0.0, 0.0, 1.0], [6.0], (1, 5.0), (1, "基"))
    o.put("Frame19.sglVal", [-0.1, 0.0, 0.1])
    o.put("Frame19.Zappi", 7, 1.0)
    o.comment("ACRフレーム, GET受圧板: 編成, 寸法位置ごとの日当り据付基数, 基数による補正")
    item(o, "Frame20.Item")
    o.put("Frame20.sglVal", [0.0] * 4)
    o.put("Frame20.Zappi", 0, 0.0)
    # The editor shows one whole number for each run of sizes (cross A200 1-4, A250 5-8,
    # A300 9-13, semi-square 14-17, 18-21, 22-26) and writes it over the run: one value a run.
    acr = [10.0]
    for value, n in ((10.0, 4), (9.0, 4), (8.0, 5), (7.0, 4), (6.0, 4), (5.0, 5)):
        acr += [value] * n
    rec("Frame21.Item", [1.0, 0.0, 2.0, 0.0, 1.0], acr, (1, 5.0), (1, "基"))
    o.put("Frame21.sglVal", [-0.2, -0.1, 0.0, 0.1])
    o.put("Frame21.Zappi", 7, 1.0)
    rec("Frame22.Item", [1.0, 0.0, 2.0, 0.0, 0.0, 1.0], [12.0 - 0.2 * i for i in range(31)], (1, 5.0), (1, "基"))
    o.put("Frame22.sglVal", [-0.1, 0.0, 0.1, 0.0])
    o.put("Frame22.Zappi", 7, 1.0)
    o.comment("コアラ受圧板: 据付 (型式 1・3, 型式 2) の編成と 1基当り日数, 基面整形 (土質 0, 1) の 100m2 当り編成, 日当り整形面積")
    rec("Frame23.Item(0)", [1.0, 1.0, 2.0], [0.1, 0.08, 0.1], (1, 5.0), (1, "基"))
    rec("Frame23.Item(1)", [1.0, 0.0, 0.0, 3.0], [0.15, 0.12], (1, 5.0), (1, "基"))
    rec("Frame23.Item2(0)", [1.5, 0.0, 6.0], [0.0], (1, 5.0), (100, "m^2"))
    rec("Frame23.Item2(1)", [2.0, 2.0, 8.0], [0.0], (1, 5.0), (100, "m^2"))
    o.put("Frame23.Zappi", 7, 1.0)
    o.put("Frame23.sglVal", 120.0, 80.0)
    o.comment("RCクロアブロック, KIT, D&S: 編成, 日当り据付基数, 基数による補正")
    for n in ("Frame24", "Frame25", "Frame26"):
        fr11(n, [1.0, 0.0, 2.0, 0.0, 0.0, 1.0], [10.0, 8.0, 6.0], [-0.1, 0.0, 0.1])
    o.comment("アンカーパネル: 透水シート (m2 当り) と据付 (1基当り, 機械日数) の編成, 日当り施工量")
    rec("Frame27.Item(0)", [0.01, 0.0, 0.0, 0.03], [0.0], (1, 5.0), (1, "m^2"))
    rec("Frame27.Item(1)", [0.05, 0.1, 0.2], [0.03], (1, 5.0), (1, "基"))
    o.put("Frame27.Zappi", 7, 1.0)
    o.put("Frame27.sglVal", 150.0, 25.0)
    o.comment("AS鋼製, ASRC, ESCON 受圧板: 編成, 日当り据付基数, 基数による補正")
    for n in ("Frame29", "Frame30", "Frame31"):
        fr11(n, [1.0, 0.0, 2.0, 0.0, 0.0, 1.0], [10.0, 8.0, 6.0], [-0.1, 0.0, 0.1])
    o.comment("ユニバーサルボード: タイプ A..F の固定用アンカー本数 (本/基) と本体の諸雑費率 (%) を交互に, "
              "吹付裏込めの諸雑費率 (厚さ区分 0..6), アンカー打設 (本/日), 吹付 (m3/日), 型枠・鉄筋組立 (基/日, タイプ A..F)")
    vals32 = []
    for a, b in zip(UNI_ANCHORS, UNI_MISC):
        vals32 += [a, b]
    o.put("Frame32", vals32 + [3.0, 3.0, 3.0, 2.0, 2.0, 2.0, 1.0] + [30.0, 6.0] + UNI_OUTPUT)


def buga_source():
    o = Out()
    o.lines += ["# 歩掛ファイル Bugakari.b180 のテキストソース (scripts/gen-cost-data.py が作成)",
                "# 値はすべて代表値。出典は data/SOURCES.md を参照。", "[History]"] + HISTORY + ["[Blocks]"]
    anc1(o)
    anc2(o)
    anc3(o)
    anc4(o)
    anc5(o)
    anc6(o)
    frames(o)
    return "\n".join(o.lines) + "\n"


# ------------------------------------------------------------ Tanka.t180
# The grades of the delivered tendon catalogue, keyed as the main program hands a designed
# anchor to the estimate (product code, specification keys 1 and 2).
def cost_keys(code, me, st, num):
    maker = [None, 1, 2, 3, 6, 7, 4, 5, 55, 56, 59, 61, 62, 63, 64, 70, 71, None, 84, 88, 89]
    if code == 1 and 1 <= me <= 20:
        if me == 17:
            return (77 if st == 0 else 78, 1, num + 1)
        if me in (11, 12):
            return None  # withdrawn methods the estimate does not price
        if me in (4, 5, 13):
            return (maker[me], num + 1, 0)
        return (maker[me], st + 1, num + 1)
    if code == 2 and me == 1:
        return ({0: 8, 1: 9, 2: 85, 3: 86}[st], num + 1, 1 if st >= 2 else 0)
    if code == 4 and me == 1:
        return (17, 1, num + 1)
    return None


# Price factor of a steel type against the 12.7 mm strand, by the mass per metre of the
# strand (JIS G 3536: 12.7 mm 0.774 kg/m, 15.2 mm 1.101, 17.8 mm 1.652, 19.3 mm 1.931,
# 21.8 mm 2.482, 28.6 mm 4.229), rounded; carbon-fibre strands as the steel strand of the
# same size.
STEEL_FACTOR = {12.5: 1.0, 12.7: 1.0, 15.2: 1.4, 17.8: 2.1, 19.3: 2.5, 21.8: 3.2, 28.6: 5.5}


class Grade:
    def __init__(self, k1, k2, name, index, diameter, strands):
        self.k1, self.k2, self.name, self.index = k1, k2, name, index
        self.steel = STEEL_FACTOR[diameter]
        self.strands = strands

    def scale(self, base, step, steel=True):
        """Prices of the grade: the base row x (1 + step x (grade number - 1)) x the steel factor."""
        f = (1.0 + step * (self.index - 1)) * (self.steel if steel else 1.0)
        return [int(round(b * f)) for b in base]


def grades_of(product, per_steel=0):
    """The product's grades in key order; per_steel > 0 continues each steel type's grades
    up to that count (the slots of the material editor), with names in the same pattern."""
    out, seen = [], set()
    for t in catalogue_data.TENDONS():
        k = cost_keys(t["TD_CODE"], t["TD_MECODE"], t["TD_STCODE"], t["TD_NUM"])
        if not k or k[0] != product or k[1:] in seen:
            continue
        seen.add(k[1:])
        strands = int(t["TD_NAME"].rsplit("-", 1)[1])
        out.append(Grade(k[1], k[2], t["TD_NAME"], t["TD_NUM"] + 1, t["TD_DIAMETER"], strands))
    if per_steel:
        more = []
        for k1 in sorted({g.k1 for g in out}):
            last = [g for g in out if g.k1 == k1][-1]
            prefix = last.name.rsplit("-", 1)[0]
            for i in range(last.index + 1, per_steel + 1):
                d = [d for d, f in STEEL_FACTOR.items() if f == last.steel][0]
                more.append(Grade(k1, i, "%s-%d" % (prefix, i), i, d, i))
        out = sorted(out + more, key=lambda g: (g.k1, g.k2))
    return out


# The grade columns of the material editor's panels, for the products whose catalogue grades
# are fewer: (grades keyed by key 1, key 2 of those rows, grade count per steel type). The
# editor shows a product's grade rows in key order, one column per grade name.
EDITOR_GRADES = {
    2: (False, 0, [12, 12]), 64: (False, 0, [12, 12]), 4: (False, 0, [7, 10]), 55: (False, 0, [12, 9]),
    56: (False, 0, [7, 7]), 59: (False, 0, [12, 14]), 77: (False, 0, [10]), 78: (False, 0, [11]),
    17: (False, 0, [5]), 7: (True, 0, [12]), 85: (True, 1, [14]), 86: (True, 1, [10]),
}


def editor_grades(product):
    """The catalogue's grades of the product and, after each steel type's last one, further
    grades up to the editor's columns, named in the same pattern (the strand count going on
    in the step of the last two) and priced by their grade number."""
    out = grades_of(product)
    if product not in EDITOR_GRADES:
        return out
    by_k1, k2, counts = EDITOR_GRADES[product]
    more = []
    for group, count in enumerate(counts, start=1):
        own = [g for g in out if by_k1 or g.k1 == group]
        last = own[-1]
        step = last.strands - own[-2].strands if len(own) > 1 else 1
        prefix = last.name.rsplit("-", 1)[0]
        for i in range(last.index + 1, count + 1):
            n = last.strands + step * (i - last.index)
            g = Grade(i if by_k1 else group, k2 if by_k1 else i, "%s-%d" % (prefix, n), i, 12.7, n)
            g.steel = last.steel
            more.append(g)
    return sorted(out + more, key=lambda g: (g.k1, g.k2))


def q(s):
    return '"%s"' % s


def line_names(kinds):
    """The name an anchor product's cost lines and report subtitle carry: the method of the
    tendon catalogue that the main program prices under the code, with its steel type where
    the method's steel types go to codes of their own; a kind whose name already begins with
    the method's keeps it. The NM estimate prints its own subtitle: code 17 keeps its name."""
    methods = {(r[0], r[1]): r for r in catalogue_data.methods_table()}
    codes = {}
    for t in catalogue_data.TENDONS():
        k = cost_keys(t["TD_CODE"], t["TD_MECODE"], t["TD_STCODE"], t["TD_NUM"])
        if k and k[0] != 17:
            codes.setdefault((t["TD_CODE"], t["TD_MECODE"]), {})[k[0]] = t["TD_STCODE"]
    out = {}
    for (code, me), products in codes.items():
        name, steels = methods[(code, me)][2], methods[(code, me)][4]
        for product, st in products.items():
            if kinds.get(product, "").startswith(name):
                continue
            out[product] = name if len(products) == 1 else "%s(%s)" % (name, steels[st]["strand"])
    return out

# Part lists of the further anchor products (name, unit, base price in yen of the first
# grade), one entry per position of the product's quantity rule, in order.
STRAND = ("PC鋼より線", "m", 1800)
HEAD = ("アンカーヘッド", "組", 14500)
PLATE = ("支圧板", "枚", 9800)
WEDGE = ("くさび", "組", 3200)
WNUT = ("くさびナット", "組", 5200)
CAP = ("保護キャップ", "個", 2600)
SEAL = ("止水材", "個", 1000)
TIP = ("先端キャップ", "個", 1500)
GCAP = ("グラウトキャップ", "個", 800)
SPACER = ("スペーサー", "個", 450)
BINDER = ("結束材", "個", 120)
SHEATH = ("シース", "m", 380)
RUST = ("防錆材", "kg", 1600)
FILL = ("充填材", "kg", 1600)
GREASE = ("グリース", "kg", 1200)
HOSE = ("注入ホース", "m", 200)
PACKER = ("止水パッカー", "個", 2000)
FACTORY = ("工場組立加工費※1", "m", 900)
DAIZA = ("角度調整台座※2", "基", 32000)
DAIZA_FIX = ("台座固定材※2", "組", 5800)


def smc_groups(g):
    """SuperMC: strands of the load-bearing units in up to four groups."""
    n = g.strands
    return [n // 4 + (1 if j < n % 4 else 0) for j in range(4)] if n >= 4 else [1] * n + [0] * (4 - n)


OTHER_ANCHORS = [
    (2, [STRAND, HEAD, WEDGE, WNUT, CAP, PLATE, RUST, SHEATH, ("アンカー体シース", "m", 500), SEAL, TIP,
         SPACER, BINDER, ("センタライザー", "個", 250), FILL, GREASE, ("熱収縮チューブ", "本", 800), FACTORY,
         DAIZA, DAIZA_FIX],
     [3], lambda g: [0.5, 0.3, 2, 0.5, 0.5]),
    (3, [STRAND, HEAD, PLATE, WEDGE, CAP, SEAL, SHEATH, TIP, GCAP, SPACER, BINDER, ("防錆テープ", "m", 150),
         PACKER, ("注入ホース継手", "個", 300), GREASE, RUST, ("熱収縮チューブ", "本", 800), FILL,
         ("排気ホース", "本", 700), ("センタライザー", "個", 250), FACTORY],
     [3, 1, 1, 1, 1, 1.5], lambda g: [0.2, 1, 2, 0.3, 1]),
    (4, [STRAND, ("耐荷体", "個", 8000), ("耐荷体キャップ", "個", 1200), WEDGE, WNUT, HEAD,
         ("保護キャップ(くさび)", "個", 2600), ("保護キャップ(くさびナット)", "個", 3400), RUST, FILL, SEAL, PLATE,
         ("台座用支圧板", "枚", 12000), ("支圧板(角型)", "枚", 9800), DAIZA, DAIZA_FIX, ("PCフレーム用台座", "基", 28000),
         ("止水キャップ", "個", 900), ("台座用止水材", "個", 1200), FACTORY,
         ("組立加工費(10m未満)", "本", 6000), ("組立加工費(20m未満)", "本", 9000),
         ("組立加工費(30m未満)", "本", 12000), ("組立加工費(40m未満)", "本", 15000)],
     [3], lambda g: [1.0, 1.2, 0.5]),
    (6, [STRAND, HEAD, PLATE, WEDGE, CAP, SEAL, TIP, GCAP, PACKER, ("スペーサー(自由長部)", "個", 450),
         ("注入ホース継手", "個", 300), ("スペーサー(アンカー体部)", "個", 450), ("排気ホース継手", "個", 300),
         BINDER, RUST, FILL, GREASE, ("熱収縮チューブ", "本", 800), ("注入ホース", "本", 2400), SHEATH,
         ("防錆テープ", "m", 150), FACTORY],
     [3, 1, 1], lambda g: [1, 0.5, 0.3, 2, 1]),
    (7, [STRAND, ("くさび", "個", 800), ("アンカーヘッド(くさび仕様)", "組", 14500),
         ("アンカーヘッド(くさびナット仕様)", "組", 18000), ("ナット", "個", 4000), PLATE, CAP, SEAL, TIP, GCAP,
         ("スペーサー(自由長部)", "個", 450), ("止水ゴム", "個", 300), ("スペーサー(アンカー体部)", "個", 450),
         PACKER, ("ストランドキャップ", "個", 200), BINDER, ("結束材(自由長部)", "個", 120), RUST, FILL, HOSE,
         FACTORY, DAIZA, DAIZA_FIX],
     [3, 1, 1], lambda g: [1, 0.5]),
    (8, [("複合PC鋼より線", "m", 2600), HEAD, ("ナット", "個", 4000), PLATE, SPACER, SHEATH, DAIZA, DAIZA_FIX],
     [3], lambda g: []),
    (9, [("複合PC鋼より線", "m", 2600), SHEATH, HEAD, ("ナット", "個", 4000), CAP, PLATE, SEAL, SPACER, DAIZA,
         DAIZA_FIX],
     [3], lambda g: []),
    (85, [("複合PC鋼より線", "m", 2600), ("防錆被覆", "m", 300), SHEATH, HEAD, ("ナット", "個", 4000), CAP,
          ("定着体(拘束型)", "個", 12000), ("定着体(非拘束型)", "個", 10000), PLATE, SEAL, SPACER, TIP, RUST, HOSE,
          DAIZA, DAIZA_FIX],
     [3], lambda g: [1]),
    (86, [("複合PC鋼より線", "m", 2600), ("防錆被覆", "m", 300), HEAD, ("ナット", "個", 4000), CAP,
          ("定着体(拘束型)", "個", 12000), ("定着体(非拘束型)", "個", 10000), PLATE, SEAL, SPACER, RUST, HOSE,
          DAIZA, DAIZA_FIX],
     [3], lambda g: [1]),
    (55, [STRAND, HEAD, SPACER, BINDER, ("くさび(くさび仕様)", "組", 3200), ("くさびナット(くさびナット仕様)", "組", 5200),
          CAP, ("ヘッドキャップ(くさび仕様)", "個", 1800), ("ヘッドキャップ(くさびナット仕様)", "個", 2200), RUST, FILL,
          SEAL, ("止水キャップ", "個", 900), ("PUC用支圧板", "枚", 11000), PLATE, ("台座用支圧板", "枚", 12000),
          ("台座用止水材", "個", 1200), ("PCフレーム用スペーサー", "個", 600), ("止水ゴム", "個", 300), DAIZA, FACTORY],
     [3], lambda g: [1.0, 1.2, 0.5]),
    (56, [STRAND, HEAD, CAP, WEDGE, WNUT, SEAL, ("支圧板(くさび仕様)", "枚", 9800), ("支圧板(くさびナット仕様)", "枚", 10800),
          DAIZA, TIP, GCAP, ("ヘッドキャップ(くさび仕様)", "個", 1800), ("ヘッドキャップ(くさびナット仕様)", "個", 2200),
          RUST, DAIZA_FIX],
     [3], lambda g: [1.0, 1.2] + smc_groups(g)),
    (59, [STRAND, HEAD, WEDGE, CAP, SEAL, TIP, GCAP, PLATE, ("止水ゴム", "個", 300), SPACER, PACKER, SHEATH,
          ("ストランドキャップ", "個", 200), BINDER, ("センタライザー", "個", 250), RUST, FACTORY,
          ("台座用支圧板", "枚", 12000), DAIZA, DAIZA_FIX],
     [3, 1, 1], lambda g: [1.0, 1]),
    (63, [STRAND, SHEATH, ("注入ホース", "m", 200), HEAD, WEDGE, CAP, SEAL, PLATE, SPACER, TIP,
          ("ストランドキャップ", "個", 200), ("防錆材(追加)", "kg", 1600), RUST, FILL, ("止水ゴム", "個", 300), GREASE,
          BINDER, FACTORY, DAIZA],
     [3, 1], lambda g: [0.5, 1.0, 0.5, 0.3]),
    (64, [STRAND, ("くさび(くさび仕様)", "組", 3200), ("くさびナット(くさびナット仕様)", "組", 5200), SEAL,
          ("支圧板(くさび仕様)", "枚", 9800), ("支圧板(くさびナット仕様)", "枚", 10800),
          ("保護キャップ(くさび仕様)", "個", 2600), ("保護キャップ(くさびナット仕様)", "個", 3400), TIP, SHEATH, GCAP,
          HOSE, ("排気ホース", "本", 700), SPACER, BINDER, ("センタライザー", "個", 250), PACKER, FILL,
          ("ヘッドキャップ(くさび仕様)", "個", 1800), ("ヘッドキャップ(くさびナット仕様)", "個", 2200), RUST, GREASE,
          ("防錆材(頭部)", "kg", 1600), ("工場組立加工費(15m以下)※1", "m", 900), ("工場組立加工費(25m以下)※1", "m", 950),
          ("工場組立加工費(35m以下)※1", "m", 1000), ("工場組立加工費(35m超)※1", "m", 1100), DAIZA, DAIZA_FIX],
     [3, 1, 2], lambda g: [1, 1.0, 1.2, 0.5, 0.3, 0.4, 0.5]),
    (84, [STRAND, HEAD, WNUT, CAP, SEAL, SPACER, ("アンカー体シース", "m", 500), TIP, GCAP, PLATE, PACKER, RUST,
          SHEATH, BINDER, ("センタライザー", "個", 250), ("くさび", "個", 800), FACTORY, DAIZA, DAIZA_FIX],
     [3, 1, 1], lambda g: [1.0, 1, 1]),
    (88, [STRAND, HEAD, ("アンカー体シース", "m", 500), CAP, PLATE, ("くさび定着具(A)", "個", 6000),
          ("くさび定着具(B)", "個", 7500), SEAL, TIP, WEDGE, WNUT, ("先端補強材", "m", 1200), SHEATH,
          ("自由長シース(二重)", "m", 600), ("定着部シース", "m", 500), RUST, DAIZA],
     [3, 1], lambda g: [1.0, 1.2]),
]


def price_source():
    L = ["# 単価・材料情報ファイル Tanka.t180 のテキストソース (scripts/gen-cost-data.py が作成)",
         "# 単価はすべて代表値 (円)。出典は data/SOURCES.md を参照。", "[History]"] + HISTORY
    kinds = {
        1: "PC鋼より線アンカー", 2: "PC鋼より線アンカー(くさび/くさびナット定着)", 4: "KTB・荷重分散型永久アンカー",
        5: "SSL-CE型永久アンカー", 7: "SFLアンカー", 8: "PC鋼棒アンカー", 9: "PC鋼棒アンカー(ナット定着)",
        17: "NMグラウンドアンカー", 19: "現場打ち反力体", 20: "吹付枠", 22: "PUC受圧板", 23: "フィットフレーム",
        26: "FFU受圧板", 27: "ZIVOV", 28: "労務費", 29: "削孔損耗材料", 30: "コンクリート・モルタル等",
        31: "機械損料・賃料", 32: "発動発電機", 34: "空気圧縮機", 35: "仮設材損料", 36: "クレーン",
        37: "センターホールジャッキ", 41: "グラウトミキサ", 42: "水中ポンプ", 44: "油圧ポンプ",
        45: "ラフテレーンクレーン", 46: "コンクリートポンプ車", 48: "モルタル・コンクリート吹付機",
        49: "空気圧縮機(吹付用)", 50: "トラクタショベル", 51: "揚水ポンプ", 53: "計量器", 55: "KTB引張型SCアンカー", 56: "SuperMCアンカー",
        57: "スーパーメタルフレーム", 58: "PCフレーム", 59: "EHDアンカーHP", 63: "OPSアンカー",
        64: "PC鋼より線アンカー（標準型G）", 65: "ACRフレーム", 66: "GET受圧板", 67: "コアラ受圧板(鋼製)", 68: "RCクロアブロック", 69: "KIT受圧板", 73: "拡径装置", 74: "油圧ユニット", 80: "グラウトポンプ", 81: "流量計", 82: "圧力計", 83: "注入制御装置",
        70: "SSL-M型永久アンカー", 71: "SSL-P型永久アンカー", 72: "拡孔損耗材料(SSL永久アンカー)",
        75: "D&S円形受圧板", 76: "アンカーパネル", 77: "RSIグラウンドアンカー(A)", 78: "RSIグラウンドアンカー(B)",
        79: "繰り返し注入損耗材料(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ)", 84: "KPアンカー", 85: "SEEEグラウンドアンカー(21.8)",
        86: "SEEEグラウンドアンカー(28.6)", 87: "受圧板裏込め", 89: "QSA型永久アンカー", 90: "AS鋼製受圧板", 91: "ASRC受圧板",
        92: "ESCON受圧板", 93: "ユニバーサルボード",
        3: "PC鋼より線アンカー（標準型C）", 6: "フロテックアンカー", 88: "くさび型アンカー",
    }
    L.append("[Kind]")
    lines = line_names(kinds)
    for c in range(1, 94):
        name = kinds.get(c, "予備%d" % c)
        L.append("%d, %s, %s" % (c, q(name), q(lines.get(c, name))))
    stdd, parts, tanka, zai = [], [], [], []

    def prices(vals):
        v = list(vals) + [-9999999] * (50 - len(vals))
        return ", ".join(str(x) for x in v)

    # Product 1: strand anchors, one grade row per tendon of the catalogue (names refreshed
    # from it at every load); E5-1 .. E5-3 as first delivered, the others by the scaling rule.
    p1 = [("PC鋼より線", "m"), ("アンカーヘッド", "組"), ("支圧板", "枚"), ("くさび", "組"),
          ("保護キャップ", "個"), ("スペーサー", "個"), ("結束材", "個"), ("シース", "m"),
          ("防錆材", "kg"), ("工場組立加工費※1", "m"), ("角度調整台座※2", "基"), ("台座固定材※2", "組")]
    for i, (n, u) in enumerate(p1, start=1):
        parts.append("1, %d, %s, %s, %s" % (i, q(n), q(n.replace("※1", "").replace("※2", "")), q(u)))
    base1 = [1800, 14500, 9800, 3200, 2600, 450, 120, 380, 1600, 900, 32000, 5800]
    zai.append("1, 1, 0, 0, %s" % ", ".join(["3", "1"] + ["-9E+10"] * 18))
    for g in grades_of(1, per_steel=19):  # all nineteen slots of each steel type the editor shows
        stdd.append("1, %d, %d, %s, %s" % (g.k1, g.k2, q(g.name), q(g.name)))
        tanka.append("1, %d, %d, %s" % (g.k1, g.k2, prices(g.scale(base1, 0.25))))
        zai.append("1, 0, %d, %d, %s" % (g.k1, g.k2, ", ".join(["0.2"] + ["-9E+10"] * 19)))
    # Product 17: NM ground anchor, 21 parts in four groups (factory assembly 1-8,
    # site assembly 9-15, tensioning 16-18 and the pedestal parts 19-20, head 21).
    p17 = [("PC鋼より線", "m", 420), ("アンカー体", "個", 12000), ("先端キャップ", "個", 1500),
           ("シース", "m", 300), ("スペーサー", "個", 400), ("止水パッカー", "個", 2000), ("結束バンド", "組", 100),
           ("テンドン工場加工費", "m", 600), ("注入ホース", "本", 1200), ("排気ホース", "本", 700),
           ("リング", "個", 350), ("グラウトキャップ", "個", 800), ("センタライザー", "個", 250),
           ("充填材(シース内)", "m3", 50000), ("充填材(キャップ内)", "m3", 50000), ("ヘッドキャップ", "個", 2500),
           ("支圧板", "枚", 9000), ("くさび", "組", 3000), ("角度調整台座※2", "基", 30000),
           ("台座固定材※2", "組", 5000), ("頭部防錆材", "式", 1800)]
    for i, (n, u, _) in enumerate(p17, start=1):
        parts.append("17, %d, %s, %s, %s" % (i, q(n), q(n.replace("※2", "")), q(u)))
    for g in editor_grades(17):
        stdd.append("17, %d, %d, %s, %s" % (g.k1, g.k2, q(g.name), q(g.name)))
        tanka.append("17, %d, %d, %s" % (g.k1, g.k2, prices(g.scale([x for _, _, x in p17], 0.2))))
    # c(1) grout kind, c(2)-c(5) fill factors, c(6) ring pitch, c(7) spacer pitch (m);
    # s(1) strand section (cm2), s(2), s(3) sheath diameters (mm).
    zai.append("17, 1, 0, 0, %s" % ", ".join(["3", "1", "1", "1", "1", "1", "1"] + ["-9E+10"] * 13))
    for g in editor_grades(17):
        zai.append("17, 0, %d, %d, %s" % (g.k1, g.k2, ", ".join(["1", "20", "20"] + ["-9E+10"] * 17)))
    # The other strand and SEEE products of the tendon catalogue: parts in the positions of
    # their quantity rules; c: the common material values (c(1) grout kind, then pitches in m);
    # s(g): the grade's material values (kg of anti-corrosion and filler per anchor, counts).
    for code, plist, comm, spec in OTHER_ANCHORS:
        for i, (n, u, _) in enumerate(plist, start=1):
            parts.append("%d, %d, %s, %s, %s" % (code, i, q(n), q(n.replace("※1", "").replace("※2", "")), q(u)))
        zai.append("%d, 1, 0, 0, %s" % (code, ", ".join([str(v) for v in comm] + ["-9E+10"] * (20 - len(comm)))))
        for g in editor_grades(code):
            stdd.append("%d, %d, %d, %s, %s" % (code, g.k1, g.k2, q(g.name), q(g.name)))
            tanka.append("%d, %d, %d, %s" % (code, g.k1, g.k2, prices(g.scale([x for _, _, x in plist], 0.25))))
            sv = [("%g" % v) for v in spec(g)]
            zai.append("%d, 0, %d, %d, %s" % (code, g.k1, g.k2, ", ".join(sv + ["-9E+10"] * (20 - len(sv)))))
    # Products 5, 70, 71, 89: the SSL and QSA anchors, parts in the order of their material lists.
    ssl = {
        5: (["CE-4", "CE-6"],
            [("耐荷体", "本", 45000), ("アンボンドPC鋼より線", "m", 1500), ("端部鋼線", "本", 800),
             ("アンカーヘッド(標準)", "組", 9500), ("アンカーヘッド(くさび式)", "組", 12000), ("くさび", "個", 600),
             ("保護キャップ", "個", 2800), ("止水材", "個", 1200), ("防錆油", "kg", 1000), ("防錆材", "kg", 1600),
             ("支圧板", "kg", 250), ("延長耐荷体", "本", 18000), ("パッカー", "個", 6000), ("パッカーホース", "m", 300),
             ("アジャストプレート", "組", 30000), ("二次注入ホース", "m", 250), ("ズレ止め加工", "ヶ所", 1500)],
            ["3", "1", "1", "1", "2"], [["3", "0.5"], ["3.5", "0.5"]]),
        70: (["M-4", "M-6"],
             [("閉塞部材(1.0m)", "本", 20000), ("閉塞部材(1.5m)", "本", 26000), ("閉塞部材(2.0m)", "本", 32000),
              ("アンボンドPC鋼より線", "m", 1500), ("端部鋼線", "本", 800), ("アンカーヘッド(標準)", "組", 9500),
              ("アンカーヘッド(くさび式)", "組", 12000), ("くさび", "個", 600), ("保護キャップ", "個", 2800),
              ("止水材", "個", 1200), ("防錆油", "kg", 1000), ("防錆材", "kg", 1600), ("支圧板", "kg", 250),
              ("アジャストプレート", "組", 30000), ("二次注入ホース", "m", 250), ("ズレ止め加工", "ヶ所", 1500)],
             ["3", "1", "1", "1", "2"], [["1"], ["1"]]),
        71: (["P-4", "P-6"],
             [("閉塞部材(1.5m)", "本", 26000), ("閉塞部材(2.0m)", "本", 32000), ("アンボンドPC鋼より線", "m", 1500),
              ("端部鋼線", "本", 800), ("アンカーヘッド", "組", 9500), ("くさび", "組", 1800), ("保護キャップ", "個", 2800),
              ("防錆油", "kg", 1000), ("防錆材", "kg", 1600), ("支圧板", "kg", 250), ("アジャストプレート", "組", 30000),
              ("二次注入ホース", "m", 250), ("ズレ止め加工", "ヶ所", 1500)],
             ["3", "1", "1", "1", "2"], [["1"], ["1"]]),
        89: (["QSA-1", "QSA-2", "QSA-3"],
             [("アンボンドPC鋼より線", "m", 1500), ("圧着グリップ", "個", 3500), ("QSA耐荷体", "個", 38000),
              ("オイルキャップ", "個", 2800), ("ヘッドアダプター", "個", 4500), ("アンカーグリップ[クサビ付]", "個", 9800),
              ("アンカープレート", "kg", 250), ("防錆材(オイルキャップ内＋ボトムカバー内)", "kg", 1600),
              ("止水材", "本", 3000), ("テンドン工場組立加工費", "m", 600), ("パッカー", "個", 6000),
              ("パッカー取付加工費", "個", 2500), ("結束材", "個", 300), ("定着部注入パイプ", "m", 200),
              ("排気パイプ", "m", 150), ("パッカー注入パイプ", "m", 200), ("アジャストプレート", "組", 30000),
              ("ズレ止め加工", "ヶ所", 1500)],
             ["3", "1", "1", "1"], [["1"], ["1"], ["1"]]),
    }
    for code, (first, plist, comm, grade_vals) in ssl.items():
        for g in grades_of(code):
            # Every grade is named as in the tendon catalogue; the first delivered rows keep
            # their values and the further grades follow the last one's material values.
            i = g.index if g.k1 == 1 else len(first) + 1
            stdd.append("%d, %d, %d, %s, %s" % (code, g.k1, g.k2, q(g.name), q(g.name)))
            tanka.append("%d, %d, %d, %s" % (code, g.k1, g.k2, prices(g.scale([x for _, _, x in plist], 0.2))))
            gv = grade_vals[min(i, len(grade_vals)) - 1]
            zai.append("%d, 0, %d, %d, %s" % (code, g.k1, g.k2, ", ".join(gv + ["-9E+10"] * (20 - len(gv)))))
        for i, (n, u, _) in enumerate(plist, start=1):
            parts.append("%d, %d, %s, %s, %s" % (code, i, q(n), q(n), q(u)))
        zai.append("%d, 1, 0, 0, %s" % (code, ", ".join(comm + ["-9E+10"] * (20 - len(comm)))))
    # Products 77 and 78: the RSI ground anchors (A: RSI-F-U, B: RSI-KS). Common values: c(1) grout
    # kind, c(2)-c(6) consumables of repeated injection per m3, c(7)-c(14) litres per injection step
    # by tau-R class (0, 1) and drill-diameter class (1..4).
    rsi = {
        77: (["RSI-F-U 4"], [("PC鋼より線", "m", 1800), ("シース", "m", 400), ("アンカーヘッド", "組", 14500),
                             ("くさび", "組", 3200), ("保護キャップ", "個", 2600), ("スペーサー", "個", 450),
                             ("支圧板", "枚", 9800), ("止水材", "個", 1000), ("充填材", "kg", 1600),
                             ("IP継手(A)", "個", 2000), ("IP継手(B)", "個", 2200),
                             ("インジェクションパイプ(A)", "本", 5000), ("インジェクションパイプ(B)", "本", 5500),
                             ("先端キャップ(A)", "個", 1500), ("先端キャップ(B)", "個", 1600), ("自由長部継手", "個", 800),
                             ("自由長部パイプ", "本", 1200), ("角度調整台座※2", "基", 32000), ("台座固定材※2", "組", 5800)],
             ["3", "0.5", "0.2", "1", "2", "1"]),
        78: (["RSI-KS 4"], [("PC鋼より線", "m", 1800), ("アンカーヘッド", "組", 14500), ("支圧板", "枚", 9800),
                            ("くさび", "組", 3200), ("保護キャップ", "個", 2600), ("スペーサー", "個", 450),
                            ("結束材", "個", 120), ("止水材", "個", 1000), ("テンドン加工費", "本", 6000),
                            ("先端金具", "個", 2500), ("充填材", "kg", 1600), ("IP継手(A)", "個", 2000),
                            ("IP継手(B)", "個", 2200), ("インジェクションパイプ(A)", "本", 5000),
                            ("インジェクションパイプ(B)", "本", 5500), ("先端キャップ(A)", "個", 1500),
                            ("先端キャップ(B)", "個", 1600), ("自由長部継手", "個", 800), ("自由長部パイプ", "本", 1200),
                            ("角度調整台座※2", "基", 32000), ("台座固定材※2", "組", 5800)],
             ["3", "1", "0.5", "0.2", "1", "2"]),
    }
    steps = ["20", "25", "30", "35", "25", "30", "35", "40"]
    for code, (_names, plist, comm) in rsi.items():
        for g in editor_grades(code):
            stdd.append("%d, %d, %d, %s, %s" % (code, g.k1, g.k2, q(g.name), q(g.name)))
            # One steel type each: the grade number alone scales the prices.
            tanka.append("%d, %d, %d, %s" % (code, g.k1, g.k2, prices(g.scale([x for _, _, x in plist], 0.25, steel=False))))
            zai.append("%d, 0, %d, %d, %s" % (code, g.k1, g.k2, ", ".join(["0.5"] + ["-9E+10"] * 19)))
        for i, (n, u, _) in enumerate(plist, start=1):
            parts.append("%d, %d, %s, %s, %s" % (code, i, q(n), q(n.replace("※2", "")), q(u)))
        vals14 = comm + steps
        zai.append("%d, 1, 0, 0, %s" % (code, ", ".join(vals14 + ["-9E+10"] * (20 - len(vals14)))))
    # 79 consumables of repeated injection, priced by (79, 0, 0).
    stdd.append("79, 0, 0, %s, %s" % (q("繰り返し注入損耗材料"), q("")))
    for i, (n, u) in enumerate([("注入ホース", "m"), ("パッカー", "個"), ("継手", "個"), ("バルブ", "個"),
                                ("圧力計損耗", "式"), ("流量計損耗", "式"), ("洗浄材", "式")], start=1):
        parts.append("79, %d, %s, %s, %s" % (i, q(n), q(n), q(u)))
    tanka.append("79, 0, 0, %s" % prices([2000, 5000, 800, 300, 1200, 600, 400]))
    # 72 enlarging consumables of the SSL anchors (names; priced by the drill-diameter row of code 29).
    # Parts 1 to 3 name the enlarging materials of the labour-rate file's loss table as its editor does.
    for i, (n, u) in enumerate([("拡孔ビット", "体"), ("カッターセット", "組"), ("コアチューブ", "本"),
                                ("拡孔ロッド", "本"), ("シャンクロッド", "本"), ("スリーブ", "個"),
                                ("ケーシングアダプタ", "個"), ("カップリング", "個"), ("インナーロッドカップリング", "個"),
                                ("予備", "個")], start=1):
        parts.append("72, %d, %s, %s, %s" % (i, q(n), q(n), q(u)))
    # 87 backfill of the pressure plates: grade rows (class, k) hold the size limit in cm,
    # parts 1.. the mortar thicknesses, price rows (class, k) the price by thickness.
    for t, th in enumerate(BACKFILL_THICK, start=1):
        parts.append("87, %d, %s, %s, %s" % (t, q(str(th)), q("モルタル厚 %dcm" % th), q("基")))
    for c in (1, 2, 3):
        for k, size in enumerate(BACKFILL_SIZES, start=1):
            # The estimate reads the limit from the row's text as a number.
            stdd.append("87, %d, %d, %s, %s" % (c, k, q(str(size)), q(str(size))))
            tanka.append("87, %d, %d, %s" % (c, k, prices([backfill_price(c, k - 1, j) for j in range(len(BACKFILL_THICK))])))
    # 19 cast-in-place reaction bodies (also the cross and flat blocks and continuous plates),
    # grade (19, 1, 0): part 1 concrete work, 2 formwork, 3 reinforcement (the volume times
    # the tonnes a m3 of the labour rates), the parts the estimate prices in that order.
    stdd.append("19, 1, 0, %s, %s" % (q("現場打ち反力体"), q("18-8-25")))
    for i, (n, u) in enumerate([("コンクリート打設工", "m^3"), ("型枠工", "m^2"), ("鉄筋工", "t")], start=1):
        parts.append("19, %d, %s, %s, %s" % (i, q(n), q(n), q(u)))
    tanka.append("19, 1, 0, %s" % prices([13500, 7800, 125000]))
    # The pressure plates bought as products: grade (code, series, catalogue row), price 1
    # the plate; FFU part 1 its fittings, anchor panel part 2 its drainage sheet by the m2.
    for code, name, series, base, step in PLATE_PRODUCTS:
        for sr, rows in series:
            for r in range(1, rows + 1):
                text = "%s-%d-%02d" % (name, sr, r)
                stdd.append("%d, %d, %d, %s, %s" % (code, sr, r, q(text), q(text)))
                price = base + step * (r - 1) + base // 5 * (sr - 1)
                row = [price]
                if code == 76:
                    row.append(1200)
                tanka.append("%d, %d, %d, %s" % (code, sr, r, prices(row)))
        # Part 1 is the plate itself: without it the price editor has no column for it.
        if code != 76:
            parts.append("%d, 1, %s, %s, %s" % (code, q(kinds[code]), q(kinds[code]), q("基")))
        if code == 76:
            parts.append("76, 1, %s, %s, %s" % (q("アンカーパネル"), q("アンカーパネル"), q("基")))
            parts.append("76, 2, %s, %s, %s" % (q("透水シート"), q("透水シート"), q("m^2")))
    # 20 sprayed frame: grade rows (20, size class, 0) by the frame or child-beam section,
    # price 1 a metre.
    parts.append("20, 1, %s, %s, %s" % (q("吹付枠工"), q("吹付枠工"), q("m")))
    for k, (size, yen) in enumerate(zip(SPRAY_SIZES, SPRAY_PRICE), start=1):
        text = "%d×%d" % (size, size)
        stdd.append("20, %d, 0, %s, %s" % (k, q(text), q(text)))
        tanka.append("20, %d, 0, %s" % (k, prices([yen])))
    # The products set by a crew, keyed (size number, row) as the results hand them over:
    # PC frame 58 (sizes 1..9 of 6 rows), PUC plate 22 (sizes 1..18; 8 rows for the cross
    # shape, 5 for the others; price 2 its fittings), fit frame 23 (sizes 1..4 of 4, 4, 5, 5
    # rows; price 2 its fittings, material value 1 the concrete of one frame in m3). The
    # rows follow the blocks of the size table in HanData and carry its names: the load
    # writes them onto the product's rows in order, and the PUC plate's lightweight sizes,
    # past the table's end, keep the ones written here.
    set_products = [(58, "PC", [6] * 9, 85000, 4000, 8000, None),
                    (22, "PUC", [8 if (k - 1) % 9 < 3 else 5 for k in range(1, 19)], 42000, 2500, 3000, 1800),
                    (23, "FIT", [4, 4, 5, 5], 36000, 3000, 4000, 2400)]
    for code, name, blocks, base, step, size_step, fittings in set_products:
        names = niji_names(name)
        for sz, rows in enumerate(blocks, start=1):
            for r in range(1, rows + 1):
                text = names[set_product_row(code, sz, r) - 1]
                stdd.append("%d, %d, %d, %s, %s" % (code, sz, r, q(text), q(text)))
                row = [base + step * (r - 1) + size_step * (sz - 1)]
                if fittings:
                    row.append(fittings)
                tanka.append("%d, %d, %d, %s" % (code, sz, r, prices(row)))
                if code == 23:
                    v = 0.040 + 0.008 * (r - 1) + 0.010 * (sz - 1)
                    zai.append("23, 0, %d, %d, %s" % (sz, r, ", ".join(["%.3f" % v] + ["-9E+10"] * 19)))
        parts.append("%d, 1, %s, %s, %s" % (code, q(kinds[code]), q(kinds[code]), q("基")))
        if fittings:
            parts.append("%d, 2, %s, %s, %s" % (code, q("付属品"), q("付属品"), q("組")))
    # The fit frame is filled with concrete: price 1 of (30, 0, 0).
    zai.append("23, 1, 0, 0, %s" % ", ".join(["1"] + ["-9E+10"] * 19))
    # 27 ZIVOV by anchor type (27, 1..3, 0): 1 cage steel a kg, 2 wire mesh a m2, 3-8 the
    # bearing-plate parts, 9-13 the base plates BP40 .. BP80 (price number B / 0.1 + 5).
    zparts = [("鉄筋(D13・D16)", "kg", 150), ("金網", "m^2", 1200), ("伝達筒", "個", 8500),
              ("ガイドパイプ", "本", 2200), ("アンカーボルト", "組", 1500), ("防食材", "式", 1800),
              ("止水材", "個", 900), ("スペーサー", "個", 400)]
    zparts += [("ベースプレート BP%d" % b, "枚", yen) for b, yen in
               ((40, 12000), (50, 16500), (60, 21000), (70, 27000), (80, 33500))]
    for i, (n, u, _) in enumerate(zparts, start=1):
        parts.append("27, %d, %s, %s, %s" % (i, q(n), q(n), q(u)))
    for t in (1, 2, 3):
        text = "ZIVOV タイプ%d" % t
        stdd.append("27, %d, 0, %s, %s" % (t, q(text), q(text)))
        row = [x for _, _, x in zparts]
        row[2] += 1000 * (t - 1)
        tanka.append("27, %d, 0, %s" % (t, prices(row)))
    # The sprayed material of the RC plate, c(1): 1 concrete, the pour price the estimate
    # takes when the row is missing, so the row changes no price.
    zai.append("27, 1, 0, 0, %s" % ", ".join(["1"] + ["-9E+10"] * 19))
    # 93 universal board: (93, 1, 0) prices 1-6 formwork and reinforcement of the types
    # A..F, 7 a fixing anchor, 8 spraying a m3; the row after it, (93, 1, 1), the patent fee by type.
    uni = [("型枠・鉄筋加工組立 %sタイプ" % t, "基") for t in "ABCDEF"] + [("固定用アンカー", "本"), ("枠吹付", "m^3")]
    for i, (n, u) in enumerate(uni, start=1):
        parts.append("93, %d, %s, %s, %s" % (i, q(n), q(n), q(u)))
    stdd.append("93, 1, 0, %s, %s" % (q("ユニバーサルボード"), q("ユニバーサルボード")))
    stdd.append("93, 1, 1, %s, %s" % (q("ユニバーサルボード(特許料)"), q("ユニバーサルボード(特許料)")))
    tanka.append("93, 1, 0, %s" % prices([38000, 46000, 58000, 72000, 88000, 105000, 3800, 42000]))
    tanka.append("93, 1, 1, %s" % prices([6000, 7500, 9000, 11000, 13000, 15000]))
    # 28 labour: part i + 1 = labour class i; the row (28, 0, 0) holds the daily wages.
    # Each class is the trade the labour-rate editors name for that crew element: 3 to 8
    # those of the reaction-body editor's crew grids, 9 and 10 the maintenance crew's.
    labour = [("土木一般世話役", 31000), ("特殊作業員", 27500), ("普通作業員", 23800), ("法面工", 29200),
              ("とび工", 30400), ("ブロック工", 28600), ("特殊運転工", 28300), ("一般運転工", 24700),
              ("鉄筋工", 30200), ("技師B", 29800), ("技術員", 17100)]
    stdd.append("28, 0, 0, %s, %s" % (q("労務費"), q("")))
    for i, (n, _) in enumerate(labour, start=1):
        parts.append("28, %d, %s, %s, %s" % (i, q(n), q(n), q("人")))
    tanka.append("28, 0, 0, %s" % prices([w for _, w in labour]))
    # 29 drilling consumables by drill-diameter class (29, class, 0). Part n
    # prices the wear of drilling tool n - 1 of the labour-rate file (the
    # double pipe's swivel, tool 9, shares part 6), so each part carries the
    # name the labour-rate editors give that tool; ※1 single pipe only, ※2
    # double pipe only.
    tools = [("シャンクロッド", "個"), ("エキステンションロッド", "個"), ("インナーロッド(1.5m標準)", "本"),
             ("打込アダプタ", "個"), ("ドリルパイプ(1.5m標準)", "本"), ("ウォータースイベル", "個"),
             ("クリーニングアダプタ", "個"), ("リングビット", "個"), ("インナービット", "個"), ("予備", "個")]
    tool_price = [42000, 68000, 95000, 36000, 48000, 9000, 21000, 8500, 7800, 0]
    for i, (n, u) in enumerate(tools, start=1):
        mark = "※1" if i == 4 else ("※2" if i in (2, 3, 7, 9) else "")
        parts.append("29, %d, %s, %s, %s" % (i, q(n + mark), q(n), q(u)))
    for k, name in enumerate(["φ90", "φ115", "φ135", "φ146", "φ165", "φ999"], start=1):
        stdd.append("29, %d, 0, %s, %s" % (k, q(name), q(name)))
        f = [0.85, 1.0, 1.15, 1.25, 1.4, 1.7][k - 1]
        tanka.append("29, %d, 0, %s" % (k, prices([int(round(t * f / 10.0)) * 10 for t in tool_price])))
    # 30 grout materials: part n = material n, priced by price n of (30, 0, 0).
    stdd.append("30, 0, 0, %s, %s" % (q("コンクリート・モルタル等"), q("")))
    for i, n in enumerate(["コンクリート", "モルタル(反力体)", "セメントペースト", "モルタル(アンカー)"], start=1):
        parts.append("30, %d, %s, %s, %s" % (i, q(n), q(n), q("m3")))
    tanka.append("30, 0, 0, %s" % prices([18000, 21000, 24500, 23000]))
    # Machines: price columns 1 供用日, 2-5 and 10-13 日, 6-9 and 14-17 h.
    stdd.append("31, 1, 0, %s, %s" % (q("ボーリングマシン"), q("ロータリーパーカッション式 クローラ型")))
    tanka.append("31, 1, 0, %s" % prices([15200, 18500, 0, 0, 0, 2900]))
    for s, t in [(1, "油圧伸縮ジブ型 16t吊"), (2, "油圧伸縮ジブ型 20t吊"), (3, "油圧伸縮ジブ型 25t吊")]:
        stdd.append("45, %d, 0, %s, %s" % (s, q("ラフテレーンクレーン"), q(t)))
        # The 16t crane also by the day operated (price 3), for the ZIVOV works.
        day = [0, 0, 54000] if s == 1 else [0, 0, 0]
        tanka.append("45, %d, 0, %s" % (s, prices(day + [0] * 6 + [46000 + 8000 * s])))
    # Machines of the other labour-rate standards: (code, grade, name, price column, price per day).
    # The unit-price editor's machine rows 2 and 3 show the first and third rows of code 32, so
    # the 45 kVA generator the machine lists name as (32, 3) needs a second row before it.
    machines = [(32, 1, "ディーゼル 25kVA", 2, 8000), (32, 2, "ディーゼル 35kVA", 2, 10000),
                (32, 3, "ディーゼル 45kVA", 2, 12000),
                (34, 1, "可搬式 7.5m3/min", 2, 9000), (35, 1, "組立架台", 3, 5000),
                (35, 2, "緊張用足場", 3, 1000), (35, 4, "注入ホース類", 3, 3000),
                (35, 5, "削孔用足場", 3, 2500), (36, 2, "トラッククレーン 4.9t吊", 2, 15000),
                (41, 1, "グラウトミキサ 200L×2槽", 2, 4000), (42, 1, "水中ポンプ 50mm", 2, 3000),
                (44, 1, "電動油圧ポンプ", 2, 2000), (73, 1, "拡径ユニット", 2, 7000),
                (74, 1, "拡径用油圧ユニット", 2, 4000), (36, 1, "トラッククレーン 2.9t吊", 2, 12000),
                (80, 1, "グラウトポンプ", 2, 6000), (81, 1, "流量計", 2, 1500), (82, 1, "圧力計", 2, 500),
                (83, 1, "注入制御装置", 2, 3000),
                # the fit frame's concrete pump (by the hour) and the ZIVOV machines
                (46, 1, "ブーム式 90～110m^3/h", 9, 9800), (48, 1, "湿式 0.8～1.2m^3/h", 3, 18000),
                (49, 1, "可搬式 10.5～11.0m^3/min", 3, 16000), (35, 3, "発動発電機 60kVA", 3, 11000),
                (53, 1, "300kg", 2, 1200), (50, 1, "ホイール型 0.35m^3", 3, 14000), (51, 1, "φ50mm", 2, 800)]
    for code, sp, text, col, yen in machines:
        stdd.append("%d, %d, 0, %s, %s" % (code, sp, q(kinds[code]), q(text)))
        row = [0] * 10
        row[col - 1] = yen
        tanka.append("%d, %d, 0, %s" % (code, sp, prices(row)))
    # The tensioning jack by the five-class anchor force.
    for f, (text, yen) in enumerate([("400kN用", 6000), ("700kN用", 7500), ("1500kN用", 9500),
                                     ("2500kN用", 12000), ("3500kN用", 15000)], start=1):
        stdd.append("37, %d, 0, %s, %s" % (f, q(kinds[37]), q(text)))
        tanka.append("37, %d, 0, %s" % (f, prices([0, yen])))
    L.append("[Stdd]")
    L += sorted(stdd, key=lambda r: tuple(int(x) for x in r.split(",")[:3]))
    L.append("[Parts]")
    L += sorted(parts, key=lambda r: tuple(int(x) for x in r.split(",")[:2]))
    L.append("[Tanka]")
    L += sorted(tanka, key=lambda r: tuple(int(x) for x in r.split(",")[:3]))
    L.append("[Option]")
    L.append("[ZaiInfo]")
    L += zai
    return "\n".join(L) + "\n"


def main():
    with open(os.path.join(OUT, "Bugakari.b180.txt"), "w", encoding="utf-8") as f:
        f.write(buga_source())
    with open(os.path.join(OUT, "Tanka.t180.txt"), "w", encoding="utf-8") as f:
        f.write(price_source())


if __name__ == "__main__":
    main()
