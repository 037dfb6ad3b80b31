#!/usr/bin/env python3
# Writes the form source of the printed slope-frame report and the pages the
# reaction-body reports share (data/program/HanData/form/nori-report.forms)
# from the page layouts below. A row is a list of items: a text, or a field
# written "{name}", "{name:width}" or "{name:width:left}"; an int moves the
# pen to that distance from the indent.
import os, re, unicodedata
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
out = []

def tw(s, size=10.5):
    w = 0
    for ch in s:
        w += 2 if unicodedata.east_asian_width(ch) in 'WFA' and ord(ch) > 0x7f else 1
    return int(w * size * 35.3 / 2) + 60

FIELD = re.compile(r'\{([^}:]+)(?::(\d+))?(?::(left|center|right))?\}')

def items(row):
    """Splits a row string into texts and fields."""
    res = []
    pos = 0
    for m in FIELD.finditer(row):
        if m.start() > pos:
            t = row[pos:m.start()].strip(' ')
            if t: res.append(t)
        res.append(('f', m.group(1), int(m.group(2) or 1500), m.group(3) or 'right'))
        pos = m.end()
    t = row[pos:].strip(' ')
    if t: res.append(t)
    return res

def form(name, rows, height=None, title=None, x0=1500, rowh=540, size=10.5, top=0):
    body = [f"font ＭＳ明朝 {size}"]
    y = top
    if title:
        body.append(f"row {y} 620")
        body.append(f"text {x0} 18000 bold size=12 : {title}")
        y += 760
    for r in rows:
        if r == '-':
            y += 200
            continue
        if isinstance(r, tuple) and r[0] == 'h':
            body.append(f"row {y} {rowh}")
            body.append(f"text {x0 + 200} 17000 bold : {r[1]}")
            y += rowh + 40
            continue
        if isinstance(r, tuple) and r[0] == 'img':
            body.append(f"image {r[1]} {x0 + 700} {y} {r[2]} {r[3]}")
            y += r[3] + 100
            continue
        if isinstance(r, tuple) and r[0] == 'box':
            body.append(f"box {x0} {y} {21000 - 2 * x0} {r[1]}")
            continue
        if isinstance(r, tuple) and r[0] == 'line':
            body.append(f"hline {y} {x0} {21000 - x0}")
            continue
        body.append(f"row {y} {rowh}")
        x = x0 + 300
        for t in (items(r) if isinstance(r, str) else r):
            if isinstance(t, int):
                x = x0 + 300 + t
            elif isinstance(t, tuple):
                _, fname, w, align = t
                body.append(f"field {fname} {x} {w} align={align}")
                x += w + 60
            else:
                w = tw(t, size)
                body.append(f"text {x} {w} : {t}")
                x += w
        y += rowh
    h = height or (y + 200)
    assert y <= h + 1, (name, y, h)
    out.append(f"form {name}.jfm size 21000 {h}")
    out.extend(body)
    out.append("")

def chapter(text):
    """A chapter heading with its number field "節"."""
    return [('f', '節', 700, 'left'), text]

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
    '{Wakuzai:3000:left}の設計基準強度　σck ＝ {σck:1800} N/mm²',
    '許容圧縮応力度　σca ＝ {σca:1800} N/mm²　　許容せん断応力度　τca ＝ {τca:1800} N/mm²',
    '許容付着応力度　τoa ＝ {τoa:1800} N/mm²　　鉄筋の許容引張応力度　σsa ＝ {σsa:1800} N/mm²',
], height=3800)

form('F100_3_1', [
    ('h', '■断面力'),
    '縦梁　Mmax ＝ {縦Mmax:1800} kN･m　Smax ＝ {縦Smax:1800} kN',
    '　　　必要鉄筋量　As ＝ {縦Asbar:1600} mm²　As\' ＝ {縦Asdashbar:1600} mm²',
    '横梁　Mmax ＝ {横Mmax:1800} kN･m　Smax ＝ {横Smax:1800} kN',
    '　　　必要鉄筋量　As ＝ {横Asbar:1600} mm²　As\' ＝ {横Asdashbar:1600} mm²',
], height=3200)
form('F100_3_2', [
    ('h', '■断面力'),
    'Mmax ＝ {Mmax:1800} kN･m　　Smax ＝ {Smax:1800} kN',
    '必要鉄筋量　As ＝ {Asbar:1600} mm²　　As\' ＝ {Asdashbar:1600} mm²',
], height=3200)

