import contextlib
import io
import os
import tempfile
import unittest

import check_static_registries as check


class RegistriesTest(unittest.TestCase):
    def test_catches_a_static_table_and_passes_what_writes_its_own(self):
        cases = [
            # Forms that write a process-wide table.
            ("a static setter of a maker", "class A {\npublic:\n    static void setFactory(Factory factory);\n};\n",
             [("A::setFactory", 3)]),
            ("a static setter of a function type",
             "class A {\n    static void setLoader(std::function<void(const QString& a, QWidget* w)> f);\n};\n",
             [("A::setLoader", 2)]),
            ("a static setter returning what it replaces",
             "struct A {\n    static Factory setFactory(Factory f);\n};\n", [("A::setFactory", 2)]),
            ("a static setter of a keyed entry",
             "class A {\n    static void setEntry(const QString& n, Picture p);\n};\n", [("A::setEntry", 2)]),
            ("a static register with nothing handed", "class W {\n    static void registerWithBooths();\n};\n",
             [("W::registerWithBooths", 2)]),
            ("a static register of a class",
             "class A {\n    static void registerModule(const QString& n, ModuleType t);\n};\n",
             [("A::registerModule", 2)]),
            ("a free register of a maker", "namespace vx {\nvoid registerMaker(Factory factory);\n}\n",
             [("registerMaker", 2)]),
            ("a static free setter", "static void setHook(Hook hook);\n", [("setHook", 1)]),
            ("a nested class's static setter",
             "namespace vx {\nclass A {\n    class B {\n        static void setFactory(Factory f);\n    };\n};\n}\n",
             [("B::setFactory", 4)]),
            ("a declaration over two lines",
             "class A {\n    static void setFactory(\n        Factory f);\n};\n", [("A::setFactory", 2)]),
            # Legitimate forms.
            ("a registration handed the context",
             "namespace vx {\nvoid registerBooth(platform::mvc::ClientContext& context);\n}\n", []),
            ("a static register handed the facade",
             "class A {\n    static void registerServices(Facade& facade);\n};\n", []),
            ("a free register handed its table", "void registerFlexMessages(Registry& registry);\n", []),
            ("a member of an instance", "class Slots {\npublic:\n    void set(Slot s, CommandClass c);\n"
             "    void setFactory(Factory f);\n    void registerModule(const QString& a, ModuleType t);\n};\n", []),
            ("a static setter of plain values",
             "class D {\n    static void setIsPhone(bool phone);\n    static void setOverride(const QString& dir);\n"
             "    static void setProfile(const DeviceProfile& profile);\n};\n", []),
            ("a static setter without parameters",
             "class R {\n    static void setLauncherStateFromRecents();\n};\n", []),
            ("a maker named like a setter, taking plain values", "Message setChunkSizeMessage(quint32 size);\n", []),
            ("calls inside a body, comments and literals",
             "void A::f()\n{\n    B::setFactory(make);\n    static void setX(Factory f);\n}\n"
             "// static void setFactory(Factory f);\nconst char* s = \"static void setFactory(Factory f);\";\n", []),
            ("a name that only begins like one", "class A {\n    static Holder registered(Holder h);\n"
             "    static void settle(Factory f);\n};\n", []),
        ]
        for label, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(check.registries(text), expected)


