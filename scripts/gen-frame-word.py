#!/usr/bin/env python3
# Writes the Word templates of the slope-frame report
# (data/program/HanData/form/frame-report-word.forms: title and tables,
# design conditions, loads, section forces, allowable-stress checks,
# bearing stress, anchor plate, joints and list pages;
# frame-limitstate-word.forms: the limit-state verification chapter and the
# tables of its report head). Placeholders are "#name#"; numbered copies
# "#name_1#", "#name_2#" are filled together. Edit this script, not its output.
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
DIR = os.path.join(ROOT, 'data/program/HanData/form')

out = []

# Units that follow the unit system: a unit after a value placeholder
# ("#Td# kN/本") or a unit heading in brackets ("(kN･m)") becomes a label
# placeholder named by its gravitational text, which the document fills with
# the unit of the report's system. (SI text, label, text kept after it);
# longer units first. The limit-state and SSL templates print SI values in
# both systems and keep their units.
UNITS = [('kN/本', 'tf／本', ''), ('kN･m', 'tf・m', ''), ('kN/m³', 'kgf／cm1', '³'), ('kN/m²', 'tf／m', '²'),
         ('kN/m', 'tf／m', ''), ('N/mm²', 'kgf／cm', '²'), ('kN', 'tf', ''), ('N', 'kgf', '')]
SI_ONLY = ('N113Seinou', 'N191_SSL', 'NTugiteSeinou', 'F100_5')
# Templates whose bar areas follow the unit system (cm² in the gravitational
# system, as the allowable-stress design holds them), after a value or as a
# column's unit in brackets.
AREAS = ('N152_1', 'N152_2', 'N15y_', 'F100_3_', 'F100_4_')
labels = {}       # label -> copies written in the current template
convert = [True]  # the current template's units follow the unit system
areas = [False]   # the current template's mm² follow the unit system


def label(name):
    k = labels.get(name, 0)
    labels[name] = k + 1
    return '#' + (name if k == 0 else f'{name}_{k}') + '#'


def units(text):
    import re
    if not convert[0]:
        return text
    def after(m):
        if m.group(2) == 'mm²':
            return m.group(1) + ' ' + label('cm²')
        for si, lab, tail in UNITS:
            if m.group(2) == si:
                # a modulus ("×10^#Eべき乗# kN/m²", the ground's E0) is kgf/cm²
                # in the gravitational system
                if si == 'kN/m²' and re.search(r'(べき乗(_\d+)?|E0)#$', m.group(1)): lab = 'kgf／cm1'
                return m.group(1) + ' ' + label(lab) + tail
        return m.group(0)
    alts = '|'.join(re.escape(u[0]) for u in UNITS)
    value_alts = alts + ('|mm²' if areas[0] else '')
    # a value or its power written as an exponent ("#乗#" in "^{#乗#}")
    text = re.sub(r'(#[^#\s]+#\}?) (' + value_alts + r')(?![A-Za-z0-9²³/])', after, text)
    def bracket(m):
        if m.group(1) == 'mm²':
            return label('（cm²）')
        for si, lab, tail in UNITS:
            if m.group(1) == si:
                return label('（' + lab + ('）' if not tail else '')) + (tail + ')' if tail else '')
        return m.group(0)
    return re.sub(r'\((' + value_alts + r')\)', bracket, text)


def T(name, comment=''):
    labels.clear()
    convert[0] = not name.startswith(SI_ONLY)
    areas[0] = name.startswith(AREAS)
    out.append('')
    if comment:
        out.append('# ' + comment)
    out.append('template ' + name)


def P(text='', bold=False, size=None, align=None):
    opts = []
    if align:
        opts.append('align=' + align)
    if size:
        opts.append(f'size={size}')
    if bold:
        opts.append('bold')
    head = 'wordpara' + (' ' + ' '.join(opts) if opts else '')
    text = units(text)
    out.append(head + ' :' + (' ' + text if text else ''))


def H(text):
    P(text, bold=True, size=11)


def TB(widths, rows, size=None):
    out.append('wordtable ' + (f'size={size} ' if size else '') + ' '.join(str(w) for w in widths))
    for r in rows:
        out.append('wordrow ' + '|'.join(units(c) for c in r))


def write(file, header):
    with open(os.path.join(DIR, file), 'w') as f:
        f.write(header + '\n'.join(out) + '\n')
    out.clear()


# ====================================================== shared pages

T('Title.doc', 'title page')
P()
P()
P('#タイトル#', bold=True, size=16, align='center')
P('#枠_1#', size=12, align='center')
P()
P('地区名　：　#地区名#', size=11)
P('測線名　：　#測線名#', size=11)
P('備　考　：　#備考#', size=11)
P()

T('TableHeader.doc', 'heading of the summary tables')
H('設計計算結果一覧')

T('F100_2.doc', 'material table')
P('使用材料', bold=True)
TB([40, 40, 30, 30, 30], [
    ['材料', '設計基準強度 σck', '許容曲げ圧縮応力度 σca', '許容せん断応力度 τca', '許容付着応力度 τoa'],
    ['#Wakuzai#', '#σck# N/mm²', '#σca# N/mm²', '#τca# N/mm²', '#τoa# N/mm²'],
    ['鉄筋', '許容引張応力度 σsa', '#σsa# N/mm²', '', ''],
])

T('F100_3_1.doc', 'forces and required steel, two sections')
P('断面力および必要鉄筋量', bold=True)
TB([30, 35, 35, 35, 35], [
    ['', '最大曲げモーメント Mmax (kN･m)', '最大せん断力 Smax (kN)', '必要引張鉄筋量 As (mm²)', "必要圧縮鉄筋量 As' (mm²)"],
    ['縦梁', '#縦Mmax#', '#縦Smax#', '#縦Asbar#', '#縦Asdashbar#'],
    ['横梁', '#横Mmax#', '#横Smax#', '#横Asbar#', '#横Asdashbar#'],
    ['単一方向', '#Mmax#', '#Smax#', '#Asbar#', '#Asdashbar#'],
])

T('F100_3_2.doc', 'forces and required steel, one section')
P('断面力および必要鉄筋量', bold=True)
TB([35, 35, 35, 35], [
    ['最大曲げモーメント Mmax (kN･m)', '最大せん断力 Smax (kN)', '必要引張鉄筋量 As (mm²)', "必要圧縮鉄筋量 As' (mm²)"],
    ['#Mmax#', '#Smax#', '#Asbar#', '#Asdashbar#'],
])


