# The form-source helpers of the reaction-body report generators
# (gen-nori-forms.py, gen-block-forms.py): a page is laid out as rows of texts
# and fields and written to `out` in the form-source format
# (data/program/KorvelData/form/README.md).
import os, re, unicodedata
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
out = []

def tw(s, size=10.5):
    w = 0
    for ch in s:
        w += 2 if unicodedata.east_asian_width(ch) in 'WFA' and ord(ch) > 0x7f else 1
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

# Unit-label fields whose unit text opens a bracket it does not close: the
# text after the field must close it.
OPEN_LABELS = ('（kgf／cm', '（kgf／cm1', '（cm', 'cm／m', '（tf／m', '（tf／本', '（tf・m', '（tf', '（kgf',
               '（kgf・cm', '（tf／ヶ所')

def check_labels(name, row):
    row = [t for t in row if not isinstance(t, int)]
    for i, t in enumerate(row):
        if isinstance(t, tuple) and t[0] == 'f' and t[1].split('_')[0] in OPEN_LABELS:
            nxt = row[i + 1] if i + 1 < len(row) else ''
            assert isinstance(nxt, str) and nxt[:1] in ')²³', (name, t[1], 'unit label left open')

# Forms whose number fields are 800 wide at least (four digits and more):
# set by the generator.
WIDE = ()

