import pathlib
import subprocess
import sys
import tempfile
import unittest

import check_names

OWNER = (
    '#define VX_POLL_POSTFIX "_com.kestrova.common.poll.PollsNotificationNames"\n'
    "class PollsNotificationNames {\n"
    '    static inline const QString SHOW_POLL = QStringLiteral("SHOW_POLL");\n'
    '    static inline const QString CLOSE = QStringLiteral("close" VX_POLL_POSTFIX);\n'
    "};\n"
)


class CopiesTest(unittest.TestCase):
    def copies(self, other):
        return check_names.copies({"src/a/PollsNotificationNames.h": OWNER, "src/b/Peer.h": other})

    def test_names_written_again_are_found(self):
        cases = [
            # a bare name named after its value
            '    static inline const QString SHOW_POLL = QStringLiteral("SHOW_POLL");\n',
            # a postfixed name written out whole
            'static inline const QString CLOSE =\n    QStringLiteral("close_com.kestrova.common.poll.PollsNotificationNames");\n',
            # a file-scope copy under another name
            'const QString CLOSE_IT = QStringLiteral("close_com.kestrova.common.poll.PollsNotificationNames");\n',
            # written inline where it is sent
            'dispatchEvent(QStringLiteral("SHOW_POLL"), true);\n',
            # a registry name
            'static inline const QString NAME = QStringLiteral("com.kestrova.common.poll.PollsNotificationNames");\n'
            'static inline const QString OTHER = QStringLiteral("com.kestrova.common.poll.PollsNotificationNames");\n',
            # kept as a plain character constant
            'const char* SHOW_IT = "SHOW_POLL";\n',
            'static constexpr const char* CLOSE = "close_com.kestrova.common.poll.PollsNotificationNames";\n',
            'const char* const CLOSE = "close"\n    "_com.kestrova.common.poll.PollsNotificationNames";\n',
            'inline constexpr char CLOSE[] = "close_com.kestrova.common.poll.PollsNotificationNames";\n',
            # a registry name kept twice as character constants
            'constexpr const char* A = "com.kestrova.x.Y";\nconstexpr const char* B = "com.kestrova.x.Y";\n',
            # handed to a declaration helper
            'declared("SHOW_POLL", ON_PHONES),\n',
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(len(self.copies(text)), 1)

    def test_references_and_other_strings_pass(self):
        cases = [
            "static inline const QString& SHOW_POLL = PollsNotificationNames::SHOW_POLL;\n",
            # a state named after itself, written once
            'static inline const QString NOT_STARTED = QStringLiteral("NOT_STARTED");\n',
            # a word that is no name, in two places
            'const QString A = QStringLiteral("normal");\nconst QString B = QStringLiteral("normal");\n',
            # a longer name built on the owner's value
            'static inline const QString SHOW_POLL_X = QStringLiteral("SHOW_POLL") + POSTFIX;\n',
            '// QStringLiteral("SHOW_POLL") in a comment\n',
            # words that are no names, kept as character constants twice
            'static constexpr const char* CHANGE = "change";\nconst char* OTHER = "change";\n',
            # a character constant that refers to the owner's
            'constexpr const char* SHOW = PollsNotificationNames::Qualified::SHOW_POLL;\n',
            '// const char* X = "SHOW_POLL"; in a comment\n',
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(self.copies(text), [])

    def test_the_owner_is_named(self):
        [(copy, owner, value)] = self.copies('x(QStringLiteral("close" "_com.kestrova.common.poll.PollsNotificationNames"));\n')
        self.assertEqual((copy, owner, value),
                         ("src/b/Peer.h:1", "src/a/PollsNotificationNames.h:4",
                          "close_com.kestrova.common.poll.PollsNotificationNames"))


TABLE = (
    "namespace vx::attendee\n"
    "class AttendeeMediatorNames qualified\n"
    'FILES_MEDIATOR "com.kestrova.attendee.files.view.mediators.FilesViewMediator"\n'
    "class FilesNotificationNames\n"
    'postfix "com.kestrova.webcast.files.FilesNotificationNames"\n'
    'SHOW_FILES "showFiles"\n'
)


class TableTest(unittest.TestCase):
    def copies(self, other):
        return check_names.copies({"src/a/AttendeeMediatorNames.names": TABLE, "src/b/Peer.h": other})

    def test_values_of_a_table_written_again_are_found(self):
        cases = [
            # a class spelling its registry name beside the table that holds it
            'VX_QUALIFIED_CLASS("com.kestrova.attendee.files.view.mediators.FilesViewMediator")\n',
            # a class's registry name spelled again in a constant of its own
            'VX_QUALIFIED_CLASS("com.kestrova.x.Y")\nstatic inline const QString NAME = QStringLiteral("com.kestrova.x.Y");\n',
            # a postfixed value of the table written out whole
            'send(QStringLiteral("showFilescom.kestrova.webcast.files.FilesNotificationNames"));\n',
            # a registry name of the table kept as a character constant
            'const char* mediator = "com.kestrova.attendee.files.view.mediators.FilesViewMediator";\n',
            # a class's registry name kept again as a character constant
            'VX_QUALIFIED_CLASS("com.kestrova.x.Y")\nconstexpr const char* NAME = "com.kestrova.x.Y";\n',
            # a class's registry name handed to a declaration helper
            'VX_QUALIFIED_CLASS("com.kestrova.x.Y")\nsteps << declared("com.kestrova.x.Y");\n',
            'declared(\n    "com.kestrova.attendee.files.view.mediators.FilesViewMediator", NOT_STANDALONE)\n',
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(len(self.copies(text)), 1)

    def test_the_table_is_the_owner(self):
        [(copy, owner, value)] = self.copies(
            'VX_QUALIFIED_CLASS("com.kestrova.attendee.files.view.mediators.FilesViewMediator")\n')
        self.assertEqual((copy, owner), ("src/b/Peer.h:1", "src/a/AttendeeMediatorNames.names:3"))

    def test_classes_that_take_their_name_from_the_table_pass(self):
        cases = [
            "VX_QUALIFIED_CLASS(AttendeeMediatorNames::Qualified::FILES_MEDIATOR)\n",
            'VX_QUALIFIED_CLASS("com.kestrova.x.Y")\nstatic inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);\n',
            # the short name alone is not the table's value
            'const QString X = QStringLiteral("showFiles");\n',
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(self.copies(text), [])

    def test_a_class_of_ids_owns_no_name(self):
        table = 'namespace vx\nclass EffectsNames{}\nNONE "none"\n'
        other = 'static inline const QString NONE = QStringLiteral("none");\n'
        for options, found in [("", 1), (" ids", 0)]:
            with self.subTest(options=options):
                self.assertEqual(len(check_names.copies({"src/a/E.names": table.format(options), "src/b/V.h": other})), found)


class TreeTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                p = pathlib.Path(root, path)
                p.parent.mkdir(parents=True, exist_ok=True)
                p.write_text(text)
            return subprocess.run([sys.executable, check_names.__file__, root], capture_output=True, text=True)

    def test_a_copy_fails_the_tree_and_tests_are_left_out(self):
        copy = 'const QString X = QStringLiteral("SHOW_POLL");\n'
        failed = self.run_on({"src/a/PollsNotificationNames.h": OWNER, "src/b/Peer.cpp": copy})
        self.assertEqual(failed.returncode, 1)
        self.assertIn("src/b/Peer.cpp:1: SHOW_POLL", failed.stdout)
        passed = self.run_on({"src/a/PollsNotificationNames.h": OWNER, "src/b/Peer_test.cpp": copy,
                              "src/b/PeerTestSupport.h": copy})
        self.assertEqual(passed.returncode, 0, passed.stdout)

    def test_a_malformed_table_fails_with_its_place(self):
        failed = self.run_on({"src/a/A.names": "namespace vx\nclass A\nSHOW_POLL SHOW_POLL\n"})
        self.assertEqual(failed.returncode, 1)
        self.assertIn("src/a/A.names:3: not a statement", failed.stdout)


if __name__ == "__main__":
    unittest.main()
