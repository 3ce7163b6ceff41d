#!/usr/bin/env python3
"""Makes the typed binding of an exchange document, and its structural XSD, from a definition.

A definition file (src/exchange/bindings/*.def) lists the document's element types:

    binding <unit name> <C++ namespace>
    namespace <prefix> <uri>            the root's declarations, in their order
    root <tag> <class> <prefix>         the document element and its namespace
    include <file> [name=value ...]     another definition, with ${name} replaced by value

    node <class> [: <base class>]       an element type; a base class gives all its members
      attribute <name> <kind>           kind: text, unsigned, double or boolean
      element <tag> <kind or class>     a simple child, or a complex child of that class
      choice <tag> <class>              a complex child that is one of consecutive alternatives
      list <tag> <collection class>     a child element wrapping the collection's items
      hosted <tag> <collection class>   the collection's items directly among the children
    collection <class> <item tag> <item class>

Members are listed in the order the class declares them. A tag may carry a prefix
("EnSpa:contours"); every unprefixed tag takes its parent's namespace.

usage: make_bindings.py --def FILE --header OUT.h --source OUT.cpp --include-name NAME.h
       make_bindings.py --def FILE --xsd-dir DIR            (writes DIR/<prefix>.xsd)
       make_bindings.py --def FILE --check-xsd DIR          (fails when DIR differs)
"""
import argparse
import os
import re
import sys

VALUE_KINDS = {'text': ('vkText', 'std::string', 'std::string_view', 'Text', 'xs:string'),
               'unsigned': ('vkUnsigned', 'uint32_t', 'uint32_t', 'Unsigned', 'xs:unsignedInt'),
               'double': ('vkDouble', 'double', 'double', 'Double', 'xs:double'),
               'boolean': ('vkBoolean', 'bool', 'bool', 'Boolean', 'xs:boolean')}
MEMBER_KINDS = {'attribute': 'mkAttribute', 'element': None, 'choice': 'mkChoice', 'list': 'mkList',
                'hosted': 'mkHosted'}
CPP_KEYWORDS = {'and', 'auto', 'bool', 'break', 'case', 'char', 'class', 'const', 'default', 'delete', 'do',
                'double', 'else', 'enum', 'explicit', 'export', 'extern', 'float', 'for', 'friend', 'goto', 'if',
                'inline', 'int', 'long', 'namespace', 'new', 'not', 'operator', 'or', 'private', 'protected',
                'public', 'register', 'return', 'short', 'signed', 'sizeof', 'static', 'struct', 'switch',
                'template', 'this', 'throw', 'try', 'typedef', 'typename', 'union', 'unsigned', 'using',
                'virtual', 'void', 'volatile', 'while', 'xor', 'Class'}


class Member:
    def __init__(self, kind, tag, target):
        self.kind, self.tag, self.target = kind, tag, target

    @property
    def local(self):
        return self.tag.split(':')[-1]

    @property
    def prefix(self):
        return self.tag.split(':')[0] if ':' in self.tag else None

    @property
    def simple(self):
        return self.target in VALUE_KINDS


class NodeClass:
    def __init__(self, name, base=None, item_tag=None, item_class=None):
        self.name, self.base, self.item_tag, self.item_class = name, base, item_tag, item_class
        self.members = []

    @property
    def collection(self):
        return self.item_class is not None


class Binding:
    def __init__(self):
        self.unit = self.cxx_namespace = None
        self.namespaces = {}  # prefix -> uri, in declaration order
        self.root = None  # (tag, class, prefix)
        self.classes = {}

    def fail(self, message):
        raise SystemExit(f'{self.source}: {message}')

    def members(self, cls):
        return self.members(self.classes[cls.base]) if cls.base else cls.members


def substitute(line, params, where):
    def value(match):
        if match.group(1) not in params:
            raise SystemExit(f'{where}: no value for ${{{match.group(1)}}}')
        return params[match.group(1)]
    return re.sub(r'\$\{(\w+)\}', value, line)


