import os
import subprocess
import sys
import tempfile
import unittest

import check_asset_paths


class FindingsTest(unittest.TestCase):
    def test_asset_literals_found_and_look_alikes_not(self):
        cases = [
            ('Icon(QStringLiteral(":/assets/attendee/infra/close.svg"), tint).paint(p, r);', True),
            ('const QString ICON = QStringLiteral(":/assets/attendee/twitter/twitter.svg");', True),
            ('return QStringLiteral(":/assets/common/poll/%1.svg").arg(name);', True),
            ('button->setIcon(QIcon(":/assets/a/b.svg"));', True),
            ('QString f = QString::fromLatin1(":/assets/" "x.svg");', True),
            ('Icon(QStringLiteral(":/assets/a.svg")).paint(p, r); // drawn as the file has it', True),
            ('_st.close.paint(p, r);', False),
            ('// the pictures under ":/assets/attendee/agenda/"', False),
            ('x = 1; /* ":/assets/a.svg" */', False),
            ('path = Icon::assetPath(item.icon);', False),
            ('name = ":/images/a.png";', False),
            ('note = "see :/assets/ for the pictures";', False),  # not a path literal
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(check_asset_paths.findings(line)), expected)

    def test_style_definitions_in_a_view_file_are_styles(self):
        text = """\
const RowStyle& RowStyle::standard()
{
    static const RowStyle style = [] {
        RowStyle st;
        st.chevron = Icon(QStringLiteral(":/assets/a/chevron.svg"), p.text);
        return st;
    }();
    return style;
}
void Row::paintEvent(QPaintEvent*)
{
    Icon(QStringLiteral(":/assets/a/chevron.svg"), _st.tint).paint(p, rect());
}
"""
        self.assertEqual([n for n, _ in check_asset_paths.findings(text)], [12])

    def test_block_comment_spanning_lines(self):
        text = '/* ":/assets/a.svg"\n ":/assets/b.svg" */ p = ":/assets/c.svg";\nq = 0;\n'
        self.assertEqual([n for n, _ in check_asset_paths.findings(text)], [2])


class TreeTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = os.path.join(self._dir.name, "src")
        self.write("view/Row.cpp", 'Icon i(QStringLiteral(":/assets/a.svg"));\n')
        self.write("view/RowStyle.cpp", 'st.icon = Icon(QStringLiteral(":/assets/a.svg"));\n')
        self.write("view/style/Icons.h", 'inline const Icon close{QStringLiteral(":/assets/a.svg")};\n')
        self.write("view/Row_test.cpp", 'EXPECT_EQ(icon.path(), ":/assets/a.svg");\n')
        self.write("view/Table.cpp", 'return QStringLiteral(":/assets/") + name;\n')
        self.write("view/Clean.cpp", "_st.icon.paint(p, r);\n")
        self.write("view/CMakeLists.txt", '# pictures (":/assets/a.svg")\n')

    def tearDown(self):
        self._dir.cleanup()

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def run_on(self, *lines):
        listed = os.path.join(self._dir.name, "listed")
        with open(listed, "w") as f:
            f.write("\n".join(lines))
        return subprocess.run([sys.executable, check_asset_paths.__file__, self.root, "--listed", listed],
                              capture_output=True, text=True)

    def test_a_view_naming_an_asset_fails_naming_its_place(self):
        result = self.run_on("data src/view/Table.cpp  # server names map to files")
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/view/Row.cpp:1: Icon i(QStringLiteral(":/assets/a.svg"));', result.stderr)
        for quiet in ("RowStyle.cpp", "Icons.h", "Row_test.cpp", "Table.cpp", "CMakeLists.txt"):
            self.assertNotIn(quiet, result.stderr)

    def test_listed_files_pass_while_they_need_to(self):
        result = self.run_on("data src/view/Table.cpp  # server names map to files", "pending src/view/Row.cpp")
        self.assertEqual(result.returncode, 0, result.stderr)
        result = self.run_on("data src/view/Table.cpp", "pending src/view/Row.cpp", "pending src/view/Clean.cpp",
                             "data src/view/Gone.cpp  # was a table", "kept src/view/Row.cpp  # ?")
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Table.cpp: a data file needs its reason", result.stderr)
        self.assertIn("src/view/Clean.cpp: names no asset path any more; take it off the list", result.stderr)
        self.assertIn("src/view/Gone.cpp: listed but not a source file", result.stderr)
        self.assertIn("kept src/view/Row.cpp  # ?: a line is 'data PATH  # reason' or 'pending PATH'", result.stderr)


if __name__ == "__main__":
    unittest.main()
