#!/usr/bin/env python3
"""Writes the rows of the databases' code-list tables as SQL, from the register's dictionaries.

Each d*.xsd dictionary of the register holds one code list: every xs:enumeration value is a code
and its xs:documentation the text. The map file says which table of which database takes which
dictionary, and how its columns are filled:

    <database> <table> <dictionary>[~<code>,<code>...] <column>=<source>,...

The dictionary is a file name searched under the --xsd-root folders, in the order given (the
packages repeat their dictionaries; the first file of that name in sorted path order is taken).
Codes after "~" are left out of the table. A dictionary ending in ".txt" is a list kept beside the
register's files for a code list the register publishes no dictionary of: "<code> | <text>" per
line, "#" starting a comment; each such list names the act its entries are taken from.

A column's source is one of:
    code, text       the entry's code or text;
    nn               the row's number from 1 in the dictionary's order;
    case(K=V|...)    V for the first key K that is the code, or that the code begins with when K
                     ends in "*"; K "*" matches every code; V is "code" or a SQL constant, and a
                     code no key matches gets NULL;
    anything else    a SQL constant as written.

A table named on several lines takes the rows of each in turn: the first line empties it, and nn
goes on counting.

With --firebird the script is written for Firebird's isql (names in double quotes, no BEGIN: isql
starts its transaction itself); otherwise for SQLite.

usage: make_code_lists.py --xsd-root DIR [--xsd-root DIR ...] --map FILE --database NAME --out FILE.sql [--firebird]
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ET

XS = '{http://www.w3.org/2001/XMLSchema}'


def find_dictionary(roots, name):
    """The first file of that name under the roots, in sorted path order within each root."""
    for root in roots:
        for folder, dirs, files in sorted(os.walk(root)):
            dirs.sort()
            if name in files:
                return os.path.join(folder, name)
    raise SystemExit(f'{name}: no such dictionary under {", ".join(roots)}')


def one_line(text):
    return ' '.join((text or '').split())


def read_dictionary(path):
    rows = []
    for enum in ET.parse(path).getroot().iter(XS + 'enumeration'):
        doc = enum.find(f'{XS}annotation/{XS}documentation')
        rows.append((enum.get('value'), one_line(doc.text) if doc is not None else ''))
    return rows


def read_list(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            code, text = line.split('|', 1)
            rows.append((code.strip(), one_line(text)))
    return rows


def read_entries(roots, dictionary):
    name, _, left_out = dictionary.partition('~')
    path = find_dictionary(roots, name)
    rows = read_list(path) if name.endswith('.txt') else read_dictionary(path)
    skipped = set(left_out.split(',')) if left_out else set()
    return [row for row in rows if row[0] not in skipped]


def quoted(value):
    if isinstance(value, int):
        return str(value)
    return "'" + value.replace("'", "''") + "'"


def case_value(cases, code):
    for case in cases.split('|'):
        key, value = case.split('=', 1)
        if key == code or key == '*' or (key.endswith('*') and code.startswith(key[:-1])):
            return quoted(code) if value == 'code' else value
    return 'NULL'


def column_value(source, code, text, n):
    if source == 'code':
        return quoted(code)
    if source == 'text':
        return quoted(text)
    if source == 'nn':
        return str(n)
    if source.startswith('case(') and source.endswith(')'):
        return case_value(source[5:-1], code)
    return source  # a SQL constant as written in the map


def write_script(path, header, statements, firebird=False):
    """Writes the statements as one transaction under a header comment, replacing the file whole."""
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join([header] + ([] if firebird else ['BEGIN;']) + statements + ['COMMIT;']) + '\n')
    os.replace(tmp, path)


def quoted_name(name, firebird):
    return f'"{name}"' if firebird else f'[{name}]'


def insert_statements(table, columns, rows, first_n):
    names = ', '.join(c for c, _ in columns)
    lines = []
    for n, (code, text) in enumerate(rows, start=first_n):
        values = ', '.join(column_value(source, code, text, n) for _, source in columns)
        lines.append(f'INSERT INTO {table} ({names}) VALUES ({values});')
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--xsd-root', required=True, action='append')
    parser.add_argument('--map', required=True)
    parser.add_argument('--database', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--firebird', action='store_true')
    args = parser.parse_args()

    statements = []
    filled = {}  # table -> rows written so far
    with open(args.map, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            database, table, dictionary, mapping = line.split(None, 3)
            if database != args.database:
                continue
            columns = [tuple(item.split('=', 1)) for item in mapping.replace(' ', '').split(',')]
            rows = read_entries(args.xsd_root, dictionary)
            name = quoted_name(table, args.firebird)
            if table not in filled:
                statements.append(f'DELETE FROM {name};')
                filled[table] = 0
            statements += insert_statements(name, columns, rows, filled[table] + 1)
            filled[table] += len(rows)
    write_script(args.out, '-- Generated from the register\'s dictionaries; do not edit.', statements, args.firebird)
    return 0


if __name__ == '__main__':
    sys.exit(main())
