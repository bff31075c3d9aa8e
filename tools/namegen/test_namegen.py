"""Tests of the names generator: the values it writes, and bad tables stopping it."""

import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

import namegen

FILES = (
    "namespace vx::attendee::files\n"
    'include "attendee/files/FilesPayloads.h"\n'
    "// What the files command answers.\n"
    "class FilesNotificationNames\n"
    'postfix "com.kestrova.webcast.files.FilesNotificationNames" as POSTFIX\n'
    "// Body: the files.\n"
    'SHOW_FILES "showFiles"\n'
    "SHOWN_FILES = SHOW_FILES\n"
)


def values(header):
    """{constant: value} of a generated header, read back from its literals."""
    found = {}
    for name, literal in re.findall(r'const QString (\w+) = QStringLiteral\("((?:[^"\\]|\\.)*)"\);', header):
        found[name] = bytes(literal, "utf-8").decode("unicode_escape")
    for name, literal in re.findall(r'const ::vx::platform::mvc::Message<.*> (\w+)\{QStringLiteral\("((?:[^"\\]|\\.)*)"\)\};',
                                    header):
        found[name] = bytes(literal, "utf-8").decode("unicode_escape")
    for name, literal in re.findall(r'constexpr const char\* (\w+) = "((?:[^"\\]|\\.)*)";', header):
        found["Qualified::" + name] = bytes(literal, "utf-8").decode("unicode_escape")
    return found


