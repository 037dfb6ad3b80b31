#!/usr/bin/env python3
# Writes the form source of the printed and Word reports of the flat block,
# the universal board, the cross block and the continuous slab
# (data/program/HanData/form/block-report.forms, with a Word twin of every
# page) and of the universal board's selection sheets
# (universal-selection.forms), from the page layouts below. Rows as in
# gen-nori-forms.py: a text, or a field "{name}", "{name:width}",
# "{name:width:left}".
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hanforms
from hanforms import ROOT, out, tw, form

hanforms.WIDE = ('H', 'J', 'R')


def chapter(text):
    """A chapter heading with its number field "節"."""
    return [('f', '節', 450, 'left'), text]

# ------------------------------------------------------------ summaries
def summary(name, height, rows):
    form(name, [('h', '■形状寸法')] + rows, height=height)

TD = 'アンカー設計力　Td ＝ {Td:1600} kN/本'
SIDES = '張出し長　縦 上 {縦上:1000} m　下 {縦下:1000} m　横 左 {横左:1000} m　右 {横右:1000} m'
for name, double, size, height in (('HH100_1T_1', False, False, 4450), ('HH100_1T_2', True, False, 5100),
                                   ('HH100_1T_1_Universal', True, True, 5100)):
    rows = []
    if size: rows.append('寸法　{Size:8000:left}')
    rows += [TD, SIDES]
    s = '断面　b ＝ {b:900}　h ＝ {h:900}　d ＝ {d:1100}'
    if double: s += '　d’ ＝ {d’:1100}'
    rows.append(s + ' mm')
    summary(name, height, rows)

# cross block: one or two sections, single or double reinforcement
for name, double, two, height in (('JJ100_1T_1', False, True, 5700), ('JJ100_1T_2', False, False, 4450),
                                  ('JJ100_1T_3', True, True, 7000), ('JJ100_1T_4', True, False, 5100)):
    rows = [TD, '腕の長さ　上 {上:1000} m　下 {下:1000} m　左 {左:1000} m　右 {右:1000} m']
    if two:
        for k, lab in (('1', '縦梁'), ('2', '横梁')):
            s = f'{lab}断面　h ＝ {{h{k}:900}}　b ＝ {{b{k}:900}}　d ＝ {{d{k}:900}}'
            if double: s += f'　d’ ＝ {{d{k}dash:900}}'
            rows.append(s + ' mm')
    else:
        s = '断面　h ＝ {h:900}　b ＝ {b:900}　d ＝ {d:900}'
        if double: s += '　d’ ＝ {ddash:900}'
        rows.append(s + ' mm')
    summary(name, height, rows)

# the K/E block of the beam on elastic foundation
form('JJ100_1S', ['地盤反力係数　K ＝ {K:1300} {フィールド:500:left}{乗:300:left:super} kN/m³',
                  '弾性係数　E ＝ {E:1100} ×10{Eべき乗:300:left:super} kN/m²'], height=1250)

# continuous slab
for name, double, elastic, height in (('RR100_1T_1', False, False, 7000), ('RR100_1T_2', True, False, 7600),
                                      ('RR100_1S_1', False, True, 4450), ('RR100_1S_2', True, True, 5100)):
    rows = [TD]
    if elastic:
        rows += ['全長　縦 {エル:300}1 ＝ {l1:1100} m　横 {エル_1:300}2 ＝ {l2:1100} m',
                 '地盤反力係数 K ＝ {K:1200} {フィールド:500:left}{乗:300:left:super} kN/m³　弾性係数 E ＝ {E:1000} ×10{Eべき乗:300:left:super} kN/m²']
    else:
        rows += ['縦方向　スパン数 {l1n:800}　スパン長 {エル:300}1 ＝ {l1:1100} m　張出し 上 {縦上:1000} m　下 {縦下:1000} m',
                 '横方向　スパン数 {l2n:800}　スパン長 {エル_1:300}2 ＝ {l2:1100} m　張出し 左 {横左:1000} m　右 {横右:1000} m']
    s = '断面　b ＝ {b:900}　h ＝ {h:900}　d ＝ {d:1100}'
    if double: s += '　d’ ＝ {d’:1100}'
    rows.append(s + ' mm')
    summary(name, height, rows)

# ------------------------------------------------------------ load sharing
form('H111', [[('f', 'ブロック', 17000, 'left')], '-', '１．設計方針', '-', '荷重分担',
              '　{負担1:17000:left}'], height=11500)
