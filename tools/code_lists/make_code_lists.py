#!/usr/bin/env python3
"""Writes the rows of the databases' code-list tables as SQL, from the register's dictionaries.

Each d*.xsd dictionary of the register holds one code list: every xs:enumeration value is a code
and its xs:documentation the text. The map file says which table of which database takes which
dictionary, and how its columns are filled:

    <database> <table> <dictionary file name> <column>=<code|text|nn|'constant'>,...

"nn" numbers the rows from 1 in the dictionary's order. Lines starting with # are comments.

A dictionary named "iso_3166-1" is the list of countries of the iso-codes package (ISO 3166-1,
whose numeric codes are the codes of the all-Russian classifier of countries): the numeric code
and the country's Russian name from the package's translation.

usage: make_code_lists.py --xsd-root DIR --map FILE --database NAME --out FILE.sql
                          [--iso-codes DIR] [--locale DIR]
"""
import argparse
import gettext
import json
import os
import sys
import xml.etree.ElementTree as ET

XS = '{http://www.w3.org/2001/XMLSchema}'


def find_dictionary(root, name):
    """The first file of that name under root, in sorted path order (the packages repeat them)."""
    for folder, dirs, files in sorted(os.walk(root)):
        dirs.sort()
        if name in files:
            return os.path.join(folder, name)
    raise SystemExit(f'{name}: no such dictionary under {root}')


def read_dictionary(path):
    rows = []
    for enum in ET.parse(path).getroot().iter(XS + 'enumeration'):
        doc = enum.find(f'{XS}annotation/{XS}documentation')
        text = ' '.join((doc.text or '').split()) if doc is not None else ''
        rows.append((enum.get('value'), text))
    return rows


def read_countries(iso_codes, locale):
    with open(os.path.join(iso_codes, 'iso_3166-1.json'), encoding='utf-8') as f:
        countries = json.load(f)['3166-1']
    russian = gettext.translation('iso_3166-1', localedir=locale, languages=['ru'])
    return sorted((c['numeric'], russian.gettext(c['name'])) for c in countries)


def quoted(value):
    if isinstance(value, int):
        return str(value)
    return "'" + value.replace("'", "''") + "'"


def write_script(path, header, statements):
    """Writes the statements as one transaction under a header comment, replacing the file whole."""
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join([header, 'BEGIN;'] + statements + ['COMMIT;']) + '\n')
    os.replace(tmp, path)


def table_sql(table, columns, rows):
    names = [c for c, _ in columns]
    lines = [f'DELETE FROM [{table}];']
    for n, (code, text) in enumerate(rows, start=1):
        values = []
        for _, source in columns:
            if source == 'code':
                values.append(quoted(code))
            elif source == 'text':
                values.append(quoted(text))
            elif source == 'nn':
                values.append(str(n))
            else:
                values.append(source)  # a SQL constant as written in the map
        lines.append(f'INSERT INTO [{table}] ({", ".join(names)}) VALUES ({", ".join(values)});')
    return '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--xsd-root', required=True)
    parser.add_argument('--map', required=True)
    parser.add_argument('--database', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--iso-codes', default='/usr/share/iso-codes/json')
    parser.add_argument('--locale', default='/usr/share/locale')
    args = parser.parse_args()

    parts = []
    with open(args.map, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            database, table, dictionary, mapping = line.split(None, 3)
            if database != args.database:
                continue
            columns = [tuple(item.split('=', 1)) for item in mapping.replace(' ', '').split(',')]
            if dictionary == 'iso_3166-1':
                rows = read_countries(args.iso_codes, args.locale)
            else:
                rows = read_dictionary(find_dictionary(args.xsd_root, dictionary))
            parts.append(table_sql(table, columns, rows))
    write_script(args.out, '-- Generated from the register\'s dictionaries; do not edit.', parts)
    return 0


if __name__ == '__main__':
    sys.exit(main())
