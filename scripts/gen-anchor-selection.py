#!/usr/bin/env python3
# Writes the tendon selection documents of the anchor calculation report
# (data/program/KorvelData/form/anchor-selection.forms: one two-page form per
# method) and the line drawings they and the compression-type pages carry
# (data/program/KorvelData/form/*.{bmp,png,jpg}.draw; kv_picgen renders them,
# the metafile pictures of the documents are delivered as PNG).
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
DIR = os.path.join(ROOT, 'data/program/KorvelData/form')


def write_draw(name, w, h, cmds, comment):
    base, ext = os.path.splitext(name)
    if ext == '.emf':
        ext = '.png'
    with open(os.path.join(DIR, base + ext + '.draw'), 'w') as f:
        f.write(f'# {comment}\nsize {w} {h}\n')
        f.write('\n'.join(cmds) + '\n')


# ------------------------------------------------------------ drawings

def ground(w, h):
    """The slope face on the left and hatched ground behind it."""
    c = ['pen 2', f'line 60 10 60 {h-10}', 'pen 1']
    for y in range(20, h - 10, 24):
        c.append(f'line 60 {y} 72 {y+12}')
    return c + ['pen 2']


def head(x, y):
    """Anchor head: bearing plate, nut block and cap."""
    return ['fill 200', f'rect {x-14} {y-40} 14 80', 'fill 120', f'rect {x-30} {y-16} 16 32', 'fill none',
            f'rect {x-42} {y-10} 12 20']


def structure(kind, w=640, h=260):
    """Longitudinal section of one anchor: head, free length and anchor body
    by the way the body carries the force."""
    y = h // 2
    x0, xb, xe = 60, 330, w - 30
    c = ground(w, h)
    # drill hole and free length sheath
    c += ['pen 1', f'dash {x0} {y-18} {xe} {y-18}', f'dash {x0} {y+18} {xe} {y+18}', 'pen 2']
    c += ['fill 235', f'rect {x0} {y-7} {xb-x0} 14', 'fill none']
    # anchor body (grout column)
    if kind == 'expanded':
        c += ['fill 215', f'rect {xb} {y-18} {xe-xb-120} 36', f'poly {xe-120} {y-18} {xe-80} {y-42} {xe-10} {y-42} '
              f'{xe-10} {y+42} {xe-80} {y+42} {xe-120} {y+18}', 'fill none']
        c += ['fill 90', f'rect {xe-70} {y-34} 14 68', 'fill none']
        c += ['text 480 ' + str(y + 66) + ' 14 : 拡孔部・支圧体']
    else:
        c += ['fill 215', f'rect {xb} {y-18} {xe-xb} 36', 'fill none']
    if kind == 'tension':
        for x in range(xb + 10, xe - 10, 18):
            c.append(f'line {x} {y-16} {x+10} {y+16}')
        c += [f'text {xb+40} {y+44} 14 : テンドン拘束部（付着）']
    elif kind == 'compression':
        c += ['fill 110', f'rect {xe-60} {y-14} 40 28', 'fill none', f'text {xe-150} {y+44} 14 : 定着体']
        c += ['pen 1', f'rect {xb} {y-9} {xe-60-xb} 18', 'pen 2']
    elif kind == 'tip':
        c += ['fill 60', f'rect {xe-24} {y-16} 12 32', 'fill none', f'text {xe-200} {y+44} 14 : 先端支圧部']
        for x in range(xb + 10, xe - 40, 22):
            c.append(f'line {x} {y-16} {x+12} {y+16}')
    elif kind in ('dispersed', 'spiral'):
        n = 4
        step = (xe - xb - 30) / n
        for i in range(n):
            bx = xb + 20 + i * step
            c += ['fill 100', f'rect {bx:.0f} {y-12} 16 24', 'fill none']
            if kind == 'spiral':
                c += ['pen 1'] + [f'line {bx+18+k*6:.0f} {y-14} {bx+21+k*6:.0f} {y+14}' for k in range(5)] + ['pen 2']
        c += [f'text {xb+30} {y+44} 14 : 耐荷体（荷重分散）']
    c += ['pen 3', f'line {x0-30} {y} {xe-6} {y}', 'pen 2'] + head(x0, y)
    c += [f'text {x0+60} {y-28} 14 : 自由長部', f'text {xb+40} {y-28} 14 : アンカー体',
          f'text 70 {y+44} 13 : アンカー頭部']
    return c


