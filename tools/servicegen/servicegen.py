#!/usr/bin/env python3
"""Generates the C++ records of the remote services from their tables.

Every table (one TOML file per service, plus the shared infrastructure
records) declares records, exceptions, enumerations and, for the stub step,
the service's operations and pushed message types. This script reads all
tables at once, since records of one service name records of others, checks
them, and writes one header and one source per (table, package) plus the
registration of every record class with the AMF registry.

Usage:
  servicegen.py --tables DIR --out DIR             write the generated records
  servicegen.py --tables DIR --out DIR --part services
                                                   write the stubs and their interfaces
  servicegen.py --tables DIR --out DIR --list-outputs
                                                   print the files it would write
  servicegen.py --tables DIR --out DIR [--part services] --print FILE
                                                   print one generated file (a path
                                                   as --list-outputs gives it, or
                                                   its end, e.g. ExhibitionServiceProxy.cpp)

The C++ is formatted with clang-format when it is installed
(tools/servicegen/generated.clang-format); without it the output is the same
code, unformatted.

Irregular names (misspellings, odd aliases, keys ending in Pk) are data in the
tables; nothing here corrects or derives them beyond the package rule.

Table format (TOML):

  package = "com.kestrova.proxy.flashproxy.features.location.pub"  # default package
  header = "LocationRecords"        # header name for the default package
  base = "FlashDTO"                 # default base of the table's records
  group = "Location"                # registerLocationRecords(); default: file stem
  [packages."<other package>"]      # further packages: header (and namespace)
  header = "LoungeRecords"

  [[record]]                        # also [[exception]], whose base is an exception
  name = "LocationDetailsFDTO"
  package = "..."                   # optional; alias = package + "." + name
  alias = "..."                     # optional, for an alias off the package rule
  plain = true                      # extends nothing (ServerMessage, DateFDTO ...)
  base = "..."                      # parent record
  fields = ["localtionPK: text", "nodeId: number", "count: int32 = 7",
            "sponsors: list of SponsorFDTO", "entries: observable list"]
  rename = { wireName = "cppName" } # only where a wire name is a C++ keyword
  secret = ["secret"]               # fields (tokens, secrets) that logs and the
                                    # object capture write as redacted

  [[enum]]
  name = "LocationTypeConstants"
  values = ["MAIN_HALL", { name = "X", value = "other text" }]

  [service]                         # read and checked; emitted by the stub step
  interface = "LocationServiceInterface"
  registry = "LOCATION_PROXY"       # the registry name's constant; its value is
                                    # package + "." + interface
  [[service.operation]]
  name = "goToCourseWebcast"
  args = ["locationPK: text", "nodeId: number", "activityId: number"]
  result = "WebcastActivityFDTO"    # omitted: the operation answers nothing
  throws = ["AccessNotAllowedException", "OperationNotAllowedException"]  # test order
  cached = true                     # sent through the answer store
  on_fault = "connection lost"      # a fault outside the exception families (a
                                    # transport failure): "connection lost" or
                                    # "communication error"; default a soft error
  handler = "..."                   # default: Name + "HandlerInterface"
  [[service.push]]
  type = "RepEnteredBooth"
  payload = "RepFDTO"               # required: a record or a field type (object for a
                                    # body the client does not decode), or "none" for a
                                    # message that carries nothing; a listener of a
                                    # "none" message gets the raw data value
  listener = true                   # RepEnteredBoothListenerInterface; or a name, which
                                    # several types of the service may share (one
                                    # interface, one method per type)
  clears = "getState"               # a cached operation cleared first
  nonempty = "updatedQuestion.answers"  # a list in the payload that consumers index:
                                    # a message where it is null or empty is dropped
                                    # with a warning

A table may have records and no service, or a service and no records. A
service's "namespace" overrides the one its package gives by the layout.
Every generated class is declared once per namespace: a record, handler,
listener, interface, constants class or stub emitted twice is refused.

Field types: text, number, int32, flag, date, object, list [of T],
observable list [of T], or a record's name. A record's field may be an
optional list [of T]: the server may leave it out (null), which is not the
same as an empty list; it is a std::optional, none for null. An untyped list keeps its items as
they came; a list of a common base (list of FlashDTO) holds records of several
kinds, each decoded into its own class.
"""

from __future__ import annotations

import argparse
import os
import re
import shutil
import subprocess
import sys
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

