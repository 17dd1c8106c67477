#!/usr/bin/env python3
"""How rough is rough: the screen, the report's closer calculation and
ngspice side by side, for a few telling designs and as the spread over a
few hundred random ones.

Writes each design as a settings file, lets the built program write its
netlist (NAME --spice FILE) and its report (NAME --report FILE), runs
ngspice -b on the netlist and puts the screen's values (the netlist's echo
lines) and the closer ones beside ngspice's into tables: in English into
README.md, in German into the description files, each between its marker
lines. The random designs come from a fixed seed, so the tables are the
same from run to run.

    tools/roughness.py BUILD_DIR           rewrite the tables
    tools/roughness.py BUILD_DIR --check   exit 1 where a table is not current
"""
import math
import os
import random
import statistics
import re
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The settings files' layouts: (field, 'r' an 80-bit real or 'f' a flag),
# and the defaults each program starts from.
LAYOUTS = {
    'vardek': [('Ub', 'r'), ('ir1', 'r'), ('ir2', 'r'), ('w_anz', 'f'), ('reihe', 'f'),
               ('w_anzj', 'f'), ('Uc', 'r'), ('irc', 'r'), ('ire', 'r'), ('irp', 'r'),
               ('Ver', 'r'), ('Ube', 'r')],
    'solmir': [('Ub', 'r'), ('Ue', 'r'), ('ir1', 'r'), ('ir2', 'r'), ('w_anzr', 'f'),
               ('w_anze', 'f'), ('w_anzj', 'f'), ('ire', 'r'), ('irp', 'r'), ('Ver', 'r'),
               ('Ube', 'r'), ('reihe', 'f')],
    'tigrun': [('Ub', 'r'), ('irv', 'r'), ('Uv', 'r'), ('Rc', 'r'), ('Ver', 'r')],
}
DEFAULTS = {
    'vardek': dict(Ub=5, ir1=61, ir2=52, w_anz=2, reihe=1, w_anzj=1, Uc=2.5, irc=45, ire=31,
                   irp=0, Ver=400, Ube=0.6),
    'solmir': dict(Ub=5, Ue=2.5, ir1=65, ir2=68, w_anzr=2, w_anze=2, w_anzj=1, ire=49, irp=7,
                   Ver=400, Ube=0.6, reihe=1),
    'tigrun': dict(Ub=5, irv=73, Uv=2, Rc=1000, Ver=400),
}

# What is compared: the screen's number (a pattern on the echo lines) and
# ngspice's vector, scaled to the screen's unit.
QUANTITIES = {
    'Ic': (r'Ic=? (-?[0-9.]+) mA', '@q1[ic]', 1000),
    'Uc': (r'Uc= (?:1/2 Ub=)?(-?[0-9.]+) V', 'v(c)', 1),
    'Ue': (r'Ue= (?:1/2 Ub=)?(-?[0-9.]+) V', 'v(e)', 1),
    'UBasis': (r'UBasis= (-?[0-9.]+) V', 'v(b)', 1),
    'Uce': (None, 'v(c)', 1),  # the screen's fixed 0.2 V
    'gain': (r'Verstaerkung: (?:[0-9.]+-)?(-?[0-9.]+)', 'gain', 1),
}

# The designs: program, changes to the defaults, the quantities, the
# model's current gain (None: ß as on the screen, else a factor on ß), and
# what it shows, in English and in German; "{m}" and "{Rv}" stand for the
# screen's own values.
DESIGNS = [
    ('vardek', {}, ['Ic', 'Uc', 'gain'], None, 'defaults', 'Grundwerte'),
    ('vardek', {}, ['Ic', 'Uc', 'gain'], 1e12 / 400,
     'defaults, BF = 10^12', 'Grundwerte, BF = 10^12'),
    ('vardek', {'ir1': 67}, ['Ic', 'Uc'], None,
     'R1 330 kOhm ("Iq zu klein")', 'R1 330 kOhm ("Iq zu klein")'),
    ('vardek', {'ire': 13}, ['Ic', 'gain'], None, 'Re 10 Ohm', 'Re 10 Ohm'),
    ('solmir', {}, ['Ic', 'Ue'], None, 'defaults', 'Grundwerte'),
    ('solmir', {}, ['Ic', 'Ue'], 1e12 / 400,
     'defaults, BF = 10^12', 'Grundwerte, BF = 10^12'),
    ('solmir', {'ir1': 67}, ['Ic', 'Ue'], None,
     'R1 330 kOhm ("Iq zu klein")', 'R1 330 kOhm ("Iq zu klein")'),
    ('tigrun', {}, ['Ic', 'Uce'], None, 'defaults, m = {m}', 'Grundwerte, m = {m}'),
    ('tigrun', {'irv': 111}, ['Ic', 'Uce'], None, 'Rv {Rv}, m = {m}', 'Rv {Rv}, m = {m}'),
    ('tigrun', {'irv': 111}, ['Ic', 'Uce'], 1 / 3,
     'Rv {Rv}, m = {m}, BF = ß/3', 'Rv {Rv}, m = {m}, BF ß/3'),
    ('tigrun', {'irv': 123}, ['Ic', 'Uce'], None, 'Rv {Rv}, m = {m}', 'Rv {Rv}, m = {m}'),
    ('tigrun', {'irv': 129}, ['Ic', 'Uce'], None, 'Rv {Rv}, m = {m}', 'Rv {Rv}, m = {m}'),
]