form('R111_1', ['連続板の設計計算', '-', '１．設計方針', '-', '荷重分担',
                '　{負担1:17000:left}', '　（{エル:300}：仮想梁長）'], height=19000)
form('R111_0', ['連続板の設計計算', '-', '１．設計方針', '-', '荷重分担'] +
     [f'　{{荷重負担{i}:17000:left}}' for i in range(1, 5)] + ['　（{エル:300}：仮想梁長）'], height=12000)

# ------------------------------------------------------------ shape pages
def shape_head(title_field=True):
    rows = [[('f', 'title122', 12000, 'left')]] if title_field else []
    return rows + ['-', '２．設計条件', '-', '２．１　形状寸法']

for name, corr, double in (('H121_6', False, False), ('H121_8', False, True), ('H121_2', True, False),
                           ('H121_4', True, True)):
    rows = shape_head() + ['アンカー設計力　Td ＝ {Td:1400} {（tf／本）:1000:left}']
    if corr:
        rows.append('補正角　γ ＝ {γ:800} °　φ ＝ {φ:800} °　補正後の設計力　Td’ ＝ {Td’:1400} {（tf／本）_1:1000:left}')
    rows += ['縦　{エル:300}1 ＝ {l1:1000} m（上 {l1a:1000} m　下 {l1b:1000} m）',
             '横　{エル_1:300}2 ＝ {l2:1000} m（左 {l2a:1000} m　右 {l2b:1000} m）']
    s = '断面　b ＝ {b:900}　h ＝ {h:900}　d ＝ {d:900}'
    if double: s += '　d’ ＝ {d’:900}'
    rows += [s + ' mm', '支圧板の辺長　u ＝ {u:900} mm']
    form(name, rows)

for corr in (False, True):
    for n, double, two in ((1, False, True), (2, False, False), (3, True, True), (4, True, False)):
        rows = ['十字ブロックの形状寸法', '-', '２．設計条件', '-',
                'アンカー設計力　Td ＝ {Td:1400} {（tf／本）:1000:left}']
        if corr:
            rows.append('補正角　ζ ＝ {ζ:800} °　φ ＝ {φ:800} °　補正後の設計力　Td’ ＝ {Tddash:1400} {（tf／本）_1:1000:left}')
        rows += ['縦梁　{エル:300}1 ＝ {L1:1000} m（上 {l1a:1000} m　下 {l1b:1000} m）',
                 '横梁　{エル_1:300}2 ＝ {L2:1000} m（左 {l2a:1000} m　右 {l2b:1000} m）']
        if two:
            for k, lab in (('1', '縦梁'), ('2', '横梁')):
                s = f'{lab}断面　b ＝ {{b{k}:900}}　h ＝ {{h{k}:900}}　d ＝ {{d{k}:900}}'
                if double: s += f'　d’ ＝ {{d{k}dash:900}}'
                rows.append(s + ' mm')
        else:
            s = '断面　b ＝ {b:900}　h ＝ {h:900}　d ＝ {d:900}'
            if double: s += '　d’ ＝ {ddash:900}'
            rows.append(s + ' mm')
        form(f"J121{'e' if corr else ''}_{n}", rows)

for name, corr, double in (('R121_1', True, False), ('R121_3', True, True), ('R121_5', False, False),
                           ('R121_7', False, True)):
    rows = ['連続板の形状寸法', '-', '２．設計条件', '-', 'アンカー設計力　Td ＝ {Td:1400} kN/本']
    if corr:
        rows.append('補正角　γ ＝ {γ:800} °　φ ＝ {φ:800} °　補正後の設計力　Td’ ＝ {Td’:1400} kN/本')
    rows += ['縦方向　スパン数 {l1n:700}　スパン長 {エル:300}1 ＝ {l1:1000} m　張出し 上 {l1a:1000} m　下 {l1b:1000} m',
             '横方向　スパン数 {l2n:700}　スパン長 {エル_1:300}2 ＝ {l2:1000} m　張出し 左 {l2a:1000} m　右 {l2b:1000} m',
             # d' is printed with either reinforcement
             '断面　h ＝ {h:900}　d ＝ {d:900}　d’ ＝ {ddash:900} mm　支圧板の辺長 u ＝ {u:900} mm']
    form(name, rows)