def read_definition(path, binding, params=None):
    current = None
    with open(path, encoding='utf-8') as f:
        lines = f.read().splitlines()
    for number, raw in enumerate(lines, 1):
        where = f'{path}:{number}'
        line = substitute(raw.split('#', 1)[0].rstrip(), params or {}, where)
        if not line.strip():
            continue
        words = line.split()
        if line[0].isspace():
            if current is None or current.collection or words[0] not in MEMBER_KINDS or len(words) != 3:
                raise SystemExit(f'{where}: a member line belongs under a node: {raw.strip()}')
            current.members.append(Member(words[0], words[1], words[2]))
            continue
        current = None
        keyword, args = words[0], words[1:]
        if keyword == 'binding' and len(args) == 2:
            binding.unit, binding.cxx_namespace = args
        elif keyword == 'namespace' and len(args) == 2:
            binding.namespaces[args[0]] = args[1]
        elif keyword == 'root' and len(args) == 3:
            binding.root = tuple(args)
        elif keyword == 'include' and args:
            included = dict(a.split('=', 1) for a in args[1:])
            read_definition(os.path.join(os.path.dirname(path), args[0]), binding, included)
        elif keyword in ('node', 'collection'):
            if keyword == 'node' and len(args) == 3 and args[1] == ':':
                current = NodeClass(args[0], base=args[2])
            elif keyword == 'node' and len(args) == 1:
                current = NodeClass(args[0])
            elif keyword == 'collection' and len(args) == 3:
                current = NodeClass(args[0], item_tag=args[1], item_class=args[2])
            else:
                raise SystemExit(f'{where}: {raw.strip()}')
            if current.name in binding.classes:
                raise SystemExit(f'{where}: {current.name} is defined twice')
            binding.classes[current.name] = current
        else:
            raise SystemExit(f'{where}: {raw.strip()}')


def load(path):
    binding = Binding()
    binding.source = path
    read_definition(path, binding)
    check(binding)
    return binding


def check(binding):
    if not binding.unit or not binding.root:
        binding.fail('a definition needs its binding and root lines')
    classes = binding.classes
    for cls in classes.values():
        if cls.base and (cls.base not in classes or cls.members):
            binding.fail(f'{cls.name}: a derived class takes its base\'s members and adds none')
        if cls.collection and cls.item_class not in classes:
            binding.fail(f'{cls.name}: no class {cls.item_class}')
        names = set()
        for m in cls.members:
            if m.local in names or m.local in CPP_KEYWORDS:
                binding.fail(f'{cls.name}: member name {m.local} cannot be an accessor')
            names.add(m.local)
            if m.prefix and m.prefix not in binding.namespaces:
                binding.fail(f'{cls.name}: prefix {m.prefix} is not declared')
            if m.kind == 'attribute' and not m.simple:
                binding.fail(f'{cls.name}: attribute {m.tag} needs a value kind')
            if not m.simple and m.target not in classes:
                binding.fail(f'{cls.name}: no class {m.target}')
            if m.kind in ('list', 'hosted') and not classes[m.target].collection:
                binding.fail(f'{cls.name}: {m.target} is not a collection')
            if m.kind in ('element', 'choice') and not m.simple and classes[m.target].collection:
                binding.fail(f'{cls.name}: {m.tag} is a list; say so')
    if binding.root[1] not in classes or binding.root[2] not in binding.namespaces:
        binding.fail('the root names an unknown class or prefix')


# ---- C++ ----

def member_kind(m):
    if m.kind == 'element':
        return 'mkElement' if m.simple else 'mkNode'
    return MEMBER_KINDS[m.kind]


def accessors(binding, cls):
    """Declarations and definitions of a class's accessors: getters, then setters."""
    out = []
    members = binding.members(cls) if not cls.base else []
    for m in members:
        if m.simple:
            _, result, _, suffix, _ = VALUE_KINDS[m.target]
            reader = 'AttributeText' if m.kind == 'attribute' else f'Child{suffix}'
            out.append((f'{result} {m.local}() const', f'return {reader}("{m.tag}");'))
        elif m.kind == 'hosted':
            out.append((f'{m.target} {m.local}() const', f'return {m.target}(HostedList("{m.tag}"));'))
        elif m.kind == 'list':
            out.append((f'{m.target} {m.local}() const',
                        f'return {m.target}(TBindingCollection(ChildNode("{m.tag}")));'))
        else:
            out.append((f'{m.target} {m.local}() const', f'return {m.target}(ChildNode("{m.tag}"));'))
    for m in members:
        if m.simple:
            _, _, argument, suffix, _ = VALUE_KINDS[m.target]
            writer = 'SetAttributeText' if m.kind == 'attribute' else f'SetChild{suffix}'
            out.append((f'void Set_{m.local}({argument} value) const', f'{writer}("{m.tag}", value);'))
    if cls.collection:
        item = cls.item_class
        items = (f'{item} Items(int index) const', f'return {item}(Item(index));')
        add = (f'{item} Add() const', f'return {item}(AddItem());')
        insert = (f'{item} Insert(int index) const', f'return {item}(InsertItem(index));')
        out += [add, insert, items] if cls.name.endswith('List') else [items, add, insert]
    return out


