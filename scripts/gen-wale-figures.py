#!/usr/bin/env python3
# Writes the line drawings of the steel-wale, bracket and pedestal report
# figures (data/program/HanData/form/*.png.draw; kv_picgen renders them).
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
DIR = os.path.join(ROOT, 'data/program/HanData/form')


def write(name, w, h, cmds, comment):
    with open(os.path.join(DIR, name + '.png.draw'), 'w') as f:
        f.write(f'# {comment}\nsize {w} {h}\n')
        f.write('\n'.join(cmds) + '\n')


def dim_v(x, y1, y2, label, size=14, right=True):
    """A vertical dimension line with ticks and its label."""
    tx = x + 5 if right else x - 6 - size * len(label) * 0.6
    return [f'pen 1', f'line {x} {y1} {x} {y2}', f'line {x-4} {y1} {x+4} {y1}', f'line {x-4} {y2} {x+4} {y2}',
            f'text {tx:.0f} {(y1+y2)/2+size/3:.0f} {size} : {label}', 'pen 2']


def dim_h(y, x1, x2, label, size=14, below=True):
    ty = y + size + 2 if below else y - 4
    return [f'pen 1', f'line {x1} {y} {x2} {y}', f'line {x1} {y-4} {x1} {y+4}', f'line {x2} {y-4} {x2} {y+4}',
            f'text {(x1+x2)/2-size*len(label)*0.3:.0f} {ty} {size} : {label}', 'pen 2']


def wale_section(x, y, w, h, channel, against_right=True):
    """The cross-section of a wale member lying against a wall: an H with its
    flanges upright, or a channel with its web away from the wall."""
    t = 5
    if channel:
        # web away from the wall, flanges towards it
        wx = x if against_right else x + w - t
        return ['fill 160', f'rect {wx} {y} {t} {h}', f'rect {x} {y} {w} {t}', f'rect {x} {y+h-t} {w} {t}', 'fill none']
    return ['fill 160', f'rect {x} {y} {t} {h}', f'rect {x+w-t} {y} {t} {h}', f'rect {x} {y+h/2-2} {w} 4', 'fill none']


def wall(x, y1, y2):
    cmds = ['pen 3', f'line {x} {y1} {x} {y2}', 'pen 1']
    for y in range(y1 + 10, y2, 20):
        cmds.append(f'line {x} {y} {x+10} {y-10}')
    return cmds + ['pen 2']


# ---- the pedestal between the two wale members (the pedestal report)
def pedestal(channel):
    c = wall(230, 20, 440)
    c += wale_section(170, 60, 60, 60, channel) + wale_section(170, 330, 60, 60, channel)
    # the pedestal plate: depth h1 at A, h3 at the load point, h2 at B
    c += ['fill 225', 'poly 170 90 135 90 90 215 135 360 170 360', 'fill none']
    # bearing plate and the anchor through it
    c += ['fill 90', 'poly 84 196 94 199 84 236 74 233', 'fill none']
    c += ['pen 3', 'line 88 216 14 243', 'pen 2', 'anchor 20 241']
    c += ['text 175 86 14 : A', 'text 175 374 14 : B', 'text 22 268 14 : Td', 'text 60 250 13 : α']
    c += dim_v(255, 90, 215, 'a') + dim_v(255, 215, 360, 'b') + dim_v(280, 90, 360, 'l', right=True)
    c += dim_h(80, 135, 170, 'h1', 12, below=False) + dim_h(372, 135, 170, 'h2', 12)
    c += ['pen 1', 'dash 90 215 170 215', 'pen 2', 'text 112 210 12 : h3']
    c += ['text 118 140 12 : t1', 'text 8 420 12 : ' + ('溝形鋼' if channel else 'Ｈ形鋼') + '　腹起こし材']
    return c


write('DaizaH', 300, 450, pedestal(False), 'steel pedestal on an H-beam wale pair: supports A and B, heights h1 h2 h3, a, b')
write('DaizaMizo', 300, 450, pedestal(True), 'steel pedestal on a channel wale pair')


# ---- the wale pair with the anchor between them (the wale report's load conditions)
def wale_pair(channel):
    c = wall(330, 20, 330)
    c += wale_section(270, 50, 60, 60, channel) + wale_section(270, 220, 60, 60, channel)
    c += ['fill 225', 'poly 270 80 245 80 215 165 245 250 270 250', 'fill none']
    c += ['pen 3', 'line 215 165 40 230', 'pen 2', 'anchor 48 227']
    c += ['pen 1', 'dash 20 165 215 165', 'pen 2', 'text 120 200 15 : α', 'text 40 258 15 : Td']
    c += dim_v(360, 80, 165, 'n') + dim_v(360, 165, 250, 'm')
    c += ['text 230 40 13 : 上部腹起こし材', 'text 230 300 13 : 下部腹起こし材']
    return c


write('DaizaH2', 450, 350, wale_pair(False), 'the anchor between the upper and lower H-beam wales: n, m, alpha')
write('DaizaMizo2', 450, 350, wale_pair(True), 'the anchor between the upper and lower channel wales')