TRAILER = (b'\r\n\r\n In dieser Datei sind Ihre Einstellwerte zwischengespeichert.\r\n'
           b' Es sind folgende:\r\n Widerstaende usw.!\r\n')


def real80(x):
    """The 80-bit extended real of a double, little-endian: exact."""
    if x == 0:
        return bytes(10)
    sign = 0x8000 if x < 0 else 0
    mantissa, exponent = math.frexp(abs(x))  # x = m * 2**e, 0.5 <= m < 1
    significand = int(mantissa * (1 << 64))
    return struct.pack('<QH', significand, sign | (exponent - 1 + 16383))


def settings_file(program, changes):
    values = dict(DEFAULTS[program], **changes)
    out = b''
    for field, kind in LAYOUTS[program]:
        out += real80(float(values[field])) if kind == 'r' else bytes([values[field]])
    return out + TRAILER


def run(argv, **kw):
    return subprocess.run(argv, capture_output=True, text=True, check=True, **kw).stdout


# The closer calculation's line of each quantity, and the unit prefixes.
CLOSER = {'Ic': 'Ic=', 'Uc': 'Uc=', 'Ue': 'Ue=', 'UBasis': 'UBasis=', 'Uce': 'Uce=',
          'gain': 'Verstärkung='}
PREFIX = {'G': 1e9, 'M': 1e6, 'k': 1e3, 'm': 1e-3, 'µ': 1e-6, 'n': 1e-9, 'p': 1e-12}


def closer_values(report):
    """The closer section's values in base units, and its hints."""
    section = report.split('\nNachrechnung', 1)[1] if '\nNachrechnung' in report else ''
    body, _, hints = section.partition('\nHinweise')
    values = {}
    for line in body.splitlines()[1:]:
        m = re.match(r'^(.*=) +(-?[0-9.]+(?:e[-+][0-9]+)?)(?: (\S+))?$', line)
        if m:
            unit = m.group(3) or ''
            factor = PREFIX.get(unit[0], 1) if len(unit) > 1 and unit not in ('Hz', 'Ohm') else 1
            values[m.group(1)] = float(m.group(2)) * factor
    return values, hints


def simulate(build, program, changes, factor, settings=None):
    with tempfile.TemporaryDirectory() as tmp:
        rem = os.path.join(tmp, program + '.rem')
        with open(rem, 'wb') as f:
            f.write(settings or settings_file(program, changes))
        report = run([os.path.join(build, program), '--report', rem])
        closer = closer_values(report)
        spice = subprocess.run([os.path.join(build, program), '--spice', rem],
                               capture_output=True, text=True)
        if spice.returncode != 0:
            return None, {}, closer
        netlist = spice.stdout
        if factor:
            bf = float(re.search(r'BF=([^ )]+)', netlist).group(1)) * factor
            netlist = re.sub(r'BF=[^ )]+', f'BF={bf:.6g}', netlist)
        cir = os.path.join(tmp, 'design.cir')
        with open(cir, 'w') as f:
            f.write(netlist)
        out = run(['ngspice', '-b', cir], cwd=tmp)
    vectors = dict(re.findall(r'^(\S+) = (\S+)$', out, re.M))
    screen = ' '.join(re.findall(r'^Bildschirm: (.*)$', out, re.M))
    return screen, vectors, closer