def section(strands, label, w=300, h=300):
    """Cross-section of the tendon in its sheath."""
    import math
    cx, cy, r = w // 2, h // 2 - 10, 100
    c = ['fill 235', f'circle {cx} {cy} {r}', 'fill none', 'pen 1', f'circle {cx} {cy} {r-14}', 'pen 2']
    if strands == 1:
        c += ['fill 120', f'circle {cx} {cy} 30', 'fill none']
    else:
        ring = 52 if strands > 4 else 40
        for i in range(strands):
            a = 2 * math.pi * i / strands
            x = cx + ring * math.cos(a)
            yy = cy + ring * math.sin(a)
            c += ['fill 120', f'circle {x:.0f} {yy:.0f} 16', 'fill none']
        c += ['fill 200', f'circle {cx} {cy} 12', 'fill none']
    c += [f'text 20 {h-16} 14 : {label}']
    return c


def detail(title, w=300, h=300):
    """A detail of the anchor head: plate, wedge block and cap."""
    c = ['fill 220', 'rect 60 60 30 180', 'fill 140', 'rect 90 100 60 100', 'fill none', 'rect 150 110 40 80',
         'pen 3', 'line 20 150 280 150', 'pen 1']
    for y in (110, 130, 170, 190):
        c.append(f'line 90 {y} 150 {y+5}')
    c += ['pen 2', f'text 20 {h-16} 14 : {title}']
    return c


def failure(qsa):
    """Failure shape of a compression-type anchor body: the grout cone at the
    bearing part and the skin friction along the body."""
    w, h = 640, 360
    y = 150
    c = ground(w, h)
    c += ['fill 215', f'rect 300 {y-20} 300 40', 'fill none', 'pen 3', f'line 30 {y} 590 {y}', 'pen 2'] + head(60, y)
    if qsa:
        c += ['fill 90', f'rect 470 {y-16} 110 32', 'fill none', f'text 470 {y+60} 14 : 耐荷体 L2']
    else:
        c += ['fill 140', f'rect 380 {y-14} 150 28', 'fill 60', f'rect 560 {y-18} 14 36', 'fill none',
              f'text 380 {y+60} 14 : 固定金具 L2', f'text 540 {y+60} 14 : L3']
    c += ['pen 1', f'dash 300 {y-20} 240 {y-80}', f'dash 300 {y+20} 240 {y+80}', 'pen 2']
    for x in range(310, 600, 30):
        c += [f'line {x} {y-30} {x+14} {y-30}', f'line {x+14} {y-30} {x+8} {y-34}']
    c += [f'text 300 {y-44} 14 : 周面摩擦抵抗 τ', f'text 8 {y-24} 14 : Td', 'text 200 330 14 : グラウトの圧縮破壊と周面摩擦による引抜き']
    return c


# ------------------------------------------------------------ documents