class RenderTest(unittest.TestCase):
    def test_values_come_out_byte_for_byte(self):
        cases = [
            # (table line, constant, value the header must hold)
            ('A "plain"', "A", "plain"),
            ('A "say \\"hi\\""', "A", 'say "hi"'),
            ('A "back\\\\slash"', "A", "back\\slash"),
            ('A "trailing \\\\"', "A", "trailing \\"),
            ('A "a b  c"', "A", "a b  c"),
        ]
        for line, constant, value in cases:
            with self.subTest(line=line):
                table = namegen.parse("t.names", f"namespace vx\nclass N\n{line}\n")
                self.assertEqual(table.groups[0].constants[0].value, value)
                self.assertEqual(values(namegen.render(table))[constant], value)

    def test_the_postfix_joins_every_value_after_it(self):
        header = namegen.render(namegen.parse("attendee/files/FilesNotificationNames.names", FILES))
        self.assertEqual(values(header), {"POSTFIX": "com.kestrova.webcast.files.FilesNotificationNames",
                                          "SHOW_FILES": "showFilescom.kestrova.webcast.files.FilesNotificationNames"})
        self.assertIn("static inline const QString& SHOWN_FILES = SHOW_FILES;", header)
        self.assertIn('#include "attendee/files/FilesPayloads.h"', header)
        self.assertIn("namespace vx::attendee::files {", header)
        self.assertIn("    // Body: the files.\n    static inline const QString SHOW_FILES", header)

    def test_several_classes_keep_their_own_postfix(self):
        table = namegen.parse("t.names", 'namespace vx\nclass A\npostfix "_a"\nX "x"\nstruct B\nX "x"\n')
        header = namegen.render(table)
        self.assertEqual([(g.keyword, g.name, [c.value for c in g.constants]) for g in table.groups],
                         [("class", "A", ["x_a"]), ("struct", "B", ["x"])])
        self.assertIn("class A {\npublic:", header)
        self.assertIn("struct B {\n    static", header)

    def test_a_qualified_class_gives_character_constants(self):
        table = namegen.parse("t.names", 'namespace vx\nclass M qualified\nFILES "com.kestrova.F"\n')
        header = namegen.render(table)
        self.assertEqual(values(header), {"Qualified::FILES": "com.kestrova.F"})
        self.assertIn("QString FILES = QString::fromLatin1(Qualified::FILES);", header)

    def test_a_class_may_derive_from_names_written_elsewhere(self):
        table = namegen.parse("t.names", 'namespace vx\ninclude "b/Base.h"\nclass M qualified : vx::b::Base\n'
                                         'A "a"\nB = BASE_ONLY\nC = A\n')
        header = namegen.render(table)
        self.assertIn("class M : public vx::b::Base {\npublic:", header)
        self.assertIn("static inline const QString& B = BASE_ONLY;", header)
        self.assertIn("static inline const QString& C = A;", header)
        self.assertEqual(values(header), {"Qualified::A": "a"})
        self.assertIn("struct N : public Base {", namegen.render(namegen.parse("t.names", "namespace vx\nstruct N : Base\n")))

    def test_constants_outside_a_class_live_in_the_namespace(self):
        table = namegen.parse("t.names", 'namespace vx\n// Events.\nconstants\npostfix "_p"\n// Shrinks.\nA "a"\nB = A\n'
                                         'C "c" : none\nclass N\nA "n"\n')
        header = namegen.render(table)
        self.assertIn('namespace vx {\n\n// Events.\n// Shrinks.\ninline const QString A = QStringLiteral("a_p");\n'
                      'inline const QString& B = A;\n'
                      'inline const ::vx::platform::mvc::Message<::vx::platform::mvc::None> C{QStringLiteral("c_p")};\n\n'
                      'class N {\npublic:\n    static inline const QString A = QStringLiteral("n");\n};', header)

    def test_a_class_of_ids_is_written_as_any_other(self):
        ids = namegen.parse("t.names", 'namespace vx\nclass M ids\nNONE "none"\n')
        self.assertTrue(ids.groups[0].ids)
        self.assertFalse(namegen.parse("t.names", 'namespace vx\nclass M\nNONE "none"\n').groups[0].ids)
        self.assertEqual(namegen.render(ids), namegen.render(namegen.parse("t.names", 'namespace vx\nclass M\nNONE "none"\n')))

    def test_a_class_of_widget_events_is_written_as_any_other_and_declares_no_body(self):
        events = namegen.parse("t.names", 'namespace vx\nclass E events\nPLAY "play"\n')
        self.assertTrue(events.groups[0].events)
        self.assertEqual(namegen.render(events), namegen.render(namegen.parse("t.names", 'namespace vx\nclass E\nPLAY "play"\n')))
        with self.assertRaises(namegen.TableError) as raised:
            namegen.parse("t.names", 'namespace vx\nclass E events\nPLAY "play" : none\n')
        self.assertIn("t.names:3: PLAY is a widget's event type", str(raised.exception))

    def test_all_lists_every_value_but_the_other_names(self):
        table = namegen.parse("t.names", 'namespace vx\nclass M all qualified\nA "a"\nB "b"\nC = A\n')
        header = namegen.render(table)
        self.assertIn("static QStringList all() { return {A, B}; }", header)
        self.assertIn("#include <QStringList>", header)
        self.assertIn("struct Qualified", header)

    def test_all_leaves_out_the_postfix(self):
        table = namegen.parse("t.names", 'namespace vx\nclass M all\npostfix "_m" as POSTFIX\nA "a"\n')
        header = namegen.render(table)
        self.assertIn('static inline const QString POSTFIX = QStringLiteral("_m");', header)
        self.assertIn("static QStringList all() { return {A}; }", header)

    def test_a_row_may_declare_its_body_type(self):
        cases = [
            # (type as the table writes it, the Message the header declares)
            ("QString", "Message<QString>"),
            ("double", "Message<double>"),
            ("QWidget *", "Message<QWidget*>"),
            ("QList<vx::Row*>", "Message<QList<vx::Row*>>"),
            ("none", "Message<::vx::platform::mvc::None>"),
            ("std::shared_ptr<vx::flashproxy::files::FileFDTO>", "Message<std::shared_ptr<vx::flashproxy::files::FileFDTO>>"),
            ("QList< std::shared_ptr<FileFDTO> >", "Message<QList<std::shared_ptr<FileFDTO>>>"),
            ("QMap<QString,::vx::Id>", "Message<QMap<QString, ::vx::Id>>"),
        ]
        for body, declared in cases:
            with self.subTest(body=body):
                table = namegen.parse("t.names", f'namespace vx\nclass N\npostfix "_p"\nA "say \\"a\\"" : {body}\nB = A\n')
                header = namegen.render(table)
                self.assertIn(f"static inline const ::vx::platform::mvc::{declared} A{{", header)
                self.assertEqual(values(header), {"A": 'say "a"_p'})
                self.assertIn("static inline const auto& B = A;", header)
                self.assertIn('#include "platform/mvc/Message.h"', header)

    def test_typed_and_untyped_rows_live_side_by_side(self):
        table = namegen.parse("t.names", 'namespace vx\nclass M all qualified\nA "a" : int\nB "b"\nC = B\n')
        header = namegen.render(table)
        self.assertIn("::vx::platform::mvc::Message<int> A{QString::fromLatin1(Qualified::A)};", header)
        self.assertIn("static inline const QString B = QString::fromLatin1(Qualified::B);", header)
        self.assertIn("static inline const QString& C = B;", header)
        self.assertIn("static QStringList all() { return {A, B}; }", header)
        self.assertNotIn("Message.h", namegen.render(namegen.parse("t.names", 'namespace vx\nclass N\nB "b"\n')))

    def test_a_name_of_another_class_is_that_constant_with_its_body_type(self):
        with tempfile.TemporaryDirectory() as root:
            pathlib.Path(root, "a").mkdir()
            pathlib.Path(root, "a/A.names").write_text('namespace vx::a\nclass A\nT "t" : int\nU "u"\nV = T\n')
            pathlib.Path(root, "B.names").write_text(
                "namespace vx::b\nstruct B\nT = vx::a::A::T\nU = vx::a::A::U\nV = vx::a::A::V\nW = T\n")
            tables = {t.path.as_posix(): t for t in namegen.load(root)}
            header = namegen.render(tables["B.names"])
        self.assertIn("static inline const auto& T = ::vx::a::A::T;", header)
        self.assertIn("static inline const QString& U = ::vx::a::A::U;", header)
        self.assertIn("static inline const auto& V = ::vx::a::A::V;", header)
        self.assertIn("static inline const auto& W = T;", header)
        self.assertIn('#include "a/A.h"', header)
        self.assertEqual(header.count('#include "a/A.h"'), 1)


    def test_a_mark_of_what_the_code_lacks_is_read_and_writes_nothing(self):
        cases = [
            # (row with its mark, the plain row, what the constant holds)
            ('A "a" : none unheard "the platform hears it"', 'A "a" : none', ("unheard", "the platform hears it")),
            ('A "a" unsent "pushed, \\"live\\""', 'A "a"', ("unsent", 'pushed, "live"')),
            ('A "say \\"x\\"" : QList<int> unused "kept for a peer"', 'A "say \\"x\\"" : QList<int>',
             ("unused", "kept for a peer")),
        ]
        for marked, plain, exempt in cases:
            with self.subTest(marked=marked):
                table = namegen.parse("t.names", f"namespace vx\nclass N all\n{marked}\nB = A\n")
                self.assertEqual(table.groups[0].constants[0].exempt, exempt)
                self.assertEqual(namegen.render(table),
                                 namegen.render(namegen.parse("t.names", f"namespace vx\nclass N all\n{plain}\nB = A\n")))
                self.assertNotIn(exempt[1], namegen.render(table))


