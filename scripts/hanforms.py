# The form-source helpers of the reaction-body report generators
# (gen-nori-forms.py, gen-block-forms.py): a page is laid out as rows of texts
# and fields and written to `out` in the form-source format
# (data/program/KorvelData/form/README.md).
import os, re
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
out = []

def tw(s, size=10.5):
    # As the report engine measures: every character outside ASCII is double-
    # byte in CP932 and one em wide (°, × and − too), but half-width katakana.
    w = 0
    for ch in s:
        w += 1 if ord(ch) < 0x80 or 0xFF61 <= ord(ch) <= 0xFF9F else 2
    return int(w * size * 35.3 / 2) + 60

FIELD = re.compile(r'\{([^}:]+)(?::(\d+))?(?::(left|center|right))?(?::(super))?\}')

def items(row):
    """Splits a row string into texts and fields."""
    res = []
    pos = 0
    for m in FIELD.finditer(row):
        if m.start() > pos:
            t = row[pos:m.start()].strip(' ')
            if t: res.append(t)
        res.append(('f', m.group(1), int(m.group(2) or 1500), m.group(3) or 'right') + (('super',) if m.group(4) else ()))
        pos = m.end()
    t = row[pos:].strip(' ')
    if t: res.append(t)
    return res

# Units that follow the unit system. A unit written right after a value field
# ("{Td} kN/本") becomes a label field named by its gravitational text, which
# the report fills with the unit of its system: (SI text, label, text kept
# after the label, gravitational text). Longer units first.
UNITS = [('kN/ヶ所', 'tf／ヶ所', '', 'tf/ヶ所'), ('kN/本', 'tf／本', '', 'tf/本'), ('kN･m', 'tf・m', '', 'tf･m'),
         ('kN/m³', 'kgf／cm1', '³', 'kgf/cm'), ('kN/m²', 'tf／m', '²', 'tf/m'), ('kN/m', 'tf／m', '', 'tf/m'),
         ('N･mm/mm', 'kgf・cm', '/', 'kgf･cm'), ('N･mm', 'kgf・cm', '', 'kgf･cm'), ('N/mm²', 'kgf／cm', '²', 'kgf/cm'),
         ('kN', 'tf', '', 'tf'), ('N', 'kgf', '', 'kgf')]
# Pages whose lengths are millimetres in SI and centimetres in the
# gravitational system (the steel pedestal) add these.
LENGTHS = [('N/mm', 'kgf／cm', '', 'kgf/cm'), ('mm³', 'cm', '³', 'cm'), ('mm²', 'cm', '²', 'cm'), ('mm', 'cm', '', 'cm')]
# A modulus "×10{power} kN/m²" is kgf/cm² in the gravitational system.
MODULUS = ('kgf／cm1', '²', 'kgf/cm')
# Forms whose values are SI in both systems (set by the generator): their
# units stay as written.
SI_ONLY = ()

def _label_name(base, used):
    name, k = base, 0
    while name in used:
        k += 1
        name = f'{base}_{k}'
    used.add(name)
    return name

def split_unit(text, prev_field, units=None):
    """The unit that text begins with, after the value field prev_field:
    (label, SI text, gravitational text, text kept after the label, the rest),
    or None when text begins with no unit of the list (UNITS, or units)."""
    for si, lab, tail, grav in units or UNITS:
        if not text.startswith(si): continue
        rest = text[len(si):]
        if rest and ((rest[0].isascii() and rest[0].isalnum()) or rest[0] in '²³/'): continue
        if si == 'kN/m²' and prev_field.startswith('Eべき乗'): lab, tail, grav = MODULUS
        return lab, si, grav, tail, rest.lstrip(' ')
    return None

def unit_fields(row, used):
    """The row with every unit after a value field turned into a label field."""
    res = []
    for t in row:
        prev = next((r for r in reversed(res) if not isinstance(r, int)), None)
        u = split_unit(t, prev[1]) if isinstance(t, str) and isinstance(prev, tuple) and prev[0] == 'f' else None
        if not u:
            res.append(t)
            continue
        lab, si, grav, tail, rest = u
        res.append(('f', _label_name(lab, used), max(tw(si[:len(si) - len(tail)]), tw(grav)), 'left'))
        if si == 'N･mm/mm':
            res += ['/', ('f', _label_name('cm', used), max(tw('mm'), tw('cm')), 'left')]
        elif tail:
            res.append(tail)
        if rest: res.append(rest)
    return with_exponents(res)

