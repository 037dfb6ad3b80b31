#!/usr/bin/env python3
# Writes the form source of the printed slope-frame report and the pages the
# reaction-body reports share (data/program/HanData/form/nori-report.forms)
# from the page layouts below. A row is a list of items: a text, or a field
# written "{name}", "{name:width}" or "{name:width:left}"; an int moves the
# pen to that distance from the indent.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hanforms
from hanforms import ROOT, out, tw, items, form

# Forms whose number fields are 800 wide at least (four digits and more).
hanforms.WIDE = ('N15S', 'NTugiteSeinou', 'N17', 'N191', 'NS124', 'N131')
# The limit-state pages and the SSL plate print SI values in both systems.
hanforms.SI_ONLY = ('F100_5', 'N15S', 'NTugiteSeinou', 'N113Seinou', 'N191_SSL')

# The body words the report pages take (frames, blocks, slab, ZIVOV) and the
# plate words: a field holding one is as wide as the widest it takes on its
# page, so the text after it follows without a gap where it can and is never
# narrowed.
def word_field(name, words, extra=''):
    return '{' + name + ':' + str(max(tw(w + extra) for w in words)) + ':left}'
FRAME_SLAB = ('のり枠', '連続板')
PLATE = ('のり枠', '独立板')
SHARING = ('のり枠', '十字ブロック', '平板ブロック', 'ユニバーサルボード')
MATERIALS = ('コンクリート', 'モルタル')

def chapter(text):
    """A chapter heading with its number field "節"."""
    return [('f', '節', 450, 'left'), text]

# ------------------------------------------------------------ shared pages
form('Title', [
    '-', '-',
    [('f', 'タイトル', 18000, 'center')],
    [('f', '枠', 18000, 'center')],
    '-',
    '地区名　：{地区名:14000:left}',
    '測線名　：{測線名:14000:left}',
    '備　考　：{備考:14000:left}',
], height=4800, size=12)

form('F100_2', [
    ('h', '■使用材料'),
    word_field('Wakuzai', MATERIALS) + 'の設計基準強度　σck ＝ {σck:1800} N/mm²',
    '許容圧縮応力度　σca ＝ {σca:1800} N/mm²　　許容せん断応力度　τca ＝ {τca:1800} N/mm²',
    '許容付着応力度　τoa ＝ {τoa:1800} N/mm²　　鉄筋の許容引張応力度　σsa ＝ {σsa:1800} N/mm²',
], height=3800)

form('F100_3_1', [
    ('h', '■断面力'),
    '縦梁　Mmax ＝ {縦Mmax:1800} kN･m　Smax ＝ {縦Smax:1800} kN',
    '　　　必要鉄筋量　As ＝ {縦Asbar:1600} {cm²:0:left}　As\' ＝ {縦Asdashbar:1600} {cm²_1:0:left}',
    '横梁　Mmax ＝ {横Mmax:1800} kN･m　Smax ＝ {横Smax:1800} kN',
    '　　　必要鉄筋量　As ＝ {横Asbar:1600} {cm²_2:0:left}　As\' ＝ {横Asdashbar:1600} {cm²_3:0:left}',
], height=3200)
form('F100_3_2', [
    ('h', '■断面力'),
    'Mmax ＝ {Mmax:1800} kN･m　　Smax ＝ {Smax:1800} kN',
    '必要鉄筋量　As ＝ {Asbar:1600} {cm²:0:left}　　As\' ＝ {Asdashbar:1600} {cm²_1:0:left}',
], height=3200)

def area(pre, k):
    """The copy number of the area label of a bar table row."""
    n = ('縦', '横', '').index(pre) * 2 + k if pre else k
    return f'_{n}' if n else ''

def tekkin(name, double, two):
    rows = [('h', '■使用鉄筋と応力度')]
    for pre, label in ([('縦', '縦梁'), ('横', '横梁')] if two else [('', '')]):
        if label: rows.append(f'{label}　判定 {{判定{pre}:900:left}}')
        if double:
            rows.append(f'引張鉄筋 {{{pre}引張鉄筋径:900:left}}×{{{pre}引張本数:600}}本　As ＝ {{{pre}引張鉄筋量:1400}} {{cm²{area(pre, 0)}:0:left}}'
                        f'　圧縮鉄筋 {{{pre}圧縮鉄筋径:900:left}}×{{{pre}圧縮本数:600}}本　As\' ＝ {{{pre}圧縮鉄筋量:1400}} {{cm²{area(pre, 1)}:0:left}}')
        else:
            rows.append(f'鉄筋 {{{pre}鉄筋径:900:left}}×{{{pre}本数:600}}本　As ＝ {{{pre}鉄筋量:1400}} {{cm²{area(pre, 0)}:0:left}}')
        s = f'σs ＝ {{{pre}σs:1200}}　σc ＝ {{{pre}σc:1000}}　τc ＝ {{{pre}τc:1000}}　τo ＝ {{{pre}τo:1000}} N/mm²'
        if double: s += f'　σs\' ＝ {{{pre}σsdash:1200}}'
        rows.append(s)
        mark = f'米印_{pre}' if two else '米印'
        rows.append(f'スターラップ {{{pre}ス鉄筋径:900:left}}　間隔 {{{pre}ス間隔:800}} mm {{{mark}:400:left}}')
    if not two: rows.append('判定 {判定:900:left}')
    rows.append('{コメント:17000:left}')
    form(name, rows)
tekkin('F100_4_1', False, True)
tekkin('F100_4_2', False, False)
tekkin('F100_4_3', True, True)
tekkin('F100_4_4', True, False)

# ------------------------------------------------------------ summary
def shape_summary(name, height, elastic, double, separate):
    rows = [('h', '■形状寸法')]
    rows.append('アンカー設計力　Td ＝ {Td:1800} kN/本')
    if elastic:
        rows.append('梁長　{エル:300}1 ＝ {l1:1400} m　　{エル_1:300}2 ＝ {l2:1400} m')
        rows.append('地盤反力係数　K ＝ {K:1400} {フィールド:500:left}{乗:300:left:super} kN/m³')
        rows.append('梁の弾性係数　E ＝ {E:1200} ×10{Eべき乗:300:left:super} kN/m²')
    else:
        rows.append('縦梁　スパン数 {l1n:1200}　スパン長 {エル:300}1 ＝ {l1:1400} m　張出し 上 {上:1100} m　下 {下:1100} m')
        rows.append('横梁　スパン数 {l2n:1200}　スパン長 {エル_1:300}2 ＝ {l2:1400} m　張出し 左 {左:1100} m　右 {右:1100} m')
    if separate and not elastic:
        for k, lab in (('1', '縦梁'), ('2', '横梁')):
            s = f'{lab}断面　b ＝ {{b{k}:1000}}　h ＝ {{h{k}:1000}}　d ＝ {{d{k}:1000}}'
            if double: s += f'　d\' ＝ {{d{k}dash:1000}}'
            rows.append(s + ' mm')
    else:
        s = '断面　b ＝ {b:1000}　h ＝ {h:1000}　d ＝ {d:1000}'
        if double: s += '　d\' ＝ {ddash:1000}'
        rows.append(s + ' mm')
    form(name, rows, height=height)
shape_summary('F100_1T_2', 7000, False, False, False)
shape_summary('F100_1T_1', 8250, False, False, True)
shape_summary('F100_1T_4', 7650, False, True, False)
shape_summary('F100_1T_3', 9550, False, True, True)
shape_summary('F100_1S_1', 5750, True, False, False)
shape_summary('F100_1S_2', 6350, True, True, False)