def tekkin_table(name, double, two):
    T(name, 'stress-check table')
    P('応力度の照査結果', bold=True)
    dirs = [('縦', '縦梁', '_縦', '判定縦'), ('横', '横梁', '_横', '判定横')] if two else [('', '', '', '判定')]
    if two:
        dirs.append(('', '単一方向', '', '判定'))
    if double:
        head = ['', '引張鉄筋', '圧縮鉄筋', 'σs (N/mm²)', "σs' (N/mm²)", 'σc (N/mm²)', 'τc (N/mm²)', 'τo (N/mm²)',
                'スターラップ', '間隔 (mm)', '判定']
        widths = [14, 22, 22, 15, 15, 15, 15, 15, 16, 14, 12]
    else:
        head = ['', '鉄筋', '鉄筋量 (mm²)', 'σs (N/mm²)', 'σc (N/mm²)', 'τc (N/mm²)', 'τo (N/mm²)',
                'スターラップ', '間隔 (mm)', '判定']
        widths = [14, 26, 18, 16, 16, 16, 16, 18, 16, 12]
    rows = [head]
    for pre, label, note, verdict in dirs:
        mark = '#米印' + note + '#'
        if double:
            rows.append([label, f'#{pre}引張鉄筋径#-#{pre}引張本数#本 (#{pre}引張鉄筋量#)',
                         f'#{pre}圧縮鉄筋径#-#{pre}圧縮本数#本 (#{pre}圧縮鉄筋量#)', f'#{pre}σs#',
                         f'#{pre}σsdash#', f'#{pre}σc#', f'#{pre}τc#', f'#{pre}τo#' + mark,
                         f'#{pre}ス鉄筋径#', f'#{pre}ス間隔#', f'#{verdict}#'])
        else:
            rows.append([label, f'#{pre}鉄筋径#-#{pre}本数#本', f'#{pre}鉄筋量#', f'#{pre}σs#', f'#{pre}σc#',
                         f'#{pre}τc#' + mark, f'#{pre}τo#', f'#{pre}ス鉄筋径#', f'#{pre}ス間隔#', f'#{verdict}#'])
    TB(widths, rows, size=8)
    P('#コメント#', size=9)


tekkin_table('F100_4_1.doc', False, True)
tekkin_table('F100_4_2.doc', False, False)
tekkin_table('F100_4_3.doc', True, True)
tekkin_table('F100_4_4.doc', True, False)

# ====================================================== frame summary


def summary(name, supported, double, two):
    T(name, 'frame summary')
    P('のり枠の形状', bold=True)
    P('アンカー設計力　Td = #Td# kN/本')
    if supported:
        P('縦梁　スパン数 n = #l1n#　スパン長 l1 = #l1# m　上端 #上# m　下端 #下# m')
        P('横梁　スパン数 n = #l2n#　スパン長 l2 = #l2# m　左端 #左# m　右端 #右# m')
    else:
        P('縦梁の梁長　l1 = #l1# m　　横梁の梁長　l2 = #l2# m')
        P('地盤反力係数　K = #K# #フィールド#^{#乗#} kN/m³　　梁の弾性係数　E = #E# ×10^#Eべき乗# kN/m²')
    if two:
        rows = [['', '幅 b (mm)', '高さ h (mm)', '有効高 d (mm)'] + (["d' (mm)"] if double else []),
                ['縦梁', '#b1#', '#h1#', '#d1#'] + (['#d1dash#'] if double else []),
                ['横梁', '#b2#', '#h2#', '#d2#'] + (['#d2dash#'] if double else [])]
    else:
        rows = [['幅 b (mm)', '高さ h (mm)', '有効高 d (mm)'] + (["d' (mm)"] if double else []),
                ['#b#', '#h#', '#d#'] + (['#ddash#'] if double else [])]
    TB([30] * len(rows[0]), rows)


summary('F100_1T_1.doc', True, False, True)
summary('F100_1T_2.doc', True, False, False)
summary('F100_1T_3.doc', True, True, True)
summary('F100_1T_4.doc', True, True, False)
# The elastic model prints the load-carrying beam's section, as one section.
summary('F100_1S_1.doc', False, False, False)
summary('F100_1S_2.doc', False, True, False)

# ====================================================== design conditions

for name in ('N111_0.doc', 'N111_1.doc', 'NS111_0.doc'):
    T(name, 'load sharing')
    P('#枠1#', bold=True, size=14, align='center')
    H('1．設計方針')
    P('1.1　荷重の分担')
    P('　アンカー力を受ける#枠2#の梁は次のように考える。')
    for i in range(1, 5):
        P('　#荷重負担%d#' % i)
    if name == 'N111_1.doc':
        # the length (or area) per anchor over which the force is spread;
        # the sharing ratios Dv, Dh belong to the beam on elastic foundation
        P('　（ℓ：アンカー1本あたりの荷重を負担するのり枠長）')
    if name == 'NS111_0.doc':
        P('　梁は弾性床上の梁として、アンカー位置に集中荷重が作用するものとして計算する。')
    else:
        P('　梁はアンカー位置を支点とする連続梁として計算する。')

T('N113.doc', 'design policy')
P('1.2　設計の方法')
P('　#Text1#')
P('　#Text2#')
P('　#Text3#')
P('　･　曲げ圧縮応力度、曲げ引張応力度')
P('　･　せん断応力度、付着応力度')
P('　#Oshinuki#')

T('N113Seinou.doc', 'design policy, limit-state method')
P('1.2　設計の方法')
P('　限界状態設計法により、のり枠の安全性を照査する。')
P('　終局限界状態として曲げ破壊、せん断破壊および腹部コンクリートの斜め圧縮破壊を、')
P('　使用限界状態として曲げひび割れ幅およびせん断ひび割れを照査する。')
P('　照査は、設計断面力 Sd と設計断面耐力 Rd の比に構造物係数 γi を乗じた値が 1.0 以下であることを確かめる。')
P('　　γi × Sd / Rd ≦ 1.0')


def shape(prefix, corrected, variant):
    name = f'{prefix}121{"e" if corrected else ""}_{variant}.doc'
    T(name, 'shape and dimensions')
    H('2．設計条件')
    P('2.1　#枠1#')
    if corrected:
        P('　アンカー設計力　Td = #Td_1# kN/本')
        P("　アンカー傾角による補正　ζ = #ζ_1# °　φ = #φ_1# °")
        P("　補正後のアンカー力　Td' = Td × cos(ζ) × cos(φ) = #Td_2# × cos(#ζ_2#°) × cos(#φ_2#°) = #Tddash_1# kN/本")
    else:
        P('　アンカー設計力　Td = #Td_1# kN/本')
    if prefix == 'N':
        P('　縦梁　スパン数 #l1n#　スパン長 l1 = #l1# m　端部 l1a = #l1a# m　l1b = #l1b# m')
        P('　横梁　スパン数 #l2n#　スパン長 l2 = #l2# m　端部 l2a = #l2a# m　l2b = #l2b# m')
    else:
        P('　縦梁　梁長 l1 = #l1# m　端部 l1a = #l1a# m　l1b = #l1b# m')
        P('　横梁　梁長 l2 = #l2# m　端部 l2a = #l2a# m　l2b = #l2b# m')
    P('2.2　断面寸法')
    double = variant in (3, 4)
    if variant in (1, 3):
        P('　縦梁　b1 = #b1# mm　h1 = #h1# mm　d1 = #d1# mm' + ("　d1' = #d1dash# mm" if double else ''))
        P('　横梁　b2 = #b2# mm　h2 = #h2# mm　d2 = #d2# mm' + ("　d2' = #d2dash# mm" if double else ''))
    else:
        P('　b = #b# mm　h = #h# mm　d = #d# mm' + ("　d' = #ddash# mm" if double else ''))
    P('　' + ('複鉄筋断面' if double else '単鉄筋断面') + 'として計算する。')


for prefix in ('N', 'NS'):
    for corrected in (False, True):
        for v in (1, 2, 3, 4):
            shape(prefix, corrected, v)