def tekkin(name, double, two):
    rows = [('h', '■使用鉄筋と応力度')]
    for pre, label in ([('縦', '縦梁'), ('横', '横梁')] if two else [('', '')]):
        if label: rows.append(f'{label}　判定 {{判定{pre}:900:left}}')
        if double:
            rows.append(f'引張鉄筋 {{{pre}引張鉄筋径:900:left}}×{{{pre}引張本数:600}}本　As ＝ {{{pre}引張鉄筋量:1400}} mm²'
                        f'　圧縮鉄筋 {{{pre}圧縮鉄筋径:900:left}}×{{{pre}圧縮本数:600}}本　As\' ＝ {{{pre}圧縮鉄筋量:1400}} mm²')
        else:
            rows.append(f'鉄筋 {{{pre}鉄筋径:900:left}}×{{{pre}本数:600}}本　As ＝ {{{pre}鉄筋量:1400}} mm²')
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
        rows.append('地盤反力係数　K ＝ {K:1400} {フィールド:500:left}{乗:300:left} kN/m³')
        rows.append('梁の弾性係数　E ＝ {E:1200} ×10{Eべき乗:300:left} kN/m²')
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
    '{Title_Es:7000:left}　Ec ＝ {Ec:1600} kN/mm²',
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
form('F100_5_3Title', [
    ('h', '■照査結果'),
    '鉄筋　　　　スターラップ　 間隔　鉄筋比　曲げ　　 斜め圧縮　せん断　ひび割れ幅　せん断ひび割れ　判定',
    ('line',),
], height=1900)
form('F100_5_3Row', [
    [('f', 'TekkinKei', 800, 'left'), ('f', 'TekkinHonsuu', 500, 'right'), '本',
     ('f', 'StirrupKei', 800, 'left'), ('f', 'Kankaku', 900, 'right'), ('f', 'Tekkinhi', 1300, 'right'),
     ('f', 'Moment', 1300, 'right'), ('f', 'AssykuHakai', 1300, 'right'), ('f', 'Sendan', 1200, 'right'),
     ('f', 'MageHibi', 1200, 'right'), ('f', 'SendanHibi', 1400, 'right'), ('f', 'Hantei', 800, 'center')],
], height=630, rowh=560)
form('F100_5_3Range', [
    [4200, ('f', 'TekkinHiRange', 1500, 'right'), 1300, ('f', 'AssykuHakaiRange', 1500, 'right')],
], height=630, rowh=560)

# ------------------------------------------------------------ candidate lists
def cand_list(name, double, two):
    rows = [('h', '■鉄筋の検討一覧'), '単位 {（kgf／cm:900:left}　{（cm:700:left}　{（cm）:700:left}']
    head = '梁　' if two else ''
    if double:
        head += '引張鉄筋　本数　鉄筋量　圧縮鉄筋　本数　鉄筋量　σs　σs\'　σc　τc　τo　スターラップ　間隔　判定'
    else:
        head += '鉄筋　本数　鉄筋量　σs　σc　τc　τo　スターラップ　間隔　判定'
    rows.append(head)
    rows.append(('line',))
    for r in range(1, (24 if two else 12) + 1):
        it = []
        if two: it.append(('f', f'梁_{r}', 400, 'left'))
        it += [('f', f'鉄筋径1_{r}', 700, 'left'), ('f', f'本数1_{r}', 500, 'right'), ('f', f'鉄筋量1_{r}', 1000, 'right')]
        if double:
            it += [('f', f'鉄筋径2_{r}', 700, 'left'), ('f', f'本数2_{r}', 500, 'right'), ('f', f'鉄筋量2_{r}', 1000, 'right')]
        it.append(('f', f'σs_{r}', 1000, 'right'))
        if double: it.append(('f', f'σs’_{r}', 1000, 'right'))
        it += [('f', f'σc_{r}', 800, 'right'), ('f', f'τc_{r}', 800, 'right'), ('f', f'τo_{r}', 800, 'right'),
               ('f', f'鉄筋径3_{r}', 700, 'left'), ('f', f'間隔_{r}', 800, 'right'), ('f', f'印_{r}', 300, 'left'),
               ('f', f'判定_{r}', 700, 'center')]
        rows.append(it)
    rows.append('{コメント:17000:left}')
    form(name, rows, rowh=460 if two else 540, size=9 if double else 10.5)