form('F100_5_1', [
    ('h', '■使用材料（限界状態設計法）'),
    '{Title_fck:7000:left}　f\'ck ＝ {fck:1600} N/mm²',
    '{Title_Es:7000:left}　Ec ＝ {Ec:1700} kN/mm²',
    '鉄筋の降伏強度　fyk ＝ {fyk:1600} N/mm²　鉄筋のヤング係数　Es ＝ {Es:1600} kN/mm²',
    'スターラップの降伏強度　fwyk ＝ {fwyk:1600} N/mm²',
    '部材係数　k1 ＝ {k1:1200}',
    '{Title_k2:12000:left}　k2 ＝ {k2:1200}',
    '{Title_Ecsd:12000:left}　ε\'csd ＝ {Ecsd:1000} ×10⁻⁶',
    'スターラップ応力度の制限値　σa ＝ {Sigmaa:1600} N/mm²',
])
form('F100_5_2', [
    ('h', '■安全係数'),
    '材料係数　{Title_Gammac:3000:left}　γc ＝ {Gammac1:900}（終局）{Gammac2:900}（使用）',
    '　　　　　鉄筋　γs ＝ {Gammas1:900}（終局）',
    '部材係数　曲げ　γb ＝ {Gammab1:900}　{Title_Gammab:6000:left}　γb ＝ {Gammab2:900}',
    '　　　　　スターラップ　γb ＝ {Gammab3:900}　斜め圧縮　γb ＝ {Gammab4:900}　使用　γb ＝ {Gammab5:900}',
    '構造解析係数　γa ＝ {Gammaa1:900}（終局）{Gammaa2:900}（使用）',
    '荷重係数　γf ＝ {Gammaf1:900}（終局）{Gammaf2:900}（使用）',
    '構造物係数　γi ＝ {Gammai1:900}（終局）{Gammai2:900}（使用）',
    '-',
    ('h', '■設計断面力'),
    '終局限界状態　Md ＝ {Md1:1400} kN･m　Vd ＝ {Vd1:1400} kN',
    '使用限界状態　Md ＝ {Md2:1400} kN･m　Vd ＝ {Vd2:1400} kN',
], height=11800)
# The result table of the limit-state candidates: one column set for the
# headings, the rows and the range row, so each value sits under its heading.
LS_COLS = [('TekkinKei', '鉄筋', 900, 'left'), ('TekkinHonsuu', '本数', 700, 'right'),
           ('StirrupKei', 'スターラップ', 1700, 'left'), ('Kankaku', '間隔', 1500, 'right'),
           ('Tekkinhi', '鉄筋比', 1600, 'right'), ('Moment', '曲げ', 1100, 'right'),
           ('AssykuHakai', '斜め圧縮', 1500, 'right'), ('Sendan', 'せん断', 1100, 'right'),
           ('MageHibi', 'ひび割れ幅', 1500, 'right'), ('SendanHibi', 'せん断ひび割れ', 2000, 'right'),
           ('Hantei', '判定', 900, 'center')]

def ls_columns():
    x, at = 1800, {}
    for name, head, w, align in LS_COLS:
        at[name] = (x, w, align, head)
        x += w + 80
    return at

def ls_table(name, height, y, cells, size=10):
    body = [f"font ＭＳ明朝 {size}"] + cells
    out.append(f"form {name}.jfm size 21000 {height}")
    out.extend(body)
    out.append("")

_at = ls_columns()
ls_table('F100_5_3Title', 1900, 0,
         ["row 0 540", "text 1700 17000 bold : ■照査結果", "row 900 540"] +
         [f"text {x} {w} align=center : {head}" for x, w, align, head in _at.values()] +
         [f"hline 1500 1500 {_at['Hantei'][0] + _at['Hantei'][1] + 100}"])
ls_table('F100_5_3Row', 630, 0,
         ["row 0 560"] + [f"field {n} {x} {w} align={a}" for n, (x, w, a, _) in _at.items()])
ls_table('F100_5_3Range', 630, 0,
         ["row 0 560",
          f"field TekkinHiRange {_at['Tekkinhi'][0]} {_at['Tekkinhi'][1]} align=right",
          f"field AssykuHakaiRange {_at['AssykuHakai'][0]} {_at['AssykuHakai'][1]} align=right"])

# ------------------------------------------------------------ candidate lists
# One column set for the headings and the rows, so each value sits under its
# heading: (field stem, heading, width, alignment).
def cand_columns(double, two):
    cols = [('梁', '梁', 500, 'center')] if two else []
    if double:
        cols += [('鉄筋径1', '引張鉄筋', 1100, 'left'), ('本数1', '本数', 600, 'right'), ('鉄筋量1', '鉄筋量', 1200, 'right'),
                 ('鉄筋径2', '圧縮鉄筋', 1100, 'left'), ('本数2', '本数', 600, 'right'), ('鉄筋量2', '鉄筋量', 1200, 'right'),
                 ('σs', 'σs', 1200, 'right'), ('σs’', 'σs\'', 1200, 'right')]
    else:
        cols += [('鉄筋径1', '鉄筋', 1000, 'left'), ('本数1', '本数', 700, 'right'), ('鉄筋量1', '鉄筋量', 1400, 'right'),
                 ('σs', 'σs', 1400, 'right')]
    cols += [('σc', 'σc', 1100, 'right'), ('τc', 'τc', 1100, 'right'), ('τo', 'τo', 1100, 'right'),
             ('鉄筋径3', 'スターラップ', 1800, 'center'), ('間隔', '間隔', 1300, 'right'), ('印', '', 400, 'left'),
             ('判定', '判定', 900, 'center')]
    x, at = 1800, []
    for stem, head, w, align in cols:
        at.append((stem, head, x, w, align))
        x += w + 80
    return at

def cand_list(name, double, two):
    size = 9 if double else 10
    rowh = 460 if two else 540
    body = [f"font ＭＳ明朝 {size}", "row 0 540", "text 1700 17000 bold : ■鉄筋の検討一覧"]
    # The unit line: each unit a label field with its exponent and brackets;
    # the stirrup spacing is held in mm in both systems.
    body.append("row 600 480")
    x = 1800
    for t, label in (('単位　応力度', '（kgf／cm²）'), ('　鉄筋量', '（cm²）'), ('　間隔 (mm)', None)):
        body.append(f"text {x} {tw(t, size)} : {t}")
        x += tw(t, size)
        if not label: continue
        w = hanforms.label_width(label, size)
        body.append(f"field {label} {x} {w} align=left")
        x += w
    cols = cand_columns(double, two)
    body.append("row 1150 480")
    body += [f"text {x} {w} align=center : {head}" for _, head, x, w, _ in cols if head]
    right = cols[-1][2] + cols[-1][3] + 100
    body.append(f"hline 1700 1700 {right}")
    y = 1800
    for r in range(1, (24 if two else 12) + 1):
        body.append(f"row {y} {rowh}")
        body += [f"field {stem}_{r} {x} {w} align={align}" for stem, _, x, w, align in cols]
        y += rowh
    body += [f"row {y + 100} 540", "field コメント 1800 17000 align=left"]
    out.append(f"form {name}.jfm size 21000 {y + 840}")
    out.extend(body)
    out.append("")
cand_list('I_1', False, True)
cand_list('I_3', False, False)
cand_list('I_5', True, True)
cand_list('I_7', True, False)

# ------------------------------------------------------------ load sharing, design policy
def load_sharing(name, script_l):
    rows = [[('f', '枠1', 17000, 'left')], '-', '１．設計方針', '-', word_field('枠2', SHARING) + 'の荷重分担']
    for i in range(1, 5):
        rows.append(f'　{{荷重負担{i}:17000:left}}')
    if script_l:
        rows.append('　（{エル:300}：アンカー１本あたりの荷重を負担するのり枠長）')
    form(name, rows, size=10.5)