T('N123.doc', 'allowable stresses')
P('2.3　許容応力度')
TB([60, 40], [
    ['項目', '値'],
    ['#Wakuzai#の設計基準強度 σck', '#σck# N/mm²'],
    ['許容曲げ圧縮応力度 σca', '#σca# N/mm²'],
    ['許容せん断応力度 τca', '#τca# N/mm²'],
    ['許容付着応力度 τoa', '#τoa# N/mm²'],
    ['鉄筋の許容引張応力度 σsa', '#σsa# N/mm²'],
])

for name, av in (('NS124_2.doc', True), ('NS124_4.doc', False)):
    T(name, 'constants of the beam on elastic foundation')
    P('2.#項#　#枠1#（弾性床上の梁）')
    # K of the loaded width is worked from E0 and Bv; an entered K is K0 itself.
    k = 'K' if av else 'K0'
    P(f'　地盤反力係数　{k} = #K_1# #フィールド#^{{#乗#}} kN/m³ (= #K_2# kN/m³)')
    P('　梁の弾性係数　E = #E_1# ×10^#Eべき乗_1# kN/m²')
    P('　変形係数　E0 = #E0# kN/m²　α = #アルファ#')
    if av:
        # Bv and Av are held in cm and cm² in the gravitational system
        P('　載荷幅　Bv = #Bv_1# #cm／m#)　載荷面積　Av = #Av_1##Av# #cm／m²#)')
        P('　K#soeji_1# = α × E0 / #30_2# × (Bv / #30_1#)^(-3/4) = #K_3# kN/m³')
    else:
        P('　K#soeji_1# = K0 = #K_3# kN/m³')
    P('　断面　b = #b_1# 　h = #h_1# 　(縦梁 b1 = #b1_1#　h1 = #h1_1#、横梁 b2 = #b2_1#　h2 = #h2_1#)')
    P('　断面二次モーメント　I = b × h³ / 12 = #I_1# × 10^#Iべき乗_1# m⁴　(I1 = #I1_1# × 10^#I1べき乗_1#、I2 = #I2_1# × 10^#I2べき乗_1#)')
    P('　β = (K × b / (4 × E × I))^(1/4) = #β_1# m⁻¹　(β1 = #β1_1#、β2 = #β2_1#)')

for name, two in (('N131_3.doc', False), ('N131_4.doc', True)):
    T(name, 'ground bearing')
    H('3．地盤支持力の検討')
    P('　許容支持力度　qa = #qa_1# kN/m²')
    if two:
        P('　接地面積　A = b1 × l1 + b2 × l2 − b1 × b2 = #b1_1# × #l1_1# + #b2_1# × #l2_1# − #b1_2# × #b2_2# = #A_1# m²')
    else:
        P('　接地面積　A = b × (l1 + l2 − b) = #b_1# × (#l1_1# + #l2_1# − #b_2#) = #A_1# m²')
    P('　地盤反力度　q = #Td名_1# / A = #Td_1# / #A_2# = #q_1# kN/m²　#比較1#　qa = #qa_2# kN/m²　…　#判定1#')

# ====================================================== loads


def loads_supported(name, vert, hori, typew=None):
    T(name, 'loads, model supported at the anchors')
    H('#節_1#．荷重および断面力')
    P('#節_2#.1　作用荷重 #枠1#')
    P('　#枠2#に作用する荷重は、#Td名_1# = #Td# kN/本 とする。')
    if typew == 2:
        P('　負担幅　b = #b# m')
    # The formula of the load per anchor (1 to 4): shared by both beams over
    # lh + lw, less the crossing b, or each beam over its own length with the
    # whole or half the force.
    def load(k, length):
        td, l = f'#Td名_{k + 1}#', f'#Td_{k}#'
        if typew == 1:
            return f'{td} / (lh + lw) = {l} / (#lh_{k + 1}# + #lw_{k + 2}#)'
        if typew == 2:
            return f'{td} / ((lh + lw) − b) = {l} / ((#lh_{k + 1}# + #lw_{k + 2}#) − #b_{k}#)'
        if typew == 4:
            return f'({td} / 2) / {length} = ({l} / 2) / #{length}_{k + 1}#'
        return f'{td} / {length} = {l} / #{length}_{k + 1}#'
    if vert:
        P('　縦梁　スパン数 #l1n1#　スパン長 l1 = #l1# m　端部 #l1a# m、#l1b# m　負担長 lh = #lh_1# m')
        P(f'　　w1 = {load(1, "lh")} = #w1# kN/m　(支点数 #l1n2# + 1)')
    if hori:
        P('　横梁　スパン数 #l2n1#　スパン長 l2 = #l2# m　端部 #l2a# m、#l2b# m　負担長 lw = #lw_1# m')
        P(f'　　w2 = {load(2, "lw")} = #w2# kN/m　(支点数 #l2n2# + 1)')


for pair in (1, 2, 3, 4):
    for tw in (1, 2, 3, 4):
        loads_supported(f'N141_1{pair}{tw}.doc', True, True, tw)
for name in ('N141_215.doc', 'N141_225.doc'):
    loads_supported(name, True, False)
for name in ('N141_317.doc', 'N141_327.doc'):
    loads_supported(name, False, True)

for name, case in (('NS141_2.doc', 1), ('NS141_3.doc', 2), ('NS141_4.doc', 3)):
    T(name, 'loads, beam on elastic foundation')
    H('#節_1#．荷重および断面力')
    P('#節_2#.1　#枠1#に作用する荷重')
    P('　アンカー力　#Td名_1# = #Td_1# kN/本')
    if case == 1:
        P('　縦横の分担率　Dv = #Dv_1#　Dh = #Dh_1#　(1/β = #1/β_1# m)')
        P('　端部の長さ（1/β を上限とする）　l1a = #l1a_1# m　l1b = #l1b_1# m　l2a = #l2a_1# m　l2b = #l2b_1# m')
        P('　縦梁の荷重　p1 = #Td名_2# × Dv = #p1_1# kN　横梁の荷重　p2 = #Td名_3# × Dh = #p2_1# kN')
    else:
        P('　梁に作用する集中荷重　p = #p1_1# kN')

# ====================================================== section forces


def forces(name, beam, spans, with_x):
    T(name, 'maximum moment and shear of the %s beams' % ('vertical' if beam == 1 else 'horizontal'))
    b = str(beam)
    if beam == 1:
        P('#節_1#.2　最大曲げモーメント・最大せん断力')
        P('(1)　縦梁')
    else:
        P('#段#')
        P('#カッコ#　横梁')
    P(f'　スパン長 l{b} = #l{b}_1# m　荷重 w{b} = #w{b}_1# kN/m　端部 l#LsoeA_1# = #l{b}a_1# m　l#LsoeB_1# = #l{b}b_1# m')
    end_shear = 'w × (l#LsoeA_3# − x)' if with_x else 'w × l#LsoeA_3#'
    at_x = ' − w × x' if with_x else ''
    if spans == 0:
        # Shears are taken at the check position x when one is given.
        P(f'　片持ち梁として　M = w × l#LsoeA_2#² / 2 = #MmaxA_1# kN･m　S = {end_shear} = #SmaxA_1# kN')
    else:
        # "MmaxC" and "SmaxC" hold the span rule (one span: the span moment;
        # more: the moment and shear at the inner supports), "MmaxA" and
        # "SmaxA" the longer end.
        if spans == 1:
            P(f'　支間部　Mc = w / (8 × l{b}²) × ((l{b} + l#LsoeA_4#)² − l#LsoeB_2#²) × ((l{b} − l#LsoeA_5#)² − l#LsoeB_3#²) = #MmaxC_1# kN･m')
        else:
            P(f'　支点部　Mc = #Mnume_1# / #Mdeno_1# × w × l{b}² = #MmaxC_1# kN･m')
        P(f'　端部 #AorB_1#　Ma = w × l#LsoeA_2#² / 2 = #MmaxA_1# kN･m')
        if spans == 1:
            P('　せん断力　Sc = #SmaxA_1# kN　Sa = #SmaxAdash_1# kN')
        else:
            P(f'　せん断力　Sc = #Snume_1# / #Sdeno_1# × w × l{b}{at_x} = #SmaxC_1# kN　Sa = {end_shear} = #SmaxA_1# kN')
    if with_x:
        P('　最大せん断力の位置　x = #x_1# m')
    P(f'　最大曲げモーメント　Mmax = #Mmax{b}_1# kN･m　最大せん断力　Smax = #Smax{b}_1# kN')