cand_list('I_1', False, True)
cand_list('I_3', False, False)
cand_list('I_5', True, True)
cand_list('I_7', True, False)

# ------------------------------------------------------------ load sharing, design policy
def load_sharing(name, script_l):
    rows = [[('f', '枠1', 17000, 'left')], '-', '１．設計方針', '-', '{枠2:2000:left}の荷重分担']
    for i in range(1, 5):
        rows.append(f'　{{荷重負担{i}:17000:left}}')
    if script_l:
        rows.append('　（{エル:300}：アンカー１本あたりの荷重を負担するのり枠長）')
    form(name, rows, size=10.5)
load_sharing('N111_0', False)
load_sharing('N111_1', True)
load_sharing('NS111_0', False)
form('N113', [('h', '■設計方針'), '{Text1:17500:left}', '{Text2:17500:left}', '{Text3:17500:left}',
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
    rows = [chapter('．荷重'), '{枠1:3000:left}に作用する荷重']
    rows.append('{Td名:500:left} ＝ {Td:1600} kN/本')
    if v:
        rows.append('縦梁　スパン {l1n1:500}×{l1:1100} m　張出し {l1a:1100} m　{l1b:1100} m　（{l1n2:500}スパン）')
        rows.append('　荷重長 {エル:300}h ＝ {lh:1200} m　w1 ＝ {w1:1400} {（tf／m）:1000:left}')
    if w:
        rows.append('横梁　スパン {l2n1:500}×{l2:1100} m　張出し {l2a:1100} m　{l2b:1100} m　（{l2n2:500}スパン）')
        rows.append('　荷重長 {エル_1:300}w ＝ {lw:1200} m　w2 ＝ {w2:1400} {（tf／m）_1:1000:left}')
    if per == 2:
        rows.append('梁幅　b ＝ {b:1200} m')
    rows.append('{枠2:3000:left}の梁に作用する等分布荷重として算定する。')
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
    rows = [chapter('．荷重'), '{枠1:3000:left}に作用する集中荷重', '{Td名:500:left} ＝ {Td:1600} kN/本']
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
            rows = [chapter('．断面力'), [('f', '段', 12000, 'left')], '{カッコ:600:left} ' + ('縦梁' if k == 1 else '横梁')]
            d = str(k)
            rows.append(f'スパン長 {{エル:300}}{d} ＝ {{l{d}:1100}} m　張出し {{LsoeA:500:left}} ＝ {{l{d}a:1100}} m　{{LsoeB:500:left}} ＝ {{l{d}b:1100}} m　({{AorB:300:left}})')
            rows.append(f'等分布荷重 w{d} ＝ {{w{d}:1400}} kN/m')
            rows.append('曲げモーメント係数 {Mnume:500}／{Mdeno:500}　せん断力係数 {Snume:500}／{Sdeno:500}')
            rows.append('支点 Mc ＝ {MmaxC:1400}　支間 Ma ＝ {MmaxA:1400} {（tf・m）:900:left}')
            rows.append('支点 Sc ＝ {SmaxC:1400}　支間 Sa ＝ {SmaxA:1400}　{SmaxAdash:1400} {（tf）:900:left}')
            if xs: rows.append('照査位置 x ＝ {x:1200} m')
            rows.append(f'Mmax ＝ {{Mmax{d}:1400}} kN･m　Smax ＝ {{Smax{d}:1400}} kN')
            form(f'N142_{g}{n}', rows)
form('N142_5', ['縦梁・横梁の断面力のうち大きい値を用いる。',
                '{Mmax名:800:left} ＝ {Mmax:1400} {（tf・m）:900:left}　Smax ＝ {Smax:1400} {（tf）:900:left}'])

# ------------------------------------------------------------ allowable-stress checks
form('N152_1', [chapter('．応力度の照査'), [('f', '枠1', 6000, 'left')],
                '断面　b ＝ {b:1000}　h ＝ {h:1000}　d ＝ {d:1000} mm',
                '引張鉄筋 {引張鉄筋径:800:left}×{引張本数:500}本　As ＝ {As:1400} mm²　as ＝ {引張as:1400} mm²',
                'p ＝ {p:1200}　k ＝ {k:1000}　j ＝ {j:1000}　m ＝ {m:1000}'])
form('N152_2', [chapter('．応力度の照査'), [('f', '枠1', 6000, 'left')],
                '断面　b ＝ {b:1000}　h ＝ {h:1000}　d ＝ {d:1000}　d\' ＝ {ddash:1000} {（cm）:800:left}',
                '圧縮鉄筋 {圧縮鉄筋径:800:left}×{圧縮本数:500}本　As\' ＝ {Asdash:1400}　as\' ＝ {圧縮as:1400}',
                '引張鉄筋 {引張鉄筋径:800:left}×{引張本数:500}本　As ＝ {As:1400}　as ＝ {引張as:1400} {（cm:600:left}',
                'As\'/As ＝ {比率:900}　p\' ＝ {pdash:1100}　p ＝ {p:1100}　k ＝ {k:900}　j ＝ {j:900}　x ＝ {x:1000}'])
form('N152_3', [('h', '(1) 曲げ応力度'),
                'b ＝ {b:1000}　d ＝ {d:1000}　As ＝ {As:1400}　j ＝ {j:900}　m ＝ {m:900} {（cm）:800:left}',
                '{Mmax名:800:left} ＝ {Mmax:1400} ×10{べき乗:300:left}',
                '鉄筋の引張応力度　σs ＝ {σs:1200} {比較1:400:center} σsa ＝ {σsa:1200} {（kgf／cm:900:left}　{判定1:700:left}',
                '{Titleσc:5000:left}　σc ＝ {σc:1200} {比較2:400:center} σca ＝ {σca:1200}　{判定2:700:left}',
                '単位 {（cm:600:left}'], height=7500)
form('N153_1', [('h', '(1) 曲げ応力度'),
                'b ＝ {b:1000}　d ＝ {d:1000}　d\' ＝ {ddash:1000}　p ＝ {p:1100}　p\' ＝ {pdash:1100}　k ＝ {k:900}　j ＝ {j:900}',
                '{Mmax名:800:left} ＝ {Mmax:1400} ×10{べき乗:300:left}',
                '{Titleσc:5000:left}　σc ＝ {σc:1200} {比較1:400:center} σca ＝ {σca:1200}　{判定1:700:left}',
                '圧縮鉄筋の応力度　σs\' ＝ {σsdash:1200}',
                '引張鉄筋の応力度　σs ＝ {σs:1200} {比較2:400:center} σsa ＝ {σsa:1200} {（kgf／cm:900:left}　{判定2:700:left}'], height=15500)
for n in (1, 2, 3, 4):
    form(f'N15X_{n}', [('h', '(2) せん断応力度'),
                       'b ＝ {b:1000}　d ＝ {d:1000}　j ＝ {j:900}　Smax ＝ {Smax:1400} ×10{べき乗:300:left}',
                       '{Titleτc:5000:left}　τc ＝ {τc:1100} {比較1:400:center} τca ＝ {τca:1100} {（kgf／cm:900:left}　{判定1:700:left}',
                       ('h', '(3) 付着応力度'),
                       '鉄筋の周長 U ＝ {U:1100}　本数 {本数:500}',
                       '{Titleτo:5000:left}　τo ＝ {τo:1100} {比較2:400:center} τoa ＝ {τoa:1100}　{判定2:700:left}'])
for n in (1, 2):
    form(f'N15y_{n}', [chapter('．せん断補強鉄筋'), '{段:400:left}．{TitleSc:6000:left}',
                       'b ＝ {b:1000}　d ＝ {d:1000}　τca ＝ {τca:1000}　j ＝ {j:900}　Sc ＝ {Sc:1300}',
                       'Smax ＝ {Smax:1400} ×10{べき乗:300:left}　Sv ＝ {Sv:1300} {（kgf）:800:left}',
                       'スターラップ間隔 Sp ＝ {Sp:900} {cm:600:left}　σsa ＝ {σsa:1100}',
                       '必要鉄筋量 asbar ＝ {asbar:1400} {（cm:600:left}',
                       '使用鉄筋 {鉄筋径:800:left}　as ＝ {as:1400}×{本数:500}本 ＝ {As:1400} {比較1:400:center} asbar　{判定1:700:left}'])


path = os.path.join(ROOT, 'data/program/HanData/form/nori-report.forms')
with open(path, 'w', encoding='utf-8') as f:
    f.write('# The printed slope-frame report and the pages the reaction-body reports share\n')
    f.write('# (generated by scripts/gen-nori-forms.py; edit the script, not this file).\n\n')
    f.write('\n'.join(out))
print(path)