load_sharing('N111_0', False)
load_sharing('N111_1', True)
load_sharing('NS111_0', False)
form('N113', [('h', '■設計方針'), '{Text1:17500:left}', ('wrap', 'Text2', 2), '{Text3:17500:left}',
              '　・曲げ圧縮応力度', '　・曲げ引張応力度', '　・せん断応力度', '　・付着応力度', '　{Oshinuki:8000:left}'])
form('N113Seinou', [('h', '■設計方針'),
                    '限界状態設計法にて、のり枠の安全性を照査する。',
                    '照査は、終局限界状態（曲げ耐力、せん断耐力、斜め圧縮破壊耐力）及び',
                    '使用限界状態（曲げひび割れ幅、せん断ひび割れ）について行うものとする。'])

# ------------------------------------------------------------ shape, allowable stress
def shape(prefix, corr, double, separate):
    n = {(False, True): 1, (False, False): 2, (True, True): 3, (True, False): 4}[(double, separate)]
    name = f"{prefix}121{'e' if corr else ''}_{n}"
    rows = [[('f', '枠1', 17000, 'left')], '-', '２．設計条件', '-',
            'アンカー設計力　Td ＝ {Td:1600} {（tf／本）:1000:left}']
    if corr:
        rows.append('補正角　ζ ＝ {ζ:900} °　φ ＝ {φ:900} °　補正後の設計力　Td\' ＝ {Tddash:1600} kN/本')
    if prefix == 'N':
        rows.append('縦梁　スパン数 n ＝ {l1n:1200}　スパン長 {エル:300}1 ＝ {l1:1200} m')
        rows.append('横梁　スパン数 n ＝ {l2n:1200}　スパン長 {エル_1:300}2 ＝ {l2:1200} m')
    else:
        rows.append('縦梁　梁長 {エル:300}1 ＝ {l1:1200} m　　横梁　梁長 {エル_1:300}2 ＝ {l2:1200} m')
    rows.append('張出し長　縦梁 上 {l1a:1100} m　下 {l1b:1100} m　横梁 左 {l2a:1100} m　右 {l2b:1100} m')
    if separate:
        for k, lab in (('1', '縦梁'), ('2', '横梁')):
            s = f'{lab}断面　b ＝ {{b{k}:1100}}　h ＝ {{h{k}:1100}}　d ＝ {{d{k}:1100}}'
            if double: s += f'　d\' ＝ {{d{k}dash:1100}}'
            rows.append(s + ' mm')
    else:
        s = '断面　b ＝ {b:1100}　h ＝ {h:1100}　d ＝ {d:1100}'
        if double: s += '　d\' ＝ {ddash:1100}'
        rows.append(s + ' mm')
    form(name, rows)
for prefix in ('N', 'NS'):
    for corr in (False, True):
        for double in (False, True):
            for separate in (True, False):
                shape(prefix, corr, double, separate)
form('N123', [('h', '■許容応力度'),
              '{Titleσck:6000:left}　σck ＝ {σck:1600} N/mm²',
              '{Titleσca:6000:left}　σca ＝ {σca:1600} N/mm²',
              '{Titleτca:6000:left}　τca ＝ {τca:1600} N/mm²',
              '{Titleτoa:6000:left}　τoa ＝ {τoa:1600} N/mm²',
              '鉄筋の許容引張応力度　σsa ＝ {σsa:1600} N/mm²'])

# ------------------------------------------------------------ loads
def loads(name, v, w, b, per):
    rows = [chapter('．荷重'), word_field('枠1', FRAME_SLAB, '　') + 'に作用する荷重']
    rows.append('{Td名:500:left} ＝ {Td:1600} kN/本')
    if v:
        rows.append('縦梁　スパン {l1n1:500}×{l1:1100} m　張出し {l1a:1100} m　{l1b:1100} m　（{l1n2:500}スパン）')
        rows.append('　荷重長 {エル:300}h ＝ {lh:1200} m　w1 ＝ {w1:1400} {（tf／m）:1000:left}')
    if w:
        rows.append('横梁　スパン {l2n1:500}×{l2:1100} m　張出し {l2a:1100} m　{l2b:1100} m　（{l2n2:500}スパン）')
        rows.append('　荷重長 {エル_1:300}w ＝ {lw:1200} m　w2 ＝ {w2:1400} {（tf／m）_1:1000:left}')
    if per == 2:
        rows.append('梁幅　b ＝ {b:1200} m')
    rows.append(word_field('枠2', FRAME_SLAB) + 'の梁に作用する等分布荷重として算定する。')
    form(name, rows)
for v in (1, 2):
    for w in (1, 2):
        row = 1 if v == 1 and w == 1 else 2 if v == 1 else 3 if w == 1 else 4
        for per in (1, 2, 3, 4):
            loads(f'N141_1{row}{per}', True, True, 1, per)
loads('N141_215', True, False, 2, 1)
loads('N141_225', True, False, 2, 1)
loads('N141_317', False, True, 3, 1)
loads('N141_327', False, True, 3, 1)
for k in (2, 3, 4):
    rows = [chapter('．荷重'), word_field('枠1', PLATE) + 'に作用する集中荷重', '{Td名:500:left} ＝ {Td:1600} kN/本']
    if k == 2:
        rows += ['張出し長　縦 {l1a:1100} {l1b:1100} m　横 {l2a:1100} {l2b:1100} m　1/β ＝ {1／β:1100} m',
                 '分担率　Dv ＝ {Dv:1100}　Dh ＝ {Dh:1100}',
                 'p1 ＝ {p1:1400} kN　p2 ＝ {p2:1400} kN']
    else:
        rows.append('p ＝ {p1:1400} kN')
    rows.append('単位 {（tf／m）:1000:left} {エル:300}')
    form(f'NS141_{k}', rows)

# ------------------------------------------------------------ section forces
for k in (1, 2):
    for xs in (0, 1):
        for n in (1, 2, 3, 4, 6):
            g = (1 if k == 1 else 3) + xs
            # The section forces are the second section of the loads chapter:
            # the vertical beam's page opens it, the horizontal beam's page
            # opens it only when it carries the load alone ("段").
            head = [['１．', ('f', '節', 450, 'left'), '．２ 最大曲げモーメント・最大せん断力']] if k == 1 else \
                   [[('f', '段', 12000, 'left')]]
            rows = head + ['(1) 縦梁' if k == 1 else '{カッコ:600:left} 横梁']
            d = str(k)
            rows.append(f'スパン長 {{エル:300}}{d} ＝ {{l{d}:1100}} m　張出し {{エル_1:300}}{{LsoeA:500:left}} ＝ {{l{d}a:1100}} m　{{エル_2:300}}{{LsoeB:500:left}} ＝ {{l{d}b:1100}} m　({{AorB:300:left}})')
            rows.append(f'等分布荷重 w{d} ＝ {{w{d}:1400}} kN/m')
            rows.append('曲げモーメント係数 {Mnume:500}／{Mdeno:500}　せん断力係数 {Snume:500}／{Sdeno:500}')
            # "MmaxC" and "SmaxC" hold the span rule (one span: the span
            # moment; more: the inner supports), "MmaxA" and "SmaxA" the end.
            # One span puts its span shear in "SmaxA" and the end's in
            # "SmaxAdash".
            mc, sa = ('支間', '支間') if n == 2 else ('支点', '端部')
            rows.append(f'{mc} Mc ＝ {{MmaxC:1400}}　端部 Ma ＝ {{MmaxA:1400}} {{（tf・m）:900:left}}')
            rows.append(f'支点 Sc ＝ {{SmaxC:1400}}　{sa} Sa ＝ {{SmaxA:1400}}　{{SmaxAdash:1400}} {{（tf）:900:left}}')
            if xs: rows.append('照査位置 x ＝ {x:1200} m')
            rows.append(f'Mmax ＝ {{Mmax{d}:1400}} kN･m　Smax ＝ {{Smax{d}:1400}} kN')
            form(f'N142_{g}{n}', rows)