for beam, (nox, wx) in ((1, ('N142_1', 'N142_2')), (2, ('N142_3', 'N142_4'))):
    for digit, spans in ((1, 0), (2, 1), (3, 2), (4, 3), (6, 4)):
        forces(f'{nox}{digit}.doc', beam, spans, False)
        forces(f'{wx}{digit}.doc', beam, spans, True)

T('N142_5.doc', 'governing maximum moment and shear')
P('(3)　設計に用いる断面力')
P('　縦梁、横梁の大きい方の値を用いる。')
P('　#Mmax名_1# = #Mmax# kN･m　Smax = #Smax# kN')

for name, corrected, limited in (('NS142_1.doc', True, True), ('NS142_2.doc', True, False),
                                 ('NS142_3.doc', False, False)):
    T(name, 'moments of the beam on elastic foundation')
    P('#段#')
    P('　#枠1#を弾性床上の無限長梁とし、集中荷重 p = #p_1# kN が作用するものとする。')
    P('　Mmax = p / (4β) = #p_2# / (4 × #β_1#) = #Mmax_1# kN･m')
    if corrected:
        P('　アンカー頭部の支圧範囲を考慮し、梁高 h = #hmm_1# mm (#hm_1# m) による補正を行う。')
        if limited:
            P("　ΔM' = #ΔMdash_1# kN･m　#比較1#　ΔM'' = #ΔMdashdash_1# kN･m")
        P("　ΔM = #ΔM_1# kN･m　M'max = Mmax − ΔM = #Mdashmax_1# kN･m")

for name, with_x in (('NS143_1.doc', False), ('NS143_2.doc', True)):
    T(name, 'shears of the beam on elastic foundation')
    if with_x:
        # the shear at the check position x: p / 2 × e^(−βx) × cos βx
        P('　照査位置 x = #x_1# m、β = #β_1# m⁻¹')
        P('　最大せん断力　Smax = p / 2 × e^(−βx) × cos βx = #p_1# / 2 × e^(−#β_2# × #x_2#) × cos(#β_3# × #x_3#)'
          ' = #Smax_1# kN')
    else:
        P('　最大せん断力　Smax = p / 2 = #p_1# / 2 = #Smax_1# kN')


# ====================================================== allowable-stress checks

T('N152_1.doc', 'section of a singly reinforced beam')
H('#節_1#．応力度の照査#枠1#')
P('#節_2#.1　断面')
P('　b = #b_1#　d = #d_1#　h = #h_1#')
P('　引張鉄筋　#引張鉄筋径_1# − #引張本数_1# 本　As = #As_1# mm²　(1本 #引張as_1# mm²)')
P('　鉄筋比　p = As / (b × d) = #p_1#')
P('　k = √(2np + (np)²) − np = #k_1#　　j = 1 − k / 3 = #j_1#　　m = #m_1#')

T('N152_2.doc', 'section of a doubly reinforced beam')
H('#節_1#．応力度の照査#枠1#')
P('#節_2#.1　断面')
P("　b = #b_1#　d = #d_1#　h = #h_1#　d' = #ddash_1#")
P('　引張鉄筋　#引張鉄筋径_1# − #引張本数_1# 本　As = #As_1# mm²　(1本 #引張as_1# mm²)')
P("　圧縮鉄筋　#圧縮鉄筋径_1# − #圧縮本数_1# 本　As' = #Asdash_1# mm²　(1本 #圧縮as_1# mm²)")
P("　As' / As = #比率_1#　　p = #p_1#　　p' = #pdash_1#")
P('　k = #k_1#　　x = k × d = #x_1#　　j = #j_1#')

T('N152_3.doc', 'bending stresses, singly reinforced')
P('#節_1#.2　曲げ応力度')
P('　#Mmax名_1# = #Mmax_1# kN･m')
P('　σs = M / (As × j × d) = #Mmax_2# × 10^#べき乗_1# / (#As_1# × #j_1# × #d_1#) = #σs_1# N/mm²')
P('　　　#比較1#　σsa = #σsa_1# N/mm²　…　#判定1#')
P('　#Wakuzai#の曲げ圧縮応力度')
P('　σc = σs / (m) = #σs_2# / #m_1# = #σc_1# N/mm²　(b = #b_1#、d = #d_2#)')
P('　　　#比較2#　σca = #σca_1# N/mm²　…　#判定2#')

T('N153_1.doc', 'bending stresses, doubly reinforced')
P('#節_1#.2　曲げ応力度')
P("　#Mmax名_1# = #Mmax_1# kN･m　b = #b_1#　d = #d_1#　d' = #ddash_1#　p = #p_1#　p' = #pdash_1#　k = #k_1#　j = #j_1#")
P('　#Wakuzai#の曲げ圧縮応力度　σc = #σc_1# N/mm²　#比較1#　σca = #σca_1# N/mm²　…　#判定1#')
P("　圧縮鉄筋の応力度　σs' = #σsdash_1# N/mm²")
P('　引張鉄筋の応力度　σs = #σs_1# N/mm²　#比較2#　σsa = #σsa_1# N/mm²　…　#判定2#')
# the moment's unit beside its power: N･mm, or kgf･cm in the gravitational system
P('　(M は ×10^#べき乗_1# #kgf・cm# として計算する)')

for v in (1, 2, 3, 4):
    T(f'N15X_{v}.doc', 'shear and bond stresses')
    P('　せん断応力度および付着応力度')
    # 1 and 2 check the average shear stress S / (b d), 3 and 4 the maximum
    # S / (b j d), as the design works them.
    if v in (1, 2):
        P('　τc = Smax / (b × d) = #Smax_1# × 10^#べき乗_1# / (#b_1# × #d_1#) = #τc_1# N/mm²')
    else:
        P('　τc = Smax / (b × j × d) = #Smax_1# × 10^#べき乗_1# / (#b_1# × #j_1# × #d_1#) = #τc_1# N/mm²')
    P('　　　#比較1#　τca = #τca_1# N/mm²　…　#判定1#')
    # Stirrups are placed (1, 3) only where they carry the shear; the design
    # then halves the bond stress of the n bars.
    if v in (1, 3):
        P('　(#Wakuzai#のせん断応力度がτcaを超える場合は、スターラップでせん断力を負担させる)')
        P('　τo = Smax / (n × U × j × d) / 2 = #Smax_2# × 10^#べき乗_2# / (#本数_1# × #U_1# × #j_2# × #d_2#) / 2'
          ' = #τo_1# N/mm²')
    else:
        P('　τo = Smax / (n × U × j × d) = #Smax_2# × 10^#べき乗_2# / (#本数_1# × #U_1# × #j_2# × #d_2#)'
          ' = #τo_1# N/mm²')
    P('　　　#比較2#　τoa = #τoa_1# N/mm²　…　#判定2#')