EXPONENTS = ('²', '³')

def with_exponents(row):
    """The row with the exponent written after a unit-label field (and the
    bracket such a label opens, closed right after it) taken into the label:
    "{（kgf／cm}²)" becomes "{（kgf／cm²）}", so that the exponent sits against
    the unit in both systems, whichever unit text is the wider."""
    res = []
    for t in row:
        prev = res[-1] if res else None
        if (isinstance(t, str) and t[:1] in EXPONENTS and isinstance(prev, tuple) and prev[0] == 'f'
                and label_base(prev[1]) in LABELS and not label_base(prev[1]).endswith('）')):
            base = label_base(prev[1])
            copy = prev[1][len(base):]
            name, rest = base + t[0], t[1:]
            if base.startswith('（') and rest[:1] in (')', '）'):
                name, rest = name + '）', rest[1:]
            name += copy
            res[-1] = ('f', name, 0, 'left') + prev[4:]
            if rest.strip(' '): res.append(rest.lstrip(' '))
            continue
        res.append(t)
    return res

def form(name, rows, height=None, title=None, x0=1500, rowh=540, size=10.5, top=0):
    if not name.startswith(SI_ONLY):
        used = set()
        for r in rows:
            for t in (items(r) if isinstance(r, str) else r if isinstance(r, list) else []):
                if isinstance(t, tuple) and t[0] == 'f': used.add(t[1])
        rows = [unit_fields(items(r) if isinstance(r, str) else r, used) if isinstance(r, (str, list)) and r != '-' else r
                for r in rows]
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
        if isinstance(r, tuple) and r[0] == 'wrap':
            # A long sentence: one field over several lines.
            lines = r[2] if len(r) > 2 else 2
            x = x0 + 300
            body.append(f"row {y} {rowh * lines}")
            if len(r) > 3:
                body.append(f"text {x} {tw(r[3], size)} : {r[3]}")
                x += tw(r[3], size)
            body.append(f"field {r[1]} {x} {21000 - x0 - x} align=left wrap")
            y += rowh * lines
            continue
        body.append(f"row {y} {rowh}")
        x = x0 + 300
        for t in (items(r) if isinstance(r, str) else r):
            if isinstance(t, int):
                x = x0 + 300 + t
            elif isinstance(t, tuple) and t[0] == 'back':
                # The next item over the one before (one of two fields is set).
                x -= t[1] + 60
            elif isinstance(t, tuple):
                _, fname, w, align = t[:4]
                if align == 'right' and name.startswith(WIDE): w = max(w, 800)
                w = max(w, label_width(fname, size), FIT.get(name, {}).get(label_base(fname), 0))
                extra = ' super' if len(t) > 4 else ''
                body.append(f"field {fname} {x} {w} align={align}{extra}")
                x += w + 60
            else:
                w = tw(t, size)
                body.append(f"text {x} {w} : {t}")
                x += w
        check_labels(name, items(r) if isinstance(r, str) else r)
        y += rowh
    h = height or (y + 200)
    assert y <= h + 1, (name, y, h)
    out.append(f"form {name}.jfm size 21000 {h}")
    out.extend(body)
    out.append("")

# The unit-label fields the reports fill (named by their gravitational text,
# with the system's unit at run time): a field is at least as wide as that
# text, which is never narrower than its SI twin.
LABELS = ('tf／本', 'tf／m', 'kgf／cm', 'kgf／cm1', '（kgf／cm1', 'tf・m', 'tf', 'tf／ヶ所', 'cm', 'kgf', 'kgf・cm',
          '（tf／本', '（tf／m', '（kgf／cm', '（tf・m', '（tf', '（tf／ヶ所', '（cm', 'cm／m', '（kgf', '（kgf・cm',
          '（tf／本）', '（tf／m）', '（kgf／cm）', '（tf・m）', '（tf）', '（tf／ヶ所）', '（cm）', '（kgf）', '（kgf・cm）', 'kg／m）')

def label_base(fname):
    """A label field's name without its copy number."""
    return re.sub(r'_\d+$', '', fname)

def is_label(fname):
    base = label_base(fname)
    if base.startswith('（') and base.endswith('）') and base[-2:-1] in EXPONENTS: base = base[:-1]
    if base[-1:] in EXPONENTS: base = base[:-1]
    return base in LABELS

def label_width(fname, size):
    if not is_label(fname): return 0
    grav = label_base(fname).translate(str.maketrans('／（）・', '/()･')).replace('1', '')
    return tw(grav, size)