form('N142_5', ['縦梁・横梁の断面力のうち大きい値を用いる。',
                '{Mmax名:800:left} ＝ {Mmax:1400} {（tf・m）:900:left}　Smax ＝ {Smax:1400} {（tf）:900:left}'])

# ------------------------------------------------------------ allowable-stress checks
form('N152_1', [chapter('．応力度の照査'), [('f', '枠1', 6000, 'left')],
                '断面　b ＝ {b:1000}　h ＝ {h:1000}　d ＝ {d:1000} mm',
                '引張鉄筋 {引張鉄筋径:800:left}×{引張本数:500}本　As ＝ {As:1400} {cm²:0:left}　as ＝ {引張as:1400} {cm²_1:0:left}',
                'p ＝ {p:1200}　k ＝ {k:1000}　j ＝ {j:1000}　m ＝ {m:1000}'])
form('N152_2', [chapter('．応力度の照査'), [('f', '枠1', 6000, 'left')],
                '断面　b ＝ {b:1000}　h ＝ {h:1000}　d ＝ {d:1000}　d\' ＝ {ddash:1000} (mm)',
                '圧縮鉄筋 {圧縮鉄筋径:800:left}×{圧縮本数:500}本　As\' ＝ {Asdash:1400}　as\' ＝ {圧縮as:1400}',
                '引張鉄筋 {引張鉄筋径:800:left}×{引張本数:500}本　As ＝ {As:1400}　as ＝ {引張as:1400} {（cm:600:left}²)',
                'As\'/As ＝ {比率:900}　p\' ＝ {pdash:1100}　p ＝ {p:1100}　k ＝ {k:900}　j ＝ {j:900}　x ＝ {x:1000}'])
form('N152_3', [('h', '(1) 曲げ応力度'),
                'b ＝ {b:1000}　d ＝ {d:1000} (mm)　As ＝ {As:1400} {（cm:600:left}²)　j ＝ {j:900}　m ＝ {m:900}',
                '{Mmax名:800:left} ＝ {Mmax:1400} ×10{べき乗:300:left:super}',
                '鉄筋の引張応力度　σs ＝ {σs:1200} {比較1:400:center} σsa ＝ {σsa:1200} {（kgf／cm:900:left}²)　{判定1:700:left}',
                '{Titleσc:5000:left}　σc ＝ {σc:1200} {比較2:400:center} σca ＝ {σca:1200}　{判定2:700:left}'], height=7500)
form('N153_1', [('h', '(1) 曲げ応力度'),
                'b ＝ {b:1000}　d ＝ {d:1000}　d\' ＝ {ddash:1000}　p ＝ {p:1100}　p\' ＝ {pdash:1100}　k ＝ {k:900}　j ＝ {j:900}',
                '{Mmax名:800:left} ＝ {Mmax:1400} ×10{べき乗:300:left:super}',
                '{Titleσc:5000:left}　σc ＝ {σc:1200} {比較1:400:center} σca ＝ {σca:1200}　{判定1:700:left}',
                '圧縮鉄筋の応力度　σs\' ＝ {σsdash:1200}',
                '引張鉄筋の応力度　σs ＝ {σs:1200} {比較2:400:center} σsa ＝ {σsa:1200} {（kgf／cm:900:left}²)　{判定2:700:left}'], height=15500)
for n in (1, 2, 3, 4):
    form(f'N15X_{n}', [('h', '(2) せん断応力度'),
                       'b ＝ {b:1000}　d ＝ {d:1000}　j ＝ {j:900}　Smax ＝ {Smax:1400} ×10{べき乗:300:left:super}',
                       '{Titleτc:5000:left}　τc ＝ {τc:1100} {比較1:400:center} τca ＝ {τca:1100} {（kgf／cm:900:left}²)　{判定1:700:left}',
                       ('h', '(3) 付着応力度'),
                       '鉄筋の周長 U ＝ {U:1100}　本数 {本数:500}',
                       '{Titleτo:5000:left}　τo ＝ {τo:1100} {比較2:400:center} τoa ＝ {τoa:1100}　{判定2:700:left}'])
for n in (1, 2):
    # A section of the stress-check chapter: "節．段".
    form(f'N15y_{n}', [[('f', '節', 450, 'left'), '．', ('f', '段', 400, 'left'), 'せん断補強鉄筋'], '{TitleSc:6000:left}',
                       'b ＝ {b:1000}　d ＝ {d:1000}　τca ＝ {τca:1000}　j ＝ {j:900}　Sc ＝ {Sc:1300}',
                       'Smax ＝ {Smax:1400} ×10{べき乗:300:left:super}　Sv ＝ {Sv:1300} {（kgf）:800:left}',
                       # the stirrup spacing is held in mm in both systems
                       'スターラップ間隔 Sp ＝ {Sp:900} mm　σsa ＝ {σsa:1100}',
                       '必要鉄筋量 asbar ＝ {asbar:1400} {（cm:600:left}²)',
                       '使用鉄筋 {鉄筋径:800:left}　as ＝ {as:1400}×{本数:500}本 ＝ {As:1400} {比較1:400:center} asbar　{判定1:1600:left}'])

# ------------------------------------------------------------ elastic foundation, ground bearing
def elastic_beam(name, av):
    rows = [[('f', '枠1', 17000, 'left')], '-', '２．{項:400:left}弾性床上の梁の設計条件',
            '地盤反力係数　K ＝ {K_1:1200} {フィールド:500:left}{乗:300:left:super} {（kgf／cm1:900:left}³)',
            '梁の弾性係数　E ＝ {E:1100} ×10{Eべき乗:300:left:super} kN/m²']
    if av:
        # K of the loaded width Bv = √Av, as the subgrade calculator works it.
        rows += ['地盤の変形係数　E0 ＝ {E0:1400}　補正係数　α ＝ {アルファ:600}',
                 '載荷面積　Av ＝ {Av_2:1200}　換算載荷幅　Bv ＝ √{Av:1200} ＝ {Bv:1100}',
                 # the K of the one carrying beam carries its number ("soeji")
                 'K{soeji:300:left} ＝ α・E0／{30:500:left} × (Bv／{30_1:500:left})^(-3/4)',
                 '　＝ {アルファ_2:600} × {E0_2:1400}／{30_2:500:left} × ({Bv_1:1100}／{30_3:500:left})^(-3/4) ＝ {K_2:1300}']
    else:
        rows += ['K{soeji:300:left} ＝ {K_3:1300}（入力値）', '換算載荷幅　Bv ＝ {Bv:1100}']
    rows += ['-', '断面　b ＝ {b:1000}　h ＝ {h:1000} {cm／m:500:left})　I ＝ {I:1000} ×10{Iべき乗:400:left:super}　β ＝ {β:1000}',
             '縦梁　b1 ＝ {b1:1000}　h1 ＝ {h1:1000}　I1 ＝ {I1:1000} ×10{I1べき乗:400:left:super}　β1 ＝ {β1:1000}',
             '横梁　b2 ＝ {b2:1000}　h2 ＝ {h2:1000}　I2 ＝ {I2:1000} ×10{I2べき乗:400:left:super}　β2 ＝ {β2:1000}',
             'β ＝ ⁴√(K・b／(4・E・I))']
    form(name, rows)