for v in (1, 2):
    T(f'N15y_{v}.doc', 'stirrups')
    P('#節_1#.#段_1#　スターラップの検討')
    # The concrete carries half of τca b j d (1) or of τca b d (2).
    if v == 1:
        P('　#Wakuzai#が負担するせん断力　Sc = τca × b × j × d / 2 = #τca_1# × #b_1# × #j_1# × #d_1# / 2 = #Sc_1# N')
    else:
        P('　#Wakuzai#が負担するせん断力　Sc = τca × b × d / 2 = #τca_1# × #b_1# × #d_1# / 2 = #Sc_1# N')
    P('　スターラップが負担するせん断力　Sv = Smax × 10^#べき乗_1# − Sc = #Smax_1# × 10^#べき乗_2# − #Sc_2# = #Sv_1# N')
    P('　必要断面積　asbar = Sv × Sp / (σsa × j × d) = #Sv_2# × #Sp_1# / (#σsa_1# × #j_2# × #d_2#) = #asbar_1# mm²')
    P('　配置　#鉄筋径_1# − #本数_1# 本 (1本 #as_1# mm²)　As = #As_1# mm²　#比較1#　#asbar_2# mm²　…　#判定1#')

# ====================================================== bearing stress and anchor plate

for m in (1, 2):
    for sq in (1, 2):
        T(f'N171_{m}_{sq}.doc', 'bearing stress under the anchor plate')
        H('#節_1#．支圧応力度の検討')
        P('　#Wakuzai#の設計基準強度　#Kigou#ck = #σck# N/mm²')
        # Aa is the area under the plate, A the whole area of the frame
        # face that carries it (the box-out deducted in the second variant).
        if sq == 1:
            P('　支圧板　u = #u_1# mm (一辺)、孔径 D = #D_1# mm')
            P('　支圧面積　Aa = u² − π × D² / 4 = #u_2#² − π × #D_2#² / 4 = #Aa_1# mm²')
        else:
            P('　支圧板　直径 u = #u_1# mm、孔径 D = #D_1# mm')
            P('　支圧面積　Aa = π × (u² − D²) / 4 = π × (#u_2#² − #D_2#²) / 4 = #Aa_1# mm²')
        # b is the loaded beams' width, b1 and b2 the two beams' widths,
        # equal with one section (the calculation copies the loaded beam's
        # section to the other); the printed page gives all three.
        P('　梁幅　b = #b_1# mm (縦梁 b1 = #b1_1# mm、横梁 b2 = #b2_1# mm)')
        if m == 1:
            P('　全面積　A = b1 × b2 = #b1_2# × #b2_2# = #A_1# mm²　(b = #b_2#)')
        else:
            P('　全面積　A = b1 × b2 − π × D² / 4 = #b1_2# × #b2_2# − π × #D_3#² / 4 = #A_1# mm²　(b = #b_2#)')

T('N173.doc', 'bearing stress check')
# The symbol of the stresses follows "Kigou" (f' on a frame verified by the
# limit-state method), on every line of the page.
P('　許容支圧応力度')
P('　#Kigou#ba1 = (0.25 + 0.05 × A / Aa) × #Kigou#ck = #σba1# N/mm²　(#Kigou#ck = #σck_1#)')
P('　#Kigou#ba2 = 0.5 × #Kigou#ck = #σba2# N/mm²')
P('　#Kigou#ba = min(#Kigou#ba1, #Kigou#ba2) = #σba_1# N/mm²　(A = #A_1#、Aa = #Aa_1#)')
P('　支圧応力度　#Kigou#b = #Td名_1# / Aa = #Td_1# × 10^{#べき乗_1#} / #Aa_2# = #σb_1# N/mm²')
P('　　　#比較1#　#Kigou#ba = #σba_2# N/mm²　…　#判定1#')
P('#Zu#', align='center')

# The two formula sets of the plate in bending, as the calculation works
# them: the association's (Px = Td/2 on the box-out, no nut) and SEEE's
# (Px = Td/4 at the nut's edge, the width less the hole).
for name, nut in (('N191_1.doc', False), ('N191_2.doc', True)):
    T(name, 'anchor plate in bending')
    H('#節_1#．アンカープレートの検討')
    P('　#Comment#')
    # the mm values as held; the formulas take them in the unit system's
    # length (cm in the gravitational system, as the calculation works them)
    P('　プレート一辺　u = #u_1# mm　孔径 D1 = #D1_1# mm')
    share = '4' if nut else '2'
    if nut:
        P('　ナット径　D2 = #D2_1# mm　c = #c_1# mm')
    P(f'　荷重　Px = #Td名_1# / {share} = #Td_1# × 10^#べき乗_1# / {share} = #Px_1# N　(#TdKigou#)')
    # the moment is worked from the lengths in cm in the gravitational system
    if nut:
        P('　曲げモーメント　M = Px / 2 × (D1 − D2) = #M_1# #kgf・cm#　(D1 = #D1_2# #cm#、D2 = #D2_2# #cm_1#)')
        P('　必要板厚　t = √(6 × M / ((u − c) × σsa))　(σsa = #σsa_1# N/mm²、u = #u_2# #cm_2#、c = #c_2# #cm_3#)')
    else:
        P('　曲げモーメント　M = D1 × Px / 4 = #M_1# #kgf・cm#　(D1 = #D1_2# #cm#)')
        P('　必要板厚　t = √(6 × M / (u × σsa))　(σsa = #σsa_1# N/mm²、u = #u_2# #cm_1#)')
    P('　#tdash_1#')
    # a gravitational project holds the plate thickness in cm, as t'
    P('　使用板厚　t = #t_1# #cm' + ('_4' if nut else '_2') + '#　(プレート #u_3# × #u_4# mm、一辺 #u_5# mm)')

T('N191_KTB.doc', 'KTB anchor plate: shear')
H('#節_1#．アンカープレートの検討')
P('　荷重　#TdKigou# = #Td# kN　(#Td名#)')
P('　プレート　一辺 #u_1# mm　板厚 t = #t# mm　c = #c# mm　D1 = #D1# mm　D2 = #D2# mm')
P('　許容応力度　τsa = #τsa# N/mm²　σsa = #σsa# N/mm²')
# the shear perimeter is the nut's, U = π × D2
P('　せん断抵抗周長　U = π × D2 = #U# mm')
P('　せん断面積　As = U × t = #U# × #t# = #As# mm²')
P('　せん断応力度　τ = #TdKigou# / As = #tau# N/mm²　#FugouTau#　τsa = #τsa# N/mm²　…　#HanteiTau#')

T('N191_KTB_1.doc', 'KTB anchor plate: bending')
P('　#Comment#')
P('　#TdKigou# = #Td# kN　u = #u_1# mm　t = #t# mm　c = #c# mm　D1 = #D1# mm　D2 = #D2# mm')
# M is worked in kgf･cm in the gravitational system, the lengths in mm
P('　M = #TdKigou# / 4 × (D1 − D2) / 2 = #M# #kgf・cm#　Z = t² × (u − c) / 6 = #Z# mm³')
P('　σ = M / Z = #M# / #Z# = #Sigma# N/mm²　#FugouSigma#　σsa = #σsa# N/mm²　…　#HanteiSigma#')