# Unit-label fields whose unit text opens a bracket it does not close: the
# text after the field must close it.
def opens_bracket(fname):
    base = label_base(fname)
    return is_label(fname) and (base.startswith('（') or base.startswith('cm／m')) and not base.endswith('）')

def check_labels(name, row):
    row = [t for t in row if not isinstance(t, int)]
    for i, t in enumerate(row):
        if isinstance(t, tuple) and t[0] == 'f' and opens_bracket(t[1]):
            nxt = row[i + 1] if i + 1 < len(row) else ''
            assert isinstance(nxt, str) and nxt[:1] in ')²³', (name, t[1], 'unit label left open')
        if isinstance(t, tuple) and t[0] == 'f' and is_label(t[1]):
            nxt = row[i + 1] if i + 1 < len(row) else ''
            assert not (isinstance(nxt, str) and nxt[:1] in EXPONENTS), (name, t[1], 'exponent apart from its unit')

# The widths fields of a form need for the widest text they take, where the
# row gives them less (a format's trailing blanks count: the page narrows a
# text wider than its field): form name -> field (copies alike) -> width.
FIT = {
    'H124': {'σsa': 1500, 'σck': 1500, 'σca': 1500, 'τca': 1500, 'τpa': 1500, 'τoa': 1500},
    'H131_2': {'l1': 1150, 'l2': 1150, 'qa': 1350}, 'J131_3': {'qa': 1350, 'b': 1000, 'Td名': 600},
    'J131_4': {'qa': 1350, 'b': 1000, 'Td名': 600}, 'R131_2': {'qa': 1350}, 'R131_4': {'qa': 1350},
    'H141_1': {'b': 1000, 'd': 1000, 'h': 1000, 'u': 1000}, 'H142_2': {'b': 1000}, 'H181': {'up': 1150},
    'HH100_1T_1': {'d': 1500}, 'HH100_1T_1_Universal': {'d': 1500}, 'RR100_1T_1': {'d': 1500, 'l1n': 1150, 'l2n': 1150},
    'J121e_2': {'b': 1150, 'd': 1150, 'h': 1150}, 'JJ100_1S': {'フィールド': 800},
    'N123': {'Titleτoa': 6400, 'Titleσck': 6400, 'Titleσca': 6400, 'Titleτca': 6400},
    'N152_1': {'As': 1500, '引張as': 1500}, 'N152_2': {'As': 1500, '引張as': 1500, 'Asdash': 1500, '圧縮as': 1500},
    'N152_3': {'As': 1500, 'j': 1000, 'm': 1000},
    'N15X_1': {'Titleτo': 5600, 'Titleτc': 5600, 'j': 1000}, 'N15X_2': {'Titleτo': 5600, 'Titleτc': 5600, 'j': 1000},
    'N15X_3': {'Titleτo': 5600, 'Titleτc': 5600, 'j': 1000}, 'N15X_4': {'Titleτo': 5600, 'Titleτc': 5600, 'j': 1000},
    'N15y_1': {'As': 1500, 'as': 1500, 'asbar': 1500, 'j': 1000}, 'N15y_2': {'As': 1500, 'as': 1500, 'asbar': 1500, 'j': 1000},
    'N172_1': {'Aa': 1500}, 'N172_2': {'Aa': 1500}, 'N173': {'A': 1700, 'Aa': 1500, 'Td名': 600},
    'NS124_2': {'β': 1150, 'β1': 1150, 'β2': 1150, 'フィールド': 800},
    'NS124_4': {'β': 1150, 'β1': 1150, 'β2': 1150, 'フィールド': 800},
    'NS141_2': {'Td名': 600}, 'NS141_3': {'Td名': 600}, 'NS141_4': {'Td名': 600}, 'NTugite': {'σsa': 1000},
}

# Forms whose number fields are 800 wide at least (four digits and more):
# set by the generator.
WIDE = ()


def ascii_heading(text):
    """The heading's number in ASCII digits: "２．１　形状寸法" gives "2.1　形状寸法",
    a chapter alone keeps its full-width point ("2．設計条件"); a section after
    the chapter counter's field ("．２　...") takes the ASCII point (".2　...")."""
    num = text.split('　')[0] if '　' in text else text
    digits = ''.join(chr(ord(c) - 0xFEE0) if '０' <= c <= '９' else c for c in num)
    if '　' in text and digits.count('．') > 0 and not digits.endswith('．'):
        digits = digits.replace('．', '.')
    return digits + text[len(num):]