elastic_beam('NS124_2', True)
elastic_beam('NS124_4', False)
for n, separate in (('3', False), ('4', True)):
    rows = [('h', '３．地盤の許容支持力の検討'),
            '地盤の許容支持力度　qa ＝ {qa:1200} {（tf／m:900:left}²)',
            '縦梁長 {エル:300}1 ＝ {l1:1000} m　横梁長 {エル_1:300}2 ＝ {l2:1000} m',
            '梁幅　b1 ＝ {b1:1000} m　b2 ＝ {b2:1000} m' if separate else '梁幅　b ＝ {b:1000} m',
            '接地面積　A ＝ {A:1100} m²',
            '{Td名:500:left} ＝ {Td:1400} kN/本',
            '地盤反力度　q ＝ {Td名_1:500:left}／A ＝ {q:1100} {比較1:400:center} qa ＝ {qa_1:1100}　{判定1:700:left}']
    form(f'N131_{n}', rows)

# ------------------------------------------------------------ elastic section forces
for n, corr, limit in ((1, True, True), (2, True, False), (3, False, False)):
    rows = [[('f', '段', 2600, 'left'), '曲げモーメント'], word_field('枠1', PLATE) + 'に作用する集中荷重　p ＝ {p:1300}',
            '特性値　β ＝ {β:1100}',
            'Mmax ＝ p／(4・β) ＝ {Mmax:1300} {（tf・m）:900:left}']
    if corr:
        rows += ['梁高　h ＝ {hmm:900} mm ＝ {hm:900} m',
                 'アンカー頭部の幅を考慮した曲げモーメントの補正']
        if limit:
            rows += ['ΔM\' ＝ {ΔMdash:1300} {比較1:400:center} ΔM\'\' ＝ {ΔMdashdash:1300}（補正量の上限）']
        rows += ['ΔM ＝ {ΔM:1300}', 'M\'max ＝ Mmax － ΔM ＝ {Mdashmax:1300}']
    form(f'NS142_{n}', rows)
for n, x in ((1, False), (2, True)):
    rows = [('h', 'せん断力'), '集中荷重　p ＝ {p:1300} {（tf）:800:left}']
    if x:
        rows += ['照査位置　x ＝ {x:1000} m　β ＝ {β:1000}', 'Smax ＝ p／2・e^(-βx)・cos βx ＝ {Smax:1300}']
    else:
        rows += ['Smax ＝ p／2 ＝ {Smax:1300}']
    form(f'NS143_{n}', rows)

# ------------------------------------------------------------ limit-state verification
def ls(sub):
    return [chapter('．限界状態設計法による照査'), ('h', sub)]

def soeji(sym):
    """The symbol with its subscript: one of the two subscript fields is set."""
    return [sym, ('f', 'SoejiCon', 600, 'left'), ('back', 600), ('f', 'SoejiMor', 600, 'left')]

form('N15S01_1', ls('(1) 設計条件') + [
    '1) 断面　梁幅 b ＝ {b:800} mm　梁高 h ＝ {h:800} mm　有効高さ d ＝ {d:800} mm',
    '　　アンカー箱抜き径 D1 ＝ {D1:800} mm',
    '2) 使用材料',
    '{Title_fck:9500:left}　f\'ck ＝ {fck:800} N/mm²',
    '{Title_Ec:9500:left}　Ec ＝ {Ec:800} kN/mm²',
    '3) 軸方向鉄筋　{TekkinZaishitu:4500:left}',
    '　　{Yobikei:700:left}（φ ＝ {Phai:500} mm）× {n:500} 本　As ＝ {As:1100} mm²',
    '　　鉄筋の降伏強度 fyk ＝ {fyk:800} N/mm²　鉄筋のヤング係数 Es ＝ {Es:800} kN/mm²',
    '4) せん断補強筋',
    '　　{StirrupComment:16000:left}'], height=14200)
form('N15S01_2', [
    '　　スターラップ　{TekkinZaishitu:4500:left}',
    '　　{Yobikei:700:left}（φw ＝ {Phaiw:500} mm）× {nw:500} 本　Aw ＝ {Aw:1100} mm²',
    '　　配置間隔 s ＝ {s:800} mm',
    '　　スターラップの降伏強度 fwyk ＝ {fwyk:800} N/mm²'], height=4600)
form('N15S01_3', [
    '5) 鉄筋の配置',
    '　　配置幅 {エル:300} ＝ {HaitiLen:800} mm',
    '　　かぶり c ＝ {c:800} mm　中心間隔 cs ＝ {cs:800} mm　あき a ＝ {a:800} mm'])
form('N15S02', ls('(2) 安全係数') + [
    '　　　　　　　　　　　　　　　　　　　　　　　　　　終局限界状態　使用限界状態',
    '材料係数　　{Wakuzai:3000:left}　　γc　{Gammac1:1200}　{Gammac2:1200}',
    '　　　　　　鉄筋　　　　　　γs　{Gammas1:1200}',
    '部材係数　　曲げ耐力　　　　γb　{Gammab1:1200}',
    '　　　　　　{Title_Gammab:7500:left}　γb　{Gammab2:1200}',
    '　　　　　　せん断補強筋が負担するせん断耐力　γb　{Gammab3:1200}',
    '　　　　　　腹部の設計斜め圧縮破壊耐力　γb　{Gammab4:1200}',
    '　　　　　　せん断ひび割れ　γb　　　　　　　{Gammab5:1200}',
    '構造解析係数　γa　{Gammaa1:1200}　{Gammaa2:1200}',
    '荷重係数　　γf　{Gammaf1:1200}　{Gammaf2:1200}',
    '構造物係数　γi　{Gammai1:1200}　{Gammai2:1200}'])
form('N15S03', ls('(3) 設計断面力') + [
    '1) 終局限界状態（荷重係数 γf ＝ {Gammaf1:700}、構造解析係数 γa ＝ {Gammaa1:700}）',
    '　　M\' ＝ {M1:1100} kN･m　V\' ＝ {V1:1100} kN',
    '　　Md ＝ γa・M\' ＝ {Gammaa1_1:700} × {M1_1:1100} ＝ {Md1:1100} kN･m',
    '　　Vd ＝ γa・V\' ＝ {Gammaa1_2:700} × {V1_1:1100} ＝ {Vd1:1100} kN',
    '2) 使用限界状態（荷重係数 γf ＝ {Gammaf2:700}、構造解析係数 γa ＝ {Gammaa2:700}）',
    '　　M\' ＝ {M2:1100} kN･m　V\' ＝ {V2:1100} kN',
    '　　Md ＝ γa・M\' ＝ {Gammaa2_1:700} × {M2_1:1100} ＝ {Md2:1100} kN･m',
    '　　Vd ＝ γa・V\' ＝ {Gammaa2_2:700} × {V2_1:1100} ＝ {Vd2:1100} kN'])
form('N15S04', ls('(4) 引張鉄筋量の上限値') + [
    ('wrap', 'Bun', 3),
    '1) 係数 α ＝ 0.88 － 0.004・f\'ck ＝ 0.88 － 0.004 × {fck:600} ＝ {AlphaCalc:700}（α ≦ 0.68）{AlphaComent:1700:left}',
    '　　α ＝ {Alpha:700}',
    '2) {Title_Ecu:7000:left}',
    '　　ε\'cu ＝ (155 － f\'ck)／30000 ＝ {EcuCalc:1150}（0.0025 ≦ ε\'cu ≦ 0.0035）　{E:650:left}{Soeji:400:left}{EcuAns:1350:left}',
    '　　ε\'cu ＝ {Ecu:1150}',
    '3) {Title_fcd:7000:left}',
    '　　f\'cd ＝ f\'ck／γc ＝ {fck_1:600}／{GammaC:700} ＝ {fcd:1000} N/mm²',
    '4) 鉄筋の設計引張降伏強度',
    '　　fyd ＝ fyk／γs ＝ {fyk:600}／{GammaS:700} ＝ {fyd:700} N/mm²',
    '5) 引張鉄筋比',
    '　　p ＝ As／(b・d) ＝ {As:1000}／({b:600} × {d:600}) ＝ {p:1350}',
    '6) 釣合鉄筋比',
    '　　pb ＝ α・ε\'cu／(ε\'cu ＋ fyd／Es)・f\'cd／fyd',
    '　　　 ＝ {Alpha_1:600} × {Ecu_1:1150}／({Ecu_2:1150} ＋ {fyd_1:600}／({Es:600} × 10³)) × {fcd_1:1000}／{fyd_2:600} ＝ {pb:1350}',
    '　　0.75・pb ＝ {pb75:1350}',
    '7) 照査',
    '　　p ＝ {p_1:1350} {Fugou:400:center} 0.75・pb ＝ {pb75_1:1350}',
    '　　{Hantei:16000:left}'])