T('N191_KTB_2.doc', 'KTB anchor plate: no bending')
P('　孔径がナット径以下のため、曲げモーメントは発生しない。')

T('N191_SSLAncPlate2.doc', 'SSL anchor plate: conditions')
H('#節#．アンカープレートの検討')
P('#節_2#.1　設計条件　(#TdKigou#)')
P('　荷重の作用範囲　#作用範囲# mm　等分布荷重　Ps = #等分布荷重# N/mm²')
P('　ポアソン比　ν = #ポアソン比#')
# "a" and "b" hold the diameters (the box-out and the plate's hole); the
# radii a and b of the annular plate are their halves.
P('　箱抜き径 #a# mm (外半径 a = #aPer2# mm)　抜き穴径 #b# mm (内半径 b = #bPer2# mm)　プレート一辺 #辺長# mm')
P('　鋼材の許容曲げ応力度　σsa = #鋼材の許容曲げ応力度# N/mm²')

T('N191_SSLAncPlate3.doc', 'SSL anchor plate: moments')
P('#節#.2　曲げモーメント')
P('#HankeiHoukou#')
P('　(Mr)max = Ps × (#Ps_1#, #Ps_2#, #Ps_3#) × f(ν = #nus_1#, #nus_2#, #nus_3#, #nus_4#; r = #MrR_1#, #MrR_2#, #MrR_3#)')
P('　　箱抜き径 #a_1#, #a_2#, #a_3#, #a_4#, #a_5#　抜き穴径 #b_1#, #b_2#, #b_3#, #b_4#, #b_5#, #b_6#')
P('　　= #Mrmax# N･mm/mm')
P('#EnsyuHoukou#')
P('　(Mt)max = Ps × (#Ps_4#, #Ps_5#, #Ps_6#, #Ps_7#) × f(ν = #nus_5#, #nus_6#, #nus_7#, #nus_8#; r = #MtR_1#, #MtR_2#, #MtR_3#)')
P('　　箱抜き径 #a_6#, #a_7#, #a_8#, #a_9#, #a_10#, #a_11#　抜き穴径 #b_7#, #b_8#, #b_9#, #b_10#, #b_11#, #b_12#')
P('　　r の値 #MrR_4#, #MrR_5#, #MrR_6# / #MtR_4#, #MtR_5#, #MtR_6#')
P('　　= #Mtmax# N･mm/mm')

T('N191_SSLAncPlate4.doc', 'SSL anchor plate: thickness')
P('#節#.3　必要板厚')
P('　(Mr)max = #Mrmax#　#判定#　(Mt)max = #Mtmax#　より Mmax = #Mmax# N･mm/mm')
P('　t = √(#Bunshi# / σsa)　(σsa = #鋼材の許容曲げ応力度# N/mm²)')
P('　計算板厚　#計算厚さ# mm　→　使用板厚　#決定厚# mm')

# ====================================================== joints

T('NTugite.doc', 'lap joints, allowable-stress method')
H('#節#．鉄筋の継手')
P('　主鉄筋の重ね継手長は、次式で求めた値以上とする。')
P('　ld = σsa × φ / (4 × τoa) = #σsa# × #φ# / (4 × #τoa#)')
P('　　→　ld = #ld# mm　(#Wakuzai#)')

T('NTugiteSeinou1.doc', 'lap joints: bond strength')
H('#節#．鉄筋の継手')
P('　主鉄筋　#TekkinName# − #n# 本　φ = #phai# mm　かぶり c = #c# mm　あき a = #a# mm')
P('　fyd = #fyd# N/mm²　f\'ck = #fck# N/mm²　γc = #Gammac#')
P('　#Wakuzai#の設計付着強度　fbod = 0.28 × f\'ck^(2/3) / γc = #fbod# N/mm²　#f##Soeji# #fbod_Ans#')

T('NTugiteSeinou2.doc', 'lap joints: stirrups')
P('　スターラップ　#StirrupName# − #nw# 本　At = #As# mm²　間隔 s = #s# mm')

T('NTugiteSeinou3.doc', 'lap joints: cover')
P('　c = min(かぶり #c#、あき / 2 = #a# / 2) = #TugiteC# mm')

T('NTugiteSeinou4.doc', 'lap joints: kc with stirrups')
P('　kc = c / φ + 15 × At / (s × φ) = #cMin# / #phai# + 15 × #At# / (#s# × #phai#) = #kc#')

T('NTugiteSeinou5.doc', 'lap joints: kc without stirrups')
P('　kc = c / φ = #c# / #phai# = #kc#')

T('NTugiteSeinou6.doc', 'lap joints: length')
P('　kc = #kc#　より　α = #Alpha#')
P('　ld = α × fyd × φ / (4 × fbod) = #Alpha# × #fyd# × #phai# / (4 × #fbod#)')
P('　　→　重ね継手長　ld = #ld# mm')

# ====================================================== list pages


def allowable_list(name, double, two):
    T(name, 'list of the allowable-stress results')
    H('応力度の照査一覧')
    rows_n = 24 if two else 12
    if double:
        head = (['梁'] if two else []) + ['引張鉄筋', '本数', 'As', '圧縮鉄筋', '本数', "As'", 'σs', "σs'", 'σc',
                                         'τc', 'τo', 'スターラップ', '間隔', '判定']
    else:
        head = (['梁'] if two else []) + ['鉄筋', '本数', 'As', 'σs', 'σc', 'τc', 'τo', 'スターラップ', '間隔',
                                         '判定']
    rows = [head]
    for r in range(1, rows_n + 1):
        row = [f'#梁_{r}#'] if two else []
        row += [f'#鉄筋径1_{r}#', f'#本数1_{r}#', f'#鉄筋量1_{r}#']
        if double:
            row += [f'#鉄筋径2_{r}#', f'#本数2_{r}#', f'#鉄筋量2_{r}#', f'#σs_{r}#', f"#σs'_{r}#"]
        else:
            row += [f'#σs_{r}#']
        row += [f'#σc_{r}#', f'#τc_{r}##印_{r}#', f'#τo_{r}#', f'#鉄筋径3_{r}#', f'#間隔_{r}#', f'#判定_{r}#']
        rows.append(row)
    total = 180
    widths = [round(total / len(head), 1)] * len(head)
    TB(widths, rows, size=7)
    # the stirrup spacing is held in mm in both systems
    P('　(応力度の単位 #kgf／cm#²、鉄筋量 #cm#²、間隔 mm)', size=8)
    P('#コメント#', size=8)


allowable_list('I_1.doc', False, True)
allowable_list('I_3.doc', False, False)
allowable_list('I_5.doc', True, True)
allowable_list('I_7.doc', True, False)

write('frame-report-word.forms', '''# The Word templates of the slope-frame report: title and tables, frame
# summary, design conditions, loads and section forces, allowable-stress
# checks, bearing stress, anchor plate, joints and the list pages.
# Generated by scripts/gen-frame-word.py; edit the script, not this file.
# Format: ../../KorvelData/form/README.md.
''')

# Every template of the limit-state file prints SI values in both systems.
SI_ONLY = ('',)

# ====================================================== limit-state chapter