# ------------------------------------------------------------ allowable stresses (blocks)
form('H124', [[('f', '許容応力度', 8000, 'left')],
              'コンクリートの設計基準強度　σck ＝ {σck:1300} {（kgf／cm:1000:left}²)',
              '許容曲げ圧縮応力度　σca ＝ {σca:1300} {（kgf／cm_1:1000:left}²)',
              '許容せん断応力度　τca ＝ {τca:1300} {（kgf／cm_2:1000:left}²)',
              '許容押し抜きせん断応力度　τpa ＝ {τpa:1300} {（kgf／cm_3:1000:left}²)',
              '許容付着応力度　τoa ＝ {τoa:1300} {（kgf／cm_4:1000:left}²)',
              '鉄筋の許容引張応力度　σsa ＝ {σsa:1300} {（kgf／cm_5:1000:left}²)'])

# ------------------------------------------------------------ ground bearing
def bearing(name, head, rows):
    form(name, [('h', head)] + rows)

bearing('H131_2', '３．地盤の許容支持力の検討', [
    '地盤の許容支持力度　qa ＝ {qa:1200} {（tf／m:900:left}²)',
    '接地面積　A ＝ {エル:300}1 × {エル_1:300}2 ＝ {l1:1000} × {l2:1000} ＝ {A:1000} m²',
    '{Td名:500:left} ＝ {Td:1300} kN/本',
    '地盤反力度　q ＝ {Td名_1:500:left}／A ＝ {q:1000} {比較1:400:center} qa ＝ {qa_1:1000}　{OK1:700:left}'])
for name, two in (('J131_3', False), ('J131_4', True)):
    rows = ['地盤の許容支持力度　qa ＝ {qa_1:1200} {（tf／m:900:left}²)',
            '縦梁長 L1 ＝ {L1_1:1000} m　横梁長 L2 ＝ {L2_1:1000} m']
    if two:
        rows.append('A ＝ b1・L1 ＋ b2・L2 － b1・b2 ＝ {b1:900} × {L1_2:900} ＋ {b2:900} × {L2_2:900} － {b1_1:900} × {b2_1:900}')
    else:
        rows.append('A ＝ b・(L1 ＋ L2 － b) ＝ {b:900} × ({L1_2:900} ＋ {L2_2:900} － {b_1:900})')
    rows += ['　＝ {A:1000} m²', '{Td名:500:left} ＝ {Td:1300} kN/本',
             'q ＝ {Td名_1:500:left}／A ＝ {Td_1:1200}／{A_1:900} ＝ {q:1000} {比較1:400:center} qa ＝ {qa_2:1000}　{判定1:700:left}']
    bearing(name, '３．地盤の許容支持力の検討', rows)
for name, per in (('R131_2', True), ('R131_4', False)):
    rows = ['地盤の許容支持力度　qa ＝ {qa:1200} {（tf／m:900:left}²)',
            '全長　{エル:300}1 ＝ {l1:1000} m　{エル_1:300}2 ＝ {l2:1000} m　アンカー本数 {本数:600} 本']
    rows.append('接地面積（アンカー１本あたり）　A ＝ {エル_2:300}1 × {エル_3:300}2／本数 ＝ {A:1000} m²' if per else
                '接地面積　A ＝ {エル_2:300}1 × {エル_3:300}2 ＝ {A:1000} m²')
    rows += ['{Td名:500:left} ＝ {Td:1300} kN/本',
             'q ＝ {Td名_1:500:left}／A ＝ {q:1000} {比較1:400:center} qa ＝ {qa_1:1000}　{OK1:700:left}']
    bearing(name, '３．地盤の許容支持力の検討', rows)

# ------------------------------------------------------------ virtual beam width
WIDTH = ['b ＝ u ＋ d', 'b ＝ u ＋ 2・d', 'b ＝ u ＋ h', 'b ＝ u ＋ 2・h', 'b ＝ d', 'b ＝ 2・d', 'b ＝ h', 'b ＝ 2・h',
         'b ＝ 梁長の大きい方']
for k, f in enumerate(WIDTH, 1):
    form(f'H141_{k}', [chapter('．仮想梁幅'), '-', '仮想梁幅は次式により算定する。', f'　　{f}',
                       '支圧板の辺長 u ＝ {u:900} m　有効高さ d ＝ {d:900} m　部材厚 h ＝ {h:900} m',
                       '仮想梁幅　b ＝ {b:900} m', ('wrap', '仮想梁幅', 2)])

# ------------------------------------------------------------ acting loads
for b, beams in ((1, '縦梁・横梁'), (2, '縦梁'), (3, '横梁')):
    form(f'H142_title{b}', [[('f', '作用荷重', 9000, 'left')], '{ブロック:2400:left}の' + beams + 'に作用する荷重'],
         height=1500)
    form(f'H142_titleUniversal{b}', [[('f', '作用荷重', 9000, 'left')], 'ユニバーサルボードの' + beams + 'に作用する荷重'],
         height=1500)