class StaticMembersTest(unittest.TestCase):
    def test_catches_a_public_static_that_others_assign_and_passes_the_rest(self):
        cases = [
            # Members that others assign.
            ("a pointer", "class Row {\npublic:\n    static SomeRepository* visitors;\n};\n", [("Row::visitors", 3)]),
            ("a weak pointer to a proxy, in a struct",
             "struct Row {\n    static inline std::weak_ptr<NowLiveAttendeeProxyI> repository;\n};\n",
             [("Row::repository", 2)]),
            ("a pointer to const, itself assignable",
             "class Row {\npublic:\n    static inline const MarksRepositoryI* marks = nullptr;\n};\n", [("Row::marks", 3)]),
            ("a QString address", "class Tile {\npublic:\n    static QString staticBase;\n    static QString baseURL;\n};\n",
             [("Tile::staticBase", 3), ("Tile::baseURL", 4)]),
            ("a QString key and a QUrl", "struct Row {\n    static inline QString rootLocationPK;\n"
             "    static QUrl home;\n};\n", [("Row::rootLocationPK", 2), ("Row::home", 3)]),
            ("a model held by value", "struct Row {\n    static QStandardItemModel rows;\n};\n", [("Row::rows", 2)]),
            ("a container of pointers", "struct Row {\n    static QList<QPointer<QWidget>> views;\n};\n",
             [("Row::views", 2)]),
            ("public again after private, over two lines",
             "class Row {\n    int _a;\npublic:\n    static std::shared_ptr<Model>\n        shared;\n};\n",
             [("Row::shared", 5)]),
            ("a nested class's member", "namespace vx {\nclass A {\npublic:\n    struct B {\n"
             "        static B* current;\n    };\n};\n}\n", [("B::current", 5)]),
            # Members left alone.
            ("const and constexpr members",
             "class Row {\npublic:\n    static const QString BASE_URL;\n    static constexpr auto HOST_URL = \"h\";\n"
             "    static inline const QString MORE_CLICKED = QStringLiteral(\"m\");\n    static Model* const fixed;\n"
             "    static const char* const NAME_PATH;\n};\n", []),
            ("a private static written only by its own class",
             "class Target {\n    static Target* s_instance;\npublic:\n    static Target& instance();\n};\n"
             "class W {\npublic:\n    void f();\nprivate:\n    static inline QPointer<QWidget> application;\n};\n", []),
            ("a protected static", "struct Row {\nprotected:\n    static Repository* visitors;\n};\n", []),
            ("plain values", "struct Row {\n    static inline bool isPrivileged = false;\n    static int maxElement;\n"
             "    static QString nativeLog;\n};\n", []),
            ("static functions and a static inside a body",
             "class Row {\npublic:\n    static Row* instance();\n    static std::shared_ptr<Row> create(int a, Model* m);\n"
             "    static Row& get() { static Row* row = nullptr; return *row; }\n};\n", []),
            ("members of an instance", "class Row {\npublic:\n    Repository* _repository = nullptr;\n    QString baseURL;\n};\n",
             []),
            ("comments and literals",
             "class Row {\npublic:\n    // static Repository* visitors;\n    const char* s = \"static QString baseURL;\";\n};\n", []),
        ]
        for label, text, expected in cases:
            with self.subTest(label):
                self.assertEqual([found[:2] for found in check.static_members(text)], expected)


class TreeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def test_reads_production_headers_and_keeps_the_allowed_list_honest(self):
        table = "class T {\n    static void setFactory(Factory f);\n};\n"
        self.write("feature/Maker.h", table)
        self.write("feature/Maker.cpp", table)
        self.write("feature/Maker_test.h", table)
        self.write("feature/Maker_test.cpp", table)
        self.write("testsupport/Fixture.h", table)
        self.write("feature/FeatureTestSupport.h", table)
        self.write("other/Kept.h", "class K {\n    static void setHook(Hook h);\n};\n")
        out = check.findings(self.root, {"K::setHook": "a reason", "Gone::setFactory": "a reason"})
        self.assertEqual(len(out), 2, out)
        self.assertTrue(out[0].startswith(os.path.join(self.root, "feature/Maker.h") + ":2: T::setFactory"), out[0])
        self.assertTrue(out[1].startswith("Gone::setFactory is allowed but no longer found"), out[1])

    def test_names_a_public_static_member_and_its_remedy(self):
        self.write("phone/Rows.h", "namespace vx {\nclass Tile {\npublic:\n    static QString baseURL;\n};\n"
                   "class Log {\npublic:\n    static std::shared_ptr<Log> instance;\n};\n}\n")
        out = check.findings(self.root, {"Log::instance": "only its own class sets it"})
        self.assertEqual(len(out), 1, out)
        self.assertTrue(out[0].startswith(os.path.join(self.root, "phone/Rows.h") + ":4: Tile::baseURL"), out[0])
        self.assertIn("hand it to whoever reads it", out[0])
        self.assertIn("slot of the client's context", out[0])

    def test_exits_with_one_on_a_finding_and_zero_without(self):
        self.write("a/A.h", "class A {\n    static void setFactory(Factory f);\n};\n")
        with contextlib.redirect_stdout(io.StringIO()) as printed:
            self.assertEqual(check.main([self.root], allowed={}), 1)
        self.assertIn("A::setFactory", printed.getvalue())
        self.write("a/A.h", "class A {\n    void setFactory(Factory f);\n};\n")
        self.assertEqual(check.main([self.root], allowed={}), 0)


if __name__ == "__main__":
    unittest.main()