form('N15S05', [('h', '(5) 曲げ耐力の照査'),
    '曲げ耐力は、次の仮定に基づいて算定する。',
    '・維ひずみは、断面の中立軸からの距離に比例する。',
    '{Bun1:17000:left}',
    '{Bun2:17000:left}',
    ('wrap', 'Bun3', 2),
    ('img', 'IMAGE', 9000, 5000),
    'ε\'cu ＝ {Ecu:1150}　β ＝ 0.52 ＋ 80・ε\'cu ＝ {Beta:700}',
    'k1 ＝ 1 － 0.003・f\'ck ＝ 1 － 0.003 × {fck:600} ＝ {k1Calc:700}（k1 ≦ 0.85）{k:600:left}{Soeji:300:left}{k1Ans:950:left}',
    '　　k1 ＝ {k1:700}　k2 ＝ β／2 ＝ {k2:700}',
    'Mu ＝ b・d²・p・fyd・(1 － k2／(β・k1)・p・fyd／f\'cd)',
    '　 ＝ {b:600} × {d:600}² × {p:1350} × {fyd:600} × (1 － {k2_1:500}／({Beta_1:500} × {k1_1:600}) × {p_1:1350} × {fyd_1:600}／{fcd:1000}) × 10⁻⁶',
    '　 ＝ {Mu:1000} kN･m',
    'Mud ＝ Mu／γb ＝ {Mu_1:1000}／{Gammab:700} ＝ {Mud:1000} kN･m'], height=24500)
form('N15S05_OK', ['照査　γi・Md／Mud ＝ {Gammai:700} × {Md:950}／{Mud:1000} ＝ {SyousaM:800} {Fugou:400:center} 1.00　… {Hantei:700:left}'])
form('N15S05_OUT', ['引張鉄筋比が釣合鉄筋比の75％を超えるため、曲げ耐力の照査は行わない。　… OUT'])
form('N15S06', ls('(6) せん断耐力の照査') + [
    '1) {Dai1:9000:left}',
    '　　{WakuZai:15000:left}',
    '　　{Title_fvcd:7000:left}',
    '　　fvcd ＝ 0.20・∛f\'cd ＝ 0.20 × ∛{fcd:1000} ＝ {fvcdCalc:700} N/mm²（fvcd ≦ 0.72）{f:400:left}{Soeji:400:left}{fvcdAns:800:left}',
    '　　fvcd ＝ {fvcd:700} N/mm²',
    '　　βd ＝ ⁴√(1000／d) ＝ ⁴√(1000／{d:600}) ＝ {BetadCalc:700}（βd ≦ 1.5）{Bd:400:left}{Soejid:300:left}{BetadAns:700:left}',
    '　　βd ＝ {Betad:700}',
    '　　βp ＝ ∛(100・p) ＝ ∛(100 × {p:1350}) ＝ {BetapCalc:700}（βp ≦ 1.5）{Bp:400:left}{Soejip:300:left}{BetapAns:700:left}',
    '　　βp ＝ {Betap:700}',
    ['　　'] + soeji('V') + [' ＝ βd・βp・fvcd・b・d／γb ＝ ', ('f', 'Betad_1', 600, 'right'), '×', ('f', 'Betap_1', 600, 'right'),
                            '×', ('f', 'fvcd_1', 600, 'right'), '×', ('f', 'b', 600, 'right'), '×', ('f', 'd_1', 600, 'right'),
                            '／', ('f', 'Gammab', 600, 'right'), '× 10⁻³'],
    '　　　 ＝ {Vcd:1000} kN'], height=16200)
form('N15S07_1True', [
    '2) せん断補強筋が負担する設計せん断耐力',
    '　　fwyd ＝ fwyk／γs ＝ {fwyk:600}／{GammaS:700} ＝ {fwyd:600} N/mm²',
    '　　z ＝ d／1.15 ＝ {d:600}／1.15 ＝ {Z:950} mm',
    '　　Vsd ＝ Aw・fwyd・z／s／γb ＝ {Aw:950} × {fwyd_1:600} × {Z_1:950}／{s:600}／{Gammab:700} × 10⁻³',
    '　　　　＝ {Vsd:1000} kN'])
form('N15S07_1False', ['2) せん断補強筋が負担する設計せん断耐力',
                       '　　スターラップを配置しないため、Vsd ＝ 0 とする。'], height=1800)
form('N15S07_2', ['3) 設計せん断耐力', ('wrap', 'Bun', 2, '　　Vyd '),
                  '　　Vyd ＝ Vcd ＋ Vsd ＝ {Vcd:1000} ＋ {Vsd:1000} ＝ {Vyd:1000} kN'], height=4000)
form('N15S08_1True', [
    '4) {Dai1:10000:left}',
    ('wrap', 'Bun', 3),
    '　　{Wakuzai:15000:left}',
    '　　{Title_wcd:8000:left}',
    '　　{Title_fwcd:6000:left}　fwcd ＝ 1.25・√f\'cd ＝ 1.25 × √{fcd:1000} ＝ {fwcdCalc:700}（fwcd ≦ 9.8）',
    '　　　　{f:400:left}{Soeji:400:left}{fwcdAns:700:left}　fwcd ＝ {fwcd:700} N/mm²',
    ['　　'] + soeji('V') + [' ＝ fwcd・b・d／γb ＝ ', ('f', 'fwcd_1', 600, 'right'), '×', ('f', 'b', 600, 'right'), '×',
                            ('f', 'd', 600, 'right'), '／', ('f', 'Gammab', 600, 'right'), '× 10⁻³ ＝ ', ('f', 'Vwcd', 1150, 'right'), 'kN'],
    '　　Vyd ＝ {Vyd:1000} {Fugou:400:center} Vwcd ＝ {Vwcd_1:1150}',
    '　　{Hantei:16000:left}'], height=11500)
form('N15S08_1False', ['4) {Title:10000:left}', '　　{Bun:16500:left}'], height=2800)
form('N15S08_OK', ['5) 照査', '　　γi・Vd／Vyd ＝ {Gammai:700} × {Vd:950}／{Vyd:1000} ＝ {SyousaV:800} {Fugou:400:center} 1.00　… {Hantei:700:left}'])
form('N15S08_OUT', ['5) 照査', '　　腹部の斜め圧縮破壊が先行するため、設計せん断力の照査は行わない。　… OUT'])
form('N15S09', ls('(7) 曲げひび割れ幅の照査に用いる値') + [
    '1) 許容ひび割れ幅',
    '　　許容ひび割れ幅 wa は、',
    '　　{Title_wa:16000:left}',
    '　　wa ＝ {Keisuu:1150} × c ＝ {Keisuu_1:1150} × {c:600} ＝ {wa:950} mm',
    '2) 鉄筋応力度の増加量',
    ('wrap', 'BunSigmase', 2),
    '　　n ＝ Es／Ec ＝ {Es:600}／{Ec:600} ＝ {nDash:700}　（p ＝ {p:1350}）',
    '　　k ＝ √(2・n・p ＋ (n・p)²) － n・p ＝ {k:950}',
    '　　j ＝ 1 － k／3 ＝ {j:950}',
    '　　σse ＝ Md／(As・j・d) ＝ {Md:900} × 10⁶／({As:950} × {j_1:950} × {d:600}) ＝ {Sigmase:950} N/mm²'])