# ---- the section and its eccentric distances (the wale list)
def list_figure(channel):
    c = []
    if channel:
        c += ['fill 160', 'rect 60 60 10 160', 'rect 60 60 90 10', 'rect 60 210 90 10', 'fill none']
    else:
        c += ['fill 160', 'rect 40 60 130 10', 'rect 40 210 130 10', 'rect 101 70 8 140', 'fill none']
    x1, x2 = (60, 150) if channel else (40, 170)
    c += dim_v(20 if not channel else 40, 60, 220, 'H', right=False) + dim_h(245, x1, x2, 'B')
    c += ['text 115 150 13 : t1', 'text 175 70 13 : t2'] if not channel else ['text 75 150 13 : t1', 'text 155 70 13 : t2']
    # the pair and the point of action: d2 from the upper member, d1 from its centre
    c += wall(380, 20, 280)
    c += wale_section(330, 40, 50, 50, channel) + wale_section(330, 200, 50, 50, channel)
    c += ['pen 3', 'line 320 150 230 180', 'pen 2', 'anchor 236 178']
    c += dim_v(300, 65, 150, 'n', 13, right=False) + dim_v(300, 150, 225, 'm', 13, right=False)
    c += dim_v(395, 90, 150, 'd2', 12) + dim_v(420, 65, 150, 'd1', 12) + dim_v(445, 90, 200, 'd3', 12)
    return c


write('IchiranH', 480, 300, list_figure(False), 'H-beam section H x B x t1 x t2 and the eccentric distances of the pair')
write('IchiranMizo', 480, 300, list_figure(True), 'channel section and the eccentric distances of the pair')


# ---- the bracket under the wale (the bracket report)
def bracket(plate, channel, db1_half):
    c = wall(340, 20, 290)
    # filler w, the wale member on the upper chord
    c += ['fill 200', 'rect 300 60 10 60', 'fill none', 'text 296 52 13 : w']
    c += wale_section(240, 60, 60, 60, channel, against_right=True)
    if plate:
        c += ['fill 225', 'poly 340 120 150 120 150 135 340 250', 'fill none']
    else:
        c += ['pen 3', 'line 150 120 340 120', 'line 340 120 340 250', 'line 150 120 340 250', 'pen 2']
    c += ['text 140 114 14 : A', 'text 345 116 14 : B', 'text 345 262 14 : C']
    if not plate:
        c += ['text 305 240 13 : θ']
    # the loads: the wale's self-weight N1 and the anchor force N2
    x1 = 270 if db1_half else 240
    c += ['pen 1', f'line {x1} 135 {x1} 170', f'line {x1-4} 162 {x1} 170', f'line {x1+4} 162 {x1} 170', 'pen 2',
          f'text {x1-12} 186 13 : N1']
    c += ['pen 1', 'line 200 130 200 175', 'line 196 167 200 175', 'line 204 167 200 175', 'pen 2', 'text 186 190 13 : N2']
    c += dim_h(32, x1, 340, 'DB1', 12, below=False) + dim_h(275, 200, 340, 'DB2', 12)
    c += dim_h(296, 150, 340, 'AB', 12)
    c += dim_v(365, 120, 250, 'BC', 12)
    c += ['text 10 250 12 : ' + ('DB1 ＝ H／2 ＋ w' if db1_half else 'DB1 ＝ H ＋ w')]
    c += ['text 10 30 12 : ' + ('鋼板ブラケット' if plate else '山形鋼ブラケット')]
    return c


for plate in (False, True):
    for channel in (False, True):
        for half in (False, True):
            name = ('PL' if plate else '') + ('溝' if channel else 'H') + ('2' if half else '1')
            write(name, 400, 320, bracket(plate, channel, half),
                  ('plate' if plate else 'angle') + ' bracket under ' + ('a channel' if channel else 'an H-beam') +
                  ' wale, lever DB1 = ' + ('H/2 + w' if half else 'H + w'))


# ---- the fillet weld of the lower bracket to the pile
def weld(both):
    c = wall(200, 20, 180)
    c += ['fill 200', 'rect 60 60 140 12', 'fill none']  # the bracket plate, end on the pile
    c += ['fill 60', 'poly 200 72 200 92 180 72', 'fill none']
    if both:
        c += ['fill 60', 'poly 200 60 200 40 180 60', 'fill none']
    c += ['text 120 120 13 : D：脚長', 'text 120 140 13 : a：のど厚', 'text 10 170 13 : ' + ('両側すみ肉溶接' if both else '片側すみ肉溶接')]
    c += dim_h(104, 180, 200, 'D', 12)
    return c


write('両方', 300, 200, weld(True), 'fillet welds on both sides of the bracket plate')
write('片方', 300, 200, weld(False), 'a fillet weld on one side of the bracket plate')


# ---- the loaded length of the distributed-load plate model (Word twin)
def loaded(whole):
    c = ['pen 3', 'line 20 160 166 160', 'line 20 172 166 172', 'pen 2']
    c += ['fill 160', 'poly 20 172 10 200 30 200', 'poly 166 172 156 200 176 200', 'fill none']
    b1, b2 = (20, 166) if whole else (55, 131)
    c += [f'rect {b1} 110 {b2-b1} 20']
    step = (b2 - b1) / 6
    for i in range(7):
        x = b1 + step * i
        c += [f'line {x:.0f} 130 {x:.0f} 158', f'line {x-3:.0f} 152 {x:.0f} 158', f'line {x+3:.0f} 152 {x:.0f} 158']
    c += dim_h(90, b1, b2, 'B ＝ G' if whole else "B ＝ u'", 14, below=False) + dim_h(220, 20, 166, 'G', 14)
    c += ['text 70 40 14 : w', "text 10 260 12 : u' ≧ G" if whole else "text 10 260 12 : u' ＜ G"]
    return c


write('B=G', 186, 282, loaded(True), "uniform load over the whole span G of the lower plate (u' >= G)")
write("B=u'", 186, 282, loaded(False), "uniform load over the upper plate's side u' (u' < G)")