def rows(build):
    for program, changes, quantities, factor, english, german in DESIGNS:
        screen, vectors, (closer, _) = simulate(build, program, changes, factor)
        named = {}
        for key, pattern in (('m', r'\(m\) ==> ([0-9.]+)'), ('Rv', r'Rv= ([0-9.]+ Kohm)')):
            found = re.search(pattern, screen)
            named[key] = found.group(1) if found else ''
        english, german = english.format(**named), german.format(**named)
        for q in quantities:
            pattern, vector, scale = QUANTITIES[q]
            shown = re.search(pattern, screen).group(1) if pattern else '0.200'
            decimals = len(shown.split('.')[1]) if '.' in shown else 0
            value = float(vectors[vector]) * scale
            spice = f'{value:.{decimals}f}'
            near = closer.get(CLOSER[q])
            if near is None and q == 'Uce':
                near = closer.get('Uce=')
            near_text = f'{near * scale:.{decimals}f}' if near is not None and not factor else ''
            change = (value - float(shown)) / float(shown) * 100
            unit = {'Ic': 'mA', 'gain': ''}.get(q, 'V')
            if abs(change) < 0.05:
                change_text = '0.0 %'
            elif abs(change) < 1:
                change_text = f'{change:+.1f} %'
            else:
                change_text = f'{change:+.0f} %'
            yield program, english, german, q, f'{shown} {unit}'.strip(), \
                f'{near_text} {unit}'.strip() if near_text else '–', f'{spice} {unit}'.strip(), \
                change_text


def markdown(table):
    lines = ['| program | design | quantity | screen | closer | ngspice | ngspice − screen |',
             '|---|---|---|---:|---:|---:|---:|']
    for program, english, _, q, shown, near, spice, change in table:
        lines.append(f'| `{program}` | {english} | {q} | {shown} | {near} | {spice} | {change} |')
    return '\n'.join(lines) + '\n'


def plain(table, program, spread):
    mine = [r for r in table if r[0] == program]
    width = max(len(r[2]) for r in mine)
    head = (f"  {'Entwurf':<{width}} {'Größe':<6} {'Bildsch.':>9} {'Nachr.':>9}"
            f" {'ngspice':>9} {'Abw.':>6}")
    lines = [head, '  ' + '-' * (len(head) - 2)]
    for _, _, german, q, shown, near, spice, change in mine:
        q = {'gain': 'Verst.'}.get(q, q)
        lines.append(f'  {german:<{width}} {q:<6} {shown:>9} {near:>9} {spice:>9} {change:>6}')
    s = spread[program]
    lines.append('')
    lines.append(f"  {s['n']} Zufallsentwürfe (fester Startwert), Abweichung von ngspice,")
    lines.append('  Median / 90 %-Quantil:')
    for q, (screen, closer) in s['spread'].items():
        q = {'gain': 'Verst.'}.get(q, q)
        lines.append(f'  {q:<6} Bildschirm {screen[0]:.1f} % / {screen[1]:.1f} %,'
                     f' Nachrechnung {closer[0]:.2f} % / {closer[1]:.2f} %')
    lines.append(f"  ohne Warnung auf dem Bildschirm: {s['negative']} mit berechnetem")
    lines.append(f"  Widerstand <= 0, {s['saturated']} gesättigt, {s['silent']} mit Ic mehr als"
                 " 10 % neben ngspice")
    return '\n'.join(lines) + '\n'


# The random designs: what a user sets up, each input uniform over a
# sensible span (the resistors by series index, so logarithmically), Uc and
# Ue set by hand in a third of them, from a fixed seed.
def random_settings(program, rnd):
    ub = round(rnd.uniform(3, 30), 1)
    if program == 'tigrun':
        return dict(Ub=ub, irv=rnd.randrange(49, 122), Uv=round(rnd.uniform(2, 15), 1),
                    Rc=round(10 ** rnd.uniform(2, 4)), Ver=round(10 ** rnd.uniform(1.7, 2.7)))
    common = dict(Ub=ub, ir1=rnd.randrange(37, 74), ir2=rnd.randrange(37, 74), reihe=1,
                  w_anzj=1 if rnd.random() < 2 / 3 else 2,
                  irp=0 if rnd.random() < 0.5 else rnd.randrange(1, 11),
                  Ver=round(10 ** rnd.uniform(1.7, 2.7)), Ube=round(rnd.uniform(0.55, 0.75), 2))
    if program == 'vardek':
        return dict(common, w_anz=rnd.choice((1, 2)), Uc=round(rnd.uniform(0.3, 0.7) * ub, 2),
                    irc=rnd.randrange(37, 62), ire=rnd.randrange(13, 50))
    return dict(common, w_anzr=rnd.choice((1, 2)), w_anze=2,
                Ue=round(rnd.uniform(0.3, 0.7) * ub, 2), ire=rnd.randrange(37, 62))