def ordered_classes(binding):
    """Definition order, a base class before the classes derived from it."""
    done, out = set(), []

    def visit(cls):
        if cls.name in done:
            return
        if cls.base:
            visit(binding.classes[cls.base])
        done.add(cls.name)
        out.append(cls)
    for cls in binding.classes.values():
        visit(cls)
    return out


def write_header(binding, definition):
    ns = binding.namespaces
    lines = [f'// Generated by tools/bindings/make_bindings.py from {definition}; do not edit.',
             f'// The typed binding {binding.unit}: one class per element type, named as the',
             '// document\'s types; IXML... names the same class.',
             '#pragma once', '', '#include <cstdint>', '#include <string>', '#include <string_view>', '',
             '#include "exchange/xml_binding.h"', '',
             f'namespace zemdesk::exchange::{binding.cxx_namespace} {{', '',
             f'inline constexpr const char* kUnitName = "{binding.unit}";',
             f'inline constexpr const char* kRootTag = "{binding.root[0]}";',
             f'inline constexpr const char* kRootNamespace = "{ns[binding.root[2]]}";',
             '// The prefixed declarations the document\'s root may carry, in their order.',
             'inline constexpr TNamespaceDeclaration kDeclarations[] = {']
    lines += [f'    {{"xmlns:{p}", "{u}"}},' for p, u in ns.items()]
    lines += ['};', '']
    lines += [f'class {c.name};' for c in binding.classes.values()]
    for cls in ordered_classes(binding):
        base = cls.base or ('TBindingCollection' if cls.collection else 'TBindingNode')
        argument = 'const TBindingCollection& list' if cls.collection else 'const TBindingNode& node'
        lines += ['', f'class {cls.name} : public {base} {{', ' public:', '  static const TNodeClass Class;',
                  f'  {cls.name}() = default;', f'  explicit {cls.name}({argument});']
        lines += [f'  {declaration};' for declaration, _ in accessors(binding, cls)]
        lines += ['};', f'using I{cls.name[1:]} = {cls.name};']
    lines += ['', f'}}  // namespace zemdesk::exchange::{binding.cxx_namespace}', '']
    return '\n'.join(lines)


def write_source(binding, definition, include_name):
    lines = [f'// Generated by tools/bindings/make_bindings.py from {definition}; do not edit.',
             f'#include "{include_name}"', '',
             f'namespace zemdesk::exchange::{binding.cxx_namespace} {{', '', 'namespace {', '']
    for cls in binding.classes.values():
        if not cls.members:
            continue
        lines.append(f'const TBindingMember k{cls.name}Members[] = {{')
        for m in cls.members:
            value = VALUE_KINDS[m.target][0] if m.simple else 'vkText'
            target = 'nullptr' if m.simple else f'&{m.target}::Class'
            lines.append(f'    {{"{m.tag}", TMemberKind::{member_kind(m)}, TValueKind::{value}, {target}}},')
        lines += ['};', '']
    lines += ['}  // namespace', '']
    for cls in binding.classes.values():
        owner = binding.classes[cls.base] if cls.base else cls
        while owner.base:
            owner = binding.classes[owner.base]
        members = f'k{owner.name}Members, {len(owner.members)}' if owner.members else 'nullptr, 0'
        base = f'&{cls.base}::Class' if cls.base else 'nullptr'
        item = f'"{cls.item_tag}", &{cls.item_class}::Class' if cls.collection else 'nullptr, nullptr'
        lines.append(f'const TNodeClass {cls.name}::Class{{"{cls.name}", {base}, {members}, {item}}};')
        if cls.collection:
            lines.append(f'{cls.name}::{cls.name}(const TBindingCollection& list) : TBindingCollection(list) '
                         '{ RequireClass(list.ListClass(), list.Assigned(), Class); }')
        else:
            parent = cls.base or 'TBindingNode'
            lines.append(f'{cls.name}::{cls.name}(const TBindingNode& node) : {parent}(node) '
                         '{ RequireClass(node.NodeClass(), node.Assigned(), Class); }')
        for declaration, body in accessors(binding, cls):
            qualified = re.sub(r' (\w+)\(', f' {cls.name}::\\1(', declaration, count=1)
            lines.append(f'{qualified} {{ {body} }}')
        lines.append('')
    lines += [f'}}  // namespace zemdesk::exchange::{binding.cxx_namespace}', '']
    return '\n'.join(lines)


