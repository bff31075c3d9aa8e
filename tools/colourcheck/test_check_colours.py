import pathlib
import subprocess
import sys
import tempfile
import unittest

import check_colours


def run_on(files):
    """The check run on a made-up tree of these files."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = pathlib.Path(root, rel)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, check_colours.__file__, root], capture_output=True, text=True)


class LiteralsTest(unittest.TestCase):
    def test_colour_values_are_found(self):
        cases = [
            "p.setBrush(QColor(0x333333));",
            "st.fill = QColor(255, 255, 255, 46);",
            "QColor fill{0xF5B400};",
            "QColor background = Qt::black;",
            "painter.fillRect(r, Qt::white);",
            'label->setStyleSheet(QStringLiteral("color: #CC0000"));',
            'label->setStyleSheet(QStringLiteral("color: white; padding: 8px;"));',
            'label->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 160)"));',
            'static inline const QString COLOR_LIVE = QStringLiteral("0x6ebf26");',
            "static constexpr quint32 COLOR_LIVE = 0x6EBF26;",
            "_palette{0xFF0000, 0xFF9900, 0xFFFF00}",
            "{&AnswerBar::GREEN, 0x6EBF26},",
            "_first = QColor::fromRgb(0x99EC4E);",
            "line[x] = qRgba(255, 0, 0, 255);",
            "QRgb live = 0x6EBF26;",
            "const QRgb live{0x6EBF26};",
            "c.setRgb(110, 191, 38);",
            "c.setRgbF(0.4, 0.7, 0.1);",
            'c.setNamedColor(QStringLiteral("red"));',
            "p.setPen(QColorConstants::Black);",
            "p.setBrush(QColorConstants::Svg::orange);",
            "constexpr quint32 LIVE = 0x6EBF26;",
            "static const unsigned int accent{0x3366CC};",
            "return {110, 191, 38};",
            "return {0, 0, 0, 160};",
        ]
        for line in cases:
            with self.subTest(line=line):
                self.assertEqual(len(check_colours.literals_in(line)), 1)

    def test_names_masks_and_clearing_pass(self):
        cases = [
            "st.fill = infra::attendeePalette().topBarFill;",
            "image.fill(Qt::transparent);",
            "_applied = host->backgroundColor() & 0xFFFFFF;",
            "if (message.payload.size() > qsizetype(0xFFFFFF))",
            "inline constexpr quint32 MAX_CHUNK_SIZE = 0xFFFFFF;",
            "fill->setColor(QColor::fromRgb(colour & 0xFFFFFF));",
            'QStringLiteral("color: %1").arg(styleSheetColour(p.formError))',
            'QStringLiteral("background: transparent")',
            "// the old look was QColor(0x333333)",
            "p.setPen(Qt::NoPen);",
            "image.fill(QColorConstants::Transparent);",
            "c.setRgb(palette.live.rgb());",
            "QRgb pixel = image.pixel(x, y);",
            "QRgb probe = 0;",
            "constexpr quint32 MAX_ANSWER = 0x200000;",
            "constexpr int WHOLE = 0xFFFFFF;",
            "return {width, height, depth};",
            "return {1, 2};",
        ]
        for line in cases:
            with self.subTest(line=line):
                self.assertEqual(check_colours.literals_in(line), [])

    def test_block_comments_are_skipped(self):
        text = "/* QColor(0x111111)\n   Qt::black */\nint a = 1; /* Qt::white */ QColor(0x222222);\n"
        self.assertEqual([n for n, _ in check_colours.literals_in(text)], [3])


class TreeTest(unittest.TestCase):
    def run_on(self, files):
        return run_on(files)

    def test_literal_outside_the_palette_fails_with_its_place(self):
        result = self.run_on({
            "src/common/infra/view/style/AttendeePalette.h": "QColor text{0x333333};\n",
            "src/attendee/agenda/AgendaView.cpp": "int a;\nst.text = QColor(0x666666);\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/attendee/agenda/AgendaView.cpp:2:", result.stdout)
        self.assertNotIn("AttendeePalette.h", result.stdout)

    def test_skins_have_no_exemption(self):
        result = self.run_on({"src/mobile/phone/skins/PhoneButtonSkins.cpp": "p.setBrush(Qt::white);\n"})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/mobile/phone/skins/PhoneButtonSkins.cpp:1:", result.stdout)

    def test_palettes_and_tests_pass(self):
        result = self.run_on({
            "src/common/infra/view/style/AttendeePalette.h": "QColor text{0x333333};\n",
            "src/platform/ui/style/Palette.h": "QColor text{0x333333};\n",
            "src/attendee/agenda/AgendaView_test.cpp": "EXPECT_EQ(c, QColor(0x666666));\n",
            "tools/help-pictures/main.cpp": "const QColor MARK(0xFF, 0xB3, 0x2E);\n",
            "src/attendee/agenda/AgendaView.cpp": "st.text = p.agendaText;\n",
        })
        self.assertEqual((result.returncode, result.stdout), (0, ""))


class SvgTest(unittest.TestCase):
    MASK = '<svg><path d="M0 0h4v4z" fill="#000" stroke="black"/><rect fill="none"/></svg>'
    LOGO = '<svg><rect fill="#0A66C2"/><path style="fill:#FFFFFF"/></svg>'

    def run_on(self, files):
        return run_on(files)

    def test_colours_besides_the_tint_are_found(self):
        cases = [
            ('<rect fill="#fff"/>', ["#fff"]),
            ('<rect style="fill:#6EBF26;stroke:#4e8418"/>', ["#4e8418", "#6ebf26"]),
            ("<stop stop-color='red'/>", ["red"]),
            ('<rect fill="rgb(1,2,3)"/>', ["rgb(1,2,3)"]),
            (self.MASK, []),
            ('<path fill="currentColor"/>', []),
        ]
        for text, colours in cases:
            with self.subTest(text=text):
                self.assertEqual(check_colours.svg_colours(text), colours)

    def test_a_coloured_picture_needs_its_reason(self):
        result = self.run_on({"assets/a/mask.svg": self.MASK, "assets/a/logo.svg": self.LOGO})
        self.assertEqual(result.returncode, 1)
        self.assertIn("assets/a/logo.svg: carries #0a66c2, #ffffff besides the tint", result.stdout)
        self.assertNotIn("mask.svg", result.stdout)

    def test_a_listed_reason_passes_and_a_stale_one_fails(self):
        reasons = "# pictures drawn as they are\nassets/a/logo.svg: a brand's logo\nassets/a/mask.svg: was coloured once\n"
        result = self.run_on({"assets/a/mask.svg": self.MASK, "assets/a/logo.svg": self.LOGO,
                              check_colours.SVG_REASONS: reasons})
        self.assertEqual(result.returncode, 1)
        self.assertNotIn("logo.svg: carries", result.stdout)
        self.assertIn("svg-colours.txt:3: assets/a/mask.svg carries no colour of its own", result.stdout)

    def test_a_reason_left_empty_does_not_count(self):
        result = self.run_on({"assets/a/logo.svg": self.LOGO, check_colours.SVG_REASONS: "assets/a/logo.svg:\n"})
        self.assertIn("assets/a/logo.svg: carries", result.stdout)


if __name__ == "__main__":
    unittest.main()
