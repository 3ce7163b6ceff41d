#!/usr/bin/env python3
"""Makes the sample project from a real plan of territory: its tables (MIF/MID, UTF-8; the build
recodes them to Windows-1251) and the rows of its database (project.sql). The register layers
hold the plan's quarter, parcels, buildings and geodetic point; the project divides one
registered parcel into two new ones, with their points, boundary links, annotations and drawing
sheets, and its database describes the work: the title row, the parcels with their location,
category and use as the plan gives them, the coordinate system and the plan itself as source data.

    python3 tools/make_sample_quarter.py tests/fixtures/register/kpt_v10/rrstudio_doc9359401.xml examples/quarter

Map x is the register's Y (easting) and map y its X (northing), as the project tables keep them.
"""
import math
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "code_lists"))
from make_code_lists import read_dictionary  # noqa: E402
from make_coord_systems import read_list, rows as coord_system_rows  # noqa: E402

ROOT = os.path.dirname(HERE)
DIVIDED = "77"  # the registered parcel the project divides
# A division ends the divided parcel: the formed parcels name it as the parcel they come from, and
# the project draws it, whole, as a parcel that ceases to exist ("удал"), not as a changed one that
# would stay registered in new borders.
DIVIDED_STATUS = "удал"
CS_CODE = "26.1"  # the plan's system, "МСК-26 от СК-95, зона 1", as the coordinate-system book codes it
PARCEL_KIND = "01"  # Землепользование: the kind of parcel (Виды_участков) of a new parcel
METHOD = 2  # Образование земельных участков путем раздела (dMethods)


def coord_system():
    """The sample system's row of the coordinate-system book, as the build makes it."""
    national, regions, local = read_list(os.path.join(ROOT, "program", "sql", "coord_systems.txt"))
    return next(r for r in coord_system_rows(None, [], {}, local) if r[0] == CS_CODE)


# The book's bounds of the system span 11 000 km of northing, a grid of 5 mm in a table's map file.
# The sample's tables are bounded by the region instead: 400 km each way around the system's false
# origin, a grid of 0.2 mm on which the register's centimetres fall exactly.
REGION_BOUNDS = "Bounds (1100000, 300000) (1500000, 700000)"
COORDSYS = "CoordSys " + coord_system()[4].split(" Bounds ")[0] + " " + REGION_BOUNDS


def local(tag):
    return tag.split("}")[1] if "}" in tag else tag


def child(e, name):
    for c in e:
        if local(c.tag) == name:
            return c
    return None


def rings(entity):
    """The rings of an EntitySpatial as lists of (x, y) map points, without the closing node."""
    out = []
    for element in entity:
        if local(element.tag) != "SpatialElement":
            continue
        pts = [(float(o.get("Y")), float(o.get("X"))) for o in element.iter() if local(o.tag) == "Ordinate"]
        if len(pts) > 1 and pts[0] == pts[-1]:
            pts.pop()
        if len(pts) >= 3:
            out.append(pts)
    return out


def area(ring):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:] + ring[:1]))) / 2


def q(s):
    return '"' + str(s).replace('"', '""') + '"'


# The register layers as regfeed builds them from its store: the columns of the store's views with
# the types of their source columns (the parcel layer names its category as the import writes it).
REGISTER_LAYERS = {
    "ГКН_Кварталы": [("Квартал", "Char(15)"), ("Площадь", "Integer"), ("Документ", "Char(100)")],
    "ГКН_Участки": [("Квартал", "Char(15)"), ("Номер", "Char(30)"), ("Тип", "Char(4)"), ("Статус", "Char(5)"),
                    ("Номер_контура", "Char(25)"), ("Тип_контура", "Char(25)"), ("Система_коорд", "Integer"),
                    ("Площадь", "Decimal(18,2)"), ("Формула", "Char(254)"), ("Mt", "Decimal(8,2)"),
                    ("Вид_права", "Char(254)"), ("Категория_земель", "Char(254)"), ("Метод_измерений", "Char(254)"),
                    ("Код_КЛАДР", "Char(20)"), ("Местоположение", "Char(254)"), ("Стоимость", "Decimal(18,2)"),
                    ("Дата_постановки", "Char(12)"), ("Документ", "Char(100)")],
    "ГКН_Участки_точки": [("Номер", "Integer"), ("Статус", "Char(5)"), ("Привязка", "Char(5)"),
                          ("Закрепление", "Char(150)"), ("Mt", "Decimal(8,2)"), ("X", "Decimal(18,2)"),
                          ("Y", "Decimal(18,2)")],
    "ГКН_Участки_части": [("Квартал", "Char(15)"), ("Номер", "Char(30)"), ("Тип", "Char(4)"), ("Статус", "Char(5)"),
                          ("Номер_контура", "Char(25)"), ("Площадь", "Decimal(18,2)"), ("Погрешность", "Decimal(8,2)"),
                          ("Ограничение", "Char(254)")],
    "ГКН_Объекты_КС": [("Квартал", "Char(15)"), ("Тип", "Char(2)"), ("Номер", "Char(30)"), ("Номер_контура", "Char(25)"),
                       ("Назначение", "Char(254)"), ("Радиус", "Decimal(8,2)"), ("Площадь", "Decimal(15,1)"),
                       ("Местоположение", "Char(254)"), ("Стоимость", "Decimal(18,2)")],
    "ГКН_Границы": [("Квартал", "Char(15)"), ("Учетный_номер", "Char(100)"), ("Наименование", "Char(254)")],
    "ГКН_Зоны": [("Квартал", "Char(15)"), ("Учетный_номер", "Char(100)"), ("Наименование", "Char(254)")],
    "ГКН_Пункты_ОМС": [("Тип", "Char(10)"), ("Номер", "Char(254)"), ("Название", "Char(254)"), ("Класс", "Char(254)"),
                       ("Xгео", "Decimal(18,2)"), ("Yгео", "Decimal(18,2)"), ("Квартал", "Char(15)")],
}


class Table:
    def __init__(self, name, columns, coordsys=None):
        self.name, self.columns, self.rows = name, columns, []
        self.coordsys = coordsys or COORDSYS

    def add(self, values, obj):
        self.rows.append((values, obj))

    def write(self, folder):
        with open(os.path.join(folder, self.name + ".mif"), "w", encoding="utf-8", newline="\n") as mif, \
             open(os.path.join(folder, self.name + ".mid"), "w", encoding="utf-8", newline="\n") as mid:
            mif.write('Version 300\nCharset "WindowsCyrillic"\nDelimiter ","\n%s\n' % self.coordsys)
            mif.write("Columns %d\n" % len(self.columns))
            for name, kind in self.columns:
                mif.write("  %s %s\n" % (name, kind))
            mif.write("Data\n\n")
            for values, obj in self.rows:
                mif.write(obj)
                mid.write(",".join(q(v) if isinstance(v, str) else str(v) if isinstance(v, int) else ("%.2f" % v)
                                   for v in values) + "\n")


def region(rs, pen="Pen (1,2,0)", brush="Brush (1,0,16777215)"):
    s = "Region  %d\n" % len(rs)
    for r in rs:
        s += "  %d\n" % len(r) + "".join("%.2f %.2f\n" % p for p in r)
    return s + "    %s\n    %s\n" % (pen, brush)


def point(p, symbol="Symbol (35,0,12)"):
    return "Point %.2f %.2f\n    %s\n" % (p[0], p[1], symbol)


def line(a, b, pen="Pen (2,2,16711680)"):
    return "Line %.2f %.2f %.2f %.2f\n    %s\n" % (a[0], a[1], b[0], b[1], pen)


def pline(pts, pen="Pen (2,2,255)"):
    return "Pline %d\n" % len(pts) + "".join("%.2f %.2f\n" % p for p in pts) + "    %s\n" % pen


def rect(a, b, pen="Pen (1,2,12632256)", brush="Brush (17,16053492)"):
    return "Rect %.2f %.2f %.2f %.2f\n    %s\n    %s\n" % (a[0], a[1], b[0], b[1], pen, brush)


def text_width(text, height):
    return height * 0.6 * len(text)


def label(text, at, height=1.5, font='Font ("Arial",0,8,0)'):
    width = text_width(text, height)
    return 'Text\n    %s\n    %.2f %.2f %.2f %.2f\n    %s\n' % (q(text), at[0], at[1], at[0] + width, at[1] + height, font)


def centred_label(text, centre, height):
    """A label whose box is centred on `centre`."""
    return label(text, (centre[0] - text_width(text, height) / 2, centre[1] - height / 2), height)


def frame(centre, width_cm, height_cm, scale):
    """A drawing sheet of width_cm x height_cm at `scale` metres per centimetre around `centre`."""
    w, h = width_cm * scale / 2, height_cm * scale / 2
    return rect((centre[0] - w, centre[1] - h), (centre[0] + w, centre[1] + h))