def factor_table(serviceSteel, width):
    """The partial safety factors of both limit states."""
    TB([width, 25, 25], [
        ['安全係数', '終局限界状態', '使用限界状態'],
        ['材料係数 γc (#Wakuzai#)', '#Gammac1#', '#Gammac2#'],
        ['材料係数 γs (鉄筋)', '#Gammas1#', serviceSteel],
        ['部材係数 γb (曲げ)', '#Gammab1#', ''],
        ['部材係数 γb (せん断 #Wakuzai#)', '#Gammab2#', ''],
        ['部材係数 γb (せん断 スターラップ)', '#Gammab3#', ''],
        ['部材係数 γb (斜め圧縮)', '#Gammab4#', ''],
        ['部材係数 γb (せん断ひび割れ)', '', '#Gammab5#'],
        ['構造解析係数 γa', '#Gammaa1#', '#Gammaa2#'],
        ['荷重係数 γf', '#Gammaf1#', '#Gammaf2#'],
        ['構造物係数 γi', '#Gammai1#', '#Gammai2#'],
    ])


T('F100_5_1.doc', 'limit-state materials')
P('使用材料（限界状態設計法）', bold=True)
TB([70, 40], [
    ['項目', '値'],
    ["#Wakuzai#の設計基準強度 f'ck", '#fck# N/mm²'],
    ['#Wakuzai#のヤング係数 Ec', '#Ec# kN/mm²'],
    ['鉄筋の降伏強度 fyk', '#fyk# N/mm²'],
    ['鉄筋のヤング係数 Es', '#Es# kN/mm²'],
    ['スターラップの降伏強度 fwyk', '#fwyk# N/mm²'],
    ['ひび割れ幅の係数 k1', '#k1#'],
    ['ひび割れ幅の係数 k2', '#k2#'],
    ["収縮・クリープの影響 ε'csd", '#Ecsd# ×10⁻⁶'],
    ['スターラップ応力度の制限値 σa', '#Sigmaa# N/mm²'],
])

T('F100_5_2.doc', 'limit-state safety factors and design forces')
P('安全係数および設計断面力', bold=True)
factor_table('#Gammas2#', 50)
TB([50, 25, 25], [
    ['設計断面力', '終局限界状態', '使用限界状態'],
    ['設計曲げモーメント Md (kN･m)', '#Md1#', '#Md2#'],
    ['設計せん断力 Vd (kN)', '#Vd1#', '#Vd2#'],
])

LS_HEAD = ['主鉄筋', '本数', 'スターラップ', '間隔', '鉄筋比 p', 'p ≦ 0.75pb', '曲げ', '斜め圧縮 Vyd', 'Vwcd',
           'せん断', 'ひび割れ幅', 'せん断ひび割れ', '判定']

T('F100_5_3.doc', 'the chosen bar arrangement')
P('照査結果（採用した配筋）', bold=True)
# Columns in mm, within the 180 mm of the page: wide enough that a ratio of
# five decimals and a criterion ("≦0.02283", "≦1158.92") stay on one line.
TB([11, 9, 15, 14, 16, 17, 12, 14, 17, 12, 14, 15, 10], [LS_HEAD, ['#TekkinKei#', '#TekkinHonsuu#', '#StirrupKei#', '#Kankaku#', '#Tekkinhi#',
                          '#TekkinHiRange#', '#Moment#', '#AssykuHakai#', '#AssykuHakaiRange#', '#Sendan#',
                          '#MageHibi#', '#SendanHibi#', '#Hantei#']], size=7)
P('　(曲げ、せん断、ひび割れ幅、せん断ひび割れは γi × Sd / Rd の値)', size=8)

T('F100_5_4.doc', 'list of the limit-state candidates')
H('限界状態設計法による照査一覧')
P('　0.75pb：#TekkinHiRange#　Vwcd：#AssykuHakaiRange#', size=9)
rows = [LS_HEAD[:5] + LS_HEAD[6:8] + LS_HEAD[9:]]
for i in range(1, 13):
    rows.append([f'#TekkinKei_{i}#', f'#TekkinHonsuu_{i}#', f'#StirrupKei_{i}#', f'#Kankaku_{i}#',
                 f'#Tekkinhi_{i}#', f'#Moment_{i}#', f'#AssykuHakai_{i}#', f'#Sendan_{i}#', f'#MageHibi_{i}#',
                 f'#SendanHibi_{i}#', f'#Hantei_{i}#'])
TB([16] * 11, rows, size=7)
P('　(曲げ、せん断、ひび割れ幅、せん断ひび割れは γi × Sd / Rd の値)', size=8)

T('N15S01_1.doc', 'limit state: design conditions')
H('#節#．限界状態設計法による照査')
P('#節#.1　設計条件')
P('　断面　b = #b# mm　h = #h# mm　d = #d# mm　アンカー箱抜き径 D1 = #D1# mm')
P("　#Wakuzai#　f'ck = #fck# N/mm²　Ec = #Ec# kN/mm²")
P('　主鉄筋　#TekkinZaishitu# #Yobikei#　φ = #Phai# mm　#n# 本　As = #As# mm²')
P('　　fyk = #fyk# N/mm²　Es = #Es# kN/mm²')
P('　#StirrupComment#')

T('N15S01_2.doc', 'limit state: stirrups')
P('　スターラップ　#TekkinZaishitu# #Yobikei#　φw = #Phaiw# mm　#nw# 本　間隔 s = #s# mm')
P('　　Aw = #Aw# mm²　fwyk = #fwyk# N/mm²')

T('N15S01_3.doc', 'limit state: bar placement')
P('　鉄筋の配置　配置幅 #HaitiLen# mm　かぶり c = #c# mm　中心間隔 cs = #cs# mm　あき a = #a# mm')

T('N15S02.doc', 'limit state: partial safety factors')
P('#節#.2　安全係数')
factor_table('－', 60)

T('N15S03.doc', 'limit state: design forces')
P('#節#.3　設計断面力')
P("　設計断面力は、断面力に荷重係数 γf を乗じた M'、V' に構造解析係数 γa を乗じて求める。")
P('　終局限界状態（γa = #Gammaa1#、γf = #Gammaf1#）')
P("　　Md = γa × M' = #Md1# kN･m　(M' = #M1# kN･m)")
P("　　Vd = γa × V' = #Vd1# kN　(V' = #V1# kN)")
P('　使用限界状態（γa = #Gammaa2#、γf = #Gammaf2#）')
P("　　Md = γa × M' = #Md2# kN･m　(M' = #M2# kN･m)")
P("　　Vd = γa × V' = #Vd2# kN　(V' = #V2# kN)")

T('N15S04.doc', 'limit state: failure mode in bending')
P('#節#.4　曲げ耐力の照査')
P('　(1)　曲げ破壊形態の確認')
P("　α = 0.88 − 0.004 × f'ck = 0.88 − 0.004 × #fck# = #AlphaCalc#　#AlphaComent#　→　α = #Alpha#")
P("　ε'cu = (155 − f'ck) / 30000 = #EcuCalc#　#E##Soeji##EcuAns#　→　ε'cu = #Ecu#")
P("　f'cd = f'ck / γc = #fcd# N/mm²　(γc = #GammaC#)")
P('　fyd = fyk / γs = #fyk# / #GammaS# = #fyd# N/mm²')
P('　p = As / (b × d) = #As# / (#b# × #d#) = #p#')
P("　pb = α × ε'cu / (ε'cu + fyd / (Es × 10³)) × f'cd / fyd = #pb#　(Es = #Es# kN/mm²)")
P('　0.75 × pb = #pb75#')
P('　p = #p# #Fugou# 0.75pb　より、#Hantei#')

