#!/usr/bin/env python3
"""Derives the norms table data/normer-nnr2023.csv from the NNR 2023 reference values
(data/nnr2023-reference-values.csv) and, for energy and the energy-derived grams that NNR 2023
gives no daily figure for, from the NNR 2012 table data/normer.csv. data/README.md says how
every column of every row is derived; this script is that description as code.

    python3 scripts/derive-nnr2023-norms.py            # writes data/normer-nnr2023.csv
    python3 scripts/derive-nnr2023-norms.py --check    # fails when the file is not up to date
    python3 scripts/derive-nnr2023-norms.py --explain  # which NNR groups each row takes

Writing the table keeps every row it changes in data/normer-nnr2023-superseded.csv: a working
directory that still holds such a row has not changed it, so the program offers the new one.
"""
import csv
import io
import re
import sys
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
SOURCE = DATA / "nnr2023-reference-values.csv"
NNR2012 = DATA / "normer.csv"
TARGET = DATA / "normer-nnr2023.csv"
SUPERSEDED = DATA / "normer-nnr2023-superseded.csv"
# Where the program keeps a norm's name and the title made of it.
RECORDS_H = ROOT / "src" / "core" / "person" / "Records.h"

INF = float("inf")
SET = "NNR 2023"
# Short enough that the title of every row fits in a saved calculation (see name_limit).
PROVISIONAL = "NNR 2023, preliminär"

# The NNR 2023 life-stage groups as ages in years, from inclusive, to exclusive ("1-3 y" is
# from the first to the fourth birthday; the infants' groups are given in the table as 0.5-1).
GROUPS = {
    "infants 7-11 mo": (0.5, 1),
    "children 1-3 y": (1, 4),
    "children 4-6 y": (4, 7),
    "children 7-10 y": (7, 11),
}
for sex, word in (("M", "males"), ("F", "females")):
    for lo, hi, label in ((11, 15, "11-14 y"), (15, 18, "15-17 y"), (18, 25, "18-24 y"),
                          (25, 51, "25-50 y"), (51, 71, "51-70 y"), (71, INF, ">70 y")):
        GROUPS[f"{word} {label}"] = (lo, hi)


def groups_for(sex):
    """The groups a person of this sex ("M", "F" or None for children) can belong to."""
    word = {"M": "males ", "F": "females "}.get(sex)
    return [g for g in GROUPS
            if g.startswith(("infants", "children")) or (word and g.startswith(word))]


def overlap(a, b):
    return max(0.0, min(a[1], b[1]) - max(a[0], b[0]))


def larger_part(interval, candidates):
    """The candidates (name -> interval) covering the larger part of interval: one, or the
    two that cover it equally."""
    cover = {name: overlap(interval, span) for name, span in candidates.items()}
    best = max(cover.values())
    assert best > 0, interval
    return [name for name, c in cover.items() if c == best]


# The rows of the 2012 table, in their order: number, sex, ages [from, to), active.
# Rows 30 and 31 (pregnant, lactating) have their own NNR groups.
BANDS = {}
for base, sex in ((0, "M"), (10, "F")):
    for i, span in enumerate(((11, 15), (15, 19), (19, 31), (31, 61), (61, 76), (76, INF))):
        BANDS[base + 1 + i] = (sex, span, False)
    for i, span in enumerate(((15, 19), (19, 31), (31, 61), (61, 76))):
        BANDS[base + 7 + i] = (sex, span, True)
for nr, span in ((21, (0.5, 1)), (22, (1, 2)), (23, (2, 6)), (24, (6, 10)), (25, (10, 11))):
    BANDS[nr] = (None, span, False)

