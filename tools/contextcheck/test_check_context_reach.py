import pathlib
import subprocess
import sys
import tempfile
import unittest

import check_context_reach


class ReachesTest(unittest.TestCase):
    def test_each_static_reach_is_found(self):
        rows = [
            # the context in use, asked of the facade class
            "auto& keys = infra::ApplicationFacade::contextInUse()->get<ShellLaunchKeys>();\n",
            "const auto previous = ApplicationFacade::contextInUse();\n",
            # read off the single instance, as a reference or as its pointer
            "const auto& shell = infra::ApplicationFacade::getInstance()->context().get<ShellSettings>();\n",
            "keep(vx::infra::ApplicationFacade::getInstance()->sharedContext());\n",
            "auto& c = (*ApplicationFacade::getInstance()).context();\n",
            # off the default facade
            "auto& c = platform::mvc::Facade::defaultInstance()->context();\n",
            # a chain broken over lines
            "const auto& site = infra::ApplicationFacade::getInstance()\n    ->context()\n    .get<VideoSiteSettings>();\n",
            # the instance named first, in production code
            "const auto f = infra::ApplicationFacade::getInstance();\nf->sendNotification(X);\nreturn f->context().get<A>();\n",
            "if (const auto facade = ApplicationFacade::getInstance())\n    use(facade->sharedContext());\n",
        ]
        for text in rows:
            with self.subTest(text=text):
                self.assertEqual(len(check_context_reach.reaches(text)), 1)

    def test_the_access_layers_context_is_found_in_production_and_tests(self):
        rows = [
            # read off the layer directly, as a reference or through its address
            "const auto& shell = mobile::MobileAccessLayer::manager().context().get<ShellSettings>();\n",
            "auto& c = (&vx::mobile::MobileAccessLayer::manager())->context();\n",
            "const auto& keys = MobileAccessLayer::manager()\n    .context()\n    .get<ShellLaunchKeys>();\n",
            # the layer named first
            "auto& m = mobile::MobileAccessLayer::manager();\nm.reset();\nreturn m.context().get<A>();\n",
            "auto* layer = &MobileAccessLayer::manager();\nuse(layer->context());\n",
        ]
        for text in rows:
            for production in (True, False):
                with self.subTest(text=text, production=production):
                    found = check_context_reach.reaches(text, production=production)
                    self.assertEqual(len(found), 1, found)
                    self.assertIn("access layer", found[0][2])

    def test_legitimate_forms_pass(self):
        rows = [
            # a proxy's, mediator's or command's own facade
            "const auto& limits = facade()->context().get<RemoteCallSettings>();\n",
            "const auto& context = facade()->sharedContext();\n",
            # the single instance used for what is not the context
            "infra::ApplicationFacade::getInstance()->sendNotification(OPEN_ALERT_WINDOW, payload);\n",
            # the access layer used for what is not the context, and its context handed in
            "if (mobile::MobileAccessLayer::manager().isPhone())\n",
            "auto& access = mobile::MobileAccessLayer::manager();\naccess.useContext(facade->sharedContext());\n",
            "const auto f = ApplicationFacade::getInstance();\nf->registerProxy(proxy);\n",
            # the context put in place, and a test's own
            "const auto previous = ApplicationFacade::useContext(_context);\n",
            "context->get<ShellSettings>().webHost.clear();\n",
            # a context handed in and an entry handed in
            "registerFeatures(*context);\n",
            "BackDrop backDrop(context.get<ShellSettings>(), context.get<EditionInfo>());\n",
            # other things called context
            "NavigateToURL::setContext(ticket, hosts);\n",
            "QOpenGLContext*& sharedContext();\n",
            # words in comments and strings
            "// not ApplicationFacade::contextInUse() any more\n",
            "/* ApplicationFacade::getInstance()->context() */\n",
            'log("contextInUse()");\n',
        ]
        for text in rows:
            with self.subTest(text=text):
                self.assertEqual(check_context_reach.reaches(text), [])

    def test_a_test_may_read_the_context_of_the_facade_it_holds(self):
        text = "const auto facade = infra::ApplicationFacade::getInstance();\nregisterSlides(facade->context());\n"
        self.assertEqual(check_context_reach.reaches(text, production=False), [])
        self.assertEqual([found[:2] for found in check_context_reach.reaches(text, production=True)],
                         [(2, "registerSlides(facade->context());")])

    def test_the_line_of_the_reach_is_named(self):
        text = "int a;\n\nauto& s = ApplicationFacade::getInstance()->context().get<S>();\n"
        self.assertEqual([found[:2] for found in check_context_reach.reaches(text)],
                         [(3, "auto& s = ApplicationFacade::getInstance()->context().get<S>();")])


class TreeTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                p = pathlib.Path(root, path)
                p.parent.mkdir(parents=True, exist_ok=True)
                p.write_text(text)
            return subprocess.run([sys.executable, check_context_reach.__file__, root], capture_output=True, text=True)

    def test_a_reach_in_production_or_in_a_test_fails_the_tree(self):
        reach = "auto& s = infra::ApplicationFacade::getInstance()->context().get<S>();\n"
        for path in ("src/mobile/infra/VersionCheck.cpp", "src/mobile/infra/WholesaleProxy_test.cpp",
                     "src/testsupport/TestContext.h"):
            with self.subTest(path=path):
                failed = self.run_on({path: reach})
                self.assertEqual(failed.returncode, 1)
                self.assertIn(path + ":1: auto& s", failed.stdout)

    def test_the_access_layers_context_fails_the_tree_with_the_way_instead(self):
        failed = self.run_on({"src/attendee/a/A.cpp": "int a;\nauto& m = mobile::MobileAccessLayer::manager();\n"
                                                      "auto& s = m.context().get<S>();\n"})
        self.assertEqual(failed.returncode, 1)
        self.assertIn("src/attendee/a/A.cpp:3: auto& s = m.context().get<S>(); -- the access layer's context",
                      failed.stdout)
        self.assertIn("facade()->context()", failed.stdout)

    def test_app_and_other_files_are_left_out(self):
        reach = "registerFeatures(*infra::ApplicationFacade::contextInUse());\n"
        passed = self.run_on({"app/ClientSetup.cpp": reach, "src/a/notes.md": reach,
                              "src/a/Clean.cpp": "auto& s = facade()->context().get<S>();\n"})
        self.assertEqual(passed.returncode, 0, passed.stdout)


if __name__ == "__main__":
    unittest.main()