T('N15S05.doc', 'limit state: bending capacity')
P('　(2)　曲げ耐力')
P("　#Wakuzai#　ε'cu = #Ecu#　β = #Beta#　f'ck = #fck# N/mm²")
P("　k1 = 1 − 0.003 × f'ck = #k1Calc#　#k##Soeji##k1Ans#　→　k1 = #k1#　　k2 = #k2#")
P("　Mu = p × b × d² × fyd × (1 − k2 / (β × k1) × p × fyd / f'cd) × 10⁻⁶")
P("　　 (b = #b#、d = #d#、p = #p#、fyd = #fyd#、f'cd = #fcd#)　= #Mu# kN･m")
P('　Mud = Mu / γb = #Mud# kN･m　(γb = #Gammab#)')

T('N15S05_OK.doc', 'limit state: bending check')
P('　γi × Md / Mud = #Gammai# × #Md# / #Mud# = #SyousaM#　#Fugou#　1.0　…　#Hantei#')

T('N15S05_OUT.doc', 'limit state: bending not checked')
P('　曲げ破壊形態が OUT のため、曲げ耐力の照査は行わない。')

T('N15S06.doc', 'limit state: shear capacity of the concrete')
P('#節#.5　せん断耐力の照査')
P('　(1)　#Wakuzai#の負担するせん断耐力')
P('　fvcd = 0.20 × ∛fcd = 0.20 × ∛#fcd# = #fvcdCalc#　#f##Soeji##fvcdAns#　→　fvcd = #fvcd# N/mm²')
P('　βd = ∜(1000 / d) = #BetadCalc#　#Bd##Soejid##BetadAns#　→　βd = #Betad#')
P('　βp = ∛(100 × p) = #BetapCalc#　#Bp##Soejip##BetapAns#　→　βp = #Betap#　(p = #p#)')
P('　Vcd = βd × βp × fvcd × b × d / γb = #Vcd# kN　(d = #d#、b = #b#、γb = #Gammab#)')

T('N15S07_1True.doc', 'limit state: shear capacity of the stirrups')
P('　(2)　スターラップの負担するせん断耐力')
P('　fwyd = fwyk / γs = #fwyk# / #GammaS# = #fwyd# N/mm²')
P('　z = d / 1.15 = #d# / 1.15 = #Z# mm')
P('　Vsd = Aw × fwyd × z / s / γb = #Aw# × #fwyd# × #Z# / #s# / #Gammab# × 10⁻³ = #Vsd# kN')

T('N15S07_1False.doc', 'limit state: no stirrups')
P('　(2)　スターラップを配置しないため、Vsd = 0 とする。')

T('N15S07_2.doc', 'limit state: design shear capacity')
P('　(3)　設計せん断耐力')
P('　Vyd = Vcd + Vsd = #Vcd# + #Vsd# = #Vyd# kN　(#Wakuzai#とスターラップ)')

T('N15S08_1True.doc', 'limit state: diagonal compression')
P('　(4)　腹部#Wakuzai#の斜め圧縮破壊')
P('　fwcd = 1.25 × √fcd = 1.25 × √#fcd# = #fwcdCalc#　#f##Soeji##fwcdAns#　→　fwcd = #fwcd# N/mm²')
P('　Vwcd = fwcd × b × d / γb = #Vwcd# kN　(b = #b#、d = #d#、γb = #Gammab#)')
P('　Vyd = #Vyd# #Fugou# Vwcd　より、#Hantei#')

T('N15S08_1False.doc', 'limit state: no diagonal compression check')
P('　(4)　スターラップを配置しないため、腹部#Wakuzai#の斜め圧縮破壊の照査は行わない。')

T('N15S08_OK.doc', 'limit state: shear check')
P('　γi × Vd / Vyd = #Gammai# × #Vd# / #Vyd# = #SyousaV#　#Fugou#　1.0　…　#Hantei#')

T('N15S08_OUT.doc', 'limit state: shear not checked')
P('　斜め圧縮破壊が OUT のため、せん断耐力の照査は行わない。')

T('N15S09.doc', 'limit state: stress of the tension bars')
P('#節#.6　使用限界状態の照査')
P('　(1)　鉄筋応力度')
P('　許容ひび割れ幅 wa は、引張鉄筋のかぶり c = #c# mm #waComent#')
P('　wa = #Keisuu# × c = #Keisuu# × #c# = #wa# mm')
P("　n' = Es / Ec = #Es# / #Ec# = #nDash#　p = #p#")
P("　k = √(2n'p + (n'p)²) − n'p = #k#　　j = 1 − k / 3 = #j#")
P('　σse = Md / (As × j × d) = #Md# × 10⁶ / (#As# × #j# × #d#) = #Sigmase# N/mm²')

T('N15S10.doc', 'limit state: bending crack width')
P('　(2)　曲げひび割れ幅')
P("　w = 1.1 × k1 × k2 × k3 × {4c + 0.7(cs − φ)} × (σse / (Es × 10³) + ε'csd)")
P("　　(k1 = #k1#、k2 = #k2#、k3 = 1 (鉄筋1段)、c = #c#、cs = #cs#、φ = #Phai#、σse = #Sigmase#、Es = #Es#、ε'csd = #Ecsd# ×10⁻⁶)")
P('　　= #w# mm')
P('　γi × w / wa = #Gammai# × #w# / #wa# = #Syousaw#　#Fugou#　1.0　…　#Hantei#')

T('N15S11.doc', 'limit state: shear cracking')
P('#節#.7　せん断ひび割れの照査（#Wakuzai#）')
P("　fcd = f'ck / γc = #fck# / #Gammac# = #fcd# N/mm²")
P('　fvcd = 0.20 × ∛fcd = #fvcdCalc#　#f##Soeji##fvcdAns#　→　#fvcd# N/mm²')
P('　Vcd = βd × βp × fvcd × b × d / γb = #Vcd# kN　(βd = #betad#、βp = #betap#、b = #b#、d = #d#、γb = #Gammab#)')

T('N15S11_VHantei.doc', 'limit state: is shear cracking checked')
P('　Vd = #Vd# kN　#Fugou#　0.7 × Vcd = 0.7 × #Vcd# = #7Vcd# kN')
P('　より、せん断ひび割れの検討#Hantei#')

T('N15S11_True.doc', 'limit state: stirrup stress')
P('　スターラップの応力度')
P('　σwpd = (Vd − Vcd) × s / (Aw × z) = (#Vd# − #Vcd#) × 10³ × #s# / (#Aw# × #z#) = #Sigmawpd# N/mm²')
P('　γi × σwpd / σa = #Gammai# × #Sigmawpd# / #Sigmaa# = #SyousaSigma#　#Fugou#　1.0　…　#Hantei#')

T('N15S11_False.doc', 'limit state: shear cracking without stirrups')
P('　スターラップを配置しないため、せん断ひび割れの検討が必要となる断面である。配筋を見直すこと。')

write('frame-limitstate-word.forms', '''# The Word templates of the limit-state verification of slope frames: the
# chapter and the tables and list of the report head.
# Generated by scripts/gen-frame-word.py; edit the script, not this file.
# Format: ../../KorvelData/form/README.md.
''')