form('N15S10', [('h', '(8) 曲げひび割れ幅の照査'),
    '鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数　k1 ＝ {k1:700}',
    '{Title_k2:13500:left}　k2 ＝ {k2:700}',
    '{Title_Ecsd:13000:left}　ε\'csd ＝ {Ecsd:600} ×10⁻⁶',
    'w ＝ 1.1・k1・k2・(4・c ＋ 0.7・(cs － φ))・(σse／Es ＋ ε\'csd)',
    # the formula's figures on two lines: one would run to the paper's edge
    '　＝ 1.1 × {k1_1:600} × {k2_1:600} × (4 × {c:600} ＋ 0.7 × ({cs:600} － {Phai:500}))',
    '　　× ({Sigmase:950}／({Es:600} × 10³) ＋ {Ecsd_1:600} × 10⁻⁶)',
    '　＝ {w:950} mm',
    '照査　γi・w／wa ＝ {Gammai:700} × {w_1:950}／{wa:950} ＝ {Syousaw:700} {Fugou:400:center} 1.00　… {Hantei:700:left}'])
form('N15S11', ls('(9) せん断ひび割れの照査') + [
    '1) {Dai1:9000:left}',
    '　　{Title_Vcd:15000:left}',
    '　　{Title_fcd:6000:left}　f\'cd ＝ f\'ck／γc ＝ {fck:600}／{Gammac:700} ＝ {fcd:1000} N/mm²',
    '　　{Title_fvcd:6000:left}　fvcd ＝ 0.20 × ∛{fcd_1:1000} ＝ {fvcdCalc:700}（fvcd ≦ 0.72）{f:400:left}{Soeji:400:left}{fvcdAns:800:left}',
    '　　fvcd ＝ {fvcd:700} N/mm²　βd ＝ {Betad:700}　βp ＝ {Betap:700}',
    ['　　'] + soeji('V') + [' ＝ βd・βp・fvcd・b・d／γb ＝ ', ('f', 'Betad_1', 600, 'right'), '×', ('f', 'Betap_1', 600, 'right'),
                            '×', ('f', 'fvcd_1', 600, 'right'), '×', ('f', 'b', 600, 'right'), '×', ('f', 'd', 600, 'right'),
                            '／', ('f', 'Gammab', 600, 'right'), '× 10⁻³'],
    '　　　 ＝ {Vcd:1000} kN'], height=15400)
form('N15S11_Con', ['2) せん断ひび割れの検討の要否（Vd ≧ 0.7・Vcd のとき検討する）'], height=1300)
form('N15S11_Mor', ['2) せん断ひび割れの検討の要否（Vd ≧ 0.7・Vmcd のとき検討する）'], height=1300)
form('N15S11_VHantei', ['　　Vd ＝ {Vd:950} {Fugou:400:center} 0.7・Vcd ＝ 0.7 × {Vcd:950} ＝ {7Vcd:950} kN　より、検討{Hantei1:2600:left}'],
     height=1300)
form('N15S11_True', [('h', '(9) せん断ひび割れの照査（続き）'),
    '3) せん断補強筋の応力度',
    '　　σwpd ＝ (Vd － Vcd)・s／(Aw・z)',
    '　　　　＝ ({Vd:950} － {Vcd:950}) × 10³ × {s:600}／({Aw:950} × {z:950}) ＝ {Sigmawpd:900} N/mm²',
    '　　スターラップ応力度の制限値　σa ＝ {Sigmaa:700} N/mm²',
    '照査　γi・σwpd／σa ＝ {Gammai:700} × {Sigmawpd_1:900}／{Sigmaa_1:700} ＝ {SyousaSigma:700} {Fugou:400:center} 1.00　… {Hantei:700:left}'])
form('N15S11_False', ['3) せん断補強筋の応力度',
                      '　　せん断補強筋を配置しないため、せん断ひび割れを照査できない。断面の見直しが必要である。'])

# ------------------------------------------------------------ bearing stress (the three blocks share the sheet)
def bearing_area(name, hollow):
    rows = [chapter('．支圧応力度の照査'), '-',
            '{Titleσck:6000:left}　{Kigou:400:left}ck ＝ {σck:900}',
            'プレート幅 u ＝ {u_1:800} mm　アンカー箱抜き径 D ＝ {D_1:800} mm',
            '梁幅 b ＝ {b_1:800}（縦梁 b1 ＝ {b1_1:800}　横梁 b2 ＝ {b2_1:800}） (mm)',
            '{TitleA:6000:left}']
    if hollow:
        rows += ['A ＝ b1・b2 － π・D²／4 ＝ {b1_2:700} × {b2_2:700} － π × {D_2:700}²／4',
                 '　＝ {A:1300} {（cm:600:left}²)　（b ＝ {b_2:700}、D ＝ {D_3:700}、u ＝ {u_2:700}）']
    else:
        rows += ['A ＝ b1・b2 ＝ {b1_2:700} × {b2_2:700} ＝ {A:1300} {（cm:600:left}²)　（b ＝ {b_2:700}）',
                 '（u ＝ {u_2:700}、D ＝ {D_2:700}、{D_3:700}）']
    form(name, rows, height=5600 if not hollow else 6200)
bearing_area('N171_1', False)
bearing_area('N171_2', True)
for n, square in (('1', True), ('2', False)):
    form(f'N172_{n}', ['支圧面積（プレート面積から箱抜き部を除く）',
                       ('Aa ＝ u² － π・D²／4 ＝ {u_1:700}² － π × {D_1:700}²／4 ＝ {Aa:1300} {（cm:600:left}²)' if square else
                        'Aa ＝ π・u²／4 － π・D²／4 ＝ π × {u_1:700}²／4 － π × {D_1:700}²／4 ＝ {Aa:1300} {（cm:600:left}²)')],
         top=5800, height=7300)
form('N173', ['許容支圧応力度',
              '{Kigou:400:left}ba1 ＝ (0.25 ＋ 0.05・A／Aa)・{Kigou_1:400:left}ck ＝ (0.25 ＋ 0.05 × {A:1200}／{Aa:1200}) × {σck:800}',
              '　　＝ {σba1:1000} {（kgf／cm:900:left}²)',
              '{Kigou_2:400:left}ba2 ＝ 0.5・{Kigou_3:400:left}ck ＝ {σba2:1000}',
              '{Kigou_4:400:left}ba ＝ min({Kigou_5:400:left}ba1、{Kigou_6:400:left}ba2) ＝ {σba:1000}',
              '支圧応力度',
              '{Kigou_7:400:left}b ＝ {Td名:500:left}／Aa ＝ {Td:1200} ×10{べき乗:300:left:super}／{Aa_1:1200} {（cm:500:left}²)',
              '　　＝ {σb:1000} {比較1:400:center} {Kigou_8:400:left}ba ＝ {σba_1:1000}　{判定1:700:left}',
              ('img', 'Zu', 6000, 8000)], top=7600)

# ------------------------------------------------------------ anchor plate
for n, d2 in (('1', False), ('2', True)):
    rows = [chapter('．アンカープレートの検討'), '-', ('img', 'IMAGE', 12000, 6500),
            'プレートの許容曲げ応力度　σsa ＝ {σsa:1000} {（kgf／cm:900:left}²)',
            'プレート幅 u ＝ {u_1:800} mm ＝ {u_2:800} {（cm:500:left})　箱抜き径 D1 ＝ {D1_1:800} mm ＝ {D1_2:800}']
    if d2:
        rows.append('ナット径 D2 ＝ {D2_1:800} mm ＝ {D2_2:800}　孔径 c ＝ {c_1:800} mm ＝ {c_2:800}')
    rows += ['{Td名:500:left} ＝ {Td:1200} ×10{べき乗:300:left:super} {（kgf）:700:left}',
             # u itself, in mm in both systems (u_2 is the one in cm)
             '（u ＝ {u_3:800}、{u_4:800}、{u_5:800} mm）',
             '荷重　Px ＝ {Px:1200} {（kgf）_1:700:left}',
             '曲げモーメント　M ＝ {M:1300} {（kgf・cm）:1000:left}',
             '必要板厚　t\'{tdash:13000:left}',
             '使用板厚　t ＝ {t:900} {cm:400:left}']
    form(f'N191_{n}', rows)