ORG_PREFIX = "com.kestrova."
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
SCALARS = ("text", "number", "int32", "flag", "date", "object")
# The base's reactions to a fault outside the exception families.
FAULT_REACTIONS = {"connection lost": "ConnectionLost", "communication error": "CommunicationError"}

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast
continue co_await co_return co_yield decltype default delete do double dynamic_cast
else enum explicit export extern false float for friend goto if inline int long
mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected
public register reinterpret_cast requires return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try
typedef typeid typename union unsigned using virtual void volatile wchar_t while xor
xor_eq
""".split())
# Names the generated classes declare themselves.
RESERVED_MEMBERS = {"ALIAS", "amfAlias", "amfFieldNames", "amfGet", "amfSet"}


class TableError(Exception):
    pass


# ---------------------------------------------------------------- model


@dataclass
class Type:
    kind: str  # a scalar, "list", "observable list" or "record"
    elem: "Type | None" = None
    record: str | None = None  # record name for kind "record"
    optional: bool = False  # a list that null leaves absent (record fields only)

    def describe(self) -> str:
        if self.kind == "record":
            return self.record or ""
        if self.kind in ("list", "observable list"):
            kind = ("optional " if self.optional else "") + self.kind
            return kind + (f" of {self.elem.describe()}" if self.elem else "")
        return self.kind

    def records(self):
        if self.kind == "record":
            yield self.record
        elif self.elem is not None:
            yield from self.elem.records()


@dataclass
class Field:
    wire: str
    cpp: str
    type: Type
    default: object = None  # None: the type's default


@dataclass
class Group:
    """The records of one table that share one package: one header, one source."""
    table: "Table"
    package: str
    header: str
    namespace: str
    records: list = field(default_factory=list)
    enums: list = field(default_factory=list)

    @property
    def dir(self) -> str:
        return package_dir(self.package)

    @property
    def header_path(self) -> str:
        return f"{self.dir}/{self.header}.h"

    @property
    def source_path(self) -> str:
        return f"{self.dir}/{self.header}.cpp"


@dataclass
class Record:
    name: str
    group: Group
    alias: str
    base: str | None
    fields: list
    is_exception: bool
    where: str
    secret: list = field(default_factory=list)  # wire names of fields never shown

    @property
    def qualified(self) -> str:
        return f"::{self.group.namespace}::{self.name}"


@dataclass
class Enum:
    name: str
    group: Group
    constants: list  # (name, value)
    where: str


@dataclass
class Operation:
    name: str
    args: list  # Field
    result: Type | None
    throws: list  # exception names, in declared (test) order
    cached: bool
    handler: str
    on_fault: str | None
    where: str


@dataclass
class Push:
    type: str
    payload: Type | None  # None: the message carries nothing ("none")
    listener: str | None
    clears: str | None
    nonempty: list  # field path to a list that must hold an item
    where: str


@dataclass
class Service:
    interface: str
    destination: str
    registry: str
    stub: str
    package: str
    namespace: str
    operations: list
    pushes: list
    where: str

    @property
    def constants_class(self) -> str:
        return self.interface + "Constants"

    @property
    def registry_name(self) -> str:
        return self.package + "." + self.interface

    @property
    def postfix(self) -> str:
        return "_" + self.package + "." + self.constants_class


@dataclass
class Table:
    path: Path
    group_name: str
    groups: dict = field(default_factory=dict)  # package -> Group
    service: Service | None = None


# ---------------------------------------------------------------- rules


def package_dir(package: str) -> str:
    if not package.startswith(ORG_PREFIX):
        raise TableError(f"package '{package}' does not begin with '{ORG_PREFIX}'")
    return package[len(ORG_PREFIX):].replace(".", "/")


def derived_namespace(package: str) -> str | None:
    """The namespace of a package by the layout: one level per feature directory."""
    parts = package[len(ORG_PREFIX):].split(".") if package.startswith(ORG_PREFIX) else []
    if parts[:3] == ["proxy", "flashproxy", "infra"]:
        return "vx::flashproxy"
    if parts[:3] == ["proxy", "flashproxy", "features"] and len(parts) >= 4:
        return "vx::flashproxy::" + parts[3]
    if parts[:2] == ["proxy", "common"]:
        return "vx::proxy::common"
    if parts[:2] == ["common", "infra"]:
        return "vx::infra"
    if parts[:2] == ["app", "features"] and len(parts) >= 3:
        return "vx::app::" + parts[2]
    return None


def handler_interface_name(operation: str) -> str:
    return operation[0].upper() + operation[1:] + "HandlerInterface"


# ---------------------------------------------------------------- parsing


def check_keys(where: str, data: dict, allowed: set, required: set = frozenset()):
    for key in data:
        if key not in allowed:
            raise TableError(f"{where}: unknown key '{key}' (allowed: {', '.join(sorted(allowed))})")
    for key in required:
        if key not in data:
            raise TableError(f"{where}: missing key '{key}'")


def check_ident(where: str, what: str, name) -> str:
    if not isinstance(name, str) or not IDENT.match(name):
        raise TableError(f"{where}: {what} '{name}' is not a valid name")
    return name


def parse_type(where: str, text: str, optional_ok: bool = False) -> Type:
    words = text.split()
    if not words:
        raise TableError(f"{where}: empty type")
    if words[0] == "optional":
        if words[1:2] not in (["list"], ["observable"]):
            raise TableError(f"{where}: only a list may be optional, got '{text}'")
        if not optional_ok:
            raise TableError(f"{where}: only a record's field may be an optional list")
        t = parse_type(where, " ".join(words[1:]))
        if t.kind != "list":
            raise TableError(f"{where}: only a plain list may be optional, got '{text}'")
        t.optional = True
        return t
    if words[0] == "observable" and words[1:2] == ["list"]:
        kind, rest = "observable list", words[2:]
    elif words[0] == "list":
        kind, rest = "list", words[1:]
    else:
        if len(words) != 1:
            raise TableError(f"{where}: cannot read type '{text}'")
        word = words[0]
        if word in SCALARS:
            return Type(word)
        check_ident(where, "type", word)
        return Type("record", record=word)
    if not rest:
        return Type(kind)
    if rest[0] != "of" or len(rest) != 2:
        raise TableError(f"{where}: cannot read type '{text}' (write 'list of Name')")
    elem = parse_type(where, rest[1])
    return Type(kind, elem=elem)


def parse_default(where: str, ftype: Type, text: str):
    text = text.strip()
    if ftype.kind == "text":
        if len(text) >= 2 and text[0] == text[-1] == '"':
            return text[1:-1]
        raise TableError(f"{where}: a text default is written in double quotes")
    if ftype.kind == "flag":
        if text in ("true", "false"):
            return text == "true"
        raise TableError(f"{where}: a flag default is true or false")
    if ftype.kind == "int32":
        try:
            value = int(text)
        except ValueError:
            raise TableError(f"{where}: an int32 default is a whole number") from None
        if not -2**31 <= value < 2**31:
            raise TableError(f"{where}: default {value} is outside the int32 range")
        return value
    if ftype.kind == "number":
        try:
            return float(text)
        except ValueError:
            raise TableError(f"{where}: a number default is a number") from None
    raise TableError(f"{where}: fields of type '{ftype.describe()}' take no default")


def parse_field(where: str, entry, renames: dict, optional_ok: bool = False) -> Field:
    if not isinstance(entry, str) or ":" not in entry:
        raise TableError(f"{where}: a field is written \"name: type\", got {entry!r}")
    name, _, rest = entry.partition(":")
    name = name.strip()
    type_text, eq, default_text = rest.partition("=")
    fwhere = f"{where}: field '{name}'"
    check_ident(fwhere, "field name", name)
    ftype = parse_type(fwhere, type_text.strip(), optional_ok)
    default = parse_default(fwhere, ftype, default_text) if eq else None
    cpp = renames.get(name, name)
    check_ident(fwhere, "C++ name", cpp)
    if cpp in CPP_KEYWORDS:
        raise TableError(f"{fwhere}: '{cpp}' is a C++ keyword; give it a C++ name in the record's 'rename' table")
    if cpp in RESERVED_MEMBERS:
        raise TableError(f"{fwhere}: '{cpp}' is a member of every record; give it a C++ name in 'rename'")
    return Field(name, cpp, ftype, default)


def group_for(table: Table, where: str, package: str, doc: dict) -> Group:
    if package in table.groups:
        return table.groups[package]
    settings = doc.get("packages", {}).get(package, {})
    check_keys(f"{where}: packages.\"{package}\"", settings, {"header", "namespace"})
    header = settings.get("header", doc.get("header"))
    if header is None:
        raise TableError(f"{where}: no header named for package '{package}' (set 'header' or packages.\"{package}\".header)")
    check_ident(where, "header", header)
    namespace = settings.get("namespace") or (doc.get("namespace") if package == doc.get("package") else None) \
        or derived_namespace(package)
    if namespace is None:
        raise TableError(f"{where}: package '{package}' has no namespace by the layout; set packages.\"{package}\".namespace")
    if not re.match(r"^vx(::[A-Za-z_][A-Za-z0-9_]*)*$", namespace):
        raise TableError(f"{where}: namespace '{namespace}' is not of the form vx::a::b")
    package_dir(package)
    group = Group(table, package, header, namespace)
    table.groups[package] = group
    return group


def parse_record(table: Table, doc: dict, data: dict, index: int, is_exception: bool) -> Record:
    section = "exception" if is_exception else "record"
    where = f"{table.path.name}: {section} #{index + 1}"
    check_keys(where, data, {"name", "package", "alias", "base", "plain", "fields", "rename", "secret"}, {"name"})
    name = check_ident(where, "name", data["name"])
    where = f"{table.path.name}: {section} '{name}'"
    package = data.get("package", doc.get("package"))
    if not isinstance(package, str):
        raise TableError(f"{where}: no package (set 'package' in the record or at the top of the table)")
    group = group_for(table, where, package, doc)
    if data.get("plain") and "base" in data:
        raise TableError(f"{where}: a plain record has no base")
    if data.get("plain") or is_exception:
        base = data.get("base")
    else:
        base = data.get("base", doc.get("base"))
    if base is not None:
        check_ident(where, "base", base)
    renames = data.get("rename", {})
    if not isinstance(renames, dict):
        raise TableError(f"{where}: 'rename' maps wire names to C++ names")
    fields = [parse_field(where, entry, renames, True) for entry in data.get("fields", [])]
    seen = set()
    for f in fields:
        if f.wire in seen:
            raise TableError(f"{where}: field '{f.wire}' is listed twice")
        seen.add(f.wire)
    secret = data.get("secret", [])
    if not isinstance(secret, list):
        raise TableError(f"{where}: 'secret' lists field names")
    for s in secret:
        if s not in seen:
            raise TableError(f"{where}: secret '{s}' is no field of the record")
    alias = data.get("alias", f"{package}.{name}")
    record = Record(name, group, alias, base, fields, is_exception, where, list(secret))
    group.records.append(record)
    return record


def parse_enum(table: Table, doc: dict, data: dict, index: int) -> Enum:
    where = f"{table.path.name}: enum #{index + 1}"
    check_keys(where, data, {"name", "package", "values"}, {"name", "values"})
    name = check_ident(where, "name", data["name"])
    where = f"{table.path.name}: enum '{name}'"
    package = data.get("package", doc.get("package"))
    if not isinstance(package, str):
        raise TableError(f"{where}: no package")
    group = group_for(table, where, package, doc)
    constants = []
    for value in data["values"]:
        if isinstance(value, str):
            cname, cvalue = value, value
        elif isinstance(value, dict):
            check_keys(where, value, {"name", "value"}, {"name", "value"})
            cname, cvalue = value["name"], value["value"]
        else:
            raise TableError(f"{where}: a constant is a name or {{ name = ..., value = ... }}")
        check_ident(where, "constant", cname)
        if cname in CPP_KEYWORDS:
            raise TableError(f"{where}: constant '{cname}' is a C++ keyword")
        if any(cname == c for c, _ in constants):
            raise TableError(f"{where}: constant '{cname}' is listed twice")
        constants.append((cname, cvalue))
    enum = Enum(name, group, constants, where)
    group.enums.append(enum)
    return enum


def parse_service(table: Table, doc: dict, data: dict) -> Service:
    where = f"{table.path.name}: service"
    check_keys(where, data, {"interface", "registry", "destination", "stub", "package", "namespace", "operation",
                             "push"}, {"interface", "registry"})
    interface = check_ident(where, "interface", data["interface"])
    package = data.get("package", doc.get("package"))
    if not isinstance(package, str):
        raise TableError(f"{where}: no package")
    namespace = data.get("namespace") or derived_namespace(package) or doc.get("namespace")
    if namespace is None:
        raise TableError(f"{where}: package '{package}' has no namespace by the layout")
    if not re.match(r"^vx(::[A-Za-z_][A-Za-z0-9_]*)*$", namespace):
        raise TableError(f"{where}: namespace '{namespace}' is not of the form vx::a::b")
    stub = data.get("stub", interface.replace("Interface", "Proxy"))
    operations = []
    for i, op in enumerate(data.get("operation", [])):
        owhere = f"{where}: operation #{i + 1}"
        check_keys(owhere, op, {"name", "args", "result", "throws", "cached", "handler", "on_fault"}, {"name"})
        oname = check_ident(owhere, "name", op["name"])
        owhere = f"{where}: operation '{oname}'"
        args = [parse_field(owhere, a, {}) for a in op.get("args", [])]
        names = [a.cpp for a in args]
        for a in args:
            if names.count(a.cpp) > 1:
                raise TableError(f"{owhere}: argument '{a.cpp}' is listed twice")
        result = op.get("result", "none")
        rtype = None if result == "none" else parse_type(owhere + ": result", result)
        throws = op.get("throws", [])
        for t in throws:
            check_ident(owhere, "exception", t)
        if len(set(throws)) != len(throws):
            raise TableError(f"{owhere}: an exception is declared twice")
        if any(o.name == oname for o in operations):
            raise TableError(f"{owhere}: operation is listed twice")
        handler = op.get("handler", handler_interface_name(oname))
        check_ident(owhere, "handler", handler)
        on_fault = op.get("on_fault")
        if on_fault is not None and on_fault not in FAULT_REACTIONS:
            raise TableError(f"{owhere}: on_fault must be one of {', '.join(sorted(FAULT_REACTIONS))}")
        operations.append(Operation(oname, args, rtype, list(throws), bool(op.get("cached", False)), handler,
                                    on_fault, owhere))
    pushes = []
    for i, p in enumerate(data.get("push", [])):
        pwhere = f"{where}: push #{i + 1}"
        check_keys(pwhere, p, {"type", "payload", "listener", "clears", "nonempty"}, {"type"})
        ptype = check_ident(pwhere, "type", p["type"])
        pwhere = f"{where}: push '{ptype}'"
        if any(x.type == ptype for x in pushes):
            raise TableError(f"{pwhere}: type is listed twice")
        if "payload" not in p:
            raise TableError(f"{pwhere}: no payload (name what the message carries, or \"none\")")
        payload = None if p["payload"] == "none" else parse_type(pwhere + ": payload", p["payload"])
        listener = p.get("listener", False)
        if listener is True:
            listener = ptype + "ListenerInterface"
        elif listener is False:
            listener = None
        else:
            check_ident(pwhere, "listener", listener)
        clears = p.get("clears")
        if clears is not None and not any(o.name == clears and o.cached for o in operations):
            raise TableError(f"{pwhere}: 'clears' names '{clears}', which is no cached operation of the service")
        nonempty = p.get("nonempty")
        if nonempty is not None:
            if payload is None or payload.kind != "record":
                raise TableError(f"{pwhere}: 'nonempty' needs a record payload")
            nonempty = nonempty.split(".")
            for part in nonempty:
                check_ident(pwhere, "field in 'nonempty'", part)
        pushes.append(Push(ptype, payload, listener, clears, nonempty or [], pwhere))
    return Service(interface, data.get("destination", interface), data["registry"], stub, package, namespace,
                   operations, pushes, where)


def load_table(path: Path) -> Table:
    try:
        with path.open("rb") as f:
            doc = tomllib.load(f)
    except tomllib.TOMLDecodeError as e:
        raise TableError(f"{path.name}: not valid TOML: {e}") from None
    check_keys(path.name, doc, {"package", "header", "namespace", "base", "group", "packages",
                                "record", "exception", "enum", "service"})
    group_name = doc.get("group", path.stem[:1].upper() + path.stem[1:])
    check_ident(path.name, "group", group_name)
    table = Table(path, group_name)
    for i, r in enumerate(doc.get("record", [])):
        parse_record(table, doc, r, i, False)
    for i, r in enumerate(doc.get("exception", [])):
        parse_record(table, doc, r, i, True)
    for i, e in enumerate(doc.get("enum", [])):
        parse_enum(table, doc, e, i)
    if "service" in doc:
        table.service = parse_service(table, doc, doc["service"])
    return table


# ---------------------------------------------------------------- checks


class Model:
    def __init__(self, tables: list):
        self.tables = tables
        self.records: dict[str, Record] = {}
        self.enums: dict[str, Enum] = {}
        aliases: dict[str, Record] = {}
        headers: dict[str, Group] = {}
        groups = {}
        for t in tables:
            for g in t.groups.values():
                if g.header_path in headers:
                    raise TableError(f"{t.path.name}: header {g.header_path} is also made from {headers[g.header_path].table.path.name}")
                headers[g.header_path] = g
                groups.setdefault(t.group_name, t)
            for g in t.groups.values():
                for r in g.records:
                    if r.name in self.records or r.name in self.enums:
                        raise TableError(f"{r.where}: the name is also declared in {self.records[r.name].group.table.path.name}")
                    if r.alias in aliases:
                        raise TableError(f"{r.where}: alias '{r.alias}' is also the alias of {aliases[r.alias].name}")
                    self.records[r.name] = r
                    aliases[r.alias] = r
                for e in g.enums:
                    if e.name in self.records or e.name in self.enums:
                        raise TableError(f"{e.where}: the name is declared twice")
                    self.enums[e.name] = e
        if len({t.group_name for t in tables}) != len(tables):
            raise TableError("two tables have the same group name")
        for r in self.records.values():
            self.check_record(r)
        for t in tables:
            if t.service:
                self.check_service(t.service)

    def check_type(self, where: str, t: Type):
        for name in t.records():
            if name not in self.records:
                hint = " (an enumeration: enumerated fields are text)" if name in self.enums else ""
                raise TableError(f"{where}: unknown type '{name}'{hint}")

    def chain(self, r: Record) -> list:
        """The record and its bases, the root first."""
        seen, out = set(), []
        cur = r
        while cur is not None:
            if cur.name in seen:
                raise TableError(f"{r.where}: its bases form a cycle")
            seen.add(cur.name)
            out.append(cur)
            cur = self.records.get(cur.base) if cur.base else None
        return list(reversed(out))

    def all_fields(self, r: Record) -> list:
        return [f for rec in self.chain(r) for f in rec.fields]

    def check_record(self, r: Record):
        if r.base is not None:
            if r.base not in self.records:
                raise TableError(f"{r.where}: unknown base '{r.base}'")
            base = self.records[r.base]
            if r.is_exception and not base.is_exception:
                raise TableError(f"{r.where}: the base of an exception is an exception, '{r.base}' is a record")
            if not r.is_exception and base.is_exception:
                raise TableError(f"{r.where}: a record cannot extend the exception '{r.base}'")
        names = set()
        for f in self.all_fields(r):
            if f.wire in names:
                raise TableError(f"{r.where}: field '{f.wire}' is also a field of a base")
            names.add(f.wire)
        for f in r.fields:
            self.check_type(f"{r.where}: field '{f.wire}'", f.type)

    def check_service(self, s: Service):
        for op in s.operations:
            for a in op.args:
                self.check_type(f"{op.where}: argument '{a.wire}'", a.type)
            if op.result is not None:
                self.check_type(f"{op.where}: result", op.result)
            for t in op.throws:
                if t not in self.records or not self.records[t].is_exception:
                    raise TableError(f"{op.where}: '{t}' is no exception of the tables")
        for p in s.pushes:
            if p.payload is not None:
                self.check_type(f"{p.where}: payload", p.payload)
            if p.nonempty:
                self.check_path(p)

    def check_path(self, p: Push):
        t = p.payload
        for i, part in enumerate(p.nonempty):
            if t.kind != "record":
                raise TableError(f"{p.where}: 'nonempty': '{p.nonempty[i - 1]}' is no record")
            match = [f for f in self.all_fields(self.records[t.record]) if f.wire == part]
            if not match:
                raise TableError(f"{p.where}: 'nonempty': {t.record} has no field '{part}'")
            t = match[0].type
        if t.kind not in ("list", "observable list"):
            raise TableError(f"{p.where}: 'nonempty': '{p.nonempty[-1]}' is no list")

    def is_kind_of(self, name: str, ancestor: str) -> bool:
        return any(r.name == ancestor for r in self.chain(self.records[name]))


# ---------------------------------------------------------------- C++


SCALAR_CPP = {"text": "QString", "number": "double", "int32": "qint32", "flag": "bool",
              "date": "QDateTime", "object": "::vx::platform::amf::Value"}


def cpp_type(model: Model, t: Type) -> str:
    if t.kind in SCALAR_CPP:
        return SCALAR_CPP[t.kind]
    if t.kind == "record":
        return f"std::shared_ptr<{model.records[t.record].qualified}>"
    elem = cpp_type(model, t.elem) if t.elem else "::vx::platform::amf::Value"
    return f"std::optional<QList<{elem}>>" if t.optional else f"QList<{elem}>"


def cpp_string(text: str) -> str:
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'QStringLiteral("{escaped}")'


def cpp_default(f: Field) -> str:
    if f.default is not None:
        if f.type.kind == "text":
            return " = " + cpp_string(f.default)
        if f.type.kind == "flag":
            return " = true" if f.default else " = false"
        if f.type.kind == "int32":
            return f" = {f.default}"
        if f.default != f.default:
            return " = qQNaN()"
        return f" = {f.default!r}"
    return {"number": " = qQNaN()", "int32": " = 0", "flag": " = false"}.get(f.type.kind, "")


def banner(group: Group, tables_root: Path) -> str:
    return (f"// Generated by tools/servicegen/servicegen.py from {group.table.path.name}.\n"
            f"// Do not edit: change the table and rebuild.\n")


def order_records(model: Model, records: list) -> list:
    """Bases before the records that extend them, otherwise in table order."""
    out, done = [], set()

    def visit(r):
        if r.name in done:
            return
        if r.base and model.records[r.base].group is r.group:
            visit(model.records[r.base])
        done.add(r.name)
        out.append(r)

    for r in records:
        visit(r)
    return out


def emit_header(model: Model, g: Group) -> str:
    lines = [banner(g, None), "#pragma once", ""]
    includes = set()
    if g.records:
        includes.update(['"platform/amf/Record.h"', '"platform/amf/Value.h"'])
    std_includes = {"<QtCore/QString>"}
    foreign: dict[str, set] = {}
    for r in g.records:
        if r.base:
            base = model.records[r.base]
            if base.group is not g:
                includes.add(f'"{base.group.header_path}"')
        for f in r.fields:
            if f.type.kind == "number" or (f.type.elem and f.type.elem.kind == "number"):
                std_includes.add("<QtCore/QtNumeric>")
            if f.type.kind == "date" or (f.type.elem and f.type.elem.kind == "date"):
                std_includes.add("<QtCore/QDateTime>")
            if f.type.kind in ("list", "observable list"):
                std_includes.add("<QtCore/QList>")
            if f.type.optional:
                std_includes.add("<optional>")
            for name in f.type.records():
                target = model.records[name]
                std_includes.add("<memory>")
                if target.group is not g:
                    foreign.setdefault(target.group.namespace, set()).add(target.name)
    for inc in sorted(includes):
        lines.append(f"#include {inc}")
    for inc in sorted(std_includes):
        lines.append(f"#include {inc}")
    lines.append("")
    for ns in sorted(foreign):
        lines.append(f"namespace {ns} {{")
        for name in sorted(foreign[ns]):
            lines.append(f"struct {name};")
        lines.append("}")
        lines.append("")
    lines.append(f"namespace {g.namespace} {{")
    lines.append("")
    if len(g.records) > 1:
        for r in g.records:
            lines.append(f"struct {r.name};")
        lines.append("")
    for e in g.enums:
        lines.append(f"class {e.name} {{")
        lines.append("public:")
        for cname, cvalue in e.constants:
            lines.append(f"    static inline const QString {cname} = {cpp_string(cvalue)};")
        lines.append("};")
        lines.append("")
    for r in order_records(model, g.records):
        base = model.records[r.base].qualified if r.base else "::vx::platform::amf::Record"
        lines.append(f"struct {r.name} : public {base} {{")
        lines.append(f"    static inline const QString ALIAS = {cpp_string(r.alias)};")
        if r.fields:
            lines.append("")
        for f in r.fields:
            lines.append(f"    {cpp_type(model, f.type)} {f.cpp}{cpp_default(f)};")
        lines.append("")
        lines.append("    QString amfAlias() const override;")
        lines.append("    const QStringList& amfFieldNames() const override;")
        lines.append("    ::vx::platform::amf::Value amfGet(int index) const override;")
        lines.append("    void amfSet(int index, const ::vx::platform::amf::Value& value) override;")
        lines.append("};")
        lines.append("")
    lines.append(f"}} // namespace {g.namespace}")
    lines.append("")
    return "\n".join(lines)


def to_value(model: Model, f: Field) -> str:
    # A text never set travels as null, not as an empty string.
    # Members through this->: a field may be called like a parameter (index, value).
    if f.type.kind == "text":
        return f"amf::textValue(this->{f.cpp})"
    if f.type.optional:
        return f"this->{f.cpp} ? amf::toValue(*this->{f.cpp}) : amf::Value()"
    expr = f"amf::toValue(this->{f.cpp})"
    if f.type.kind == "observable list":
        expr = f"amf::toArrayCollection({expr})"
    return expr


def emit_source(model: Model, g: Group) -> str:
    lines = [banner(g, None), f'#include "{g.header_path}"', ""]
    includes = {'"platform/amf/Convert.h"'}
    for r in g.records:
        for f in r.fields:
            for name in f.type.records():
                target = model.records[name]
                if target.group is not g:
                    includes.add(f'"{target.group.header_path}"')
    for inc in sorted(includes):
        lines.append(f"#include {inc}")
    lines.append("")
    lines.append(f"namespace {g.namespace} {{")
    lines.append("")
    lines.append("namespace amf = ::vx::platform::amf;")
    lines.append("")
    for r in order_records(model, g.records):
        base = model.records[r.base].qualified if r.base else None
        first = len(model.all_fields(r)) - len(r.fields)
        names = "".join(f"\n        {cpp_string(f.wire)}," for f in model.all_fields(r))
        lines.append(f"QString {r.name}::amfAlias() const {{ return ALIAS; }}")
        lines.append("")
        lines.append(f"const QStringList& {r.name}::amfFieldNames() const")
        lines.append("{")
        lines.append(f"    static const QStringList names{{{names}\n    }};" if names else "    static const QStringList names;")
        lines.append("    return names;")
        lines.append("}")
        lines.append("")
        lines.append(f"amf::Value {r.name}::amfGet(int index) const")
        lines.append("{")
        if r.fields:
            lines.append("    switch (index) {")
            for i, f in enumerate(r.fields):
                lines.append(f"    case {first + i}: return {to_value(model, f)};")
            lines.append("    default: break;")
            lines.append("    }")
        if base:
            lines.append(f"    return {base}::amfGet(index);")
        else:
            if not r.fields:
                lines.append("    Q_UNUSED(index);")
            lines.append("    return amf::Value();")
        lines.append("}")
        lines.append("")
        lines.append(f"void {r.name}::amfSet(int index, const amf::Value& value)")
        lines.append("{")
        if r.fields:
            lines.append("    switch (index) {")
            for i, f in enumerate(r.fields):
                if f.type.optional:
                    # Null leaves the list absent; anything else is read as the list.
                    lines.append(f"    case {first + i}:")
                    lines.append("        if (value.isNull()) {")
                    lines.append(f"            this->{f.cpp}.reset();")
                    lines.append("        } else {")
                    lines.append(f"            this->{f.cpp}.emplace();")
                    lines.append(f"            amf::fromValue(value, *this->{f.cpp});")
                    lines.append("        }")
                    lines.append("        return;")
                else:
                    lines.append(f"    case {first + i}: amf::fromValue(value, this->{f.cpp}); return;")
            lines.append("    default: break;")
            lines.append("    }")
        if base:
            lines.append(f"    {base}::amfSet(index, value);")
        elif not r.fields:
            lines.append("    Q_UNUSED(index);")
            lines.append("    Q_UNUSED(value);")
        lines.append("}")
        lines.append("")
    lines.append(f"}} // namespace {g.namespace}")
    lines.append("")
    return "\n".join(lines)


REGISTRATION_DIR = "proxy/flashproxy/infra"
NAMES_CLASS = "ServiceProxiesNames"


def record_tables(model: Model) -> list:
    return [t for t in model.tables if any(g.records for g in t.groups.values())]


def emit_registration_header(model: Model) -> str:
    lines = ["// Generated by tools/servicegen/servicegen.py from every table.",
             "// Do not edit: change the tables and rebuild.", "#pragma once", "",
             "namespace vx::flashproxy {", "",
             "// Each registers the record classes of one table with the AMF registry,",
             "// so that received typed objects decode into them. Idempotent.", ""]
    for t in record_tables(model):
        lines.append(f"void register{t.group_name}Records();")
    lines += ["", "// Every table's record classes; call once before the first remote call.",
              "void registerAllRecords();", "", "} // namespace vx::flashproxy", ""]
    return "\n".join(lines)


def emit_registration_source(model: Model) -> str:
    lines = ["// Generated by tools/servicegen/servicegen.py from every table.",
             "// Do not edit: change the tables and rebuild.", "",
             f'#include "{REGISTRATION_DIR}/RecordRegistration.h"', ""]
    headers = sorted({g.header_path for t in model.tables for g in t.groups.values() if g.records})
    for h in headers:
        lines.append(f'#include "{h}"')
    lines += ['#include "platform/amf/Record.h"', "", "namespace vx::flashproxy {", "",
              "namespace {", "",
              "template <class T>",
              "void add(const QString& baseAlias, const QStringList& secretFields = {})",
              "{",
              "    ::vx::platform::amf::RecordClass c;",
              "    c.alias = T::ALIAS;",
              "    c.baseAlias = baseAlias;",
              "    c.secretFields = secretFields;",
              "    c.create = [] { return std::make_shared<T>(); };",
              "    ::vx::platform::amf::Registry::global().registerClass(std::move(c));",
              "}", "", "} // namespace", ""]
    for t in record_tables(model):
        lines.append(f"void register{t.group_name}Records()")
        lines.append("{")
        for g in t.groups.values():
            for r in order_records(model, g.records):
                base = f"{model.records[r.base].qualified}::ALIAS" if r.base else "QString()"
                # A base's secrets stay secret in the records that extend it.
                secret = [n for rec in model.chain(r) for n in rec.secret]
                if secret:
                    names = ", ".join(cpp_string(n) for n in secret)
                    lines.append(f"    add<{r.qualified}>({base}, {{{names}}});")
                else:
                    lines.append(f"    add<{r.qualified}>({base});")
        lines.append("}")
        lines.append("")
    lines.append("void registerAllRecords()")
    lines.append("{")
    for t in record_tables(model):
        lines.append(f"    register{t.group_name}Records();")
    lines += ["}", "", "} // namespace vx::flashproxy", ""]
    return "\n".join(lines)



# ---------------------------------------------------------------- stubs
#
# Per service: the handler interfaces, the service interface, the constants
# class and the stub (the "services" part, built on the remote-call base of
# common/infra), and the listener interfaces (with the records, since the
# pushed-message queue itself implements one). The generated code only lists
# the operations; routing an answer, a declared exception and a push is the
# base's, written once by hand.

SERVICES_DEPENDENCIES = ('"common/infra/model/proxies/BaseRemoteProxy.h"',)
ARG_CPP = {"text": "const QString&", "number": "double", "int32": "qint32", "flag": "bool",
           "date": "const QDateTime&", "object": "const ::vx::platform::amf::Value&"}


def service_dir(s: Service) -> str:
    return package_dir(s.package)


def impl_package(s: Service) -> str:
    return s.package[:-len(".pub")] + ".impl" if s.package.endswith(".pub") else s.package + ".impl"


def handlers_path(s: Service) -> str:
    return f"{service_dir(s)}/handlers/{s.interface}Handlers.h"


def listeners_path(s: Service) -> str:
    return f"{service_dir(s)}/handlers/{s.interface}Listeners.h"


def interface_path(s: Service) -> str:
    return f"{service_dir(s)}/{s.interface}.h"


def constants_path(s: Service) -> str:
    return f"{service_dir(s)}/{s.constants_class}.h"


def stub_path(s: Service, ext: str) -> str:
    return f"{package_dir(impl_package(s))}/{s.stub}.{ext}"


def param_type(model: Model, t: Type) -> str:
    if t.kind in ARG_CPP:
        return ARG_CPP[t.kind]
    return f"const {cpp_type(model, t)}&"


def argument_expr(a: Field) -> str:
    if a.type.kind == "observable list":
        return f"::vx::infra::remote::observableArgument({a.cpp})"
    return a.cpp


def return_method(op: Operation) -> str:
    return op.name + "HandleReturn"


def exception_method(op: Operation, exc: str) -> str:
    return op.name + "Handle" + exc


def signature(model: Model, s: Service, op: Operation) -> str:
    params = [f"const std::shared_ptr<{op.handler}>& handler"]
    params += [f"{param_type(model, a.type)} {a.cpp}" for a in op.args]
    return f"void {op.name}({', '.join(params)})"


def type_records(t: Type | None):
    return list(t.records()) if t is not None else []


def forward_block(model: Model, names, own_namespace: str) -> list:
    by_ns: dict[str, set] = {}
    for n in names:
        r = model.records[n]
        by_ns.setdefault(r.group.namespace, set()).add(r.name)
    lines = []
    for ns in sorted(by_ns):
        lines.append(f"namespace {ns} {{")
        for n in sorted(by_ns[ns]):
            lines.append(f"struct {n};")
        lines.append("}")
    if lines:
        lines.append("")
    return lines


def std_includes_for(types) -> list:
    inc = {"<QtCore/QString>", "<memory>"}
    for t in types:
        if t is None:
            continue
        stack = [t]
        while stack:
            x = stack.pop()
            if x.kind in ("list", "observable list"):
                inc.add("<QtCore/QList>")
                if x.elem is None:
                    inc.add('"platform/amf/Value.h"')
            if x.kind == "date":
                inc.add("<QtCore/QDateTime>")
            if x.kind == "object":
                inc.add('"platform/amf/Value.h"')
            if x.elem is not None:
                stack.append(x.elem)
    return sorted(inc, key=lambda i: (i.startswith("<"), i))


def generated_banner(s: Service) -> list:
    return [f"// Generated by tools/servicegen/servicegen.py from the {s.interface} table.",
            "// Do not edit: change the table and rebuild.", "#pragma once", ""]


def check_stub_service(model: Model, s: Service):
    for op in s.operations:
        for a in op.args:
            if a.cpp == "handler":
                raise TableError(f"{op.where}: an argument may not be called 'handler'")


def emit_handlers(model: Model, s: Service) -> str:
    lines = generated_banner(s)
    types = [op.result for op in s.operations]
    names = set()
    for op in s.operations:
        names.update(type_records(op.result))
        names.update(op.throws)
    lines.append('#include "common/infra/model/proxies/RemoteHandler.h"')
    for inc in std_includes_for(types):
        lines.append(f"#include {inc}")
    lines.append("")
    lines += forward_block(model, names, s.namespace)
    lines.append(f"namespace {s.namespace} {{")
    lines.append("")
    for op in s.operations:
        lines.append(f"// Receives the answer of {op.name} and the exceptions it declares.")
        lines.append(f"class {op.handler} : public virtual ::vx::infra::RemoteHandler {{")
        lines.append("public:")
        if op.result is None:
            lines.append(f"    virtual void {return_method(op)}() = 0;")
        else:
            lines.append(f"    virtual void {return_method(op)}({param_type(model, op.result)} result) = 0;")
        for exc in op.throws:
            q = model.records[exc].qualified
            lines.append(f"    virtual void {exception_method(op, exc)}(const std::shared_ptr<{q}>& exception) = 0;")
        lines.append("};")
        lines.append("")
    lines.append(f"}} // namespace {s.namespace}")
    lines.append("")
    return "\n".join(lines)


def listener_groups(s: Service) -> dict:
    """Listener interface name -> the pushed types it handles, in table order."""
    groups: dict[str, list] = {}
    for p in s.pushes:
        if p.listener:
            groups.setdefault(p.listener, []).append(p)
    return groups


def emit_listeners(model: Model, s: Service) -> str:
    lines = generated_banner(s)
    listeners = [p for p in s.pushes if p.listener]
    names = {"ServerMessage"}
    for p in listeners:
        names.update(type_records(p.payload))
    includes = std_includes_for([p.payload for p in listeners])
    if any(p.payload is None for p in listeners):
        includes = sorted(set(includes) | {'"platform/amf/Value.h"'}, key=lambda i: (i.startswith("<"), i))
    for inc in includes:
        lines.append(f"#include {inc}")
    lines.append("")
    lines += forward_block(model, names, s.namespace)
    lines.append(f"namespace {s.namespace} {{")
    lines.append("")
    message = model.records["ServerMessage"].qualified
    for listener, pushes in listener_groups(s).items():
        kinds = ", ".join(f'"{p.type}"' for p in pushes)
        lines.append(f"// Handles a pushed {kinds} message with its data object.")
        lines.append(f"class {listener} {{")
        lines.append("public:")
        lines.append(f"    virtual ~{listener}() = default;")
        for p in pushes:
            payload = param_type(model, p.payload) if p.payload else "const ::vx::platform::amf::Value&"
            lines.append(f"    virtual void handle{p.type}Message(const std::shared_ptr<{message}>& message, {payload} data) = 0;")
        lines.append("};")
        lines.append("")
    lines.append(f"}} // namespace {s.namespace}")
    lines.append("")
    return "\n".join(lines)


def emit_interface(model: Model, s: Service) -> str:
    lines = generated_banner(s)
    names = set()
    for op in s.operations:
        for a in op.args:
            names.update(type_records(a.type))
    lines.append(f'#include "{handlers_path(s)}"')
    for inc in std_includes_for([a.type for op in s.operations for a in op.args]):
        lines.append(f"#include {inc}")
    lines.append("")
    lines += forward_block(model, names, s.namespace)
    lines.append(f"namespace {s.namespace} {{")
    lines.append("")
    lines.append(f"// The operations of the server destination \"{s.destination}\": each takes its")
    lines.append("// handler first, then the operation's arguments in their wire order.")
    lines.append(f"class {s.interface} {{")
    lines.append("public:")
    lines.append(f"    virtual ~{s.interface}() = default;")
    lines.append("")
    for op in s.operations:
        lines.append(f"    virtual {signature(model, s, op)} = 0;")
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {s.namespace}")
    lines.append("")
    return "\n".join(lines)


PUSH_MESSAGE = "::vx::platform::mvc::Message<std::shared_ptr<::vx::flashproxy::ServerMessage>>"


def emit_constants(model: Model, s: Service) -> str:
    lines = generated_banner(s)
    lines += ['#include "platform/mvc/Message.h"', "", "#include <QtCore/QString>", "#include <memory>", ""]
    # The body is only named here: its hearers include the message itself.
    lines += ["namespace vx::flashproxy {", "struct ServerMessage;", "}", ""]
    lines += [f"namespace {s.namespace} {{", ""]
    lines.append(f"// The pushed message types of {s.interface} and the notifications that carry them, each")
    lines.append("// with the whole pushed message as its body.")
    lines.append(f"class {s.constants_class} {{")
    lines.append(f"    static inline const QString POSTFIX = {cpp_string(s.postfix)};")
    lines.append("")
    lines.append("public:")
    for p in s.pushes:
        lines.append(f"    static inline const QString {p.type} = {cpp_string(p.type)};")
        notification = cpp_string(p.type + "Notification" + s.postfix)
        lines.append(f"    static inline const {PUSH_MESSAGE} {p.type}Notification{{{notification}}};")
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {s.namespace}")
    lines.append("")
    return "\n".join(lines)


def emit_stub_header(model: Model, s: Service) -> str:
    lines = generated_banner(s)
    lines.append('#include "common/infra/model/proxies/BaseRemoteProxy.h"')
    lines.append(f'#include "{interface_path(s)}"')
    lines += ["", f"namespace {s.namespace} {{", ""]
    lines.append(f"// The stub of \"{s.destination}\" on the remote-call channel.")
    lines.append(f"class {s.stub} : public ::vx::infra::BaseRemoteProxy, public {s.interface} {{")
    lines.append(f'    VX_QUALIFIED_CLASS("{impl_package(s)}.{s.stub}")')
    lines.append("public:")
    lines.append("    // The operations in the table's order: a call and its answer go by the index.")
    lines.append(f"    enum class Operation : int {{{', '.join(op.name for op in s.operations)}}};")
    lines.append("")
    lines.append(f"    {s.stub}();")
    if s.operations:
        lines.append("")
    for op in s.operations:
        lines.append(f"    {signature(model, s, op)} override;")
    lines.append("")
    lines.append("protected:")
    lines.append("    void backToHandler(const ::vx::infra::RemoteHandlerPtr& handler, int operation,")
    lines.append("                       const ::vx::platform::amf::Value& result) override;")
    lines.append("    bool faultToHandler(const ::vx::infra::RemoteHandlerPtr& handler, int operation,")
    lines.append("                        const ::vx::platform::amf::RecordPtr& exception) override;")
    lines.append("    void sendQueueMessageNotification(const ::vx::infra::QueueMessageEvent& event) override;")
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {s.namespace}")
    lines.append("")
    return "\n".join(lines)


def emit_stub_source(model: Model, s: Service) -> str:
    lines = [f"// Generated by tools/servicegen/servicegen.py from the {s.interface} table.",
             "// Do not edit: change the table and rebuild.", "",
             f'#include "{stub_path(s, "h")}"', ""]
    headers = {f'"{REGISTRATION_DIR}/{NAMES_CLASS}.h"'}
    if s.pushes:
        headers.add(f'"{constants_path(s)}"')
    for op in s.operations:
        for name in type_records(op.result) + op.throws + [n for a in op.args for n in type_records(a.type)]:
            headers.add(f'"{model.records[name].group.header_path}"')
    for h in sorted(headers):
        lines.append(f"#include {h}")
    lines += ["", f"namespace {s.namespace} {{", ""]
    # The wire names, each written once, in the order of the Operation enumerators.
    names = ", ".join(cpp_string(op.name) for op in s.operations)
    lines.append(f"{s.stub}::{s.stub}()")
    lines.append(f"    : BaseRemoteProxy(::vx::flashproxy::{NAMES_CLASS}::{s.registry}, {cpp_string(s.destination)},")
    lines.append(f"                      {{{names}}})")
    lines.append("{")
    reacting = [op for op in s.operations if op.on_fault]
    if reacting:
        lines.append("    // What a fault outside the exception families does, as the table says.")
    for op in reacting:
        lines.append(f"    setFaultReaction(Operation::{op.name}, FaultReaction::{FAULT_REACTIONS[op.on_fault]});")
    lines.append("}")
    lines.append("")
    for op in s.operations:
        call = "cachedRemoteCall" if op.cached else "remoteCall"
        lines.append(f"{signature(model, s, op).replace(op.name + '(', s.stub + '::' + op.name + '(', 1)}")
        lines.append("{")
        arguments = "".join(f", {argument_expr(a)}" for a in op.args)
        lines.append(f"    {call}(handler, Operation::{op.name}{arguments});")
        lines.append("}")
        lines.append("")
    lines.append(f"void {s.stub}::backToHandler(const ::vx::infra::RemoteHandlerPtr& handler, int operation,")
    lines.append("                       const ::vx::platform::amf::Value& result)")
    lines.append("{")
    if not s.operations:
        lines += ["    Q_UNUSED(handler);", "    Q_UNUSED(result);"]
    else:
        # A handler of another interface than the operation's gets nothing.
        lines.append("    switch (Operation(operation)) {")
        for op in s.operations:
            lines.append(f"    case Operation::{op.name}:")
            lines.append(f"        if (auto* h = handlerAs<{op.handler}>(handler)) {{")
            if op.cached:
                lines.append(f"            cacheVariable(operationName(operation), result, 0);")
            lines.append(f"            answer(h, &{op.handler}::{return_method(op)}, result);")
            lines.append("        }")
            lines.append("        return;")
        lines.append("    }")
    lines.append("    unknownOperation(operation);")
    lines.append("}")
    lines.append("")
    lines.append(f"bool {s.stub}::faultToHandler(const ::vx::infra::RemoteHandlerPtr& handler, int operation,")
    lines.append("                        const ::vx::platform::amf::RecordPtr& exception)")
    lines.append("{")
    lines.append("    operationName(operation); // an index out of the table is an error")
    throwing = [op for op in s.operations if op.throws]
    if not throwing:
        lines += ["    Q_UNUSED(handler);", "    Q_UNUSED(exception);", "    return false;"]
    else:
        lines.append("    switch (Operation(operation)) {")
        for op in throwing:
            lines.append(f"    case Operation::{op.name}:")
            lines.append(f"        if (auto* h = handlerAs<{op.handler}>(handler)) {{")
            tests = [f"raise(h, &{op.handler}::{exception_method(op, exc)}, exception)" for exc in op.throws]
            lines.append("            // The declared exceptions in their declared order; the first match takes it.")
            lines.append(f"            return {' || '.join(tests)};")
            lines.append("        }")
            lines.append("        return false;")
        lines.append("    default: // an operation that declares no exception")
        lines.append("        return false;")
        lines.append("    }")
    lines.append("}")
    lines.append("")
    lines.append(f"void {s.stub}::sendQueueMessageNotification(const ::vx::infra::QueueMessageEvent& event)")
    lines.append("{")
    if s.pushes:
        c = s.constants_class
        lines.append("    static const QList<PushRoute> routes{")
        for p in s.pushes:
            clears = cpp_string(p.clears) if p.clears else "QString()"
            path = ""
            if p.nonempty:
                path = ", {" + ", ".join(cpp_string(n) for n in p.nonempty) + "}"
            lines.append(f"        {{{c}::{p.type}, {c}::{p.type}Notification, {clears}{path}}},")
        lines.append("    };")
        lines.append("    routePush(event, routes);")
    else:
        lines.append("    // No pushed message types: every message is dropped.")
        lines.append("    Q_UNUSED(event);")
    lines.append("}")
    lines.append("")
    lines.append(f"}} // namespace {s.namespace}")
    lines.append("")
    return "\n".join(lines)


def emit_registry_names(model: Model) -> str:
    lines = ["// Generated by tools/servicegen/servicegen.py from the service tables.",
             "// Do not edit: change the tables and rebuild.", "#pragma once", "",
             "#include <QtCore/QString>", "", "namespace vx::flashproxy {", "",
             "// The registry names of the service stubs: the qualified name of each",
             "// service interface. InfraModelProxiesNames offers them with the others.",
             f"class {NAMES_CLASS} {{", "public:"]
    seen = {}
    for s in sorted((t.service for t in model.tables if t.service), key=lambda s: s.registry):
        if s.registry in seen:
            raise TableError(f"{s.where}: registry '{s.registry}' is also the registry of {seen[s.registry]}")
        seen[s.registry] = s.interface
        check_ident(s.where, "registry", s.registry)
        lines.append(f"    static inline const QString {s.registry} = {cpp_string(s.registry_name)};")
    lines += ["};", "", "} // namespace vx::flashproxy", ""]
    return "\n".join(lines)


def check_classes(model: Model):
    """Every generated class once per namespace."""
    seen: dict[tuple, str] = {}

    def claim(namespace: str, name: str, where: str):
        key = (namespace, name)
        if key in seen:
            raise TableError(f"{where}: class {namespace}::{name} is emitted twice (also by {seen[key]})")
        seen[key] = where

    for t in model.tables:
        for g in t.groups.values():
            for r in g.records:
                claim(g.namespace, r.name, r.where)
            for e in g.enums:
                claim(g.namespace, e.name, e.where)
    for t in model.tables:
        s = t.service
        if s is None:
            continue
        claim(s.namespace, s.interface, s.where)
        claim(s.namespace, s.stub, s.where)
        if s.pushes:
            claim(s.namespace, s.constants_class, s.where)
        for op in s.operations:
            claim(s.namespace, op.handler, op.where)
        for listener, pushes in listener_groups(s).items():
            claim(s.namespace, listener, pushes[0].where)


def services(model: Model) -> list:
    out = [t.service for t in model.tables if t.service]
    for s in out:
        check_stub_service(model, s)
    check_classes(model)
    return out


def listener_outputs(model: Model) -> dict:
    files = {}
    for s in services(model):
        if any(p.listener for p in s.pushes):
            files[listeners_path(s)] = lambda s=s: emit_listeners(model, s)
    return files


def service_outputs(model: Model) -> dict:
    files = {}
    for s in services(model):
        files[handlers_path(s)] = lambda s=s: emit_handlers(model, s)
        files[interface_path(s)] = lambda s=s: emit_interface(model, s)
        if s.pushes:
            files[constants_path(s)] = lambda s=s: emit_constants(model, s)
        files[stub_path(s, "h")] = lambda s=s: emit_stub_header(model, s)
        files[stub_path(s, "cpp")] = lambda s=s: emit_stub_source(model, s)
    return files


def outputs(model: Model) -> dict:
    check_classes(model)
    files = {}
    for t in model.tables:
        for g in t.groups.values():
            files[g.header_path] = lambda g=g: emit_header(model, g)
            if g.records:
                files[g.source_path] = lambda g=g: emit_source(model, g)
    files[f"{REGISTRATION_DIR}/RecordRegistration.h"] = lambda: emit_registration_header(model)
    files[f"{REGISTRATION_DIR}/RecordRegistration.cpp"] = lambda: emit_registration_source(model)
    files[f"{REGISTRATION_DIR}/{NAMES_CLASS}.h"] = lambda: emit_registry_names(model)
    files.update(listener_outputs(model))
    return files


def load_model(tables_dir: Path) -> Model:
    paths = sorted(tables_dir.glob("*.toml"))
    if not paths:
        raise TableError(f"no tables (*.toml) in {tables_dir}")
    return Model([load_table(p) for p in paths])


CLANG_FORMAT_STYLE = Path(__file__).resolve().parent / "generated.clang-format"


def format_cpp(text: str, rel: str, clang_format: str | None) -> str:
    """The text as clang-format lays it out, or as it is without clang-format."""
    if clang_format is None:
        return text
    done = subprocess.run([clang_format, f"--style=file:{CLANG_FORMAT_STYLE}", f"--assume-filename={rel}"],
                          input=text, capture_output=True, text=True)
    if done.returncode != 0:
        raise TableError(f"clang-format failed on {rel}: {done.stderr.strip()}")
    return done.stdout


def pick_output(files: dict, name: str) -> str:
    """The one generated path that is the name or ends with it."""
    matches = [rel for rel in files if rel == name or rel.endswith("/" + name)]
    if len(matches) != 1:
        found = ", ".join(matches) if matches else "none"
        raise TableError(f"--print {name}: {len(matches)} generated files match ({found})")
    return matches[0]


def write_if_changed(path: Path, text: str):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_suffix(path.suffix + ".tmp")
    tmp.write_text(text, encoding="utf-8")
    os.replace(tmp, path)


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description="Generate the C++ records of the service tables.")
    parser.add_argument("--tables", required=True, type=Path, help="directory of the *.toml tables")
    parser.add_argument("--out", required=True, type=Path, help="root of the generated files")
    parser.add_argument("--list-outputs", action="store_true", help="print the generated paths and stop")
    parser.add_argument("--print", metavar="FILE", dest="print_file",
                        help="print one generated file to standard output and stop")
    parser.add_argument("--no-format", action="store_true", help="leave the C++ as generated, without clang-format")
    parser.add_argument("--part", choices=("records", "services"), default="records",
                        help="records (records, exceptions, enumerations, listener interfaces) or services "
                             "(handler and service interfaces, constants classes, stubs)")
    args = parser.parse_args(argv)
    try:
        model = load_model(args.tables)
        files = outputs(model) if args.part == "records" else service_outputs(model)
        if args.list_outputs:
            for rel in files:
                print((args.out / rel).as_posix())
            return 0
        clang_format = None if args.no_format else shutil.which("clang-format")
        if args.print_file:
            if args.print_file.startswith(args.out.as_posix() + "/"):
                args.print_file = args.print_file[len(args.out.as_posix()) + 1:]
            rel = pick_output(files, args.print_file)
            sys.stdout.write(format_cpp(files[rel](), rel, clang_format))
            return 0
        for rel, make in files.items():
            write_if_changed(args.out / rel, format_cpp(make(), rel, clang_format))
    except TableError as e:
        print(f"servicegen: error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
