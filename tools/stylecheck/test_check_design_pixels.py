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
            ("s = icon.size().scaled(_st.box, Qt::KeepAspectRatio);", False),  # QSize's own
            ("s = icon.size().scaled(QSize(40, 40), Qt::KeepAspectRatio);", True),  # but a size of its own
            ("i = image->scaled(40, 40);", False),
            ("w = 40; // was scaled(20)", False),
            ('name = "scaled(3)";', False),
            ("setMinimumHeight(22);", True),
            ("layout->setContentsMargins(10, 0, 5, 5);", True),
            ("row->setFixedSize(1, height);", True),
            ("box->setSpacing(scaled(4) + 2);", True),
            ("layout->setContentsMargins(0, 0, 0, 0);", False),
            ("layout->setSpacing(0);", False),
            ("setFixedSize(2 * _st.extent, 2 * _st.extent);", False),  # a factor
            ("setMinimumHeight(_st.height / 3);", False),
            ("setFixedHeight(_st.rule);", False),
            ("setMaximumHeight(QWIDGETSIZE_MAX);", False),
            ("setFixedWidth(width2);", False),
            # A count inside a call that multiplies a size is no size: the
            # indent of the depth below the first level.
            ("spacer->setFixedWidth(qMax(0, _depth - 1) * _st.indentStep);", False),
            ("spacer->setFixedWidth(_st.indentStep * std::max(0, depth - 1));", False),
            ("spacer->setFixedWidth(qMax(0, _depth - 1) + 4);", True),
            ("spacer->setFixedWidth((width() - 4) * 2);", True),
            # One pixel as the floor of a computed size guards a division or
            # an empty box; a larger floor is a size.
            ("alert->setMaximumWidth(std::max(1, all.width() * 7 / 8));", False),
            ("alert->setMaximumWidth(qMax(all.width() / 2, 1));", False),
            ("alert->setMaximumWidth(std::max(40, all.width() / 2));", True),
            # A least width of one pixel lets a wrapping label shrink to its
            # holder; a line of one pixel is a divider's, a wider least size a style's.
            ("text->setMinimumWidth(1);", False),
            ("text->setMinimumHeight(1);", False),
            ("rule->setFixedHeight(1);", True),
            ("rule->setMaximumWidth(1);", True),
            ("text->setMinimumWidth(2);", True),
            ("text->setMinimumSize(1, 1);", True),
            # A design size multiplied by the factor by hand is scaled() spelled out.
            ("m.setLeft(8 * platform::ui::FACTOR);", True),
            ('html.arg(20 * platform::ui::FACTOR);', True),
            ("dialog->width = 300 * infra::Constants::FACTOR();", True),
            ("static constexpr int TOP = FACTOR * 20;", True),
            ("const qreal side = _st.side * FACTOR;", False),
            ("const int n = FACTOR_COUNT * 2;", False),
            # A widget's place and size, and a size, place or rectangle built from numbers.
            ("w->resize(w->width(), app.height() - 10);", True),
            ("windowWidget->move(windowWidget->x(), 30);", True),
            ("_view->setGeometry(x, y, w, h - 2);", True),
            ("frame->resize(QSize(300, 200));", True),
            ("const QSize outer = hint + QSize(2, 2);", True),
            ("const QPoint below = pos + QPoint(0, height + 10);", True),
            ("painter.drawText(QRectF(topLeft, QSizeF(100000, 100000)), flags, text);", True),
            ("_view->setGeometry(_st.margin, 0, width(), _st.height);", False),
            # A container's resize, a rectangle's inclusive edge, a floor of one pixel.
            ("_out.resize(std::max(_capacity * 2, _used + n + 4096));", False),
            ("rows.resize(3);", False),
            ("_label->setGeometry(0, box.bottom() + 1, width(), height() - box.bottom() - 1);", False),
            ("_badge->move(area.right() + 1 - _badge->width(), area.top());", False),
            ("_window->resize(size.expandedTo(QSize(1, 1)));", False),
            ("const QRectF tile = dot.united(QRectF(0, 0, 1, 1));", False),
            ("const QRect bounds = metrics.boundingRect(QRect(0, 0, inner, 1 << 20), flags, text);", False),
            ("p.fillRect(QRect(0, height() - 1, width(), 1), _st.rule);", True),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(check_design_pixels.findings(line)), expected)

    def test_numbers_a_view_names_count_where_they_size(self):
        names = check_design_pixels.named_numbers("static constexpr int WINDOW_TOP = 100;\nconst qreal GAP{2.5};\n")
        self.assertEqual(names, {"WINDOW_TOP", "GAP"})
        cases = [
            ("const int top = ui::scaled(WINDOW_TOP);", True),
            ("window->move(x, WINDOW_TOP);", True),
            ("layout->setSpacing(GAP);", True),
            ("const int top = ui::scaled(_st.windowTop);", False),
            ("if (count > WINDOW_TOP) return;", False),  # not a size where it stands
            ("x = scaled(LoungeStyle::WINDOW_TOP);", False),  # the style's own
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(check_design_pixels.findings(line, names)), expected)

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

    def test_fonts_of_a_literal_size_found_and_ramp_roles_not(self):
        cases = [
            ("st.title.font = ui::scaledFont(18, QFont::Bold);", True),
            ("st.font = platform::ui::unscaledFont(24, QFont::Bold);", True),
            ("s.title.setPixelSize(scaled(14));", True),
            ("font.setPixelSize(platform::ui::scaled(7));", True),
            ("font.setPointSize(9);", True),
            ("st.font = textRamp().title(QFont::Bold);", False),
            ("st.font = TextRamp::shifted(ramp.banner(QFont::Bold), LOGO_STEP);", False),
            ("font.setPixelSize(_st.tipFontPixels);", False),
            ("look.font.setPixelSize(look.font.pixelSize() - 2);", False),
            ("f = scaledFont(_st.size);", False),
            ("st.font = textRamp().body(); // was scaledFont(12)", False),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(bool(check_design_pixels.font_findings(line)), expected)

    def test_files_set_aside_as_styles_and_tests(self):
        style, test = check_design_pixels.is_style_file, check_design_pixels.is_test
        cases = [
            (style, "src/a/view/HeaderStyle.cpp", True),
            (style, "src/mobile/phone/PhoneLook.h", True),
            (style, "src/platform/ui/style/Derive.h", True),
            (style, "src/a/view/Header.cpp", False),
            (style, "src/a/styled/Header.cpp", False),
            # Tests, and what they build from: their support and stand-ins.
            (test, "src/common/poll/Polls_test.cpp", True),
            (test, "src/common/infra/view/popup/PopupTestSupport.h", True),
            (test, "src/common/profile/model/FakeAvatarPictureSource.h", True),
            (test, "src/common/profile/model/AvatarPictureSource.h", False),
        ]
        for predicate, path, expected in cases:
            with self.subTest(check=predicate.__name__, path=path):
                self.assertEqual(predicate(path), expected)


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

    def run_on(self, pending=None, geometry=False):
        args = [sys.executable, check_design_pixels.__file__, self.root, "--pending", os.path.join(self._dir.name, "p")]
        if geometry:
            args.append("--geometry")
        with open(os.path.join(self._dir.name, "p"), "w") as f:
            f.write("\n".join(pending or []))
        return subprocess.run(args, capture_output=True, text=True)

    def test_view_literal_fails_naming_place(self):
        result = self.run_on()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Row.cpp:1: int h = scaled(28);", result.stderr)
        self.assertNotIn("RowStyle.cpp", result.stderr)
        self.assertNotIn("Row_test.cpp", result.stderr)

    def test_a_number_named_in_the_header_counts_in_the_source(self):
        self.write("view/Lounge.h", "class Lounge { static constexpr int WINDOW_TOP = 100; };\n")
        self.write("view/Lounge.cpp", "void Lounge::place() { _window->move(0, WINDOW_TOP); }\n")
        self.assertEqual(self.run_on(["src/view/Row.cpp"]).returncode, 0)
        result = self.run_on(["src/view/Row.cpp"], geometry=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Lounge.cpp:1:", result.stderr)

    def test_a_font_of_a_literal_size_fails_in_styles_too_but_not_in_the_ramp(self):
        self.write("view/Row.cpp", "int h = _st.height;\n")
        self.assertEqual(self.run_on().returncode, 0)
        self.write("view/RowStyle.cpp", "const RowStyle& RowStyle::standard()\n{\n    st.font = scaledFont(13);\n}\n")
        self.write("view/Header.cpp", "const HeaderStyle& HeaderStyle::standard()\n{\n    return {.font = unscaledFont(24)};\n}\n")
        self.write("platform/ui/style/TextRamp.cpp", "static const TextRamp ramp(scaledFont(12));\n")
        result = self.run_on()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/RowStyle.cpp:3: st.font = scaledFont(13);", result.stderr)
        self.assertIn("src/view/Header.cpp:3: return {.font = unscaledFont(24)};", result.stderr)
        self.assertNotIn("TextRamp.cpp", result.stderr)
        self.assertEqual(result.stderr.count("scaledFont(13)"), 1)

    def test_pending_file_passes_and_must_stay_pending_only_while_needed(self):
        result = self.run_on(["src/view/Row.cpp  # converted later"])
        self.assertEqual(result.returncode, 0, result.stderr)
        result = self.run_on(["src/view/Row.cpp", "src/view/Clean.cpp", "src/view/Gone.cpp"])
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Clean.cpp: holds no design-pixel size any more", result.stderr)
        self.assertIn("src/view/Gone.cpp: on the pending list but not a source file", result.stderr)

    def test_a_list_of_comments_only_pends_nothing(self):
        header = ["# Files that still write sizes in design pixels outside a style;", "# src/view/Row.cpp", ""]
        result = self.run_on(header)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/view/Row.cpp:1: int h = scaled(28);", result.stderr)
        self.write("view/Row.cpp", "int h = _st.height;\n")
        result = self.run_on(header, geometry=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