def crosses(a, b, c, d):
    """Whether segments ab and cd cross at a point inside both."""
    side = lambda p, q, r: (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    return side(c, d, a) * side(c, d, b) < 0 and side(a, b, c) * side(a, b, d) < 0


def point_on(a, b, length, reach=0.1):
    """The node of the map's centimetre grid nearest to the segment ab within `reach` metres of
    the point `length` metres from a along it: a new point on a border lies on it as nearly as the
    grid allows, so that the pieces of a parcel cover it."""
    d = math.hypot(b[0] - a[0], b[1] - a[1])
    ux, uy = (b[0] - a[0]) / d, (b[1] - a[1]) / d
    best = None
    for k in range(-round(reach * 100), round(reach * 100) + 1):
        p = (round(a[0] + ux * (length + k / 100), 2), round(a[1] + uy * (length + k / 100), 2))
        off = abs((p[0] - a[0]) * uy - (p[1] - a[1]) * ux)
        if best is None or off < best[0]:
            best = (off, p)
    return best[1]


def split(ring):
    """Cuts a ring across in two: the cut joins the middle of its first edge to the middle of
    the edge nearest half way round that it can reach without leaving the parcel (a notched
    parcel would otherwise give two pieces whose borders cross); both new nodes are new
    boundary points."""
    n = len(ring)
    mid = lambda a, b: point_on(a, b, math.hypot(b[0] - a[0], b[1] - a[1]) / 2)
    m1 = mid(ring[0], ring[1])
    edges = [(ring[k], ring[(k + 1) % n]) for k in range(n)]
    for j in sorted(range(2, n - 1), key=lambda k: abs(k - n // 2)):
        m2 = mid(ring[j], ring[(j + 1) % n])
        if not any(crosses(m1, m2, a, b) for k, (a, b) in enumerate(edges) if k not in (0, j)):
            break
    first = [m1] + ring[1:j + 1] + [m2]
    second = [m2] + ring[j + 1:] + [ring[0], m1]
    return first, second, m1, m2


# The side of ЗУ2's second contour, a square cut off the divided parcel's corner: one whose
# areas, printed in whole square metres, add up to the divided parcel's as the register has it.
PLOT_SIDE = 12.1


def divide(ring):
    """Divides a parcel into ЗУ1 and the two contours of ЗУ2, which together cover it exactly: a
    cut across (split) gives ЗУ1 and ЗУ2's first contour, and ЗУ2's second contour is a square cut
    off ЗУ1 at the parcel's third node, so that ЗУ1 keeps ЗУ2's contours apart. Returns the three
    rings and the new points in the order ЗУ1 passes them, as they are numbered."""
    first, second, m1, m2 = split(ring)
    corner = ring[2]
    k = first.index(corner)
    a = point_on(corner, first[k - 1], PLOT_SIDE)
    c = point_on(corner, first[k + 1], PLOT_SIDE)
    b = (round(a[0] + c[0] - corner[0], 2), round(a[1] + c[1] - corner[1], 2))
    zu1 = first[:k] + [a, b, c] + first[k + 1:]
    plot = [corner, c, b, a]
    return zu1, second, plot, [m1, a, b, c, m2]


def bounds_centre(points):
    """The middle of the points' bounding rectangle."""
    return ((min(p[0] for p in points) + max(p[0] for p in points)) / 2,
            (min(p[1] for p in points) + max(p[1] for p in points)) / 2)


def middle(ring):
    """The mean of a ring's nodes."""
    return (sum(p[0] for p in ring) / len(ring), sum(p[1] for p in ring) / len(ring))


def shifted(p, shift):
    return (round(p[0] + shift[0], 2), round(p[1] + shift[1], 2))


# How far the adjacent parcel's refined points move.
ADJACENT_SHIFT = 0.28


def adjacent_refinement(ring, divided):
    """The statuses and positions of the adjacent parcel's points as the plan refines them: every
    other point from the first moves, each along the line of its two neighbours on the divided
    parcel's border, so that the divided parcel keeps its registered area; the others stay."""
    statuses = [("уточн", "учтен")[k % 2] for k in range(len(ring))]

    def slide(p):
        k = divided.index(p)
        a, b = divided[k - 1], divided[(k + 1) % len(divided)]
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        return shifted(p, ((b[0] - a[0]) * ADJACENT_SHIFT / d, (b[1] - a[1]) * ADJACENT_SHIFT / d))

    return statuses, [slide(p) if s == "уточн" else p for p, s in zip(ring, statuses)]


def on_segment(p, a, b, reach=0.01):
    """Whether p lies between a and b, within `reach` metres of the segment ab."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d2 = dx * dx + dy * dy
    t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / d2
    return 0 < t < 1 and abs(dx * (p[1] - a[1]) - dy * (p[0] - a[0])) / math.sqrt(d2) <= reach


def with_points_on_border(ring, statuses, refined, points):
    """The adjacent parcel's register ring, statuses and refined ring with each of `points` that
    lies on one of its refined edges put into that edge as a new point: where the cut between the
    formed parcels meets the neighbour's border, the border the plan specifies gets the point
    that parts the stretches each formed parcel shares with it."""
    ring, statuses, refined = list(ring), list(statuses), list(refined)
    for p in points:
        k = next((k for k in range(len(refined)) if on_segment(p, refined[k], refined[(k + 1) % len(refined)])), None)
        if k is not None:
            ring.insert(k + 1, p)
            statuses.insert(k + 1, "образ")
            refined.insert(k + 1, p)
    return ring, statuses, refined


def designations(formed, neighbours):
    """What the drawings write in the parcels: each formed contour its number (with the contour's
    number in brackets where the parcel has several), each registered neighbour the plan
    describes its own number. Both are lists of (ID, number, status, ring); gives (ID, text,
    ring)."""
    contours = {}
    for _, number, status, ring in formed:
        contours[number] = contours.get(number, 0) + 1
    out, seen = [], {}
    for pid, number, status, ring in formed:
        seen[number] = seen.get(number, 0) + 1
        out.append((pid, ":%s(%d)" % (number, seen[number]) if contours[number] > 1 else ":" + number, ring))
    return out + [(pid, ":" + number, ring) for pid, number, _, ring in neighbours]


# The legend of the schemes, by the legend kind of each: the geodetic scheme ("СГИ"), the scheme of
# the parcels' location ("СЗУ"), the drawing of the parcels ("ЧЗУ"), the land-survey project's plan
# ("ППЛ") and the plan of a land-management object ("ОЗУ"). Each sign is drawn as the layers draw it.
NEW_BORDER = ("line", "Pen (2,2,16711680)", "Граница образуемого земельного участка")
REGISTERED_BORDER = ("line", "Pen (1,2,0)", "Граница земельного участка, сведения о которой содержатся в ЕГРН")
QUARTER_BORDER = ("line", "Pen (3,2,0)", "Граница кадастрового квартала")
PART_BORDER = ("line", "Pen (1,3,32768)", "Граница части земельного участка")
# The stretch of a neighbour's border whose location the works specify, in blue beside the red of
# the formed borders and the black of the registered ones.
SPECIFIED_STRETCH = ("line", "Pen (2,2,255)", "Уточняемая часть границы земельного участка")
POINT_SIGN = ("point", "Symbol (35,0,12)", "Характерная точка границы")
LEGEND = {
    "СГИ": [("point", 'Symbol (33,0,14,"UZgeopunkt",0,0)', "Пункт государственной геодезической сети"),
            ("point", "Symbol (36,255,14)", "Пункт опорной межевой сети"),
            ("line", "Pen (1,3,0)", "Направление геодезических измерений"), POINT_SIGN],
    "СЗУ": [NEW_BORDER, REGISTERED_BORDER, SPECIFIED_STRETCH, PART_BORDER, QUARTER_BORDER],
    "ЧЗУ": [NEW_BORDER, REGISTERED_BORDER, SPECIFIED_STRETCH, PART_BORDER, POINT_SIGN],
    "ППЛ": [NEW_BORDER, REGISTERED_BORDER, SPECIFIED_STRETCH, PART_BORDER, POINT_SIGN],
    "ОЗУ": [("line", "Pen (2,2,255)", "Граница объекта землеустройства"), REGISTERED_BORDER, POINT_SIGN],
}


# The legend prints each sign at a quarter of its extent on the legend's plane (its picture gets
# four times the pixels), in a frame 4 x 2 cm where the sign has no height or no extent: a border's
# sign printed 1 cm long is a line drawn 4 cm long.
SIGN_WIDTH, SIGN_HEIGHT = 4.0, 2.0


def legend():
    """The table "Условные_обозначения": one row per sign of a legend kind, numbered within the
    kind, on a sheet in centimetres: a border's sign is a line drawn with its pen, a point's sign
    the point drawn with its symbol."""
    table = Table("Условные_обозначения", [("Тип", "Char(10)"), ("Nn", "SmallInt"), ("Описание", "Char(100)")],
                  'CoordSys NonEarth Units "cm" Bounds (-1000, -1000) (1000, 1000)')
    for column, (kind, signs) in enumerate(LEGEND.items()):
        # The legend shows one map of the whole table: each kind has a column of its own, so that
        # a sign's picture shows no sign of another kind.
        x = 2 * SIGN_WIDTH * column
        for nn, (shape, style, text) in enumerate(signs, start=1):
            y = -2 * SIGN_HEIGHT * nn
            if shape == "point":
                obj = point((x + SIGN_WIDTH / 2, y + SIGN_HEIGHT / 2), style)
            else:
                obj = line((x, y + SIGN_HEIGHT / 2), (x + SIGN_WIDTH, y + SIGN_HEIGHT / 2), style)
            table.add([kind, nn, text], obj)
    return table


def parcel_facts(parcel):
    """What the plan says of a parcel beyond its geometry."""
    def first(name):
        return next((e for e in parcel.iter() if local(e.tag) == name), None)

    area = next((a.text for a in parcel.iter() if local(a.tag) == "Area" and a.text and a.text.strip()), "0")
    address = first("Address")
    parts = {local(e.tag): e for e in address} if address is not None else {}
    utilization = first("Utilization")
    cost = first("CadastralCost")
    return {
        "area": float(area),
        "category": (first("Category").text or "") if first("Category") is not None else "",
        "utilization": utilization.get("Utilization", "") if utilization is not None else "",
        "by_doc": utilization.get("ByDoc", "") if utilization is not None else "",
        "cost": float(cost.get("Value")) if cost is not None else 0.0,
        "kladr": parts["KLADR"].text if "KLADR" in parts else "",
        "okato": parts["OKATO"].text if "OKATO" in parts else "",
        "note": parts["Note"].text if "Note" in parts else "",
        "address": parts,
    }


def building_address(building):
    """A building's location as the import writes it: the address's note, else its parts from the
    region's name to the house."""
    address = child(building, "Address")
    if address is None:
        return ""
    parts = {local(e.tag): e for e in address}
    if "Note" in parts and (parts["Note"].text or "").strip():
        return parts["Note"].text
    regions = dict(read_dictionary(os.path.join(ROOT, "program", "Схемы", "KPT_v10", "SchemaCommon", "dRegionsRF_v01.xsd")))
    text = [regions.get(parts["Region"].text, "")] if "Region" in parts else []
    for name in ("District", "City", "Locality", "Street", "Level1", "Level2", "Level3", "Apartment"):
        if name not in parts:
            continue
        value, kind = parts[name].get("Name") or parts[name].get("Value") or "", parts[name].get("Type") or ""
        if value:
            text.append("%s %s" % ((value, kind) if name in ("District", "City") else (kind, value)))
    return ", ".join(t for t in text if t)


# A Yes of a Boolean column, stored as the databases store it.
YES = -1


def sql(value):
    if value is None:
        return "NULL"
    if isinstance(value, (int, float)):
        return repr(value)
    if isinstance(value, bytes):
        return "X'" + value.hex() + "'"
    return "'" + str(value).replace("'", "''") + "'"


def insert(table, row):
    return "INSERT INTO %s (%s) VALUES (%s);\n" % (table, ", ".join(row), ", ".join(sql(v) for v in row.values()))


# The engineer's e-mail: a reserved domain whose name the register's e-mail pattern accepts.
ENGINEER_EMAIL = "engineer@example.com"

# A tiny one-page PDF: the scan the map-plan's document row carries.
SAMPLE_PDF = (b"%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
              b"2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
              b"3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\n"
              b"trailer<</Root 1 0 R>>\n%%EOF\n")

ZONE_DOCUMENT = ("Текстовое и графическое описание местоположения границ охранной зоны воздушной линии "
                 "электропередачи ВЛ-10 кВ с перечнем координат характерных точек этих границ")
# The zone's kind in the register's dZone: "Охранная зона объектов электроэнергетики (объектов
# электросетевого хозяйства и объектов по производству электрической энергии)".
POWER_LINE_ZONE = "218020070000"


def decoration(name):
    return Table(name, [("ID_объекта", "Char(20)"), ("Тип", "Char(20)")])


def geodetic_decoration(geo, new_points, numbers):
    """The geodetic scheme's drawing at 1:2000: the directions measured from each network point to
    each new point, drawn with the legend's sign, the network points' names and the new points'
    numbers."""
    table = decoration("Геодезические_изм_оформление")
    direction = LEGEND["СГИ"][2][1]
    for values, _ in geo.rows:
        station = (values[6], values[7])
        for p in new_points:
            table.add([values[4], "Направление"], line(station, p, direction))
        table.add([values[4], "Название пункта"], label(values[4], (station[0] + 6, station[1] + 6), 8.0))
    for p in new_points:
        table.add([numbers[p], "Номер точки"], label(numbers[p], (p[0] + 1, p[1] + 1), 5.0))
    return table


def scheme_decoration(named, points):
    """The location scheme's drawing at 1:1000: the designations of the parcels, from (ID, text,
    ring), and beside each point of the parcels the scheme lists (`points`, rows of
    "Участки_точки") its number in the scheme, once."""
    table = decoration("Схема_участков_оформление")
    for pid, text, ring in named:
        table.add([pid, "Номер участка"], centred_label(text, middle(ring), 3.0))
    seen = set()
    for values, _ in points:
        if values[12] not in seen:
            seen.add(values[12])
            table.add([values[2], "Номер точки"], label(values[12], (values[10] + 0.5, values[11] + 0.5), 2.5))
    return table


# The parcels the scheme on the plan of territory lists and numbers the points of: its types,
# statuses and contour types.
SCHEME_TYPES, SCHEME_STATUSES, SCHEME_CONTOURS = ("ЗУ", "ЕЗ"), ("образ", "уточн"), ("образ", "учтен")


def scheme_points(uch, pnt):
    """The point rows of the parcels the scheme on the plan of territory lists, in the order it
    lists them (by the identifier of a parcel's first contour, then by contour)."""
    contours = [values for values, _ in uch.rows
                if values[3] in SCHEME_TYPES and values[4] in SCHEME_STATUSES and values[5] in SCHEME_CONTOURS]
    first = {}
    for values in contours:
        first.setdefault((values[2], values[4]), values[0])
    order = {values[0]: (first[(values[2], values[4])], values[6]) for values in contours}
    rows = [row for row in pnt.rows if row[0][0] in order]
    return sorted(rows, key=lambda row: order[row[0][0]])


def number_in_scheme(uch, pnt, lnk):
    """Numbers each point once for the scheme on the plan of territory: a place that several
    contours pass keeps one number, the points of the parcels the scheme lists first, in its
    order; a boundary link carries the number of the point it starts from."""
    numbers = {}
    listed = scheme_points(uch, pnt)
    for values, _ in listed + [row for row in pnt.rows if row not in listed]:
        values[12] = str(numbers.setdefault((values[10], values[11]), len(numbers) + 1))
    by_id = {values[2]: values[12] for values, _ in pnt.rows}
    for values, _ in lnk.rows:
        values[6] = by_id[values[4]]


# The ties of an outlined point: its three nearest boundary marks that stay where they were.
TIES = 3


def outline_ties(point_at, pnt):
    """The layer "Абрисы": the ties of the outlined point `point_at` to the nearest old boundary
    marks, each a line drawn from the point to the mark with its measured length beside its
    middle, as the engineer measures them to find the point again."""
    table = decoration("Абрисы")
    marks = {}
    for values, _ in pnt.rows:
        if values[7] == FIXING_OLD_MARK and values[5] == "учтен":
            marks.setdefault((values[10], values[11]), values[3])
    nearest = sorted(marks, key=lambda p: math.hypot(p[0] - point_at[0], p[1] - point_at[1]))[:TIES]
    for mark in nearest:
        length = "%.2f" % math.hypot(mark[0] - point_at[0], mark[1] - point_at[1])
        table.add([marks[mark], "Привязка"], line(point_at, mark, "Pen (1,3,0)"))
        table.add([marks[mark], "Длина привязки"], centred_label(length, middle([point_at, mark]), 1.5))
    return table


def object_decoration(points):
    """The numbers of the land-management object's points beside them."""
    table = decoration("Объекты_земл_оформление")
    for values, _ in points.rows:
        table.add([values[2], "Номер точки"], label(str(values[3]), (values[6] + 0.5, values[7] + 0.5)))
    return table


# The outline window's size on paper and scale: two outlines stand side by side on an A4 page.
OUTLINE_SIZE = (8.5, 10.0)
OUTLINE_SCALE = 6


def outline_view(point_at, ties, decorations, points):
    """The centre of the outline of `point_at`: nearest the middle of the point and its tied marks,
    with every tie inside and no text or point sign cut by the picture's edge."""
    half_w, half_h = OUTLINE_SIZE[0] * OUTLINE_SCALE / 2, OUTLINE_SIZE[1] * OUTLINE_SCALE / 2
    boxes = []
    for table in decorations:
        for _, obj in table.rows:
            m = re.match(r'Text\n\s+".*"\n\s+(\S+) (\S+) (\S+) (\S+)', obj)
            if m:
                boxes.append(tuple(float(v) for v in m.groups()))
    sign = 1.5  # half a point sign's width on the ground at the outline's scale
    boxes += [(x - sign, y - sign, x + sign, y + sign) for x, y in points]
    kept = [point_at] + ties
    start = bounds_centre(kept)

    def fits(cx, cy):
        west, south, east, north = cx - half_w, cy - half_h, cx + half_w, cy + half_h
        if any(not (west + sign < x < east - sign and south + sign < y < north - sign) for x, y in kept):
            return False
        for x1, y1, x2, y2 in boxes:
            meets = x2 > west and x1 < east and y2 > south and y1 < north
            inside = x1 >= west and x2 <= east and y1 >= south and y2 <= north
            if meets and not inside:
                return False
        return True

    steps = [(dx / 2, dy / 2) for dx in range(-40, 41) for dy in range(-40, 41)]
    steps.sort(key=lambda d: math.hypot(*d))
    for dx, dy in steps:
        if fits(start[0] + dx, start[1] + dy):
            return (start[0] + dx, start[1] + dy)
    raise SystemExit("no view of the outline leaves its texts whole")


# The sample's map windows, as a GIS user keeps them in the project's workspace: each scheme's
# window by the title its document looks for, with the layers an engineer draws it from (the top
# layer first) and the view of its sheet (the outline of point н1 around the point).
WINDOWS = [
    ("Схема геодезических измерений", "Геодезические_изм_листы",
     ["Геодезические_изм_оформление", "Геодезические_измерения", "Участки", "Геодезические_изм_листы"]),
    ("Схема расположения земельных участков", "Схема_участков_листы",
     ["Схема_участков_оформление", "Участки", "ГКН_Участки", "ГКН_Кварталы", "Схема_участков_листы"]),
    ("Чертеж земельных участков", "Участки_листы",
     ["Участки_оформление", "Участки_точки", "Участки_связи", "Участки", "ГКН_Участки", "Участки_листы"]),
    ("м/п - абрис - н1", "Абрис", ["Абрисы", "Участки_оформление", "Участки_точки", "Участки_связи", "Участки"]),
    ("Объекты землеустройства", "Объекты_земл_листы",
     ["Объекты_земл_оформление", "Объекты_земл_точки", "Объекты_земл", "ГКН_Участки", "Объекты_земл_листы"]),
    ("Проектный план", "Проектный_план_листы",
     ["Участки_оформление", "Участки_точки", "Участки_связи", "Участки", "ГКН_Участки", "Проектный_план_листы"]),
]
WORKSPACE = "Окна.wor"


def write_workspace(folder, views):
    """The workspace that opens the sample's windows over its open tables."""
    lines = ["!Workspace", "!Version 300", "!Charset WindowsCyrillic"]
    for title, view, layers in WINDOWS:
        (x, y), scale = views[view]
        lines += ["Map From " + ", ".join(layers), "Set Window FrontWindow() Title " + q(title)]
        if view == "Абрис":
            lines.append('Set Window FrontWindow() Width %g Units "cm" Height %g Units "cm"' % OUTLINE_SIZE)
        lines.append('Set Map Window FrontWindow() Center (%.2f, %.2f) Scale 1 Units "cm" For %g Units "m"' % (x, y, scale))
    with open(os.path.join(folder, WORKSPACE), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def map_plan_sql(quarter, region):
    """The map-plan store of the sample: a zone with special conditions of use around the divided
    parcel, its customers of every kind but the authority, approving bodies of both kinds, one
    document with its scan, one location and permitted uses of all three kinds."""
    out = [insert("Титульный_картаплан", {
        "SRF": region, "Тип_отчета": 0, "Тип_Xml": 1, "Исполнитель_Дата_подписания": "2024-04-20",
        "Ед_изм_площади": 0, "BoundaryType": 6, "Статус_Объекта": 0,
        "Объект_ЗУ": "Охранная зона воздушной линии электропередачи ВЛ-10 кВ", "Район": quarter[:5],
        "QuarterCadNumber": quarter, "Описание_границы": 1, "Вид_зоны": POWER_LINE_ZONE, "Номер_зоны": "1",
        "Орган_власти": "Управление Росреестра по Ставропольскому краю",
        "Содержание_ограничений": "Запрещается размещать объекты капитального строительства",
        "Документ_зоны": ZONE_DOCUMENT, "LocationText": "Граница проходит по меже и по забору",
        "Хранение_Номер": "26-15/2024", "Хранение_Организация": "Управление Росреестра по Ставропольскому краю",
        "Исполнитель_Тип": 0, "КИ_Фамилия": "Образцов", "КИ_Имя": "Пётр", "КИ_Отчество": "Сергеевич",
        "КИ_Номер": "26-00-000", "КИ_Телефон": "+7 (000) 000-00-00", "КИ_Адрес": "Ставропольский край, п. Донское",
        "КИ_EMail": ENGINEER_EMAIL, "КИ_СНИЛС": "000-000-000 00", "КИ_Организация": "ООО \"Образец\""})]
    for nn, row in enumerate([
            {"Тип": 0, "ФЛ_Фамилия": "Заказчиков", "ФЛ_Имя": "Иван", "ФЛ_Отчество": "Петрович",
             "Дата_подписания": "2024-04-21"},
            {"Тип": 1, "Орг_Наименование": "ООО \"Сетевая компания\"", "Орг_ИНН": "2600000000",
             "Орг_ОГРН": "1022600000000", "ОЛ_Фамилия": "Представителев", "ОЛ_Имя": "Олег",
             "ОЛ_Должность": "Директор", "Дата_подписания": "2024-04-22"},
            {"Тип": 2, "Орг_Наименование": "Foreign Grid Ltd", "Орг_Страна": "КАЗАХСТАН",
             "Орг_рег_номер": "KZ-0001", "Дата_подписания": "2024-04-23"}], start=1):
        out.append(insert("Заказчики_картаплан", dict(Nn=nn, **row)))
    out.append(insert("Органы_согласования_картаплан", {
        "Nn": 1, "Вид_согласования": 0, "Согласование_Организация": "Администрация Труновского района",
        "Согласование_ОЛ_Фамилия": "Главов", "Согласование_ОЛ_Имя": "Глеб", "Согласование_ОЛ_Должность": "Глава",
        "Дата_подписания": "2024-04-24"}))
    out.append(insert("Органы_согласования_картаплан", {
        "Nn": 2, "Вид_согласования": 1, "Тип_Документа": "558301010000", "Наименование_документа": "Письмо",
        "Номер": "12-07", "Дата_выдачи": "2024-04-10", "Автор": "Министерство имущественных отношений",
        "Дата_подписания": "2024-04-25"}))
    out.append(insert("Перечень_документов_картаплан", {
        "Nn": 1, "Тип": "558206000000", "Наименование": "Решение об установлении охранной зоны", "Номер": "7",
        "Дата_выдачи": "2024-02-01", "Автор": "Управление Росреестра по Ставропольскому краю",
        "Изображение_тип": "PDF", "Изображение_название": "решение.pdf"})
               .replace(");\n", ", X'%s');\n" % SAMPLE_PDF.hex().upper()).replace(") VALUES", ", Изображение) VALUES"))
    out.append(insert("Locations", {"Is_Address": 0, "RussianFederation": "Российская Федерация", "Region": region,
                                    "District_Name": "Труновский", "District_Type": "р-н",
                                    "Locality_Name": "Правоегорлыкский", "Locality_Type": "п"}))
    out.append("INSERT INTO Местоположения_картаплан (Nn, Location_ID) VALUES (1, (SELECT Max(ID) FROM Locations));\n")
    out.append(insert("Utilizations_KP", {"Kind": 0, "Code_MapPlan": "141003000000",
                                          "By_Doc": "Для ведения личного подсобного хозяйства", "Range_Max": 2500.0,
                                          "Range_Min": 400.0}))
    out.append(insert("Utilizations_KP", {"Kind": 1, "By_Doc": "Магазины"}))
    out.append("INSERT INTO Utilizations_KP (Kind, Parent_ID, By_Doc) VALUES (2, (SELECT Min(ID) FROM Utilizations_KP), "
               "'Хозяйственные постройки');\n")
    out.append(insert("Utilizations_KP", {"Kind": 2, "Parent_ID": 0, "By_Doc": "Благоустройство территории"}))
    out.append(insert("Utilizations_KP_Oks", {"Nn": 0, "Parent_ID": 0, "PermittedUse": "Индивидуальный жилой дом",
                                              "LimitParameters": "Не более трех этажей"}))
    return "".join(out)


# The method of determining the points of the land-management object: "Геодезический метод" of
# the register's dGeopointOpred.
GEODETIC_METHOD = "692001000000"

# The fixing kinds of the boundary plan's points: the old marks stay, the two ends of the cut get
# temporary marks, the other new points none.
FIXING_OLD_MARK = "626001000000"
FIXING_TEMPORARY = "626002000000"
FIXING_NONE = "626003000000"


def boundary_plan_marks(pnt):
    """Sets the fixing kind of every point row of the parcels: existing points keep their marks,
    the ends of the cut (н1 and н5) get temporary marks and the other new points none."""
    for values, _ in pnt.rows:
        number = values[3]
        values[7] = (FIXING_OLD_MARK if not number.startswith("н")
                     else FIXING_TEMPORARY if number in ("н1", "н5") else FIXING_NONE)


# The customer, who owns the divided parcel.
OWNER = "Заказчиков Иван Петрович"


def boundary_plan_sql():
    """The boundary plan's own rows: its customer with his passport, the measuring instrument and
    the engineer's conclusion of three lines."""
    out = [insert("Documents", {"Code_Document": "008001001000", "NameDoc": "Паспорт гражданина Российской Федерации",
                                "Series": "07 10", "Number": "123456", "DateDoc": "2011-05-17",
                                "IssueOrgan": "ОУФМС России по Ставропольскому краю в Труновском районе"}),
           "INSERT INTO Clients (Nn, Client_Type, Person_FamilyName, Person_FirstName, Person_Patronymic, "
           "Person_SNILS, Person_INN, Person_Document_ID, Sign_Date) VALUES (1, 0, 'Заказчиков', 'Иван', 'Петрович', "
           "'000-000-000 01', '260000000001', (SELECT Max(ID) FROM Documents), '2024-04-15');\n"]
    # The customer owns the divided parcel, and so the parcels formed from it.
    for number in ("ЗУ1", "ЗУ2", DIVIDED):
        out.append("INSERT INTO Neighbours (Parcel_ID, Nn, NameRight, NameOwner, Person_ID) VALUES ((SELECT ID FROM "
                   "Информация_о_участках WHERE Номер_участка = %s), 1, 'Собственность', %s, (SELECT "
                   "Person_Document_ID FROM Clients WHERE Nn = 1));\n" % (sql(number), sql(OWNER)))
    out.append(insert("Средства_измерения", {
        "Nn": 1, "Наименование": "Аппаратура геодезическая спутниковая EFT M4 GNSS",
        "Сертификат": "Рег. № 69621-17, срок действия до 15.12.2027",
        "Свидетельство": "Свидетельство о поверке № С-ГСХ/12-01-2024/311390224 до 11.01.2025"}))
    lines = ["Кадастровые работы выполнены в связи с образованием двух земельных участков путем раздела.",
             "Земельный участок :ЗУ2 образован из двух контуров.",
             "Доступ к образуемым земельным участкам обеспечен через земли общего пользования."]
    out.append("UPDATE Титульный SET Заключение_КИ = %s;\n" % " || char(13) || char(10) || ".join(sql(l) for l in lines))
    return "".join(out)


# The Latin letters the register's files write for the Cyrillic ones of a survey point's name.
CYRILLIC_OF_LATIN = str.maketrans("ABCEHKMOPTXZ", "АВСЕНКМОРТХЗ")


def survey_point_sign(oms):
    """The name and the type of sign of a register's survey point as the engineer writes them: the
    plan gives "name; type; place", the name in Latin letters standing for Cyrillic ones, and the
    point's number on the plan apart, which the name carries."""
    name, sign = [part.strip() for part in child(oms, "PName").text.split(";")[:2]]
    return "%s (№ %s)" % (name.translate(CYRILLIC_OF_LATIN), child(oms, "PNmb").text.strip()), sign


def state_network_point(geo, divided):
    """A point of the state geodetic network ("ГГС") north-east of the divided parcel, drawn with
    the symbol the information dialog gives that network, beside the register's survey point."""
    x = round(max(p[0] for p in divided) + 180.37, 2)
    y = round(max(p[1] for p in divided) + 240.81, 2)
    geo.add(["ГГС", "ГГС", "3 класс", CS_CODE, "Донской", "Центр типа 1", x, y, "сохранился", "сохранился",
             "сохранилась"], point((x, y), 'Symbol (33,0,14,"UZgeopunkt",0,0)'))


def scheme_kpt_sql(quarter):
    """What the scheme of the new parcels on the cadastral plan needs beyond the boundary plan's
    rows: the document that approves it, the quarter each new parcel is formed in, and the
    scheme's PDF copy as its attachment (stored under the name the scheme document gives it)."""
    return ("UPDATE Титульный SET СКПТ_Наименование_документа = 'Постановление администрации', "
            "СКПТ_Номер_документа = '215-п', СКПТ_Дата_документа = '2024-04-10', "
            "СКПТ_Автор_документа = 'Администрация Труновского муниципального округа';\n"
            "UPDATE Информация_о_участках SET Квартал_факт = %s WHERE Статус_участка = 'образ';\n"
            "INSERT INTO Scheme_ZU_on_KPT (File_Name, File_Kind, File_Obj) VALUES ('Scheme_ZU_on_KPT', 'pdf', X'%s');\n"
            % (sql(quarter), SAMPLE_PDF.hex().upper()))


def land_objects(divided):
    """The GIS layers of the object of land management: a region of two polygons (a ring of ten
    points around the divided parcel and a small square inside it), a polyline of three nodes (one
    of two would read back as a line), and a removed contour; every node of the region and of the
    polyline is a point, determined by the geodetic method (its register code); the points of the region carry their passage texts in two runs on the first
    polygon (points 1-3 and 7-10 one text, 4-6 another), as the passages are generated from them."""
    cx = sum(p[0] for p in divided) / len(divided)
    cy = sum(p[1] for p in divided) / len(divided)
    outer = [(round(cx + 30 * math.cos(2 * math.pi * k / 10), 2), round(cy + 30 * math.sin(2 * math.pi * k / 10), 2))
             for k in range(10)]
    inner = [(cx - 5, cy - 5), (cx - 5, cy + 5), (cx + 5, cy + 5), (cx + 5, cy - 5)]
    objects = Table("Объекты_земл", [("ID_объекта", "Char(20)"), ("Тип_контура", "Char(10)"),
                                     ("Система_координат", "Char(20)"), ("Площадь_декл", "Float"), ("Mt", "Float")])
    objects.add(["1", "образ", CS_CODE, 0.0, 0.1], region([outer, inner], "Pen (2,2,255)", "Brush (1,0,16777215)"))
    line_nodes = [(round(cx - 40, 2), round(cy - 40, 2)), (round(cx, 2), round(cy - 42, 2)),
                  (round(cx + 40, 2), round(cy - 40, 2))]
    objects.add(["2", "образ", CS_CODE, 0.0, 0.1], pline(line_nodes))
    objects.add(["3", "удал", CS_CODE, 0.0, 0.1],
                region([[(cx + 30, cy + 45), (cx + 30, cy + 55), (cx + 40, cy + 55)]]))
    points = Table("Объекты_земл_точки", [("ID_объекта", "Char(20)"), ("Nпол", "SmallInt"), ("ID_точки", "Char(20)"),
                                          ("Номер_точки", "Integer"), ("Метод_ОК", "Char(100)"),
                                          ("Закрепление", "Char(100)"), ("Xнов", "Float"), ("Yнов", "Float"),
                                          ("Xст", "Float"), ("Yст", "Float"), ("Mt", "Float"),
                                          ("Прохождение", "Char(254)")])
    number = 0
    for object_id, polygon, ring in (("1", 1, outer), ("1", 2, inner), ("2", 1, line_nodes)):
        for p in ring:
            number += 1
            if object_id == "1" and polygon == 1:
                passage = "по забору" if 4 <= number <= 6 else "по меже"
            else:
                passage = ""
            # Xнов and Yнов keep the map's x and y as the parcels' points do; the writers cross them.
            points.add([object_id, polygon, "о%02d" % number, number, GEODETIC_METHOD, "", p[0], p[1], 0.0, 0.0, 0.1,
                        passage], point(p))
    return [objects, points]


def project_sql(quarter, facts, plan_name):
    """The sample project's database rows: the title row, the parcels with their location, category
    and use taken from the divided parcel, their origin, neighbours and the plan as source data."""
    address = facts["address"]
    region = address["Region"].text
    out = ["-- Generated by tools/make_sample_quarter.py from %s; do not edit.\n" % plan_name,
           "-- The project divides the registered parcel %s:%s into ЗУ1 and ЗУ2.\n" % (quarter, DIVIDED)]
    out.append(insert("Титульный", {
        "SRF": region, "Способ_образования": METHOD, "Дата_подготовки": "2024-04-15",
        "Тип_договора": "Договор подряда", "Номер_договора": "15/2024", "Дата_договора": "2024-03-01",
        "Описание_КР": "Межевой план подготовлен в результате выполнения кадастровых работ в связи с образованием "
                       "двух земельных участков путем раздела земельного участка %s:%s" % (quarter, DIVIDED),
        "Дата_геопунктов": "2024-03-20",
        "КИ_Фамилия": "Образцов", "КИ_Имя": "Пётр", "КИ_Отчество": "Сергеевич", "КИ_СНИЛС": "000-000-000 00",
        "КИ_Номер": "26-00-000", "КИ_Телефон": "+7 (000) 000-00-00", "КИ_Адрес": "Ставропольский край, п. Донское",
        "КИ_EMail": ENGINEER_EMAIL, "КИ_Организация": "ООО \"Образец\"",
        "Заказчик_тип": 0, "Заказчик_фамилия": "Заказчиков", "Заказчик_имя": "Иван", "Заказчик_отчество": "Петрович"}))
    out.append(map_plan_sql(quarter, region))
    # The land-survey project's title: the customer (the boundary plan's, the owner of the divided
    # parcel) and the engineer; the territory drawing's
    # title block and the parcel the formed ones are cut from.
    out.append(insert("Титульный_проект", {
        "SRF": region, "Исходные_номера": "%s:%s" % (quarter, DIVIDED), "Организация": OWNER,
        "Должность": "Собственник земельного участка", "Подпись": "Заказчиков И. П.",
        "КИ_Фамилия": "Образцов", "КИ_Имя": "Пётр", "КИ_Отчество": "Сергеевич", "КИ_Номер": "26-00-000",
        "КИ_Телефон": "+7 (000) 000-00-00", "КИ_Адрес": "Ставропольский край, п. Донское",
        "КИ_EMail": ENGINEER_EMAIL, "КИ_Организация": "ООО \"Образец\"",
        "КИ_Должность": "Кадастровый инженер", "Утвержден": "Решением собственника земельного участка",
        "Название_чертежа": "Раздел земельного участка %s:%s" % (quarter, DIVIDED), "Разработал": "Образцов П. С."}))
    # The engineer hands the marks over to the owner of the divided parcel (the act's receiver).
    out.append(insert("Акт_сдачи_МЗ", {"КИ_Фамилия": "Заказчиков", "КИ_Имя": "Иван", "КИ_Отчество": "Петрович",
                                      "КИ_Должность": "Собственник земельного участка", "ФИО": "Заказчиков И. П.",
                                      "Масштаб": 500})
               .replace("INSERT INTO", "DELETE FROM Акт_сдачи_МЗ;\nINSERT INTO", 1))
    out.append(insert("Согласие", {"КИ_Фамилия": "Образцов", "КИ_Имя": "Пётр", "КИ_Отчество": "Сергеевич",
                                  "КИ_Должность": "Кадастровый инженер", "КИ_Организация": "ООО \"Образец\""})
               .replace("INSERT INTO", "DELETE FROM Согласие;\nINSERT INTO", 1))

    def name(part):
        return address[part].get("Name") if part in address else None

    def kind(part):
        return address[part].get("Type") if part in address else None

    out.append(insert("Locations", {
        "Is_Address": 1, "RussianFederation": "Российская Федерация", "Region": region,
        "District_Name": name("District"), "District_Type": kind("District"),
        "Locality_Name": name("Locality"), "Locality_Type": kind("Locality"),
        "Street_Name": name("Street"), "Street_Type": kind("Street"),
        "Level1_Value": address["Level1"].get("Value") if "Level1" in address else None,
        "Level1_Type": kind("Level1"), "Note_Value": facts["note"],
        "Code_OKATO": facts["okato"], "Code_KLADR": facts["kladr"]}))
    out.append(insert("Categories", {"Category": facts["category"]}))
    out.append(insert("Utilizations", {"Kind": 0, "Utilization": facts["utilization"], "ByDoc": facts["by_doc"]}))
    links = "(SELECT Max(ID) FROM Locations), (SELECT Max(ID) FROM Categories), (SELECT Max(ID) FROM Utilizations)"
    for number, status, area_gkn, note in (
            ("ЗУ1", "образ", None, "Образуется разделом участка %s:%s" % (quarter, DIVIDED)),
            ("ЗУ2", "образ", None, "Образуется разделом участка %s:%s" % (quarter, DIVIDED)),
            (DIVIDED, DIVIDED_STATUS, facts["area"], None)):
        row = insert("Информация_о_участках", {
            "Квартал": quarter, "Номер_участка": number, "Тип_участка": "ЗУ", "Статус_участка": status,
            "Вид_участка": PARCEL_KIND, "Area_GKN": area_gkn, "Note": note, "Location_ID": 0, "Category_ID": 0,
            "Utilization_ID": 0})
        out.append(row.replace("0, 0, 0);", links + ");"))
        if status == "образ":
            out.append(insert("Объекты_образования", {"Квартал": quarter, "Номер_участка": number,
                                                      "Кадастровый_номер": "%s:%s" % (quarter, DIVIDED),
                                                      "Описание": "Раздел"}))
    # Access to the formed parcels, ЗУ1 as a whole and each contour of ЗУ2 on its own: ЗУ1 and
    # ЗУ2's first contour face the street, the second contour the land of general use beside it.
    for number, contour, cadastral, other in (("ЗУ1", None, None, "земли общего пользования (ул. Cоветская)"),
                                              ("ЗУ2", 1, None, "земли общего пользования (ул. Cоветская)"),
                                              ("ЗУ2", 2, None, "земли общего пользования")):
        out.append(insert("Объекты_доступа", {"Квартал": quarter, "Номер_участка": number, "Номер_контура": contour,
                                              "Кадастровый_номер": cadastral, "Иное": other}))
    out.append(scheme_kpt_sql(quarter))
    return "".join(out)


def exchange_sql(quarter):
    """What the boundary plan's exchange file needs beyond the document: the engineer's register
    data, a customer, a source document that is also an appendix (with its image; no stored
    signature: a stored one must be a real signature of the file, and the sample has no key),
    the scans of the drawing and of the agreement act, the parcels' actual quarter and the
    address's FIAS code and postal code."""
    out = ["-- The boundary plan's exchange file.\n"]
    out.append("UPDATE Титульный SET КИ_СНИЛС = '12345678901', КИ_СРО_Номер = '000123', КИ_СРО_Дата = '2020-01-15', "
               "КИ_СРО = 'Ассоциация \"Образцовые кадастровые инженеры\"', "
               "КИ_Организация_Адрес = 'Ставропольский край, п. Донское, ул. Образцовая, д. 1';\n")
    # The document's customer, with the SNILS the exchange file's check takes (eleven digits).
    out.append("UPDATE Clients SET Person_SNILS = '10987654321' WHERE Nn = 1 AND Client_Type = 0;\n")
    # The extract's kind in the register's book: the documents the register's information is given in.
    out.append(insert("Documents", {"Code_Document": "558220000000", "NameDoc": "Выписка из ЕГРН об объекте недвижимости",
                                    "Number": "КУВИ-001/2024-0000001", "DateDoc": "2024-03-10",
                                    "IssueOrgan": "Управление Росреестра по Ставропольскому краю",
                                    "AppliedFile": SAMPLE_PDF, "AppliedFile_Type": "PDF",
                                    "AppliedFile_Name": "Выписка ЕГРН.pdf"}))
    out.append("INSERT INTO Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) VALUES "
               "(1, %d, %d, (SELECT Max(ID) FROM Documents));\n" % (YES, YES))
    # The drawings of the plan are its own run's PDF copies; only the signed act is a scan the
    # engineer attaches.
    out.append(insert("Agreement_Document", {"File_Name": "Акт согласования.pdf", "File_Kind": "PDF",
                                             "File_Obj": SAMPLE_PDF}))
    out.append("UPDATE Информация_о_участках SET Квартал_факт = %s, FormulaType = 0 WHERE Квартал = %s;\n"
               % (sql(quarter), sql(quarter)))
    out.append("UPDATE Locations SET Code_FIAS = '0c5b2444-70a0-4932-980c-b4dc0d3f02b5', Postal_Code = '356170' "
               "WHERE ID = (SELECT Location_ID FROM Информация_о_участках WHERE Номер_участка = 'ЗУ1');\n")
    return "".join(out)


# The method of the new points as the code list of methods names it, so that the exchange files
# find its code.
NEW_POINT_METHOD = "Метод спутниковых геодезических измерений (определений)"


def entry_boundaries_layers(tables):
    """What the land-survey project's exchange package reads of the layers: the new points'
    method by a name of the code list, and the contours of the land-management object numbered."""
    by_name = {t.name: t for t in tables}
    for values, _ in by_name["Участки_точки"].rows:
        if values[9] == "Аналитический метод":
            values[9] = NEW_POINT_METHOD
    objects = by_name["Объекты_земл"]
    objects.columns.append(("Номер_контура", "SmallInt"))
    for number, (values, _) in enumerate(objects.rows, start=1):
        values.append(number)


def entry_boundaries_sql(quarter):
    """The land-survey project's exchange values: the title's quarter, kind and object, the
    parcels' area formula and common use."""
    out = ["UPDATE Титульный_проект SET QuarterCadNumber = %s, Method = 0, NameObject = %s;\n"
           % (sql(quarter), sql("Раздел земельного участка %s:%s" % (quarter, DIVIDED)))]
    out.append("UPDATE Информация_о_участках SET FormulaType = 0, CommonUse = 0;\n")
    out.append("UPDATE Информация_о_участках SET CommonUse = 1 WHERE Номер_участка = 'ЗУ1';\n")
    return "".join(out)


SPECIFIED = "135"  # a registered neighbour of the divided parcel whose boundary the plan specifies
ADJACENT = "125"  # the neighbour touching it, whose border with the formed parcels is specified
SINGLE_USE = ("128", "117")  # two entries of one single-use land, specified and registered
SINGLE_USE_NUMBER = "500"


def corner_square(ring):
    """A square of 6 m inside a ring, 2 m off its first node towards its centre."""
    x, y = ring[0]
    cx = sum(p[0] for p in ring) / len(ring)
    cy = sum(p[1] for p in ring) / len(ring)
    sx, sy = (1 if cx > x else -1), (1 if cy > y else -1)
    return [(round(x + sx * 2, 2), round(y + sy * 2, 2)), (round(x + sx * 8, 2), round(y + sy * 2, 2)),
            (round(x + sx * 8, 2), round(y + sy * 8, 2)), (round(x + sx * 2, 2), round(y + sy * 8, 2))]


def plan_road(quarter, register_rings, register_facts, uch, pnt, lnk, zu1_part, adjacent):
    """The boundary plan's other road: the specified parcel with points of every status and a
    specified part, the adjacent parcel, the two single-use entries, and the points of the formed parcel's part. Existing coordinates (Xст,
    Yст) are the register's, refined ones are moved a little; new points have none. The adjacent
    parcel's points carry the register's positions, names, statuses and positions the division
    gives them (`adjacent`, four lists in the order of its ring). Returns the parcels' facts and their region contours (ID, number, status, ring) for the drawings."""
    formula = "Mt = 2 * m0 = 0.10"
    next_id = [100]
    neighbours = []

    def add_points(pid, ring, names, statuses, shift=(0.0, 0.0), links=True, refined=None):
        """The contour's points, the refined ones moved by `shift` unless `refined` gives where
        each point now is; its links join the points that stay, where they now are, and so does
        its new boundary, which comes back."""
        kept = []
        for k, (p, name, status) in enumerate(zip(ring, names, statuses)):
            next_id[0] += 1
            moved = refined[k] if refined else shifted(p, shift) if status == "уточн" else p
            old = (0.0, 0.0) if status == "образ" else p
            fixing = FIXING_NONE if status == "образ" else FIXING_OLD_MARK
            pnt.add([pid, 1, "т%d" % next_id[0], name, k + 1, status, 0.1, fixing, formula,
                     "Геодезический метод", moved[0], moved[1], str(k + 1), "", "", old[0], old[1]], point(moved))
            if status != "удал":
                kept.append(("т%d" % next_id[0], moved))
        for k in range(len(kept) if links else 0):
            (id_a, a), (id_b, b) = kept[k], kept[(k + 1) % len(kept)]
            lnk.add([pid, 1, k + 1, "уточн", id_a, id_b, str(k + 1), "", "по забору"], line(a, b, REGISTERED_BORDER[1]))
        return [p for _, p in kept]

    def contour(pid, number, ptype, status, ctype, n, obj, declared):
        uch.add([pid, quarter, number, ptype, status, ctype, n, CS_CODE, 0.1, formula, "собственность", declared], obj)

    def neighbour(pid, number, ptype, status, ring):
        contour(pid, number, ptype, status, "учтен", 1, region([ring]), round(area(ring), 2))
        neighbours.append((pid, number, status, ring))

    # The specified parcel: a new point in its last edge, one point removed, the others kept or
    # specified.
    ring = list(register_rings[SPECIFIED][0])
    a, b = ring[-1], ring[0]
    ring.append((round((a[0] + b[0]) / 2, 2), round((a[1] + b[1]) / 2, 2)))
    statuses = ["уточн", "учтен", "уточн", "удал", "учтен", "учтен", "уточн"][:len(ring) - 1] + ["образ"]
    names = ["%d" % (20 + k) for k in range(len(ring) - 1)] + ["н20"]
    new = add_points("8", ring, names, statuses, (0.3, -0.2))
    neighbour("8", SPECIFIED, "ЗУ", "уточн", new)
    # Its specified part: a square at its first node.
    sub = corner_square(ring)
    new = add_points("9", sub, ["%d" % (27 + k) for k in range(4)], ["уточн", "учтен", "уточн", "учтен"], (0.1, 0.1))
    contour("9", SPECIFIED + "/1", "ЧУ", "уточн", "учтен", 1, region([new], "Pen (1,3,32768)"), round(area(new), 2))

    # The adjacent parcel: its one contour, as the register has it.
    olds, names, statuses, refined = adjacent
    new = add_points("10", olds, names, statuses, refined=refined)
    neighbour("10", ADJACENT, "ЗУС", "уточн", new)
    # Its new points are the formed parcels' own and are determined as those are.
    for values, _ in pnt.rows:
        if values[0] == "10" and values[5] == "образ":
            values[9] = "Аналитический метод"

    # The single-use land's entries.
    for pid, number, status, first_number in (("12", SINGLE_USE[0], "уточн", 60), ("13", SINGLE_USE[1], "учтен", 70)):
        ring = register_rings[number][0]
        new = add_points(pid, ring, ["%d" % (first_number + k) for k in range(len(ring))], [status] * len(ring),
                         (0.2, 0.1))
        neighbour(pid, number, "ЕЗ", status, new)
    # A new part of the single-use land, numbered after the land's own number: where the project
    # holds single-use land, its parts are the ones the plan's parts section lists.
    sub = corner_square(register_rings[SINGLE_USE[0]][0])
    contour("14", SINGLE_USE_NUMBER + "/1", "ЧУ", "образ", "образ", 1, region([sub], "Pen (1,3,32768)"),
            round(area(sub), 2))
    add_points("14", sub, ["н%d" % (34 + k) for k in range(4)], ["образ"] * 4, links=False)

    # The formed parcel's part gets its points.
    add_points("6", zu1_part, ["н%d" % (30 + k) for k in range(4)], ["образ"] * 4, links=False)
    return {number: register_facts[number] for number in (SPECIFIED, ADJACENT) + SINGLE_USE}, neighbours


def plan_road_sql(quarter, facts):
    """The descriptive data of the plan's other road: the information rows of the specified,
    adjacent and single-use parcels and of the parts, the part's encumbrance and the right holders
    of the parcels and neighbours with their documents."""
    out = ["-- The boundary plan's specified, adjacent and single-use parcels and the parts.\n"]
    rows = [(SPECIFIED, {"Тип_участка": "ЗУ", "Статус_участка": "уточн", "Вид_участка": PARCEL_KIND, "Area_GKN": facts[SPECIFIED]["area"],
                         "Min_Area": 400.0, "Max_Area": 2500.0, "FormulaType": 0,
                         "Note": "Уточнение местоположения границ"}),
            (ADJACENT, {"Тип_участка": "ЗУС", "Статус_участка": "уточн", "Вид_участка": PARCEL_KIND, "Area_GKN": facts[ADJACENT]["area"]}),
            (SINGLE_USE[0], {"Тип_участка": "ЕЗ", "Статус_участка": "уточн", "Вид_участка": PARCEL_KIND, "Area_GKN": facts[SINGLE_USE[0]]["area"],
                             "Номер_ЕЗ": "%s:%s" % (quarter, SINGLE_USE_NUMBER), "Min_Area": 300.0}),
            (SINGLE_USE[1], {"Тип_участка": "ЕЗ", "Статус_участка": "учтен", "Вид_участка": PARCEL_KIND, "Area_GKN": facts[SINGLE_USE[1]]["area"],
                             "Номер_ЕЗ": "%s:%s" % (quarter, SINGLE_USE_NUMBER), "Max_Area": 5000.0}),
            (SPECIFIED + "/1", {"Тип_участка": "ЧУ", "Статус_участка": "уточн"}),
            (SINGLE_USE_NUMBER + "/1", {"Тип_участка": "ЧУ", "Статус_участка": "образ"})]
    for number, columns in rows:
        out.append(insert("Информация_о_участках", dict({"Квартал": quarter, "Номер_участка": number}, **columns)))
    out.append(insert("Encumbrances", {"Encumbrance": "022001000000", "Content": "Охранная зона газопровода"}))
    out.append(insert("Информация_о_участках", {"Квартал": quarter, "Номер_участка": "ЗУ1/1", "Тип_участка": "ЧУ",
                                                "Статус_участка": "образ", "SubParcel_Realty": YES, "Encumbrance_ID": 0})
               .replace(", 0);", ", (SELECT Max(ID) FROM Encumbrances));"))
    holders = [(SPECIFIED, "Смежников Семён Ильич", "2005-07-11", "ОУФМС по Ставропольскому краю", "б/н"),
               (ADJACENT, "Соседова Анна Юрьевна", None, None, None),
               (SINGLE_USE[0], "ООО \"Агро\"", "2010-01-20", "МИФНС № 5", "12")]
    for n, (number, owner, date, organ, proxy) in enumerate(holders, start=1):
        out.append(insert("Documents", {"Code_Document": "008001001000", "NameDoc": "Паспорт гражданина РФ",
                                        "Series": "07 0%d" % n, "Number": "12345%d" % n, "DateDoc": date,
                                        "IssueOrgan": organ}))
        person = "(SELECT Max(ID) FROM Documents)"
        dover = "NULL"
        if proxy is not None:
            out.append(insert("Documents", {"Code_Document": "558101000000", "NameDoc": "Доверенность",
                                            "Number": proxy}))
            person, dover = "(SELECT Max(ID) - 1 FROM Documents)", "(SELECT Max(ID) FROM Documents)"
        out.append("INSERT INTO Neighbours (Parcel_ID, Nn, NameRight, NameOwner, Person_ID, Dover_ID) VALUES ((SELECT ID "
                   "FROM Информация_о_участках WHERE Номер_участка = %s), %d, 'Собственность', %s, %s, %s);\n"
                   % (sql(number), 10 + n, sql(owner), person, dover))
    return "".join(out)


def exchange_road_sql(quarter):
    """What the exchange file's plans that refine boundaries need beyond the document: the parts'
    encumbrance and the actual quarter of the rows added after the exchange file's own."""
    out = ["-- The exchange file's plans that refine boundaries.\n"]
    out.append(insert("Encumbrances", {"Encumbrance": "022001000000", "Content": "Охранная зона водопровода"}))
    out.append("UPDATE Информация_о_участках SET Encumbrance_ID = (SELECT Max(ID) FROM Encumbrances) "
               "WHERE Номер_участка IN (%s, %s);\n" % (sql(SPECIFIED + "/1"), sql(SINGLE_USE_NUMBER + "/1")))
    out.append("UPDATE Информация_о_участках SET Квартал_факт = %s, FormulaType = 0 WHERE Квартал = %s AND "
               "Квартал_факт IS NULL;\n" % (sql(quarter), sql(quarter)))
    return "".join(out)


def map_plan_xml_sql():
    """What the map-plan's exchange file needs beyond the map-plan document: the engineer's
    register data, the representatives' powers of attorney with their scans, the archive's date,
    the document's map data and the border plan's file. (The passages, the neighbouring subjects
    and the cadastral districts, which the map-plan dialog's tests count, are added by the
    exchange test to its own copy.)"""
    out = ["-- The map-plan's exchange file.\n"]
    out.append("UPDATE Титульный_картаплан SET КИ_ИНН = '260000000001', КИ_СНИЛС = '12345678901', "
               "КИ_СРО = 'Ассоциация \"Образцовые кадастровые инженеры\"', КИ_Организация_ОГРН = '1022600000001', "
               "Хранение_Дата_передачи = '2024-05-06';\n")
    attorney = "UPDATE Заказчики_картаплан SET ОЛ_Тип_Документа = '558301010000', ОЛ_Номер = %s, " \
               "ОЛ_Дата_выдачи = '2024-01-15', ОЛ_Автор = %s, ОЛ_Изображение = X'%s'%s WHERE Тип = %d;\n"
    out.append(attorney % (sql("26АА0000001"), sql("Нотариус Нотариусов Н. Н."), SAMPLE_PDF.hex().upper(),
                           ", ОЛ_Изображение_название = 'доверенность.pdf'", 1))
    out.append(attorney % (sql("KZ-17"), sql("Foreign Grid Ltd"), SAMPLE_PDF.hex().upper(),
                           ", ОЛ_Фамилия = 'Иностранцев', ОЛ_Имя = 'Алибек', ОЛ_Должность = 'Представитель'", 2))
    out.append("UPDATE Перечень_документов_картаплан SET Включать_в_XML = %d, Масштаб_карты = '1:500', "
               "Дата_создания_карты = '2024-01-10';\n" % YES)
    out.append(insert("План_границ_картаплан", {"File_Name": "План границ.pdf", "File_Kind": "pdf",
                                                "File_Obj": SAMPLE_PDF}))
    return "".join(out)


def main(source, folder):
    root = ET.parse(source).getroot()
    block = next(e for e in root.iter() if local(e.tag) == "CadastralBlock")
    quarter = block.get("CadastralNumber")

    certificate = next(e for e in root.iter() if local(e.tag) == "CertificationDoc")
    document = "%s от %s" % (child(certificate, "Number").text, ".".join(reversed(child(certificate, "Date").text.split("-"))))
    kv = Table("ГКН_Кварталы", REGISTER_LAYERS["ГКН_Кварталы"])
    spatial = child(block, "SpatialData")
    kv.add([quarter, 0, document], region(rings(child(spatial, "EntitySpatial")), "Pen (3,2,0)", "Brush (1,0,16777215)"))

    gkn = Table("ГКН_Участки", REGISTER_LAYERS["ГКН_Участки"])
    categories = dict(read_dictionary(os.path.join(ROOT, "program", "Схемы", "KPT_v10", "SchemaCommon", "dCategories_v01.xsd")))
    divided = None
    register_rings = {}
    register_facts = {}
    for parcel in (e for e in block.iter() if local(e.tag) == "Parcel"):
        number = parcel.get("CadastralNumber")
        if not number.startswith(quarter + ":"):
            continue
        entity = next((e for e in parcel.iter() if local(e.tag) == "EntitySpatial"), None)
        rs = rings(entity) if entity is not None else []
        if not rs:
            continue
        short = number[len(quarter) + 1:]
        facts = parcel_facts(parcel)
        mt = next((float(o.get("DeltaGeopoint")) for o in entity.iter() if local(o.tag) == "Ordinate" and o.get("DeltaGeopoint")), 0.0)
        created = parcel.get("DateCreated", "")
        gkn.add([quarter, short, "ЗУ", "учтен", "1", "учтен", 0, facts["area"], "", mt, "",
                 categories.get(facts["category"], facts["category"]), "", facts["kladr"], facts["note"], facts["cost"],
                 ".".join(reversed(created.split("-"))), document], region(rs))
        register_rings[short] = rs
        register_facts[short] = facts
        if short == DIVIDED:
            divided = rs[0]
            divided_facts = facts

    oks = Table("ГКН_Объекты_КС", REGISTER_LAYERS["ГКН_Объекты_КС"])
    for realty in (e for e in block.iter() if local(e.tag) == "ObjectRealty"):
        building = realty[0]
        entity = next((e for e in building.iter() if local(e.tag) == "EntitySpatial"), None)
        rs = rings(entity) if entity is not None else []
        if rs:
            oks.add([quarter, "ЗД", building.get("CadastralNumber")[len(quarter) + 1:], "1",
                     child(building, "AssignationBuilding").text, 0.0, float(child(building, "Area").text),
                     building_address(building), 0.0],
                    region(rs, "Pen (1,2,8421504)", "Brush (2,12632256,16777215)"))

    geo = Table("Геодезические_измерения", [("Тип", "Char(20)"), ("Наименование_сети", "Char(100)"), ("Класс_сети", "Char(40)"),
                                             ("Система_координат", "Char(40)"), ("Наименование_знака", "Char(100)"), ("Тип_знака", "Char(40)"),
                                             ("X", "Float"), ("Y", "Float"), ("Состояние_наружное_знака", "Char(40)"),
                                             ("Состояние_центра_знака", "Char(40)"), ("Состояние_марки_знака", "Char(40)")])
    for oms in (e for e in block.iter() if local(e.tag) == "OMSPoint"):
        x, y = float(child(oms, "OrdY").text), float(child(oms, "OrdX").text)
        name, sign = survey_point_sign(oms)
        geo.add(["ГССН", "ОМС", "ОМС", CS_CODE, name, sign, x, y, "сохранился", "сохранился", "сохранилась"],
                point((x, y), "Symbol (36,255,14)"))

    state_network_point(geo, divided)

    uch = Table("Участки", [("ID_участка", "Char(20)"), ("Квартал", "Char(40)"), ("Номер_участка", "Char(40)"),
                            ("Тип_участка", "Char(10)"), ("Статус_участка", "Char(10)"), ("Тип_контура", "Char(10)"),
                            ("Номер_контура", "SmallInt"), ("Система_координат", "Char(20)"), ("Mt", "Decimal(6,2)"),
                            ("Формула_погрешности", "Char(100)"), ("Вид_права", "Char(40)"), ("Площадь_декл", "Decimal(12,2)")])
    pnt = Table("Участки_точки", [("ID_участка", "Char(20)"), ("Nпол", "SmallInt"), ("ID_точки", "Char(20)"), ("Номер_точки", "Char(20)"),
                                  ("Nпп", "SmallInt"), ("Статус_точки", "Char(10)"), ("Mt", "Decimal(6,2)"), ("Закрепление", "Char(20)"),
                                  ("Формула_погрешности", "Char(100)"), ("Метод_измерений", "Char(60)"), ("X", "Float"), ("Y", "Float"),
                                  ("Номер_в_схеме", "Char(10)"), ("Примечание", "Char(100)"), ("Прохождение", "Char(100)"),
                                  ("Xст", "Float"), ("Yст", "Float")])
    lnk = Table("Участки_связи", [("ID_участка", "Char(20)"), ("Номер_полигона", "SmallInt"), ("Номер_связи", "SmallInt"),
                                 ("Статус_связи", "Char(10)"), ("ID_точки1", "Char(20)"), ("ID_точки2", "Char(20)"),
                                 ("Номер_в_схеме", "Char(10)"), ("Примечание", "Char(100)"), ("Прохождение", "Char(100)")])
    # The adjacent parcel refines its points, all of them points of the divided parcel: the plan
    # leaves the divided parcel with the refined ones, so that its pieces and the neighbour meet.
    adjacent_statuses, adjacent_refined = adjacent_refinement(register_rings[ADJACENT][0], divided)
    refinement = {old: new for old, new in zip(register_rings[ADJACENT][0], adjacent_refined) if old != new}
    outline = [refinement.get(p, p) for p in divided]
    old_of = {new: old for old, new in refinement.items()}
    numbers = {p: str(i + 1) for i, p in enumerate(outline)}
    zu1, zu2, plot, new_points = divide(outline)
    for k, p in enumerate(new_points):
        numbers[p] = "н%d" % (k + 1)
    whole = round(divided_facts["area"])
    assert round(area(zu1)) + round(area(zu2) + area(plot)) == whole
    assert round(area(zu1)) + round(area(zu2)) + round(area(plot)) == whole
    formula = "Mt = 2 * m0 = 0.10"
    # The formed parcels: ЗУ1, and ЗУ2 of two contours that ЗУ1 keeps apart; the divided parcel
    # with the neighbour's refined points, ending with its contour.
    contours = [("1", "ЗУ1", "образ", "образ", 1, zu1), ("2", "ЗУ2", "образ", "образ", 1, zu2),
                ("3", DIVIDED, DIVIDED_STATUS, DIVIDED_STATUS, 1, outline), ("7", "ЗУ2", "образ", "образ", 2, plot)]
    point_id = 0
    for pid, number, status, contour, contour_number, ring in contours:
        pen = NEW_BORDER[1] if status == "образ" else REGISTERED_BORDER[1]
        uch.add([pid, quarter, number, "ЗУ", status, contour, contour_number, CS_CODE, 0.1, formula, "собственность",
                 round(area(ring), 2)], region([ring], pen))
        ids = []
        for k, p in enumerate(ring):
            point_id += 1
            ids.append("т%d" % point_id)
            new = numbers[p].startswith("н")
            old = (0.0, 0.0) if new else old_of.get(p, p)
            pnt.add([pid, 1, ids[-1], numbers[p], k + 1, "образ" if new else "уточн" if p in old_of else "учтен", 0.1,
                     "", formula, "Аналитический метод" if new else "Геодезический метод",
                     p[0], p[1], str(k + 1), "", "", old[0], old[1]], point(p))
        for k in range(len(ring)):
            a, b = k, (k + 1) % len(ring)
            lnk.add([pid, 1, k + 1, status, ids[a], ids[b], str(k + 1), "",
                     "по меже" if numbers[ring[a]].startswith("н") and numbers[ring[b]].startswith("н") else "по забору"],
                    line(ring[a], ring[b], pen))

    # The pieces the divided parcel is cut into and the new parcels are made of, for the protocol
    # of parcel formation: one piece per formed contour, named after the parcel it comes from.
    for pid, n, ring in (("4", 1, zu1), ("5", 2, zu2), ("15", 3, plot)):
        uch.add([pid, quarter, "%s/п%d" % (DIVIDED, n), "УП", "образ", "образ", 1, CS_CODE, 0.1, formula, "",
                 round(area(ring), 2)], region([ring], NEW_BORDER[1]))

    # A part of ЗУ1 (an encumbrance), numbered after the parcel.
    cx, cy = middle(zu1)
    part = [(round(cx - 4, 2), round(cy - 4, 2)), (round(cx + 4, 2), round(cy - 4, 2)),
            (round(cx + 4, 2), round(cy + 4, 2)), (round(cx - 4, 2), round(cy + 4, 2))]
    uch.add(["6", quarter, "ЗУ1/1", "ЧУ", "образ", "образ", 1, CS_CODE, 0.1, formula, "", round(area(part), 2)],
            region([part], "Pen (1,3,32768)", "Brush (1,0,16777215)"))

    adjacent_old, adjacent_statuses, adjacent_refined = with_points_on_border(
        register_rings[ADJACENT][0], adjacent_statuses, adjacent_refined, new_points)
    road, neighbours = plan_road(quarter, register_rings, register_facts, uch, pnt, lnk, part,
                                 (adjacent_old, [numbers[p] for p in adjacent_refined], adjacent_statuses,
                                  adjacent_refined))
    # After the other road, whose neighbour shares the cut's end.
    boundary_plan_marks(pnt)
    number_in_scheme(uch, pnt, lnk)
    # The formed parcels' borders are drawn last, over the neighbours' borders they share.
    lnk.rows.sort(key=lambda row: row[0][3] == "образ")

    # Annotations: the designations of the formed parcels' contours and of the neighbours in
    # them, and the points' numbers beside them.
    ann = Table("Участки_оформление", [("ID_объекта", "Char(20)"), ("Тип", "Char(20)")])
    formed = [(pid, number, status, ring) for pid, number, status, _, _, ring in contours if status == "образ"]
    for pid, designation, ring in designations(formed, neighbours):
        ann.add([pid, "Номер участка"], centred_label(designation, middle(ring), 2.5))
    for values, obj in pnt.rows:
        x, y = values[10], values[11]
        ann.add([values[2], "Номер точки"], label(values[3], (x + 0.5, y + 0.5)))

    # One drawing sheet per scheme: 18 x 27 cm; the parcels at 1:500, the location scheme at
    # 1:1000 around the parcels it lists, whose points it numbers, the geodetic scheme at 1:2000
    # around the divided parcel and both network points.
    centre = middle(divided)
    network = [(values[6], values[7]) for values, _ in geo.rows]
    listed = scheme_points(uch, pnt)
    views = {"Участки_листы": (centre, 5),
             "Схема_участков_листы": (bounds_centre([(values[10], values[11]) for values, _ in listed]), 10),
             "Геодезические_изм_листы": (bounds_centre(divided + network), 20), "Проектный_план_листы": (centre, 5)}
    sheet_tables = []
    for name, (at, scale) in views.items():
        t = Table(name, [("Номер_листа", "SmallInt"), ("ID_участка", "Char(40)"), ("Масштаб", "Float")])
        t.add([1, DIVIDED if name == "Участки_листы" else "", float(scale)], frame(at, 18, 27, scale))
        sheet_tables.append(t)

    # The sheet of the land-management object (its layers are made by land_objects).
    ozu_sheets = Table("Объекты_земл_листы", [("Номер_листа", "SmallInt"), ("ID_объекта", "Char(40)"), ("Масштаб", "Float")])
    ozu_sheets.add([1, "1", 5.0], frame(centre, 18, 27, 5))
    views["Объекты_земл_листы"] = (centre, 5)
    ozu = land_objects(divided)
    ties = outline_ties(new_points[0], pnt)
    decorations = [geodetic_decoration(geo, new_points, numbers),
                   scheme_decoration(designations(formed, neighbours), listed), object_decoration(ozu[1]), ties]
    # The outline of н1 shows its ties, some 25 m long, and the texts about them whole.
    tied = [tuple(map(float, obj.split()[3:5])) for _, obj in ties.rows if obj.startswith("Line")]
    views["Абрис"] = (outline_view(new_points[0], tied, [ann, ties], [(v[10], v[11]) for v, _ in pnt.rows]),
                      OUTLINE_SCALE)
    os.makedirs(folder, exist_ok=True)
    empty_layers = [Table(name, columns) for name, columns in REGISTER_LAYERS.items()
                    if name not in (kv.name, gkn.name, oks.name)]
    tables = [kv, gkn, oks, geo, uch, pnt, lnk, ann, ozu_sheets, legend()] + empty_layers + sheet_tables + ozu + decorations
    entry_boundaries_layers(tables)
    for t in tables:
        t.write(folder)
    write_workspace(folder, views)
    with open(os.path.join(folder, "project.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(project_sql(quarter, divided_facts, os.path.basename(source)))
        f.write(boundary_plan_sql())
        f.write(exchange_sql(quarter))
        f.write(entry_boundaries_sql(quarter))
        f.write(plan_road_sql(quarter, road))
        f.write(exchange_road_sql(quarter))
        f.write(map_plan_xml_sql())


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
