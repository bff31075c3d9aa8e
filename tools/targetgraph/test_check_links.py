import os
import tempfile
import unittest

import check_links
from test_check_includes import FILES, LINKS, TARGETS, Tree

# The include check's made-up tree, its links of the kinds its headers ask
# for: core's header includes the names, the feature's core's; other uses
# core in its source only. Core links Qt's widgets privately.
KINDS = {("other", "core"): "private", ("core", "Qt6::Widgets"): "private",
         ("app", "feature"): "private", ("app", "other"): "private", ("app", "stubs"): "private",
         ("feature_test", "feature"): "private"}
QT_LINKS = {**LINKS, "core": ["names", "Qt6::Widgets"], "Qt6::Widgets": []}


class CheckLinksTest(unittest.TestCase):
    def run_check(self, changes=None, kinds=None, links=QT_LINKS, targets=None):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        qt = os.path.join(directory.name, "qt")
        os.makedirs(os.path.join(qt, "QtWidgets"))
        open(os.path.join(qt, "QtWidgets", "QWidget"), "w").close()
        root = os.path.join(directory.name, "tree")
        tree = Tree(root, {**FILES, **(changes or {})}, links, {**KINDS, **(kinds or {})},
                    include_dirs=[qt, os.path.join(qt, "QtWidgets")], targets=targets)
        return tree.run(check_links.__file__)

    def test_links_of_the_kinds_the_headers_ask_for_pass(self):
        cases = [
            # (changed files, kinds)
            ({}, {}),
            # Reached through the one library that links it.
            ({"src/feature/Feature.h": '#pragma once\n#include "names/Names.h"\n'}, {}),
            # A Qt module a header includes, however it names the header.
            ({"src/core/Core.h": '#pragma once\n#include "names/Names.h"\n#include <QWidget>\n'},
             {("core", "Qt6::Widgets"): "public"}),
            ({"src/core/Core.h": '#pragma once\n#include "names/Names.h"\n#include <QtWidgets/QWidget>\n'},
             {("core", "Qt6::Widgets"): "public"}),
        ]
        for changes, kinds in cases:
            with self.subTest(changes=changes, kinds=kinds):
                result = self.run_check(changes, kinds)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_link_of_the_wrong_kind_fails(self):
        cases = [
            # (changed files, kinds, fault)
            ({}, {("other", "core"): "public"},
             "other links core publicly, but none of its headers includes its headers"),
            ({}, {("core", "names"): "private"},
             'core links names privately, but src/core/Core.h:2 includes "names/Names.h"'),
            ({"src/feature/Feature.h": '#pragma once\n#include "names/Names.h"\n'}, {("feature", "core"): "private"},
             'feature links core privately, but src/feature/Feature.h:2 includes "names/Names.h" of names'),
            ({}, {("core", "Qt6::Widgets"): "public"},
             "core links Qt6::Widgets publicly, but none of its headers includes its headers"),
            ({"src/core/Core.h": '#pragma once\n#include "names/Names.h"\n#include <QWidget>\n'}, {},
             'core links Qt6::Widgets privately, but src/core/Core.h:3 includes <QWidget>'),
        ]
        for changes, kinds, fault in cases:
            with self.subTest(fault=fault):
                result = self.run_check(changes, kinds)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(fault, result.stderr)
                self.assertIn("1 links are of the wrong kind", result.stderr)

    def test_a_header_the_build_has_not_generated_yet_keeps_the_public_links(self):
        # Its includes are unknown before the build; a private link that a
        # header at hand exposes still fails.
        targets = {**TARGETS, "core": TARGETS["core"] + ["build/generated/CoreStub.h"]}
        result = self.run_check(kinds={("core", "Qt6::Widgets"): "public"}, targets=targets)
        self.assertEqual(result.returncode, 0, result.stderr)
        result = self.run_check(kinds={("core", "names"): "private"}, targets=targets)
        self.assertIn('core links names privately, but src/core/Core.h:2 includes "names/Names.h"', result.stderr)

    def test_a_header_reaching_a_target_through_several_libraries_links_it_itself(self):
        # The feature reaches the names through core and through other, and
        # neither hands them on: its header should link them itself.
        links = {**QT_LINKS, "feature": ["core", "other"]}
        result = self.run_check({"src/feature/Feature.h": '#pragma once\n#include "names/Names.h"\n'},
                                {("feature", "core"): "private", ("core", "names"): "private",
                                 ("core", "Qt6::Widgets"): "private"}, links)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn('src/feature/Feature.h:2 includes "names/Names.h" of names, reached through core, other: '
                      "link names itself", result.stderr)


if __name__ == "__main__":
    unittest.main()
