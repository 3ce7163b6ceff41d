#!/usr/bin/env python3
"""Makes a large project out of the sample project, for benchmarks of the documents and exports.

The sample's tables are copied as they are; its parcel layers ("Участки", "Участки_точки",
"Участки_связи") keep their rows and get N formed parcels more: each a ring of P points, numbered
"ЗУ<k>" after the sample's own, laid out on a grid west of the sample's parcels in the same
coordinate system, with its points and boundary links filled as the sample fills them, and with
one piece of parcel 77's land covering it for a redistribution. The columns are read from the
sample's MIF headers, so the result keeps the sample's table layout.

    make_big_project.py examples/quarter OUT_DIR --parcels 200 --points 40 --database OUT_DIR/Проект.mdb

OUT_DIR receives MIF/MID files (UTF-8, as the sample keeps them); examples/MakeProject.cmake turns
them into the project's tables. The database named by --database is a copy of the sample's: each
new parcel gets there what the sample's first formed parcel has (its information row with the
same location, category and use, what it is formed from, its access and its neighbours), so that
every export takes the new parcels as it takes the sample's own.

With --object-points N the land-management object's outer ring ("Объекты_земл" object "1", ring 1)
is remade as N points on the circle through its first point around the ring's centre, each with
its row in "Объекты_земл_точки" as the ring's first point has it; the object's other rings and the
other objects keep their points, numbered on after the ring's. One parcel and the object of many
points make the project whose documents' coordinate tables run over several pages:

    make_big_project.py examples/quarter OUT_DIR --parcels 1 --points 400 --object-points 400 ...

With --contours N each new parcel is N contours ("Номер_контура" 1 to N) of P points each, laid
side by side, each with its piece of parcel 77's land; the parcel's points are numbered on across
its contours. A parcel of many small contours makes the documents whose contour tables run over
several pages:

    make_big_project.py examples/quarter OUT_DIR --parcels 1 --points 12 --contours 30 ...
"""
import argparse
import math
import os
import re
import shutil
import sqlite3

TEMPLATE_PARCEL = "ЗУ1"
# The registered parcel whose land the sample's parcels redistribute, and the pieces it has there.
REDISTRIBUTED = "77"
PIECES = 3

PARCEL_TABLES = ("Участки", "Участки_точки", "Участки_связи")
OBJECT_TABLES = ("Объекты_земл", "Объекты_земл_точки")
DENSE_OBJECT = "1"
COLUMN = re.compile(r'^[ \t]+(\S+)[ \t]+\S', re.M)


def read_table(folder, name):
    """The MIF header up to and including "Data", the column names, and the MIF and MID bodies."""
    with open(os.path.join(folder, name + ".mif"), encoding="utf-8") as f:
        mif = f.read()
    head, body = mif.split("Data\n", 1)
    columns_part = head.split("Columns", 1)[1]
    names = [m.group(1) for m in COLUMN.finditer(columns_part)]
    with open(os.path.join(folder, name + ".mid"), encoding="utf-8") as f:
        mid = f.read()
    return head + "Data\n", names, body, mid


def text(value):
    if isinstance(value, str):
        return '"' + value.replace('"', '""') + '"'
    if isinstance(value, int):
        return str(value)
    return "%.2f" % value


def mid_row(names, values):
    """A MID line with the values by column name; a column the row does not name stays empty."""
    return ",".join(text(values.get(n, "")) for n in names) + "\n"


def mid_fields(line):
    """A MID line's fields as written, quoted texts with their quotes."""
    return re.findall(r'"(?:[^"]|"")*"|[^,]+', line)


def first_row(mid, names):
    return dict(zip(names, (p.strip('"') for p in mid_fields(next(iter(mid.splitlines()))))))


def ring(centre, radius, count):
    return [(round(centre[0] + radius * math.cos(2 * math.pi * i / count), 2),
             round(centre[1] + radius * math.sin(2 * math.pi * i / count), 2)) for i in range(count)]


def copy_rows(con, table, where, params, changes):
    """Inserts a copy of each row of `table` selected by `where`, with `changes` (column: value)
    applied; each copy gets a key of its own."""
    columns = [row[1] for row in con.execute('PRAGMA table_info("%s")' % table) if not row[5]]
    rows = con.execute('SELECT %s FROM "%s" WHERE %s' % (", ".join('"%s"' % c for c in columns), table, where),
                       params).fetchall()
    for row in rows:
        values = dict(zip(columns, row), **changes)
        con.execute('INSERT INTO "%s" (%s) VALUES (%s)' % (table, ", ".join('"%s"' % c for c in columns),
                                                           ", ".join("?" for _ in columns)),
                    [values[c] for c in columns])


