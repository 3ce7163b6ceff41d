#!/usr/bin/env python3
"""Makes a large plan of territory (KPT 10) out of a real one, for benchmarks.

Each parcel of the source is repeated: repeat k gets the cadastral number whose last part is the
original's plus k times a power of ten above every last part of the file (so numbers stay unique
and keep their shape), and its ordinates moved k centimetres north and 2k centimetres east (so no
two repeats coincide). Everything else of the file is copied byte for byte, so the result keeps
the source's namespaces and stays valid against the register's schema.

    make_big_plan.py SOURCE.xml OUT.xml --size-mb 100
    make_big_plan.py SOURCE.xml OUT.xml --repeats 8
"""
import argparse
import os
import re
import sys
from decimal import Decimal

PARCELS_SECTION = re.compile(r'<Parcels>(.*?)</Parcels>', re.S)
PARCEL = re.compile(r'<Parcel\s[^>]*>.*?</Parcel>', re.S)
NUMBER = re.compile(r'CadastralNumber="([^"]*)"')
ORDINATE = re.compile(r'<(?:[\w.-]+:)?Ordinate\s[^>]*>')
COORDINATE = re.compile(r'\b([XY])="([^"]*)"')


def last_part(number):
    return int(number.rsplit(':', 1)[1])


def repeat_parcel(parcel, k, step):
    number = NUMBER.search(parcel)
    head, last = number.group(1).rsplit(':', 1)
    renumbered = (parcel[:number.start(1)] + '%s:%d' % (head, int(last) + k * step)
                  + parcel[number.end(1):])
    shift = {'X': Decimal(k) / 100, 'Y': Decimal(2 * k) / 100}

    def move(coordinate):
        axis, value = coordinate.group(1), Decimal(coordinate.group(2))
        return '%s="%s"' % (axis, (value + shift[axis]).quantize(Decimal('0.01')))

    return ORDINATE.sub(lambda tag: COORDINATE.sub(move, tag.group(0)), renumbered)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('source')
    parser.add_argument('out')
    size = parser.add_mutually_exclusive_group(required=True)
    size.add_argument('--repeats', type=int, help='how many times each parcel appears')
    size.add_argument('--size-mb', type=float, help='size to reach, in millions of bytes')
    args = parser.parse_args()

    with open(args.source, encoding='utf-8', newline='') as f:
        text = f.read()
    sections = [(m, PARCEL.findall(m.group(1))) for m in PARCELS_SECTION.finditer(text)]
    sections = [(m, parcels) for m, parcels in sections if parcels]
    if not sections:
        sys.exit('%s holds no parcels' % args.source)
    parcels = [p for _, ps in sections for p in ps]
    step = 10 ** len(str(max(last_part(NUMBER.search(p).group(1)) for p in parcels)))

    repeats = args.repeats
    if repeats is None:
        parcel_bytes = sum(len(p.encode('utf-8')) for p in parcels)
        missing = args.size_mb * 1e6 - len(text.encode('utf-8'))
        repeats = 1 + max(0, int(missing // parcel_bytes) + 1)

    written = 0
    partial = args.out + '.part'
    with open(partial, 'w', encoding='utf-8', newline='') as out:
        position = 0
        for section, section_parcels in sections:
            end = section.end(1)
            out.write(text[position:end])
            for k in range(1, repeats):
                for parcel in section_parcels:
                    out.write('\n')
                    out.write(repeat_parcel(parcel, k, step))
            written += len(section_parcels) * repeats
            position = end
        out.write(text[position:])
    os.replace(partial, args.out)
    print('%s: %d bytes, %d parcels' % (args.out, os.path.getsize(args.out), written),
          file=sys.stderr)


if __name__ == '__main__':
    main()