METHODS = [
    # type, form, name, support, kind, strands, page-1 pictures, page-2 pictures, overview lines
    (2, 'R_SEEETA.jfm', 'SEEEアンカー Ｆ－ＴＡ型', '摩擦圧縮型', 'compression', 7,
     [('IMAGE_P1', 'SEEETAP1.bmp')], [('IMAGE_P2', 'SEEETAP2.bmp')],
     ['PC鋼より線の先端に定着体を取り付け、グラウトに圧縮力として伝える', 'アンカーである。']),
    (2, 'R_SEEEUA.jfm', 'SEEEアンカー Ｆ－ＵＡ型', '摩擦圧縮型', 'compression', 7,
     [('IMAGE_P1', 'SEEEUAP1.bmp')], [('IMAGE_P2', 'SEEEUAP2.bmp')],
     ['PC鋼より線の先端に上下の定着体を取り付け、グラウトに圧縮力として', '伝えるアンカーである。']),
    (3, 'R_KTB.jfm', 'KTBアンカー', '荷重分散型', 'dispersed', 6,
     [('IMAGE_P1', 'KTBP1.emf')], [('IMAGE_P2', 'KTBP2.emf')],
     ['アンカー体に複数の耐荷体を配置し、引張力を分散してグラウトに伝える', 'アンカーである。']),
    (4, 'R_SSLCE.jfm', 'SSLアンカー CE型', '周面摩擦先端圧縮型', 'tip', 4,
     [('IMAGE_P11', 'SSLCEP1.bmp'), ('IMAGE_P12', 'SSLCEP1.emf')], [('IMAGE_P2', 'SSLCEP2.emf')],
     ['固定金具の付着と先端の支圧部により引張力を地盤に伝えるアンカーである。']),
    (5, 'R_NM.jfm', '炭素繊維より線アンカー', '摩擦引張型', 'tension', 7,
     [('IMAGE_P11', 'NMP1_1.bmp'), ('IMAGE_P12', 'NMP1_2.bmp'), ('IMAGE_P13', 'NMP1_3.bmp')],
     [('IMAGE_P2', 'NMP2.emf')],
     ['炭素繊維より線をテンドンとし、グラウトとの付着により引張力を伝える', 'アンカーである。']),
    (7, 'R_KTBSC.jfm', 'PC鋼より線アンカー（標準型E）', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'KTBSCP1.emf')], [('IMAGE_P2', 'KTBSCP2.emf')],
     ['PC鋼より線とグラウトの付着により引張力を地盤に伝えるアンカーである。']),
    (8, 'R_SUPERMC.jfm', 'SUPERMCアンカー', 'スパイラル補強圧縮型', 'spiral', 6,
     [('IMAGE_P1', 'SUPERMCP1.emf')], [('IMAGE_P2', 'SUPERMCP2.bmp')],
     ['スパイラルで補強した耐荷体を複数配置し、圧縮力として分散して伝える', 'アンカーである。']),
    (10, 'R_EHD.jfm', 'EHDアンカー', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'EHDP1.emf')], [('IMAGE_P2', 'EHDP2.emf')],
     ['PC鋼より線とグラウトの付着により引張力を地盤に伝えるアンカーである。']),
    (13, 'R_OPS.jfm', 'PC鋼より線アンカー（標準型F）', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'OPSP1.emf')], [('IMAGE_P2', 'OPSP2.emf')],
     ['PC鋼より線とグラウトの付着により引張力を地盤に伝えるアンカーである。']),
    (14, 'R_VSL.jfm', 'PC鋼より線アンカー（標準型G）', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'VSLP1.bmp')], [('IMAGE_P2', 'VSLP2.emf')],
     ['PC鋼より線とグラウトの付着により引張力を地盤に伝えるアンカーである。']),
    (15, 'R_SHS.jfm', 'PC鋼より線アンカー（標準型B）', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'SHSP1.bmp')], [('IMAGE_P2', 'SHSP2.emf')],
     ['シースで被覆したPC鋼より線とグラウトの付着により引張力を伝える', 'アンカーである。']),
    (16, 'R_SFL.jfm', 'PC鋼より線アンカー（標準型D）', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'SFLP1.emf')], [('IMAGE_P2', 'SFLP2.emf')],
     ['PC鋼より線とグラウトの付着により引張力を地盤に伝えるアンカーである。']),
    (17, 'R_SSLM.jfm', 'SSLアンカー M型', '拡孔支圧型', 'expanded', 4,
     [('IMAGE_P1', 'SSLMPP1.emf')], [('IMAGE_P2', 'SSLMP2.emf')],
     ['削孔の先端を拡孔して支圧体を設置し、芯抜き閉塞部の支圧により引張力', 'を地盤に伝えるアンカーである。']),
    (18, 'R_SSLP.jfm', 'SSLアンカー P型', '拡孔支圧型', 'expanded', 4,
     [('IMAGE_P1', 'SSLMPP1.emf')], [('IMAGE_P2', 'SSLPP2.emf')],
     ['削孔の先端を拡孔して支圧体を設置し、芯抜き閉塞部の支圧により引張力', 'を地盤に伝えるアンカーである。']),
    (20, 'R_RSI.jfm', 'RSIアンカー', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'RSI_1.bmp')], [('IMAGE_P2', 'RSI_2.bmp'), ('IMAGE_P3', 'RSI_3.bmp')],
     ['注入管による繰り返し注入で周面摩擦抵抗を高め、付着により引張力を', '地盤に伝えるアンカーである。']),
    (21, 'R_KPANC.jfm', 'KPアンカー', '摩擦引張型', 'tension', 7,
     [('IMAGE_P1', 'KPANCP1.emf')], [('IMAGE_P2', 'KPANCP2.emf')],
     ['PC鋼より線とグラウトの付着により引張力を地盤に伝えるアンカーである。']),
    (22, 'R_Kusabi.jfm', 'くさびアンカー', '荷重分散型', 'dispersed', 1,
     [('IMAGE_P1', 'KusabiP1.emf')], [('IMAGE_P21', 'KusabiP21.jpg'), ('IMAGE_P22', 'KusabiP22.jpg')],
     ['くさび定着体の摩擦と地盤の支持力により引張力を地盤に伝えるアンカー', 'である。']),
    (23, 'R_QSA.jfm', 'QSAアンカー', '周面摩擦先端圧縮型', 'tip', 4,
     [('IMAGE_P11', 'QSA11.emf'), ('IMAGE_P12', 'QSA12.emf')], [('IMAGE_P2', 'QSA2.emf')],
     ['耐荷体の付着と先端の支圧により引張力を地盤に伝えるアンカーである。']),
]

NOTES = [
    'テンドンは、設計アンカー力に対して許容引張力を満足する規格を選定する。',
    'アンカー体長および削孔径は、定着地盤の性状と設計計算の結果により定める。',
    '防食の仕様は、アンカーの使用目的（永久・仮設）に応じたものとする。',
    '本選定書は標準的な一例であり、特別な条件の場合は別途検討する。',
]