# Rows with NNR 2023's own groups, at numbers the 2012 table leaves free.
EXTRA = [
    (32, "Man 18-24 år", "males 18-24 y"), (33, "Man 25-50 år", "males 25-50 y"),
    (34, "Man 51-70 år", "males 51-70 y"), (35, "Man 71 år och äldre", "males >70 y"),
    (36, "Kvinna 18-24 år", "females 18-24 y"), (37, "Kvinna 25-50 år", "females 25-50 y"),
    (38, "Kvinna 51-70 år", "females 51-70 y"), (39, "Kvinna 71 år och äldre", "females >70 y"),
    (40, "Barn 7-11 månader", "infants 7-11 mo"), (41, "Barn 1-3 år", "children 1-3 y"),
    (42, "Barn 4-6 år", "children 4-6 y"), (43, "Barn 7-10 år", "children 7-10 y"),
]

# Nutrient number -> NNR 2023 nutrient taken as its RI, or its AI where there is no RI.
RI_OR_AI = {
    24: "vitamin A", 25: "vitamin D", 26: "vitamin E", 28: "vitamin C", 29: "riboflavin",
    32: "vitamin B6", 33: "vitamin B12", 34: "calcium", 35: "phosphorus", 36: "iron",
    37: "magnesium", 39: "potassium", 40: "zinc", 64: "folate", 65: "selenium",
}
THIAMIN, NIACIN_EQ, SODIUM, FIBRE = 27, 31, 38, 48
PER_MJ = {THIAMIN: "thiamin", NIACIN_EQ: "niacin"}
FIBRE_PER_MJ = Decimal(3)  # NNR 2023: at least 3 g/MJ (adults); 2012 used it from 11 years

ENERGY_KJ, ENERGY_KCAL = 15, 16
KJ_PER_KCAL = Decimal("4.184")
DATUM = 7
# The 2012 table's energy shares in per cent and the kJ a gram gives: protein, fat,
# carbohydrate, saturated, monounsaturated, polyunsaturated fatty acids. Its under-twos have
# their own split; read_2012 checks that every 2012 row's grams are its energy so divided.
KJ_PER_GRAM = {19: 17, 20: 37, 21: 17, 41: 37, 42: 37, 43: 37}
SPLIT_UNDER_2 = {19: 10, 20: 35, 21: 55, 41: 10, 42: 15, 43: 7}
SPLIT_FROM_2 = {19: 15, 20: 32, 21: 53, 41: 10, 42: 15, 43: 7}


def text_of(d):
    """A number as the 2012 file writes it: no exponent, no trailing zeros."""
    s = format(d.normalize(), "f")
    return "0" if s in ("-0", "") else s


def rounded(d, step):
    """d to a multiple of step, halves to even (as the 2012 values were rounded)."""
    return (d / step).quantize(Decimal(1), ROUND_HALF_EVEN) * step


def split_2012(nr):
    """The energy split of a 2012 row: the under-twos' own, else the older children's and
    adults' (pregnancy and lactation have no band)."""
    band = BANDS.get(nr)
    return SPLIT_UNDER_2 if band and band[1][1] <= 2 else SPLIT_FROM_2


def name_limit():
    """The characters of a norm's title that a saved calculation keeps (kNormNameLength)."""
    found = re.search(r"kNormNameLength\s*=\s*(\d+)", RECORDS_H.read_text(encoding="utf-8"))
    assert found, f"no kNormNameLength in {RECORDS_H}"
    return int(found.group(1))


def title(row):
    """The title a click on the row gives, as StandardNormText composes it; a saved
    calculation's .norm file keeps it as the norm's name, cut to name_limit()."""
    kj, kcal = (Decimal(row[n - 1]).quantize(Decimal(1), ROUND_HALF_UP)
                for n in (ENERGY_KJ, ENERGY_KCAL))
    return f"Norm: {row[1]}  {kj} kJ/dag ({kcal} kcal/dag)"


