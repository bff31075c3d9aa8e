import os
import subprocess
import sys
import tempfile
import unittest

import check_design_pixels


class FindingsTest(unittest.TestCase):
    def test_literals_found_and_look_alikes_not(self):
        cases = [
            ("setFixedHeight(scaled(48));", True),
            ("st.gap = ui::scaled( 6 );", True),
            ("const qreal r = platform::ui::scaled(1.5);", True),
            ("x = scaled(-300);", True),
            ("m = scaled(QMargins(8, 6, 8, 6));", True),
            ("s = ui::scaled(QSize{40, 40});", True),
            ("m = scaled(QMargins(pad, 0, pad, 0));", False),
            ("w = scaled(_st.width);", False),
            ("w = unscaled(16);", True),  # stage pixels are design sizes too
            ("w = myscaled(16);", False),
            ("f = scaledFont(13);", True),  # and so are font sizes
            ("f = scaledFont(_st.size);", False),
            ("s = icon.size().scaled(QSize(40, 40), Qt::KeepAspectRatio);", False),  # QSize's own
            ("i = image->scaled(40, 40);", False),
            ("w = 40; // was scaled(20)", False),
            ('name = "scaled(3)";', False),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(check_design_pixels.findings(line)), expected)

    def test_block_comments_are_skipped_and_lines_counted(self):
        text = "/* scaled(1)\n   scaled(2) */ a = scaled(3);\nb = 0;\nc = scaled(4); /* scaled(5) */\n"
        self.assertEqual([n for n, _ in check_design_pixels.findings(text)], [2, 4])

    def test_style_definitions_in_a_view_file_are_styles(self):
        text = """\
struct RowStyle {
    int radius = scaled(4);
};
const RowStyle& RowStyle::standard()
{
    static const RowStyle style = [] {
        RowStyle st;
        st.height = scaled(28);
        return st;
    }();
    return style;
}
PollViewStyle makeStyle(bool phone)
{
    return {.width = scaled(320)};
}
QSize Row::sizeHint() const
{
    return {scaled(200), _st.height};
}
int x = RowStyle::standard().height + scaled(2);
"""
        self.assertEqual([n for n, _ in check_design_pixels.findings(text)], [19, 21])

    def test_style_files(self):
        cases = [
            ("src/a/view/HeaderStyle.cpp", True),
            ("src/mobile/phone/PhoneLook.h", True),
            ("src/platform/ui/style/Derive.h", True),
            ("src/a/view/Header.cpp", False),
            ("src/a/styled/Header.cpp", False),
        ]
        for path, expected in cases:
            with self.subTest(path=path):
                self.assertEqual(check_design_pixels.is_style_file(path), expected)


class TreeTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = os.path.join(self._dir.name, "src")
        self.write("view/Row.cpp", "int h = scaled(28);\n")
        self.write("view/RowStyle.cpp", "int h = scaled(28);\n")
        self.write("view/Row_test.cpp", "EXPECT_EQ(h, scaled(28));\n")
        self.write("view/Clean.cpp", "int h = _st.height;\n")
        self.write("view/notes.txt", "scaled(1)\n")

    def tearDown(self):
        self._dir.cleanup()

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def run_on(self, pending=None):
        args = [sys.executable, check_design_pixels.__file__, self.root, "--pending", os.path.join(self._dir.name, "p")]
        with open(os.path.join(self._dir.name, "p"), "w") as f:
            f.write("\n".join(pending or []))
        return subprocess.run(args, capture_output=True, text=True)

    def test_view_literal_fails_naming_place(self):
        result = self.run_on()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Row.cpp:1: int h = scaled(28);", result.stderr)
        self.assertNotIn("RowStyle.cpp", result.stderr)
        self.assertNotIn("Row_test.cpp", result.stderr)

    def test_pending_file_passes_and_must_stay_pending_only_while_needed(self):
        result = self.run_on(["src/view/Row.cpp  # converted later"])
        self.assertEqual(result.returncode, 0, result.stderr)
        result = self.run_on(["src/view/Row.cpp", "src/view/Clean.cpp", "src/view/Gone.cpp"])
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Clean.cpp: holds no design-pixel size any more", result.stderr)
        self.assertIn("src/view/Gone.cpp: on the pending list but not a source file", result.stderr)


if __name__ == "__main__":
    unittest.main()