def image_boxes(pics, top, height, split=False):
    """Picture fields side by side sharing the width; split: the first (the
    drawing of the whole anchor) on a row of its own, the others below it."""
    gap = 500
    if split and len(pics) > 1:
        first = height * 3 // 5
        return ([f'image {pics[0][0]} 2000 {top} 17000 {first}'] +
                image_boxes(pics[1:], top + first + gap, height - first - gap))
    n = len(pics)
    width = (17000 - gap * (n - 1)) // n
    return [f'image {field} {2000 + i * (width + gap)} {top} {width} {height}' for i, (field, _) in enumerate(pics)]


def page_head(name):
    """The head of a page; its number is the page frame's (PG), as on every page of the report."""
    return ['row 1200 900', 'text 1500 18000 align=center size=18 bold : テンドン選定書',
            'row 2400 600', f'text 1500 18000 align=center size=12 : {name}',
            'hline 3200 1500 19500 width=20']


def document(m):
    typ, form, name, support, kind, strands, p1, p2, overview = m
    lines = [f'form {form} size 21000 29700', 'font ＭＳ明朝 10.5']
    lines += page_head(name)
    lines += ['row 3800 600', 'text 1500 16000 bold size=12 : １．工法の概要']
    y = 4600
    for t in overview:
        lines += [f'row {y} 500', f'text 2000 17500 : {"　" if t is overview[0] else ""}{t}']
        y += 600
    lines += [f'row {y} 500', f'text 2000 5000 : 支持方式', f'text 7000 400 : ：', f'text 7400 10000 : {support}']
    y += 1200
    lines += [f'row {y} 600', 'text 1500 16000 bold size=12 : ２．アンカーの構造']
    lines += image_boxes(p1, y + 900, 9000, split=True)
    y += 10400
    lines += [f'row {y} 600', 'text 1500 16000 bold size=12 : ３．アンカーの構成']
    y += 800
    parts = [('アンカー頭部', '支圧板・定着具により引張力を反力体に伝える。'),
             ('自由長部', 'テンドンを被覆し、グラウトと付着させない区間。'),
             ('アンカー体', '引張力を地盤に伝える区間（' + support + '）。')]
    for a, b in parts:
        lines += [f'row {y} 500', f'text 2000 3500 : {a}', f'text 5500 400 : ：', f'text 5900 13500 : {b}']
        y += 600
    lines += ['page 2 size 21000 29700']
    lines += page_head(name)
    lines += ['row 3800 600', 'text 1500 16000 bold size=12 : ４．テンドンの構成']
    lines += image_boxes(p2, 4700, 9000)
    y = 14300
    lines += [f'row {y} 600', 'text 1500 16000 bold size=12 : ５．選定上の留意事項']
    y += 800
    for i, t in enumerate(NOTES):
        lines += [f'row {y} 500', f'text 2000 800 : ({i + 1})', f'text 2800 16700 : {t}']
        y += 600
    return '\n'.join(lines) + '\n'


def pictures():
    drawn = set()
    for m in METHODS:
        typ, form, name, support, kind, strands, p1, p2, _ = m
        for i, (_, f) in enumerate(p1):
            if f in drawn:
                continue
            drawn.add(f)
            if i == 0:
                write_draw(f, 640, 260, structure(kind), f'{name}: the anchor and its body')
            elif kind == 'tip':
                write_draw(f, 640, 360, failure(typ == 23), f'{name}: the bearing part')
            else:
                write_draw(f, 300, 300, section(strands, name + ' 断面'), f'{name}: a tendon detail')
        for i, (_, f) in enumerate(p2):
            if f in drawn:
                continue
            drawn.add(f)
            if i == 0:
                label = 'テンドン断面（' + ('PC鋼棒' if strands == 1 else f'より線 {strands} 本の例') + '）'
                write_draw(f, 300, 300, section(strands, label), f'{name}: the tendon section')
            else:
                write_draw(f, 300, 300, detail('アンカー頭部の詳細'), f'{name}: the head')
    write_draw('破壊形状図.bmp', 640, 360, failure(False), 'SSL-CE: the failure shape of the anchor body')
    write_draw('破壊形状図QSA.bmp', 640, 360, failure(True), 'QSA: the failure shape of the anchor body')


def main():
    with open(os.path.join(DIR, 'anchor-selection.forms'), 'w') as f:
        f.write('# The tendon selection documents of the anchor calculation report: one\n'
                '# two-page form per method, nothing of the case filled in.\n'
                '# Written by scripts/gen-anchor-selection.py; edit that, not this file.\n\n'
                '# The Word twins of the pages (R_NAME.docx, R_NAME.p2.docx).\nwordtwins\n\n')
        f.write('\n'.join(document(m) for m in METHODS))
    pictures()


if __name__ == '__main__':
    main()
