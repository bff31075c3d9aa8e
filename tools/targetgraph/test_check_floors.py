import unittest

import check_floors


def lib(name, floor, *links):
    return {"name": name, "floor": floor, "dir": "src/x", "links": list(links)}


class Violations(unittest.TestCase):
    def test_links_down_and_back_along_a_floor_pass(self):
        libraries = [lib("vx_a", 0), lib("vx_b", 0, "vx_a"), lib("vx_c", 1, "vx_a", "vx_b"), lib("vx_d", 1, "vx_c")]
        self.assertEqual(check_floors.violations(libraries), [])

    def test_each_broken_link_is_named(self):
        cases = [
            ("a link up a floor", [lib("vx_a", 0, "vx_b"), lib("vx_b", 1)],
             "vx_a (floor 0) links vx_b, which stands on floor 1"),
            ("a link forward along a floor", [lib("vx_a", 1, "vx_b"), lib("vx_b", 1)],
             "vx_a (floor 1) links vx_b, defined after it on the same floor"),
            ("a link to a library without a floor", [lib("vx_a", 1, "vx_loose")],
             "vx_a (floor 1) links vx_loose, which states no floor"),
        ]
        for what, libraries, message in cases:
            with self.subTest(what):
                self.assertEqual(check_floors.violations(libraries), [message])

    def test_test_support_and_outside_libraries_are_not_floors(self):
        libraries = [lib("vx_a", 1, "vx_a_testsupport", "vx_testmain", "Qt6Widgets", "ffmpeg")]
        self.assertEqual(check_floors.violations(libraries), [])


class Readme(unittest.TestCase):
    LIBRARIES = [lib("vx_platform_ui", 0), lib("vx_names", 1), lib("vx_common_data", 1, "vx_platform_ui")]

    def text(self, rows):
        return "\n".join(["# Title", "", check_floors.BEGIN] + rows + [check_floors.END, "", "after"]) + "\n"

    def test_a_table_written_from_the_floors_holds(self):
        written, message = check_floors.hold_readme(
            self.text(["| 0 | the platform | x |", "| 1 | names and types | y |"]), self.LIBRARIES, write=True)
        self.assertIsNone(message)
        self.assertIn("| 0 | the platform | `vx_platform_ui` |", written)
        self.assertIn("| 1 | names and types | `vx_common_data`, `vx_names` |", written)
        self.assertTrue(written.endswith("after\n"))
        again, message = check_floors.hold_readme(written, self.LIBRARIES, write=False)
        self.assertIsNone(message)
        self.assertEqual(again, written)

    def test_a_stale_table_fails_and_names_untitled_floors(self):
        text = self.text(["| 0 | the platform | `vx_platform_ui` |"])
        same, message = check_floors.hold_readme(text, self.LIBRARIES, write=False)
        self.assertEqual(same, text)
        self.assertIn("differs from the floors", message)
        self.assertIn("floors without a title: 1", message)

    def test_a_readme_without_the_table_fails(self):
        _, message = check_floors.hold_readme("# Title\n", self.LIBRARIES, write=False)
        self.assertIn("no floor table", message)


if __name__ == "__main__":
    unittest.main()