form('Header2', [[('f', 'Setu', 17000, 'left')]], height=1200)
LOADS = {1: ('作用荷重は、アンカー１本あたりの荷重を負担する梁長で均等配分する。', True, True),
         2: ('作用荷重は、アンカー１本あたりの荷重を負担する梁の面積で均等配分する。', True, True),
         3: ('縦梁・横梁を別々に検討し、作用荷重は１方向の梁で負担する。', True, True),
         4: ('縦梁・横梁を別々に検討し、作用荷重は２方向の梁で負担する。', True, True),
         5: ('作用荷重は縦梁（１方向）で負担する。', True, False), 7: ('作用荷重は横梁（１方向）で負担する。', False, True)}
for k, (text, v, w) in LOADS.items():
    # The top rows lie under the title block on the printer (the Word
    # template has no title: they carry its texts there).
    rows = [[('f', '作用荷重', 9000, 'left')], [('f', 'ブロック', 2400, 'left')], '-', text,
            '{Td名:500:left} ＝ {Td:1300} kN/本　梁幅 b ＝ {b:900} m']
    if v: rows.append('縦梁　荷重長 {エル:300}h ＝ {lh:1000} m　等分布荷重 w1 ＝ {w1:1200} {（tf／m）:1000:left}')
    if w: rows.append('横梁　荷重長 {エル_1:300}w ＝ {lw:1000} m　等分布荷重 w2 ＝ {w2:1200} {（tf／m）_1:1000:left}')
    form(f'H142_{k}', rows)

# ------------------------------------------------------------ maximum moment and shear
def max_forces(name, beam, xm, xs, head):
    d = '1' if beam == '縦梁' else '2'
    w = 'w1' if d == '1' else 'w2'
    rows = head + [f'(1) {beam}（片持ち梁）',
                   f'張出し長 {{エル:300}}{{LsoeA:500:left}} ＝ {{l{d}a:1000}} m　等分布荷重 {w} ＝ {{{w}:1200}} kN/m']
    if xm:
        rows.append('最大曲げモーメントの位置　xm ＝ {xm:1000} m')
    rows.append('最大曲げモーメント　Mmax ＝ {MmaxA:1200} {（tf・m）:900:left}')
    if xs:
        rows.append('最大せん断力の照査位置　xs ＝ {xs:1000} m')
    rows.append('最大せん断力　Smax ＝ {SmaxA:1200} {（tf）:800:left}')
    return rows

for k in range(1, 9):
    beam = '縦梁' if k <= 4 else '横梁'
    i = (k - 1) % 4
    xm, xs = i >= 2, i % 2 == 1
    head = [chapter('．最大曲げモーメント・最大せん断力'), '-']
    rows = max_forces(f'H1431_{k}', beam, xm, xs, head)
    rows += ['-', '(2) 設計に用いる断面力',
             '縦梁　w1 ＝ {w1_1:1200}　Mmax ＝ {Mmax1:1200} {（tf・m）_1:900:left}　Smax ＝ {Smax1:1200} {（tf）_1:800:left}',
             '横梁　w2 ＝ {w2_1:1200}　Mmax ＝ {Mmax2:1200} {（tf・m）_2:900:left}　Smax ＝ {Smax2:1200} {（tf）_2:800:left}']
    if not xm: rows.append('（xm ＝ {xm:1000} m：支点上）')
    if not xs: rows.append('（xs ＝ {xs:1000} m：支点上）')
    form(f'H1431_{k}', rows)
for k in range(1, 5):
    xm, xs = k >= 3, k % 2 == 0
    rows = [[('f', 'モーメント', 9000, 'left')], '-', '横梁（片持ち梁）',
            '張出し長 {エル:300}{LsoeA:500:left} ＝ {l2a:1000} m　等分布荷重 w2 ＝ {w2:1200} kN/m',
            ('最大曲げモーメントの位置　xm ＝ {xm:1000} m' if xm else '（xm ＝ {xm:1000} m：支点上）'),
            '最大曲げモーメント　Mmax ＝ {MmaxA:1200} {（tf・m）:900:left}　（Mmax2 ＝ {Mmax2:1200}）',
            ('最大せん断力の照査位置　xs ＝ {xs:1000} m' if xs else '（xs ＝ {xs:1000} m：支点上）'),
            '最大せん断力　Smax ＝ {SmaxA:1200} {（tf）:800:left}　（Smax2 ＝ {Smax2:1200}）']
    form(f'H1432_{k}', rows)