class ErrorTest(unittest.TestCase):
    def test_bad_tables_name_their_file_and_line(self):
        cases = [
            # (tables, error text)
            ({"a.names": 'namespace vx\nclass N\nA "x"\nA "y"\n'}, "a.names:4: A declared twice in class N"),
            ({"a.names": 'namespace vx\nclass N\nA "x"\n', "b.names": 'namespace vx\nclass M\nB "x"\n'},
             'b.names:3: "x" is written first at a.names:3'),
            ({"a.names": 'namespace vx\nclass N\npostfix "_p"\nA "x"\n', "b.names": 'namespace vx\nclass M\nB "x_p"\n'},
             'b.names:3: "x_p" is written first at a.names:4'),
            ({"a.names": 'namespace vx\nclass N\nA "x"\nB "x"\n'}, 'a.names:4: "x" is written first at a.names:3'),
            ({"a.names": 'namespace vx\nclass N\nA "x\n'}, "a.names:3: not a statement"),
            ({"a.names": 'namespace vx\nclass N\nA "a\\nb"\n'}, "a.names:3: not a statement"),
            ({"a.names": 'namespace vx\nclass N\nA = B\n'}, "a.names:3: A names B"),
            ({"a.names": 'namespace vx\nclass N\nA "a"\n', "b.names": 'namespace vx\nclass M\nB = vx::N::B\n'},
             "b.names:3: B names vx::N::B, which no table declares"),
            ({"a.names": 'namespace vx\nclass N\nA = vx::M::B\n', "b.names": 'namespace vx\nclass M\nB = vx::N::A\n'},
             "names itself through"),
            ({"a.names": 'class N\nA "x"\n'}, "a.names:1: the table starts with its namespace"),
            ({"a.names": 'namespace vx\nA "x"\n'}, "a.names:2: a constant before its class"),
            ({"a.names": 'namespace vx\nclass N\ninclude <QPointF>\n'}, "a.names:3: includes come before"),
            ({"a.names": 'namespace vx\nclass N\npostfix "_a"\npostfix "_b"\n'}, "a.names:4: a second postfix"),
            ({"a.names": "namespace vx\n"}, "a.names: the table declares no class"),
            ({"a.names": "namespace vx\nclass N all all\n"}, "a.names:2: an option given twice"),
            ({"a.names": "namespace vx\nclass M\nclass N every\n"}, "a.names:3: not a statement"),
            ({"a.names": 'namespace vx\nclass N\nA "x" :\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : QList<int\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : QList<int>>\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : int&\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : *int\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : QList*<int>\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : unsigned int\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : QMap<,int>\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : int; B\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : QList<none>\n'}, 'a.names:3: "none" stands alone'),
            ({"a.names": 'namespace vx\nclass N\nA "x" QString\n'}, "a.names:3: not a statement"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : none unsent ""\n'}, "a.names:3: A is unsent without a reason"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : none unsent\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : none unwanted "why"\n'}, "a.names:3: not a body type"),
            ({"a.names": 'namespace vx\nclass N\nA "x" unsent "a" unheard "b"\n'}, "a.names:3: not a statement"),
            ({"a.names": 'namespace vx\nclass N\nA "x"\nB = A unsent "why"\n'}, "a.names:4: not a statement"),
            ({"a.names": 'namespace vx\nclass N\nA "x" : int\nB = A : int\n'},
             "a.names:4: B is another name of A and has its body type"),
        ]
        for tables, error in cases:
            with self.subTest(error=error):
                with tempfile.TemporaryDirectory() as root:
                    for path, text in tables.items():
                        pathlib.Path(root, path).write_text(text)
                    with self.assertRaises(namegen.TableError) as raised:
                        namegen.load(root)
                    self.assertIn(error, str(raised.exception))


class ScriptTest(unittest.TestCase):
    def run_script(self, root, out, *extra):
        return subprocess.run([sys.executable, namegen.__file__, "--root", root, "--out", out, *extra],
                              capture_output=True, text=True)

    def test_writes_each_header_at_its_table_path_and_fails_clearly(self):
        with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as out:
            table = pathlib.Path(root, "attendee/files/FilesNotificationNames.names")
            table.parent.mkdir(parents=True)
            table.write_text(FILES)
            listed = self.run_script(root, out, "--list-outputs")
            self.assertEqual(listed.stdout.split(), [f"{out}/attendee/files/FilesNotificationNames.h"])
            self.assertEqual(self.run_script(root, out).returncode, 0)
            header = pathlib.Path(out, "attendee/files/FilesNotificationNames.h").read_text()
            self.assertIn("showFilescom.kestrova.webcast.files.FilesNotificationNames", header)
            table.write_text(FILES + 'AGAIN "showFiles"\n')
            failed = self.run_script(root, out)
            self.assertEqual(failed.returncode, 1)
            self.assertIn("namegen: error: attendee/files/FilesNotificationNames.names:9:", failed.stderr)


if __name__ == "__main__":
    unittest.main()