def copy_information(database, quarter, numbers):
    """The rows of the template parcel in every table keyed by quarter and parcel number, and its
    neighbours, copied for each of `numbers`."""
    con = sqlite3.connect(database)
    keyed = []
    for (table,) in con.execute("SELECT name FROM sqlite_master WHERE type = 'table'"):
        columns = [row[1] for row in con.execute('PRAGMA table_info("%s")' % table)]
        if "Квартал" in columns and "Номер_участка" in columns:
            keyed.append(table)
    parcel_id = "SELECT ID FROM Информация_о_участках WHERE Квартал = ? AND Номер_участка = ?"
    (template_id,) = con.execute(parcel_id, (quarter, TEMPLATE_PARCEL)).fetchone()
    for number in numbers:
        for table in keyed:
            copy_rows(con, table, "Квартал = ? AND Номер_участка = ?", (quarter, TEMPLATE_PARCEL),
                      {"Номер_участка": number})
        (new_id,) = con.execute(parcel_id, (quarter, number)).fetchone()
        copy_rows(con, "Neighbours", "Parcel_ID = ?", (template_id,), {"Parcel_ID": new_id})
    con.commit()
    con.close()


def dense_object(sample, out, count):
    """Remakes the outer ring of the land-management object DENSE_OBJECT as `count` points."""
    head, _, body, _ = read_table(sample, OBJECT_TABLES[0])
    # The object's outer ring is the first ring of the first region: its node count, then its nodes.
    found = re.search(r'Region\s+\d+\n\s+(\d+)\n', body)
    nodes_at = found.end()
    old = body[nodes_at:].splitlines()[:int(found.group(1))]
    points = [tuple(float(v) for v in line.split()) for line in old]
    centre = (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))
    radius = math.dist(centre, points[0])
    nodes = ring(centre, radius, count)
    new_body = (body[:found.start(1)] + str(count) + "\n" + "".join("%.2f %.2f\n" % p for p in nodes) +
                "".join(line + "\n" for line in body[nodes_at:].splitlines()[len(old):]))
    with open(os.path.join(out, OBJECT_TABLES[0] + ".mif"), "w", encoding="utf-8", newline="\n") as f:
        f.write(head + new_body)

    head, names, _, mid = read_table(sample, OBJECT_TABLES[1])
    rows = [dict(zip(names, mid_fields(line))) for line in mid.splitlines()]
    ring_rows = [r for r in rows if r["ID_объекта"] == '"%s"' % DENSE_OBJECT and r["Nпол"] == "1"]
    dense = [dict(ring_rows[0], Xнов="%.2f" % p[0], Yнов="%.2f" % p[1]) for p in nodes]
    rows = dense + [r for r in rows if r not in ring_rows]
    # The points of a ring are taken in the order of their identifiers.
    for k, row in enumerate(rows):
        row.update(ID_точки='"о%03d"' % (k + 1), Номер_точки=str(k + 1))
    with open(os.path.join(out, OBJECT_TABLES[1] + ".mif"), "w", encoding="utf-8", newline="\n") as f:
        f.write(head + "".join("Point %s %s\n    Symbol (35,0,12)\n" % (r["Xнов"], r["Yнов"]) for r in rows))
    with open(os.path.join(out, OBJECT_TABLES[1] + ".mid"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(",".join(r[n] for n in names) + "\n" for r in rows))
    shutil.copy(os.path.join(sample, OBJECT_TABLES[0] + ".mid"), os.path.join(out, OBJECT_TABLES[0] + ".mid"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sample")
    parser.add_argument("out")
    parser.add_argument("--parcels", type=int, default=200)
    parser.add_argument("--points", type=int, default=40)
    parser.add_argument("--contours", type=int, default=1, help="contours of each new parcel, of --points each")
    parser.add_argument("--object-points", type=int, help="points of the land-management object's outer ring")
    parser.add_argument("--database", help="the copy of the sample's database that takes the new parcels' rows")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    for f in os.listdir(args.sample):
        stem, ext = os.path.splitext(f)
        if ext in (".mif", ".mid") and stem not in PARCEL_TABLES:
            shutil.copy(os.path.join(args.sample, f), os.path.join(args.out, f))
    if args.object_points:
        dense_object(args.sample, args.out, args.object_points)

    tables = {name: read_table(args.sample, name) for name in PARCEL_TABLES}
    parcel = first_row(tables["Участки"][3], tables["Участки"][1])
    point = first_row(tables["Участки_точки"][3], tables["Участки_точки"][1])
    first_point = re.search(r'Point ([\d.-]+) ([\d.-]+)', tables["Участки_точки"][2])
    x0, y0 = float(first_point.group(1)) - 400, float(first_point.group(2))
    columns = int(math.ceil(math.sqrt(args.parcels)))

    mif = {name: [] for name in PARCEL_TABLES}
    mid = {name: [] for name in PARCEL_TABLES}
    pieces = PIECES
    for k in range(args.parcels):
        number = "ЗУ%d" % (k + 3)
        # The parcel's points are numbered on across its contours, as the sample numbers them.
        numbered = 0
        for c in range(args.contours):
            centre = (x0 - 50 * (args.contours * (k % columns) + c), y0 - 50 * (k // columns))
            nodes = ring(centre, 20, args.points)
            pid = "b%d" % (k + 1) if args.contours == 1 else "b%d_%d" % (k + 1, c + 1)
            mif["Участки"].append("Region  1\n  %d\n" % len(nodes) + "".join("%.2f %.2f\n" % p for p in nodes) +
                                  "    Pen (1,2,0)\n    Brush (1,0,16777215)\n")
            row = {"ID_участка": pid, "Квартал": parcel["Квартал"], "Номер_участка": number,
                   "Тип_участка": "ЗУ", "Статус_участка": "образ", "Тип_контура": "образ", "Номер_контура": c + 1,
                   "Система_координат": parcel["Система_координат"], "Mt": 0.1,
                   "Формула_погрешности": point["Формула_погрешности"], "Вид_права": "собственность",
                   "Площадь_декл": 0.0}
            mid["Участки"].append(mid_row(tables["Участки"][1], row))
            # The land the contour takes by a redistribution, as the sample's pieces of parcel 77
            # are kept: a region of the contour's outline without points of its own.
            pieces += 1
            mif["Участки"].append(mif["Участки"][-1])
            mid["Участки"].append(mid_row(tables["Участки"][1], dict(
                row, ID_участка="p%d" % (k + 1) if args.contours == 1 else "p%d_%d" % (k + 1, c + 1),
                Номер_участка="%s/п%d" % (REDISTRIBUTED, pieces), Тип_участка="УП", Номер_контура=1, Вид_права="")))
            ids = ["%s_%d" % (pid, i + 1) for i in range(len(nodes))]
            for i, p in enumerate(nodes):
                mif["Участки_точки"].append("Point %.2f %.2f\n    Symbol (35,0,12)\n" % p)
                mid["Участки_точки"].append(mid_row(tables["Участки_точки"][1], {
                    "ID_участка": pid, "Nпол": 1, "ID_точки": ids[i], "Номер_точки": "н%d" % (numbered + i + 1),
                    "Nпп": i + 1, "Статус_точки": "образ", "Mt": 0.1, "Закрепление": "626003000000",
                    "Формула_погрешности": point["Формула_погрешности"], "Метод_измерений": "Аналитический метод",
                    "X": p[0], "Y": p[1], "Номер_в_схеме": str(numbered + i + 1)}))
            for i in range(len(nodes)):
                a, b = nodes[i], nodes[(i + 1) % len(nodes)]
                mif["Участки_связи"].append("Line %.2f %.2f %.2f %.2f\n    Pen (2,2,16711680)\n" % (a + b))
                mid["Участки_связи"].append(mid_row(tables["Участки_связи"][1], {
                    "ID_участка": pid, "Номер_полигона": 1, "Номер_связи": i + 1, "Статус_связи": "образ",
                    "ID_точки1": ids[i], "ID_точки2": ids[(i + 1) % len(ids)], "Номер_в_схеме": str(numbered + i + 1),
                    "Прохождение": "по меже"}))
            numbered += len(nodes)

    if args.database:
        copy_information(args.database, parcel["Квартал"], ["ЗУ%d" % (k + 3) for k in range(args.parcels)])

    for name, (head, _, body, rows) in tables.items():
        with open(os.path.join(args.out, name + ".mif"), "w", encoding="utf-8", newline="\n") as f:
            f.write(head + body + "".join(mif[name]))
        with open(os.path.join(args.out, name + ".mid"), "w", encoding="utf-8", newline="\n") as f:
            f.write(rows + "".join(mid[name]))


if __name__ == "__main__":
    main()