# ------------------------------------------------------------ punching shear
form('H181', [[('f', '節_1', 12000, 'left')], '-', [('f', '節_2', 9000, 'left')],
              '支圧板の辺長　u ＝ {umm:900} mm　有効高さ　d ＝ {dmm:900} mm',
              ('img', 'Zu', 9500, 7000),
              '押し抜きせん断の周長　up ＝ {up_shiki1:4000:left}',
              '　　＝ {up_shiki2:6000:left} ＝ {up_1:1200} {cm:500:left}',
              '-', [('f', '節_3', 9000, 'left')],
              '{Td名:500:left} ＝ {Td:1300} kN/本',
              'τp ＝ {Td名_1:500:left} × 10³／(up・d) ＝ {Td_1:1200} × 10³／({up_2:1000} × {dcm_1:800}) {（cm）:800:left}',
              '　　＝ {τp:1100} {比較1:400:center} τpa ＝ {τpa:1100} {（kgf／cm:1000:left}²)　{OK1:700:left}'])

WORD_HEADINGS = ('１．設計方針', '２．設計条件', '２．１　形状寸法', '３．地盤の許容支持力の検討')


path = os.path.join(ROOT, 'data/program/HanData/form/block-report.forms')
with open(path, 'w', encoding='utf-8') as f:
    f.write('# The printed and Word reports of the flat block, the universal board, the cross\n')
    f.write('# block and the continuous slab (generated by scripts/gen-block-forms.py; edit the\n')
    f.write('# script, not this file). Every page has its Word twin.\n\n')
    f.write('wordtwins\n')
    # The Word form numbers its chapters and sections in ASCII digits, as the
    # slope-frame chapters of the same document do.
    for text in WORD_HEADINGS:
        f.write(f'wordtext {text} => {hanforms.ascii_heading(text)}\n')
    f.write('\n')
    f.write('\n'.join(out))
print(path)

# ------------------------------------------------------------ the universal board's selection sheets
sel = os.path.join(ROOT, 'data/program/HanData/form/universal-selection.forms')
with open(sel, 'w', encoding='utf-8') as f:
    f.write('''# The selection sheets of the universal board: two printed pages and their Word
# template (generated by scripts/gen-block-forms.py; edit the script, not this file).

form RNiji_Universal.jfm size 21000 29700
font ＭＳ明朝 10.5
row 800 800
text 1500 18000 bold size=16 align=center : ユニバーサルボード　受圧板選定書
row 2000 540
text 1800 17000 : ユニバーサルボードは、アンカー１本を受ける正方形のプレキャスト受圧板である。
row 2540 540
text 1800 17000 : 受圧板の面積により、Ａ～Ｆの６タイプから選定する。
image Universal1 2500 3600 16000 11000
row 15000 540
text 1800 17000 : タイプ（面積 a）　A：a ＜ 1.00 m²　B：1.00 ≦ a ＜ 2.25 m²　C：2.25 ≦ a ＜ 4.00 m²
row 15540 540
text 1800 17000 : 　　　　　　　　　D：4.00 ≦ a ＜ 6.25 m²　E：6.25 ≦ a ＜ 9.00 m²　F：9.00 m² ≦ a
page 2 size 21000 29700
row 800 800
text 1500 18000 bold size=16 align=center : ユニバーサルボード　受圧板選定書（つづき）
row 2000 540
text 1800 17000 : 受圧板の形状と配筋
image Universal2 2500 2800 16000 9000
row 12200 540
text 1800 17000 : 設置の例
image Universal3 2500 13000 16000 9000

template RNiji_Universal.doc
wordpara align=center size=16 bold : ユニバーサルボード　受圧板選定書
wordpara : ユニバーサルボードは、アンカー１本を受ける正方形のプレキャスト受圧板である。
wordpara : 受圧板の面積により、Ａ～Ｆの６タイプから選定する。
wordpara : #Universal1#
wordpara : タイプ（面積 a）　A：a ＜ 1.00 m²　B：1.00 ≦ a ＜ 2.25 m²　C：2.25 ≦ a ＜ 4.00 m²
wordpara : 　　　　　　　　　D：4.00 ≦ a ＜ 6.25 m²　E：6.25 ≦ a ＜ 9.00 m²　F：9.00 m² ≦ a
wordpara : 受圧板の形状と配筋
wordpara : #Universal2#
wordpara : 設置の例
wordpara : #Universal3#
''')
print(sel)
