"""Tests of the generator itself: bad tables stop it with a clear message."""

import contextlib
import io
import shutil
import tempfile
import textwrap
import unittest
from pathlib import Path

import servicegen

BASE = """
package = "com.kestrova.proxy.flashproxy.infra.data"
header = "InfraRecords"

[[record]]
name = "FlashDTO"
plain = true
"""


class GeneratorTest(unittest.TestCase):
    def run_tables(self, tables: dict):
        """Runs the generator on the given tables; answers (exit code, stderr, out dir)."""
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        root = Path(tmp.name)
        (root / "tables").mkdir()
        for name, text in tables.items():
            (root / "tables" / name).write_text(textwrap.dedent(text), encoding="utf-8")
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out"), "--no-format"])
        return code, err.getvalue(), root / "out"

    # An unknown field type names the table, the record and the field.
    def test_unknown_field_type_fails_naming_the_place(self):
        code, err, out = self.run_tables({"infra.toml": BASE, "x.toml": """
            package = "com.kestrova.proxy.flashproxy.features.x.pub"
            header = "XRecords"
            base = "FlashDTO"
            [[record]]
            name = "XFDTO"
            fields = ["good: text", "bad: NoSuchFDTO"]
            """})
        self.assertEqual(code, 1)
        self.assertIn("x.toml: record 'XFDTO': field 'bad': unknown type 'NoSuchFDTO'", err)
        self.assertFalse(out.exists())

    # Broken TOML, a misspelt key and a field without a type are all refused.
    def test_malformed_tables_are_refused(self):
        cases = {
            "not toml": ("[[record]\nname = 1", "not valid TOML"),
            "unknown key": (BASE + '\n[[record]]\nname = "A"\nfeilds = []\n', "unknown key 'feilds'"),
            "field without type": (BASE + '\n[[record]]\nname = "A"\nfields = ["x"]\n', 'written "name: type"'),
            "keyword field": (BASE + '\n[[record]]\nname = "A"\nfields = ["delete: flag"]\n', "C++ keyword"),
            "exception under record": (BASE + '\n[[exception]]\nname = "E"\nbase = "FlashDTO"\n', "the base of an exception"),
            "base field twice": (BASE + '\n[[record]]\nname = "A"\nbase = "B"\nfields = ["x: text"]\n'
                                 '\n[[record]]\nname = "B"\nplain = true\nfields = ["x: flag"]\n', "also a field of a base"),
            "undeclared exception": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                                     '[[service.operation]]\nname = "op"\nthrows = ["NoSuchException"]\n',
                                     "no exception of the tables"),
            "unknown fault reaction": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                                       '[[service.operation]]\nname = "op"\non_fault = "retry"\n',
                                       "on_fault must be one of"),
            "argument twice": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                               '[[service.operation]]\nname = "op"\nargs = ["key: text", "key: number"]\n',
                               "operation 'op': argument 'key' is listed twice"),
            "handler class twice": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                                    '[[service.operation]]\nname = "a"\nhandler = "SharedHandlerInterface"\n'
                                    '[[service.operation]]\nname = "b"\nhandler = "SharedHandlerInterface"\n',
                                    "class vx::flashproxy::SharedHandlerInterface is emitted twice"),
            "optional text": (BASE + '\n[[record]]\nname = "A"\nfields = ["x: optional text"]\n',
                              "only a list may be optional"),
            "optional observable list": (BASE + '\n[[record]]\nname = "A"\nfields = ["x: optional observable list"]\n',
                                         "only a plain list may be optional"),
            "optional argument": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                                  '[[service.operation]]\nname = "op"\nargs = ["keys: optional list"]\n',
                                  "only a record's field may be an optional list"),
            "handler named like a record": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                                            '[[service.operation]]\nname = "op"\nhandler = "FlashDTO"\n',
                                            "class vx::flashproxy::FlashDTO is emitted twice"),
            "push without payload": (BASE + '\n[service]\ninterface = "XServiceInterface"\nregistry = "X_PROXY"\n'
                                     '[[service.push]]\ntype = "ThingChanged"\nlistener = true\n',
                                     "infra.toml: service: push 'ThingChanged': no payload"),
        }
        for what, (text, message) in cases.items():
            with self.subTest(what):
                code, err, _ = self.run_tables({"infra.toml": text})
                self.assertEqual(code, 1)
                self.assertTrue(err.startswith("servicegen: error: "), err)
                self.assertIn(message, err)

    # Secret fields reach the registration, with the secrets of the bases; a
    # secret that is no field of the record is refused.
    def test_secret_fields_reach_the_registration(self):
        tokens = """
            package = "com.kestrova.proxy.flashproxy.features.x.pub"
            header = "XRecords"
            base = "FlashDTO"
            [[record]]
            name = "TokenFDTO"
            fields = ["token: text", "secret: text", "screenName: text"]
            secret = ["token", "secret"]
            [[record]]
            name = "PinTokenFDTO"
            base = "TokenFDTO"
            fields = ["pin: text"]
            secret = ["pin"]
            [[record]]
            name = "PlainFDTO"
            fields = ["token: text"]
            """
        code, err, out = self.run_tables({"infra.toml": BASE, "x.toml": tokens})
        self.assertEqual(code, 0, err)
        registration = (out / "proxy/flashproxy/infra/RecordRegistration.cpp").read_text(encoding="utf-8")
        base = "::vx::flashproxy::FlashDTO::ALIAS"
        self.assertIn(f'add<::vx::flashproxy::x::TokenFDTO>({base}, '
                      '{QStringLiteral("token"), QStringLiteral("secret")});', registration)
        self.assertIn('add<::vx::flashproxy::x::PinTokenFDTO>(::vx::flashproxy::x::TokenFDTO::ALIAS, '
                      '{QStringLiteral("token"), QStringLiteral("secret"), QStringLiteral("pin")});', registration)
        self.assertIn(f"add<::vx::flashproxy::x::PlainFDTO>({base});", registration)

        code, err, _ = self.run_tables({"infra.toml": BASE, "x.toml": tokens.replace('["pin"]', '["secret"]')})
        self.assertEqual(code, 1)
        self.assertIn("record 'PinTokenFDTO': secret 'secret' is no field of the record", err)

    # Wire names and aliases are written as the table gives them, misspellings included.
    def test_generated_record_keeps_wire_names_and_alias(self):
        code, err, out = self.run_tables({"infra.toml": BASE, "x.toml": """
            package = "com.kestrova.proxy.flashproxy.features.x.pub"
            header = "XRecords"
            base = "FlashDTO"
            [[record]]
            name = "XFDTO"
            alias = "com.kestrova.elsewhere.XFDTO"
            fields = ["localtionPK: text", "count: int32 = 7"]
            """})
        self.assertEqual(code, 0, err)
        header = (out / "proxy/flashproxy/features/x/pub/XRecords.h").read_text()
        source = (out / "proxy/flashproxy/features/x/pub/XRecords.cpp").read_text()
        self.assertIn("namespace vx::flashproxy::x {", header)
        self.assertIn('QStringLiteral("com.kestrova.elsewhere.XFDTO")', header)
        self.assertIn("qint32 count = 7;", header)
        self.assertIn('QStringLiteral("localtionPK")', source)

    # The services part: one handler interface per operation with its exception methods in declared
    # order, the constants with their notification names, and a stub that only lists the operations.
    SERVICE_TABLES = {"infra.toml": BASE + """
            [[record]]
            name = "ServerMessage"
            package = "com.kestrova.proxy.flashproxy.infra.messages"
            plain = true
            [[exception]]
            name = "AException"
            package = "com.kestrova.proxy.flashproxy.infra.exceptions"
            [[exception]]
            name = "BException"
            package = "com.kestrova.proxy.flashproxy.infra.exceptions"
            """, "x.toml": """
            package = "com.kestrova.proxy.flashproxy.features.x.pub"
            header = "XRecords"
            [service]
            interface = "XServiceInterface"
            registry = "X_PROXY"
            [[service.operation]]
            name = "getThing"
            args = ["key: text"]
            result = "text"
            throws = ["BException", "AException"]
            [[service.operation]]
            name = "reconnect"
            args = ["window: text", "sinceMs: number", "entries: observable list"]
            on_fault = "connection lost"
            [[service.push]]
            type = "ThingChanged"
            payload = "none"
            listener = true
            """}

    def service_tables(self, extra: dict | None = None) -> Path:
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        root = Path(tmp.name)
        (root / "tables").mkdir()
        for name, text in {**self.SERVICE_TABLES, **(extra or {})}.items():
            (root / "tables" / name).write_text(textwrap.dedent(text), encoding="utf-8")
        return root

    def test_services_part_writes_interfaces_constants_and_stub(self):
        root = self.service_tables()
        self.assertEqual(servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out"),
                                          "--part", "services", "--no-format"]), 0)
        pub = root / "out/proxy/flashproxy/features/x/pub"
        handlers = (pub / "handlers/XServiceInterfaceHandlers.h").read_text()
        self.assertIn("class GetThingHandlerInterface : public virtual ::vx::infra::RemoteHandler", handlers)
        self.assertLess(handlers.index("getThingHandleBException"), handlers.index("getThingHandleAException"))
        constants = (pub / "XServiceInterfaceConstants.h").read_text()
        # The push's notification is a message whose body is the whole pushed message; its
        # type stays a plain string, for the comparison with the wire's.
        self.assertIn('static inline const '
                      '::vx::platform::mvc::Message<std::shared_ptr<::vx::flashproxy::ServerMessage>> '
                      'ThingChangedNotification{QStringLiteral("ThingChangedNotification_'
                      'com.kestrova.proxy.flashproxy.features.x.pub.XServiceInterfaceConstants")};',
                      constants)
        self.assertIn('static inline const QString ThingChanged = QStringLiteral("ThingChanged");', constants)
        self.assertIn("namespace vx::flashproxy {\nstruct ServerMessage;\n}", constants)
        stub = (root / "out/proxy/flashproxy/features/x/impl/XServiceProxy.cpp").read_text()
        # One variadic call with the arguments by their names; an observable list goes wrapped.
        self.assertIn('remoteCall(handler, Operation::getThing, key);', stub)
        self.assertIn('remoteCall(handler, Operation::reconnect, window, sinceMs, '
                      '::vx::infra::remote::observableArgument(entries));', stub)
        # The table's fault reaction is set by the stub, the registry name comes from the generated names.
        self.assertIn('setFaultReaction(Operation::reconnect, FaultReaction::ConnectionLost);', stub)
        self.assertNotIn('Operation::getThing, FaultReaction', stub)
        # Each wire name is written once, in the order of the operation indexes, and the
        # answers go by the index.
        self.assertIn('{QStringLiteral("getThing"), QStringLiteral("reconnect")}', stub)
        self.assertEqual(stub.count('QStringLiteral("getThing")'), 1)
        self.assertIn("enum class Operation : int {getThing, reconnect};",
                      (root / "out/proxy/flashproxy/features/x/impl/XServiceProxy.h").read_text())
        self.assertIn("case Operation::getThing:", stub)
        self.assertNotIn("handlerFor", stub)
        self.assertIn("BaseRemoteProxy(::vx::flashproxy::ServiceProxiesNames::X_PROXY,", stub)
        self.assertIn("raise(h, &GetThingHandlerInterface::getThingHandleBException, exception) || "
                      "raise(h, &GetThingHandlerInterface::getThingHandleAException, exception)", stub)
        self.assertFalse((pub / "handlers/XServiceInterfaceListeners.h").exists())
        self.assertEqual(servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out"),
                                          "--no-format"]), 0)
        self.assertIn("class ThingChangedListenerInterface",
                      (pub / "handlers/XServiceInterfaceListeners.h").read_text())
        names = (root / "out/proxy/flashproxy/infra/ServiceProxiesNames.h").read_text()
        self.assertIn('static inline const QString X_PROXY = '
                      'QStringLiteral("com.kestrova.proxy.flashproxy.features.x.pub.XServiceInterface");', names)

    # Two services under one registry name would register one stub over the other.
    def test_registry_name_taken_twice_is_refused(self):
        root = self.service_tables({"y.toml": """
            package = "com.kestrova.proxy.flashproxy.features.y.pub"
            header = "YRecords"
            [service]
            interface = "YServiceInterface"
            registry = "X_PROXY"
            """})
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out")])
        self.assertEqual(code, 1)
        self.assertIn("registry 'X_PROXY' is also the registry of", err.getvalue())

    # --print writes one file, found by the end of its path, to standard output; an unknown name fails.
    def test_print_one_generated_file(self):
        root = self.service_tables()
        base = ["--tables", str(root / "tables"), "--out", str(root / "out"), "--part", "services", "--no-format"]
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            self.assertEqual(servicegen.main(base + ["--print", "XServiceProxy.cpp"]), 0)
        self.assertTrue(out.getvalue().startswith("// Generated by tools/servicegen/servicegen.py"))
        self.assertIn("XServiceProxy::getThing", out.getvalue())
        self.assertFalse((root / "out").exists())
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            self.assertEqual(servicegen.main(base + ["--print", "NoSuchProxy.cpp"]), 1)
        self.assertIn("0 generated files match", err.getvalue())

    # With clang-format installed the stubs come out laid out within 120 columns.
    def test_generated_sources_are_formatted_when_clang_format_is_installed(self):
        if shutil.which("clang-format") is None:
            self.skipTest("clang-format is not installed")
        root = self.service_tables()
        self.assertEqual(servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out"),
                                          "--part", "services"]), 0)
        stub = (root / "out/proxy/flashproxy/features/x/impl/XServiceProxy.cpp").read_text()
        self.assertTrue(all(len(line) <= 120 for line in stub.splitlines()))
        self.assertIn("            return raise(h, &GetThingHandlerInterface::getThingHandleBException, exception)\n", stub)


    def generate(self, tables: dict, part: str = "records") -> Path:
        """Runs both parts of the generator on the tables; answers the out dir."""
        root = self.service_tables(tables)
        for p in ("records", "services"):
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                code = servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out"),
                                        "--part", p, "--no-format"])
            self.assertEqual(code, 0, err.getvalue())
        return root / "out"

    def refusal(self, tables: dict) -> str:
        root = self.service_tables(tables)
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = servicegen.main(["--tables", str(root / "tables"), "--out", str(root / "out"), "--part", "services"])
        self.assertEqual(code, 1)
        return err.getvalue()

    # A table may place records in packages other than its own, each with its header and
    # namespace by the layout, and a service-only table finds them by their headers.
    def test_records_off_the_tables_package_and_a_service_without_records(self):
        out = self.generate({"e.toml": """
            package = "com.kestrova.proxy.flashproxy.features.event.pub"
            header = "EventRecords"
            base = "FlashDTO"
            [packages."com.kestrova.proxy.flashproxy.features.fms.pub"]
            header = "FmsRecords"
            [[record]]
            name = "WebcastFDTO"
            [[record]]
            name = "ExternalWebcastInfoFDTO"
            package = "com.kestrova.proxy.flashproxy.features.eventsummary.pub"
            [[record]]
            name = "FMSClusterFDTO"
            package = "com.kestrova.proxy.flashproxy.features.fms.pub"
            [[record]]
            name = "FinishFileInfoFromWowza"
            package = "com.kestrova.app.features.broadcast"
            plain = true
            fields = ["lecturePKStr: text"]
            [[record]]
            name = "MeetingDataFDTO"
            package = "com.kestrova.proxy.flashproxy.features.olv.impl"
            """, "s.toml": """
            package = "com.kestrova.proxy.flashproxy.features.s.pub"
            [service]
            interface = "SServiceInterface"
            registry = "S_PROXY"
            [[service.operation]]
            name = "getFMSCluster"
            args = ["info: FinishFileInfoFromWowza"]
            result = "FMSClusterFDTO"
            """})
        fms = (out / "proxy/flashproxy/features/fms/pub/FmsRecords.h").read_text()
        self.assertIn("namespace vx::flashproxy::fms {", fms)
        self.assertIn('"com.kestrova.proxy.flashproxy.features.fms.pub.FMSClusterFDTO"', fms)
        summary = (out / "proxy/flashproxy/features/eventsummary/pub/EventRecords.h").read_text()
        self.assertIn("namespace vx::flashproxy::eventsummary {", summary)
        plain = (out / "app/features/broadcast/EventRecords.h").read_text()
        self.assertIn("struct FinishFileInfoFromWowza : public ::vx::platform::amf::Record {", plain)
        self.assertIn('"com.kestrova.app.features.broadcast.FinishFileInfoFromWowza"', plain)
        olv = (out / "proxy/flashproxy/features/olv/impl/EventRecords.h").read_text()
        self.assertIn("namespace vx::flashproxy::olv {", olv)
        self.assertIn('"com.kestrova.proxy.flashproxy.features.olv.impl.MeetingDataFDTO"', olv)
        # The service-only table writes no records of its own, and nothing registers it.
        self.assertFalse(any((out / "proxy/flashproxy/features/s/pub").glob("*Records.h")))
        self.assertNotIn("registerSRecords", (out / "proxy/flashproxy/infra/RecordRegistration.cpp").read_text())
        stub = (out / "proxy/flashproxy/features/s/impl/SServiceProxy.cpp").read_text()
        self.assertIn('#include "proxy/flashproxy/features/fms/pub/FmsRecords.h"', stub)
        handlers = (out / "proxy/flashproxy/features/s/pub/handlers/SServiceInterfaceHandlers.h").read_text()
        self.assertIn("namespace vx::flashproxy::fms {\nstruct FMSClusterFDTO;", handlers)
        self.assertIn("const std::shared_ptr<::vx::flashproxy::fms::FMSClusterFDTO>& result", handlers)

    # One listener interface may serve two pushed types: one class, one method per type. A push
    # declared to carry nothing hands its listener the raw data value, one with a record the record.
    def test_one_listener_for_two_pushed_types(self):
        out = self.generate({"x.toml": """
            package = "com.kestrova.proxy.flashproxy.features.x.pub"
            header = "XRecords"
            [service]
            interface = "XServiceInterface"
            registry = "X_PROXY"
            [[service.push]]
            type = "FileAdded"
            payload = "FlashDTO"
            listener = "FileChangedListenerInterface"
            [[service.push]]
            type = "FileRemoved"
            payload = "none"
            listener = "FileChangedListenerInterface"
            [[service.push]]
            type = "Other"
            payload = "none"
            listener = true
            """})
        listeners = (out / "proxy/flashproxy/features/x/pub/handlers/XServiceInterfaceListeners.h").read_text()
        self.assertEqual(listeners.count("class FileChangedListenerInterface {"), 1)
        message = "const std::shared_ptr<::vx::flashproxy::ServerMessage>& message"
        self.assertIn(f"virtual void handleFileAddedMessage({message}, "
                      "const std::shared_ptr<::vx::flashproxy::FlashDTO>& data) = 0;", listeners)
        self.assertIn(f"virtual void handleFileRemovedMessage({message}, "
                      "const ::vx::platform::amf::Value& data) = 0;", listeners)
        self.assertIn('#include "platform/amf/Value.h"', listeners)
        self.assertIn("class OtherListenerInterface {", listeners)

    # Two services in different packages may each have a handler interface of the same name;
    # in one namespace the second would redefine the first and is refused.
    def test_same_handler_name_in_two_packages(self):
        other = """
            package = "com.kestrova.proxy.flashproxy.features.{0}.pub"
            [service]
            interface = "{1}ServiceInterface"
            registry = "{2}_PROXY"
            {3}
            [[service.operation]]
            name = "getFiles"
            result = "list"
            """
        out = self.generate({"y.toml": other.format("y", "Y", "Y", ""), "z.toml": other.format("z", "Z", "Z", "")})
        for pkg in ("y", "z"):
            handlers = (out / f"proxy/flashproxy/features/{pkg}/pub/handlers/{pkg.upper()}ServiceInterfaceHandlers.h")
            self.assertIn(f"namespace vx::flashproxy::{pkg} {{", handlers.read_text())
            self.assertIn("class GetFilesHandlerInterface", handlers.read_text())
        err = self.refusal({"y.toml": other.format("y", "Y", "Y", ""),
                            "z.toml": other.format("z", "Z", "Z", 'namespace = "vx::flashproxy::y"')})
        self.assertIn("class vx::flashproxy::y::GetFilesHandlerInterface is emitted twice", err)

    # Untyped lists keep their items as values; a list of a common base holds typed records of
    # several kinds; members named like the generated code's parameters are read as members.
    def test_lists_and_member_names_that_meet_the_generated_code(self):
        out = self.generate({"m.toml": """
            package = "com.kestrova.proxy.flashproxy.features.m.pub"
            header = "MRecords"
            base = "FlashDTO"
            [[record]]
            name = "HolderFDTO"
            fields = ["timelineMarkList: observable list of FlashDTO", "abrList: list", "index: number",
                      "value: text", "arguments: list"]
            [service]
            interface = "MServiceInterface"
            registry = "M_PROXY"
            [[service.operation]]
            name = "setOrder"
            args = ["arguments: observable list", "index: int32", "value: list of HolderFDTO"]
            result = "list"
            """})
        header = (out / "proxy/flashproxy/features/m/pub/MRecords.h").read_text()
        self.assertIn("QList<std::shared_ptr<::vx::flashproxy::FlashDTO>> timelineMarkList;", header)
        self.assertIn("QList<::vx::platform::amf::Value> abrList;", header)
        source = (out / "proxy/flashproxy/features/m/pub/MRecords.cpp").read_text()
        self.assertIn("return amf::toValue(this->index);", source)
        self.assertIn("amf::fromValue(value, this->value); return;", source)
        self.assertIn("amf::toArrayCollection(amf::toValue(this->timelineMarkList))", source)
        self.assertNotRegex(source, r"(toValue|textValue)[(](index|value)[)]")
        stub = (out / "proxy/flashproxy/features/m/impl/MServiceProxy.cpp").read_text()
        self.assertIn("const QList<::vx::platform::amf::Value>& arguments, qint32 index, "
                      "const QList<std::shared_ptr<::vx::flashproxy::m::HolderFDTO>>& value)", stub)

    # A record's list the server may leave out is an optional: null reads as none, anything
    # else as the list, and none goes back as null.
    def test_optional_list_keeps_absent_apart_from_empty(self):
        out = self.generate({"m.toml": """
            package = "com.kestrova.proxy.flashproxy.features.m.pub"
            header = "MRecords"
            base = "FlashDTO"
            [[record]]
            name = "HallFDTO"
            fields = ["categories: optional list of FlashDTO"]
            """})
        header = (out / "proxy/flashproxy/features/m/pub/MRecords.h").read_text()
        self.assertIn("std::optional<QList<std::shared_ptr<::vx::flashproxy::FlashDTO>>> categories;", header)
        self.assertIn("#include <optional>", header)
        source = (out / "proxy/flashproxy/features/m/pub/MRecords.cpp").read_text()
        self.assertIn("this->categories ? amf::toValue(*this->categories) : amf::Value()", source)
        self.assertIn("this->categories.reset();", source)
        self.assertIn("amf::fromValue(value, *this->categories);", source)

    # A push may name a list of its payload that consumers index: the route carries its path,
    # and a path that is no list of the payload is refused.
    def test_push_with_a_list_that_must_hold_an_item(self):
        records = """
            package = "com.kestrova.proxy.flashproxy.features.q.pub"
            header = "QRecords"
            base = "FlashDTO"
            [[record]]
            name = "QuestionFDTO"
            fields = ["answers: list", "text: text"]
            [[record]]
            name = "QuestionUpdateFDTO"
            fields = ["updatedQuestion: QuestionFDTO"]
            [service]
            interface = "QServiceInterface"
            registry = "Q_PROXY"
            [[service.push]]
            type = "Post"
            payload = "QuestionUpdateFDTO"
            nonempty = "{0}"
            """
        out = self.generate({"q.toml": records.format("updatedQuestion.answers")})
        stub = (out / "proxy/flashproxy/features/q/impl/QServiceProxy.cpp").read_text()
        self.assertIn('QString(), {QStringLiteral("updatedQuestion"), QStringLiteral("answers")}}', stub)
        for path, message in (("updatedQuestion.text", "'text' is no list"),
                              ("updatedQuestion.nothing", "QuestionFDTO has no field 'nothing'"),
                              ("updatedQuestion.answers.x", "'answers' is no record")):
            with self.subTest(path):
                self.assertIn(message, self.refusal({"q.toml": records.format(path)}))


if __name__ == "__main__":
    unittest.main()