def read_source():
    """The values by (nutrient, group, kind), and Table 22's adult values by (nutrient, sex)."""
    values, table22 = {}, {}
    with open(SOURCE, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if row["table"] == "Table 22":
                key, into = (row["nutrient"], row["sex"]), table22
            else:
                key, into = (row["nutrient"], row["group"], row["kind"]), values
            assert key not in into, key
            into[key] = (row["value"], row["unit"])
    return values, table22


def read_2012():
    with open(NNR2012, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    old = {int(r[0]): r for r in rows[1:]}
    for nr, r in old.items():
        energy = Decimal(r[ENERGY_KJ - 1])
        made = {ENERGY_KCAL: rounded(energy / KJ_PER_KCAL, 1)}
        for n, per_cent in split_2012(nr).items():
            made[n] = rounded(energy * per_cent / 100 / KJ_PER_GRAM[n], Decimal("0.1"))
        for n, d in made.items():
            assert Decimal(r[n - 1]) == d, f"{NNR2012} row {nr}: {rows[0][n - 1]} is not {d}"
    return rows[0], old


def year_parts(span, bands):
    """The 2012 rows (number -> band) that cover part of span, each with the years it covers.
    An open-ended row covers more than all bounded ones together: it alone counts."""
    cover = {nr: overlap(span, s) for nr, s in bands.items()}
    endless = [nr for nr, c in cover.items() if c == INF]
    if endless:
        return [(nr, Decimal(1)) for nr in endless]
    return [(nr, Decimal(str(c))) for nr, c in cover.items() if c > 0]


class Derivation:
    def __init__(self):
        self.source, self.table22 = read_source()
        self.header, self.old = read_2012()

    def value(self, nutrient, group):
        """RI, else AI, else (sodium) CDRR, in the unit of the norms table."""
        for kind in ("RI", "AI", "CDRR"):
            hit = self.source.get((nutrient, group, kind))
            if hit:
                text, unit = hit
                d = Decimal(text)  # a range or a limit here is an error
                return d * 1000 if unit == "g/d" else d  # the table holds mg
        raise KeyError(f"NNR 2023 gives no RI or AI of {nutrient} for {group}")

    def per_mj(self, nutrient, group):
        text, unit = self.source[(nutrient, group, "RI")]
        assert unit.endswith("/MJ"), unit
        return Decimal(text)

    def energy(self, out, parts):
        """Energy and the grams derived from it, from the 2012 rows parts (number, years).
        The energy is their mean weighted by years, to 100 kJ. Each gram is what the rows'
        own energy shares give, weighted by the energy each row brings (years times energy):
        so the grams are the mean of what the band's years get, each year with its own
        split, scaled to the rounded energy."""
        years = sum(w for _, w in parts)
        brought = sum(w * Decimal(self.old[r][ENERGY_KJ - 1]) for r, w in parts)
        energy = rounded(brought / years, 100)
        out[ENERGY_KJ - 1] = text_of(energy)
        out[ENERGY_KCAL - 1] = text_of(rounded(energy / KJ_PER_KCAL, 1))
        for n, kj in KJ_PER_GRAM.items():
            share = sum(w * Decimal(self.old[r][ENERGY_KJ - 1]) * split_2012(r)[n]
                        for r, w in parts)
            out[n - 1] = text_of(rounded(energy * share / brought / 100 / kj, Decimal("0.1")))
        # Fibre: the 2012 rows' grams per MJ, weighted the same way.
        fibre = sum(w * Decimal(self.old[r][FIBRE - 1]) for r, w in parts)
        out[FIBRE - 1] = text_of(rounded(energy * fibre / brought, 1))

    def row(self, nr, name, groups, parts, adult, table22_sex):
        """One row of the norms table: the NNR values of groups (two groups: the higher value
        of each), energy and energy-derived grams from the 2012 rows parts (see energy)."""
        out = [""] * len(self.header)
        out[0] = str(nr)
        out[1] = name
        out[DATUM] = "2023"
        for n in range(15, 66):
            out[n - 1] = "0"
        self.energy(out, parts)
        mj = Decimal(out[ENERGY_KJ - 1]) / 1000
        if adult:
            # Fibre: at least 3 g/MJ to whole grams (halves to even, as the 2012 file was
            # rounded); NNR 2023 has no upper figure, so 2012's cap at 35 g goes.
            least = (FIBRE_PER_MJ * mj).quantize(Decimal(1), ROUND_HALF_EVEN)
            out[FIBRE - 1] = text_of(max(Decimal(out[FIBRE - 1]), least))
        for n, nutrient in RI_OR_AI.items():
            out[n - 1] = text_of(max(self.value(nutrient, g) for g in groups))
        out[SODIUM - 1] = text_of(max(self.value("sodium", g) for g in groups))
        for n, nutrient in PER_MJ.items():
            if table22_sex:
                out[n - 1] = text_of(Decimal(self.table22[(nutrient, table22_sex)][0]))
            else:
                out[n - 1] = text_of(max(self.per_mj(nutrient, g) for g in groups) * mj)
        return out

    def rows(self):
        """The rows of the table, and for each how it was made (for --explain)."""
        # number, name, NNR groups, 2012 rows of the energy with their years, 11 years or older
        plan = []
        one = Decimal(1)
        for nr, (sex, span, active) in BANDS.items():
            groups = larger_part(span, {g: GROUPS[g] for g in groups_for(sex)})
            plan.append((nr, f"{self.old[nr][1]} ({SET})", groups, [(nr, one)], span[0] >= 11,
                         active))
        for nr, group in ((30, "pregnant"), (31, "lactating")):
            plan.append((nr, f"{self.old[nr][1]} ({PROVISIONAL})", [group], [(nr, one)], True,
                         False))
        for nr, label, group in EXTRA:
            assert nr not in self.old
            sex = "M" if group.startswith("males") else "F" if group.startswith("females") else None
            bands = {b: s for b, (bs, s, active) in BANDS.items() if bs == sex and not active}
            plan.append((nr, f"{label} ({SET})", [group], year_parts(GROUPS[group], bands),
                         GROUPS[group][0] >= 11, False))
        out, notes = [], []
        limit = name_limit()
        for nr, name, groups, parts, adult, active in plan:
            # Table 22 sums up the adults 25-50 at the reference energy (PAL 1.6).
            table22 = None
            if groups in (["males 25-50 y"], ["females 25-50 y"]) and not active:
                table22 = "M" if groups[0].startswith("males") else "F"
            row = self.row(nr, name, groups, parts, adult, table22)
            # A longer title loses its end when a saved calculation is read back.
            shown = title(row)
            if len(shown.encode("cp1252")) > limit:
                raise SystemExit(f"row {nr}: the title {shown!r} is {len(shown)} characters, "
                                 f"a saved calculation keeps {limit}; shorten the name")
            out.append(row)
            notes.append((nr, name, groups, parts, table22))
        return out, notes

    def text(self, rows):
        return csv_text(self.header, rows)


def csv_text(header, rows):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(header)
    w.writerows(rows)
    return buf.getvalue()


def read_rows(path):
    if not path.exists():
        return []
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.reader(f))[1:]


def supersede(header, rows):
    """Adds the rows of the table as it stands that rows changes or drops to SUPERSEDED."""
    new = {r[0]: r for r in rows}
    kept = read_rows(SUPERSEDED)
    for old in read_rows(TARGET):
        if new.get(old[0]) != old and old not in kept:
            kept.append(old)
    if kept:
        SUPERSEDED.write_text(csv_text(header, kept), encoding="utf-8", newline="")


def main(argv):
    d = Derivation()
    rows, notes = d.rows()
    if "--explain" in argv:
        for nr, name, groups, parts, table22 in notes:
            extra = f"; thiamin, niacin: Table 22 ({table22})" if table22 else ""
            energy = " + ".join(f"{r} ({text_of(w)} y)" if len(parts) > 1 else str(r)
                                for r, w in parts)
            print(f"{nr:3} {name}: {' + '.join(groups)}; energy from 2012 row {energy}{extra}")
        return 0
    text = d.text(rows)
    if "--check" in argv:
        current = TARGET.read_text(encoding="utf-8") if TARGET.exists() else ""
        if current != text:
            print(f"{TARGET} is not what {Path(__file__).name} derives; run it again",
                  file=sys.stderr)
            return 1
        return 0
    supersede(d.header, rows)
    TARGET.write_text(text, encoding="utf-8", newline="")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