form('N191_KTB', [chapter('．アンカープレートの検討（ＫＴＢプレート）'), ('img', 'プレート図', 10000, 6000),
                  '{TdKigou:500:left} ＝ {Td:1100} kN　τsa ＝ {τsa:1100}　σsa ＝ {σsa:1100} N/mm²',
                  'プレート幅 u ＝ {u:700}　板厚 t ＝ {t:700}　孔径 c ＝ {c:700}　D1 ＝ {D1:700}　D2 ＝ {D2:700} mm',
                  '1) せん断の検討',
                  '　　せん断抵抗周長 U ＝ {U:800} mm　せん断面積 As ＝ {As:800} mm²',
                  '　　τ ＝ {tau_1:900} {FugouTau:400:center} τsa　… {HanteiTau:700:left}'], height=10600)
form('N191_KTB_1', ['2) 曲げの検討', ('wrap', 'Comment', 2),
                    '　　{TdKigou:500:left} ＝ {Td:1100} kN　σsa ＝ {σsa:1100} N/mm²',
                    '　　u ＝ {u:700}　t ＝ {t:700}　c ＝ {c:700}　D1 ＝ {D1:700}　D2 ＝ {D2:700} mm',
                    '　　M ＝ {M:900} N･mm　Z ＝ {Z:900} mm³',
                    '　　σ ＝ M／Z ＝ {Sigma_1:900} {FugouSigma:400:center} σsa　… {HanteiSigma:700:left}'], top=10600)
form('N191_KTB_2', ['2) 曲げの検討',
                    '　　ナット径がアンカー箱抜き径以上のため、曲げモーメントは発生しない。'], top=10600)
form('N191_SSLAncPlate2', [chapter('．アンカープレートの検討（ＳＳＬプレート）'),
    '{節_2:600:left}．1 設計条件', ('img', 'プレート図', 10000, 6000),
    '{TdKigou:500:left} の作用範囲 ＝ {作用範囲:900} mm　等分布荷重 Ps ＝ {等分布荷重:1200} N/mm²',
    'ポアソン比 ν ＝ {ポアソン比:700}　プレート辺長 ＝ {辺長:800} mm',
    '作用円の直径 a ＝ {a:800} mm（a／2 ＝ {aPer2:700}）　抜き穴径 b ＝ {b:800} mm（b／2 ＝ {bPer2:700}）',
    '鋼材の許容曲げ応力度 σsa ＝ {鋼材の許容曲げ応力度:800} N/mm²'])
form('N191_SSLAncPlate3', [chapter('．アンカープレートの検討（ＳＳＬプレート）'), '{節_2:600:left}．2 最大曲げモーメント',
    '1) 半径方向', ('wrap', 'HankeiHoukou', 2),
    '　　Ps ＝ {Ps_1:900}　ν ＝ {nus_1:500}　r ＝ {MrR_1:600}　a ＝ {a_1:600}　b ＝ {b_1:600}',
    '　　(Mr)max ＝ {Mrmax:900} N･mm/mm',
    '2) 円周方向', ('wrap', 'EnsyuHoukou', 2),
    '　　Ps ＝ {Ps_2:900}　ν ＝ {nus_2:500}　r ＝ {MtR_1:600}　a ＝ {a_2:600}　b ＝ {b_2:600}',
    '　　(Mt)max ＝ {Mtmax:900} N･mm/mm'])
form('N191_SSLAncPlate4', [chapter('．アンカープレートの検討（ＳＳＬプレート）'), '3) 必要板厚',
    '　　(Mr)max ＝ {Mrmax:900} {判定:400:center} (Mt)max ＝ {Mtmax:900}　より Mmax ＝ {Mmax:900} N･mm/mm',
    '　　t ＝ √(6・Mmax・1.5／σsa) ＝ √({Bunshi:3500:left}／{鋼材の許容曲げ応力度:600})',
    '　　　＝ {計算厚さ:700} mm　→　決定板厚 t ＝ {決定厚:700} mm'])

# ------------------------------------------------------------ lap joints
form('NTugite', [chapter('．鉄筋の重ね継手長'), '-',
                 '重ね継手長は、次式により算定する。',
                 '　　{エル:300}d ＝ σsa・φ／(4・τoa)',
                 '鉄筋径　φ ＝ {φ:800} mm',
                 '鉄筋の許容引張応力度　σsa ＝ {σsa:900} N/mm²',
                 '{Titleτoa:7000:left}　τoa ＝ {τoa:800} N/mm²',
                 '　　{エル_1:300}d ＝ {ld:900} mm'])
form('NTugiteSeinou1', [chapter('．鉄筋の重ね継手長'), '-',
    '1) 使用鉄筋　{TekkinName:700:left} × {n:500} 本（φ ＝ {phai:500} mm）　かぶり c ＝ {c:600} mm　あき a ＝ {a:600} mm',
    '　　鉄筋の設計引張降伏強度　fyd ＝ {fyd:600} N/mm²',
    '　　{Titlefck:6000:left}　f\'ck ＝ {fck:600} N/mm²',
    '　　{TitleGammac:6000:left}　γc ＝ {Gammac:600}',
    '2) {Titlefbod:6000:left}',
    '　　fbod ＝ 0.28・f\'ck^(2/3)／γc ＝ {fbod:950} N/mm²（fbod ≦ 3.2）{f:400:left}{Soeji:400:left}{fbod_Ans:800:left}'],
     height=8600)
form('NTugiteSeinou2', ['　　スターラップ　{StirrupName:700:left} × {nw:500} 本　Aw ＝ {As:950} mm²　間隔 s ＝ {s:600} mm'], height=2900)
form('NTugiteSeinou3', ['3) かぶりまたは鉄筋のあきの半分の小さい方',
                        '　　c ＝ min(c、a／2) ＝ min({c:600}、{a:600}／2) ＝ {TugiteC:600} mm'], height=3000)
form('NTugiteSeinou4', ['4) 係数 kc ＝ c／φ ＋ 15・At／(s・φ)',
                        '　　＝ {cMin:600}／{phai:500} ＋ 15 × {At:950}／({s:600} × {phai_1:500}) ＝ {kc:950}'], height=3500)
form('NTugiteSeinou5', ['4) 係数 kc ＝ c／φ（スターラップなし）',
                        '　　＝ {c:600}／{phai:500} ＝ {kc:950}'], height=3500)
form('NTugiteSeinou6', ['5) 重ね継手長',
                        '　　kc ＝ {kc:950} より α ＝ {Alpha:500}',
                        '　　{エル:300}d ＝ α・fyd・φ／(4・fbod) ＝ {Alpha_1:500} × {fyd:600} × {phai:500}／(4 × {fbod:950})',
                        '　　　＝ {ld:800} mm'])


path = os.path.join(ROOT, 'data/program/HanData/form/nori-report.forms')
with open(path, 'w', encoding='utf-8') as f:
    f.write('# The printed slope-frame report and the pages the reaction-body reports share\n')
    f.write('# (generated by scripts/gen-nori-forms.py; edit the script, not this file).\n\n')
    f.write('\n'.join(out))
print(path)
