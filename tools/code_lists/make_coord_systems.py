#!/usr/bin/env python3
"""Writes the rows of the coordinate-system book CoordSystems as SQL.

Two sources, both named in the list file (program/sql/coord_systems.txt):
- the national systems (СК-42, СК-95, ГСК-2011): their Gauss-Kruger zones are read from PROJ's
  database (proj.db, installed with GDAL) with the datum shift of the named EPSG transformation;
  each region gets the zones the list names for it;
- the regions' local systems (МСК) whose parameters are published, as the list gives them with
  their source.

Each row carries the system's MapInfo CoordSys clause (without the word "CoordSys") in Projection.
A local system's code is the register's: region code, point, zone; a national zone's code is the
region's code, the system's name and the zone (it is no register code: the register takes
coordinates in the local systems only).

usage: make_coord_systems.py --list FILE --proj-db proj.db --out FILE.sql [--only CODE ...]
"""
import argparse
import os
import sqlite3
import sys

from make_code_lists import quoted, write_script

TRANSVERSE_MERCATOR = 9807
# MapInfo's numbers: ellipsoid 3 is Krassowsky 1940; datum 104 is WGS 84, whose ellipsoid stands
# for ГСК-2011's (MapInfo has none of its own: 0.5 m longer semi-major axis).
KRASSOWSKY = 3
WGS84_DATUM = 104
KRASSOWSKY_EPSG = 7024


def fields(line):
    return [f.strip() for f in line.split('|')]


def read_list(path):
    national, regions, local = [], {}, []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            kind, *rest = fields(line)
            if kind == 'national':
                name, geographic, shift = rest
                national.append((name, int(geographic), None if shift == '-' else int(shift)))
            elif kind == 'region':
                region, zones = rest
                regions[region] = [int(z) for z in zones.split()]
            elif kind == 'local':
                local.append(rest)
            else:
                raise SystemExit(f'{path}: unknown line kind "{kind}"')
    return national, regions, local


def number(value):
    """The shortest text of a number as a clause writes it."""
    text = f'{value:.15g}'
    return '0' if text == '-0' else text


def clause(datum, lon0, scale, false_easting, false_northing):
    # Bounds wide enough for the zone, narrow enough to keep millimetres in a table's integers.
    left = (int(false_easting) // 1000000) * 1000000
    return (f'Earth Projection 8, {datum}, "m", {number(lon0)}, 0, {number(scale)}, {number(false_easting)}, '
            f'{number(false_northing)} Bounds ({left}, -1000000) ({left + 1000000}, 10000000)')


def datum_clause(db, geographic, shift):
    """MapInfo's datum for a geographic system: Krassowsky systems with their EPSG shift as a custom
    datum (MapInfo writes rotations in the coordinate-frame sense, as EPSG does), others WGS 84."""
    ellipsoid = db.execute(
        'select d.ellipsoid_code from geodetic_crs g join geodetic_datum d on d.auth_name = g.datum_auth_name '
        'and d.code = g.datum_code where g.auth_name = \'EPSG\' and g.code = ?', (geographic,)).fetchone()
    if ellipsoid is None:
        raise SystemExit(f'EPSG:{geographic}: no such geographic system in the PROJ database')
    if int(ellipsoid[0]) != KRASSOWSKY_EPSG:
        return str(WGS84_DATUM)
    row = db.execute('select method_code, tx, ty, tz, rx, ry, rz, scale_difference from helmert_transformation_table '
                     'where auth_name = \'EPSG\' and code = ?', (shift,)).fetchone()
    if row is None:
        raise SystemExit(f'EPSG:{shift}: no such transformation in the PROJ database')
    method, *values = row
    values = [v or 0.0 for v in values]
    if int(method) == 9606:  # position vector: the other sense of rotation
        values[3:6] = [-v for v in values[3:6]]
    return ', '.join(['9999', str(KRASSOWSKY)] + [number(v) for v in values] + ['0'])


def national_zones(db, geographic, shift):
    """{zone: (name, EPSG code, clause)} of the 6-degree Gauss-Kruger zones of a geographic system."""
    datum = datum_clause(db, geographic, shift)
    zones = {}
    query = ('select p.code, c.method_code, c.param2_value, c.param3_value, c.param4_value, c.param5_value '
             'from projected_crs p join conversion_table c on c.auth_name = p.conversion_auth_name and '
             'c.code = p.conversion_code where p.auth_name = \'EPSG\' and p.geodetic_crs_auth_name = \'EPSG\' and '
             'p.geodetic_crs_code = ? and p.deprecated = 0 and p.name like \'% / Gauss-Kruger zone %\'')
    for code, method, lon0, scale, false_easting, false_northing in db.execute(query, (geographic,)):
        if int(method) != TRANSVERSE_MERCATOR:
            continue
        zone = int(false_easting // 1000000)
        zones[zone] = (int(code), clause(datum, lon0, scale, false_easting, false_northing))
    if not zones:
        raise SystemExit(f'EPSG:{geographic}: the PROJ database has no Gauss-Kruger zones of it')
    return zones


def rows(db, national, regions, local):
    out = []
    for code, zone, name, datum, lon0, scale, false_easting, false_northing, _source in local:
        out.append((code, code[:2], name, int(zone),
                    clause(datum, float(lon0), float(scale), float(false_easting), float(false_northing))))
    for system, geographic, shift in national:
        zones = national_zones(db, geographic, shift)
        for region, wanted in sorted(regions.items()):
            for zone in wanted:
                epsg, text = zones[zone]
                out.append((f'{region}.{system}.{zone}', region, f'{system}, зона {zone} (EPSG:{epsg})', zone, text))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--list', required=True)
    parser.add_argument('--proj-db', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--only', nargs='*', help='codes to write (all when not given)')
    args = parser.parse_args()

    national, regions, local = read_list(args.list)
    db = sqlite3.connect(f'file:{args.proj_db}?mode=ro', uri=True)
    chosen = rows(db, national, regions, local)
    if args.only:
        chosen = [r for r in chosen if r[0] in args.only]
    statements = ['DELETE FROM [CoordSystems];']
    for row in chosen:
        statements.append('INSERT INTO [CoordSystems] (ID, SRF, Content, CsZone, Projection) VALUES (' +
                          ', '.join(quoted(v) for v in row) + ');')
    write_script(args.out, '-- Generated by tools/code_lists/make_coord_systems.py from ' +
                 os.path.basename(args.list) + ' and the PROJ database; do not edit.', statements)
    return 0


if __name__ == '__main__':
    sys.exit(main())
