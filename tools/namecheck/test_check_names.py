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
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(self.copies(text), [])

    def test_the_owner_is_named(self):
        [(copy, owner, value)] = self.copies('x(QStringLiteral("close" "_com.kestrova.common.poll.PollsNotificationNames"));\n')
        self.assertEqual((copy, owner, value),
                         ("src/b/Peer.h:1", "src/a/PollsNotificationNames.h:4",
                          "close_com.kestrova.common.poll.PollsNotificationNames"))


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


if __name__ == "__main__":
    unittest.main()