# ---- Structural XSD ----

class Schema:
    def __init__(self, prefix, uri):
        self.prefix, self.uri = prefix, uri
        self.imports, self.globals, self.types, self.names = set(), {}, [], set()


class XsdWriter:
    """Walks the document from its root: an element's namespace follows from its tag and its
    parent, as the binding writes it; a complex type lives in the namespace of its children."""

    def __init__(self, binding):
        self.b = binding
        self.uri_prefix = {}
        for p, u in binding.namespaces.items():
            if p != 'xs':
                self.uri_prefix.setdefault(u, p)
        self.schemas = {u: Schema(p, u) for u, p in self.uri_prefix.items()}
        self.types = {}

    def qname(self, uri, name):
        return f'{self.uri_prefix[uri]}:{name}'

    def child_uri(self, member, own_uri):
        return self.b.namespaces[member.prefix] if member.prefix else own_uri

    def children(self, cls, own_uri):
        """(group, local name, uri, type, repeated) per child; group joins consecutive choices."""
        if cls.collection:
            item = self.b.classes[cls.item_class]
            return [(None, cls.item_tag, own_uri, self.type_of(item, own_uri), True)]
        out = []
        for m in self.b.members(cls):
            if m.kind == 'attribute':
                continue
            uri = self.child_uri(m, own_uri)
            if m.simple:
                out.append((None, m.local, uri, VALUE_KINDS[m.target][4], False))
            elif m.kind == 'hosted':
                lst = self.b.classes[m.target]
                item = self.b.classes[lst.item_class]
                out.append(('hosted', lst.item_tag, own_uri, self.type_of(item, own_uri), True))
            else:
                out.append(('choice' if m.kind == 'choice' else None, m.local, uri,
                            self.type_of(self.b.classes[m.target], uri), False))
        return out

    def depends_on_parent(self, cls):
        """Whether any child of the class takes the class's own element's namespace."""
        return cls.collection or any(not m.prefix and m.kind != 'attribute' for m in self.b.members(cls))

    def type_of(self, cls, own_uri):
        key = (cls.name, own_uri if self.depends_on_parent(cls) else None)
        if key in self.types:
            return self.types[key]
        children = self.children(cls, own_uri)
        uris = [c[2] for c in children]
        home = self.schemas[own_uri if own_uri in uris or not uris else uris[0]]
        name = cls.name if cls.name not in home.names else f'{cls.name}_{self.uri_prefix[own_uri]}'
        home.names.add(name)
        self.types[key] = self.qname(home.uri, name)
        body = self.content(home, children)
        attributes = [m for m in self.b.members(cls) if m.kind == 'attribute']
        text = [f'  <xs:complexType name="{name}">'] + body
        text += [f'    <xs:attribute name="{m.tag}" type="{VALUE_KINDS[m.target][4]}"/>' for m in attributes]
        home.types.append('\n'.join(text + ['  </xs:complexType>']))
        return self.types[key]

    def element(self, home, child, indent, occurs):
        _, local, uri, type_name, _ = child
        self.use(home, type_name)
        if uri == home.uri:
            return f'{indent}<xs:element name="{local}" type="{type_name}"{occurs}/>'
        schema = self.schemas[uri]
        known = schema.globals.setdefault(local, type_name)
        if known != type_name:
            self.b.fail(f'{self.qname(uri, local)} stands for {known} and {type_name}: make it local')
        self.use(schema, type_name)
        home.imports.add(uri)
        return f'{indent}<xs:element ref="{self.qname(uri, local)}"{occurs}/>'

    def use(self, schema, type_name):
        prefix = type_name.split(':')[0]
        if prefix != 'xs' and self.b.namespaces[prefix] != schema.uri:
            schema.imports.add(self.b.namespaces[prefix])

    def content(self, home, children):
        if not children:
            return []
        lines = ['    <xs:sequence>']
        i = 0
        while i < len(children):
            group = children[i][0]
            j = i + 1
            while group and j < len(children) and children[j][0] == group:
                j += 1
            run = children[i:j]
            if group and len(run) > 1:
                repeat = ' maxOccurs="unbounded"' if group == 'hosted' else ''
                lines.append(f'      <xs:choice minOccurs="0"{repeat}>')
                lines += [self.element(home, c, '        ', '') for c in run]
                lines.append('      </xs:choice>')
            else:
                repeat = ' maxOccurs="unbounded"' if run[0][4] else ''
                lines.append(self.element(home, run[0], '      ', f' minOccurs="0"{repeat}'))
            i = j
        return lines + ['    </xs:sequence>']

    def files(self, definition):
        tag, root_class, prefix = self.b.root
        root_uri = self.b.namespaces[prefix]
        root_type = self.type_of(self.b.classes[root_class], root_uri)
        self.schemas[root_uri].globals[tag] = root_type
        self.use(self.schemas[root_uri], root_type)
        out = {}
        for uri, schema in self.schemas.items():
            if not schema.types and not schema.globals:
                continue
            declarations = ''.join(f' xmlns:{p}="{u}"' for u, p in self.uri_prefix.items())
            lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                     f'<!-- Structural schema of our own, made by tools/bindings/make_bindings.py from {definition}:',
                     '     element names, their order, namespaces and value kinds only. It is not the register\'s',
                     '     schema: every element is optional, and of a set of alternatives at most one stands.',
                     '     Regenerate it with the tool rather than editing it. -->',
                     f'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"{declarations}',
                     f'           targetNamespace="{uri}" elementFormDefault="qualified">']
            lines += [f'  <xs:import namespace="{u}" schemaLocation="{self.uri_prefix[u]}.xsd"/>'
                      for u in sorted(schema.imports, key=lambda u: self.uri_prefix[u])]
            lines += [f'  <xs:element name="{n}" type="{t}"/>' for n, t in sorted(schema.globals.items())]
            lines += schema.types + ['</xs:schema>', '']
            out[f'{schema.prefix}.xsd'] = '\n'.join(lines)
        return out


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--def', dest='definition', required=True)
    parser.add_argument('--header')
    parser.add_argument('--source')
    parser.add_argument('--include-name')
    parser.add_argument('--xsd-dir')
    parser.add_argument('--check-xsd')
    args = parser.parse_args()
    binding = load(args.definition)
    shown = os.path.basename(args.definition)
    if args.header:
        for path, text in ((args.header, write_header(binding, shown)),
                           (args.source, write_source(binding, shown, args.include_name))):
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(text)
    schemas = XsdWriter(binding).files(shown) if args.xsd_dir or args.check_xsd else {}
    if args.xsd_dir:
        os.makedirs(args.xsd_dir, exist_ok=True)
        for name, text in schemas.items():
            write_if_changed(os.path.join(args.xsd_dir, name), text)
    if args.check_xsd:
        stale = []
        kept = set(os.listdir(args.check_xsd)) if os.path.isdir(args.check_xsd) else set()
        for name, text in schemas.items():
            path = os.path.join(args.check_xsd, name)
            if name not in kept or open(path, encoding='utf-8').read() != text:
                stale.append(name)
        stale += sorted(n for n in kept if n.endswith('.xsd') and n not in schemas)
        if stale:
            sys.exit(f'{args.check_xsd}: not what {shown} gives: {", ".join(stale)}; '
                     f'run {sys.argv[0]} --def {args.definition} --xsd-dir {args.check_xsd}')


if __name__ == '__main__':
    main()