def percentiles(values):
    values = sorted(values)
    return statistics.median(values), values[min(len(values) - 1, int(0.9 * len(values)))]


def spread(build, program, count=300, seed=20261226):
    rnd = random.Random(seed)
    errors = {'Ic': ([], [])}
    if program == 'vardek':
        errors['gain'] = ([], [])
    negative = saturated = silent = 0
    for _ in range(count):
        values = random_settings(program, rnd)
        screen, vectors, (closer, hints) = simulate(build, program, {}, None,
                                                    settings_file(program, values))
        if screen is None:
            negative += 1
            continue
        if 'Sättigung' in hints:
            saturated += 'FEHLER' not in screen
            continue
        warned = 'FEHLER' in screen or 'grenze' in screen
        for q, (rough, near) in errors.items():
            if q == 'gain' and values['irp'] != 0:
                continue  # the screen's gain is a range over the trimmer
            pattern, vector, scale = QUANTITIES[q]
            found = re.search(pattern, screen)
            if not found or vector not in vectors:
                continue
            spice = float(vectors[vector]) * scale
            if spice == 0:
                continue
            shown = float(found.group(1))
            rough.append(abs(shown - spice) / abs(spice) * 100)
            near.append(abs(closer[CLOSER[q]] * scale - spice) / abs(spice) * 100)
            if q == 'Ic' and rough[-1] > 10 and not warned:
                silent += 1
    return {'n': count, 'negative': negative, 'saturated': saturated, 'silent': silent,
            'spread': {q: (percentiles(r), percentiles(n)) for q, (r, n) in errors.items() if r}}


def markdown_spread(spreads):
    lines = ['| program | random designs | quantity | screen: median, 90th percentile |'
             ' closer: median, 90th percentile |', '|---|---:|---|---:|---:|']
    for program, s in spreads.items():
        for q, (screen, closer) in s['spread'].items():
            lines.append(f"| `{program}` | {s['n']} | {q} | {screen[0]:.1f} %, {screen[1]:.1f} % |"
                         f" {closer[0]:.2f} %, {closer[1]:.2f} % |")
    lines.append('')
    lines.append('Where the screen says nothing (no "FEHLER"): ' + '; '.join(
        f"`{p}` {s['negative']} with a computed resistor at or below zero (no netlist), "
        f"{s['saturated']} saturated, {s['silent']} with Ic more than 10 % off"
        for p, s in spreads.items()) + '.')
    return '\n'.join(lines) + '\n'


BEGIN = {'md': '<!-- table made by tools/roughness.py: do not edit -->\n',
         'txt': '  [Tabelle von tools/roughness.py, nicht von Hand]\n'}
END = {'md': '<!-- end of the table -->\n', 'txt': '  [Ende der Tabelle]\n'}


def replaced(text, kind, table, path):
    start, end = text.find(BEGIN[kind]), text.find(END[kind])
    if start < 0 or end < start:
        sys.exit(f'{path}: no marker lines for the table')
    return text[:start + len(BEGIN[kind])] + table + text[end:]


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != '--check'):
        sys.exit(__doc__)
    build, check = sys.argv[1], len(sys.argv) == 3
    table = list(rows(build))
    spreads = {program: spread(build, program) for program in LAYOUTS}
    targets = [('README.md', 'md', markdown(table) + '\n' + markdown_spread(spreads))]
    for program in LAYOUTS:
        targets.append((f'docs/{program.upper()}.TXT', 'txt', plain(table, program, spreads)))
    stale = []
    for name, kind, content in targets:
        path = os.path.join(ROOT, name)
        with open(path, encoding='utf-8') as f:
            text = f.read()
        new = replaced(text, kind, content, name)
        if new != text:
            stale.append(name)
            if not check:
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(new)
    if check and stale:
        sys.exit('not current: ' + ', '.join(stale) + f' (tools/roughness.py {build})')


if __name__ == '__main__':
    main()
