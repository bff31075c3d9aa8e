"""Hostile peers for bench/hostile_probe.py --limits, all on loopback.

Front: an HTTP proxy in front of the sample server that, when told, puts a
text into the support answer in place of a marker, renames the next call of
an operation to one of the same length (so that the event can answer it with
pushes), trickles the next answer of an operation one byte a second, or
answers it with tens of megabytes.

ChatFlooder: a participant of the chat server (an RTMP client of our own)
that writes into the lounges' rooms at a steady rate.

MediaPeer: an RTMP port that either refuses connections (nothing listens) or
takes them, speaks the handshake and then says nothing.
"""
import http.server
import os
import socket
import struct
import threading
import time
import urllib.error
import urllib.request

SUPPORT_MARKER = "HOSTILE-SUPPORT-TEXT"


def forward(upstream, handler, body):
    """Sends a proxied request on to the sample server: its status, headers and body."""
    headers = {k: v for k, v in handler.headers.items() if k.lower() not in ("host", "content-length")}
    req = urllib.request.Request(upstream + handler.path, data=body, headers=headers, method=handler.command)
    try:
        with urllib.request.urlopen(req, timeout=120) as answer:
            return answer.status, answer.headers, answer.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers, e.read()
    except OSError:
        return 502, {}, b""


def send_head(handler, status, headers, length):
    """Answers with the sample server's status and headers, for a body of the given length."""
    handler.send_response(status)
    for k, v in headers.items():
        if k.lower() not in ("content-length", "transfer-encoding", "connection"):
            handler.send_header(k, v)
    handler.send_header("Content-Length", str(length))
    handler.end_headers()


# ---------------------------------------------------------------- AMF bits

def u29(n):
    if n < 0x80:
        return bytes([n])
    if n < 0x4000:
        return bytes([(n >> 7) | 0x80, n & 0x7F])
    if n < 0x200000:
        return bytes([(n >> 14) | 0x80, ((n >> 7) & 0x7F) | 0x80, n & 0x7F])
    return bytes([(n >> 22) | 0x80, ((n >> 15) & 0x7F) | 0x80, ((n >> 8) & 0x7F) | 0x80, n & 0xFF])


def amf3_string(text):
    data = text.encode("utf-8")
    return u29(len(data) << 1 | 1) + data


def envelope_body_lengths(packet):
    """(offset of the length field, body start, body length) of each message of an AMF0 packet."""
    pos = 2
    (headers,) = struct.unpack_from(">H", packet, pos)
    pos += 2
    for _ in range(headers):
        (n,) = struct.unpack_from(">H", packet, pos)
        pos += 2 + n + 1
        (length,) = struct.unpack_from(">I", packet, pos)
        pos += 4 + length
    (messages,) = struct.unpack_from(">H", packet, pos)
    pos += 2
    found = []
    for _ in range(messages):
        for _ in range(2):
            (n,) = struct.unpack_from(">H", packet, pos)
            pos += 2 + n
        (length,) = struct.unpack_from(">I", packet, pos)
        found.append((pos, pos + 4, length))
        pos += 4 + length
    return found


def replace_string(packet, old, new):
    """The packet with the inline AMF3 string old replaced by new, its body's length mended."""
    was = amf3_string(old)
    at = packet.find(was)
    if at < 0:
        return packet, False
    now = amf3_string(new)
    delta = len(now) - len(was)
    out = bytearray(packet[:at] + now + packet[at + len(was):])
    for field, start, length in envelope_body_lengths(packet):
        if start <= at < start + length:
            struct.pack_into(">I", out, field, length + delta)
    return bytes(out), True


def amf0(value):
    if value is None:
        return b"\x05"
    if isinstance(value, bool):
        return b"\x01" + (b"\x01" if value else b"\x00")
    if isinstance(value, (int, float)):
        return b"\x00" + struct.pack(">d", float(value))
    if isinstance(value, str):
        data = value.encode("utf-8")
        return b"\x02" + struct.pack(">H", len(data)) + data
    if isinstance(value, dict):
        out = b"\x03"
        for k, v in value.items():
            key = k.encode()
            out += struct.pack(">H", len(key)) + key + amf0(v)
        return out + b"\x00\x00\x09"
    raise TypeError(type(value))


# ---------------------------------------------------------------- the front

def serve_loopback(handler):
    """Serves the handler class on a free loopback port, quietly, in threads;
    gives the server and its base address."""
    handler.log_message = lambda self, *a: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


class Front:
    """The proxy the client talks to instead of the sample server."""

    def __init__(self, upstream):
        self.upstream = upstream
        self.support_text = None       # put in place of SUPPORT_MARKER
        self.renames = {}              # operation -> same-length operation, for its next call
        # operation -> ("trickle",) or ("huge-length" | "huge-chunked", bytes, bytes a second or None),
        # for its next call
        self.traps = {}
        self.trapped = []              # what each trap did, see answer_hostile
        self.stop = False
        self.lock = threading.Lock()
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_any(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else None
                trap = None
                if body and self.path.startswith("/messagebroker/amf"):
                    with owner.lock:
                        for op, mode in list(owner.traps.items()):
                            if op.encode() in body:
                                trap = (op, mode)
                                del owner.traps[op]
                                break
                        for op, other in list(owner.renames.items()):
                            if op.encode() in body:
                                body = body.replace(amf3_string(op), amf3_string(other))
                                del owner.renames[op]
                if trap and trap[1][0].startswith("huge"):
                    owner.answer_huge(self, trap[0], *trap[1])
                    return
                status, answer_headers, data = forward(owner.upstream, self, body)
                if owner.support_text is not None and SUPPORT_MARKER.encode() in data:
                    data, _ = replace_string(data, SUPPORT_MARKER, owner.support_text)
                send_head(self, status, answer_headers, len(data))
                if trap:
                    owner.answer_trickle(self, trap[0], data)
                    return
                self.wfile.write(data)
            do_GET = do_POST = do_any

        self.server, self.base = serve_loopback(Handler)

    def record(self, op, mode):
        # hung_up: when the answer ended, by the client's hang-up or (complete) by its last byte
        entry = {"op": op, "mode": mode, "started": time.monotonic(), "sent": 0, "hung_up": None, "complete": False}
        with self.lock:
            self.trapped.append(entry)
        return entry

    def answer_trickle(self, handler, op, data):
        # The true answer, announced in full, one byte a second.
        entry = self.record(op, "trickle")
        try:
            handler.wfile.flush()
            for i in range(len(data)):
                if self.stop:
                    break
                handler.wfile.write(data[i:i + 1])
                handler.wfile.flush()
                entry["sent"] += 1
                # A hang-up shows as a read of nothing on the same socket.
                handler.connection.settimeout(1.0)
                try:
                    if handler.connection.recv(1, socket.MSG_PEEK) == b"":
                        raise ConnectionResetError
                except socket.timeout:
                    pass
        except OSError:
            pass
        entry["hung_up"] = time.monotonic()
        handler.close_connection = True

    def answer_huge(self, handler, op, mode, size, rate):
        entry = self.record(op, mode)
        chunk = b"\x00" * 65536
        started = time.monotonic()
        try:
            handler.send_response(200)
            handler.send_header("Content-Type", "application/x-amf")
            chunked = mode == "huge-chunked"
            if chunked:
                handler.send_header("Transfer-Encoding", "chunked")
            else:
                handler.send_header("Content-Length", str(size))
            handler.end_headers()
            # An envelope that starts well: version 3, no headers, one body.
            start = struct.pack(">HHH", 3, 0, 1) + struct.pack(">H", 11) + b"/1/onResult" \
                + struct.pack(">H", 4) + b"null" + struct.pack(">I", size) + b"\x11\x06"
            handler.connection.settimeout(30)
            while entry["sent"] < size and not self.stop:
                if rate:
                    time.sleep(max(0.0, started + entry["sent"] / rate - time.monotonic()))
                piece = start + chunk[len(start):] if entry["sent"] == 0 else chunk
                if chunked:
                    handler.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
                else:
                    handler.wfile.write(piece)
                entry["sent"] += len(piece)
            if chunked:
                handler.wfile.write(b"0\r\n\r\n")
            handler.wfile.flush()
            entry["complete"] = not self.stop
        except OSError:
            pass
        entry["hung_up"] = time.monotonic()
        handler.close_connection = True

    def close(self):
        self.stop = True
        self.server.shutdown()


# ---------------------------------------------------------------- RTMP bits

def rtmp_message(csid, kind, payload, stream=0):
    # One chunk: the chunk size is raised first, so every message fits.
    return bytes([csid]) + struct.pack(">I", 0)[1:] + struct.pack(">I", len(payload))[1:] + bytes([kind]) \
        + struct.pack("<I", stream) + payload


def rtmp_command(name, transaction, *args):
    return rtmp_message(3, 20, amf0(name) + amf0(transaction) + amf0(None) + b"".join(amf0(a) for a in args))


class ChatFlooder:
    """Writes into chat rooms of the chat server as a participant of its own."""

    def __init__(self, host, port, app, keys, user="USR_FLOOD", name=("Flo Flood", "Flo")):
        self.keys = keys
        self.sock = socket.create_connection((host, port), timeout=10)
        self.sock.sendall(b"\x03" + struct.pack(">I", 0) + b"\x00" * 4 + os.urandom(1528))
        got = b""
        while len(got) < 1 + 1536 * 2:
            piece = self.sock.recv(65536)
            if not piece:
                raise ConnectionError("the chat server hung up in the handshake")
            got += piece
        self.sock.sendall(got[1:1537])
        self.sock.sendall(rtmp_message(2, 1, struct.pack(">I", 65536)))
        self.sock.sendall(rtmp_message(3, 20, amf0("connect") + amf0(1) + amf0({
            "app": app, "flashVer": "LNX 11,2,202,235", "tcUrl": f"rtmp://{host}:{port}/{app}",
            "fpad": False, "capabilities": 15, "audioCodecs": 0, "videoCodecs": 0, "objectEncoding": 0})))
        self.heard = len(got) - 1 - 1536 * 2
        self.stop = False
        threading.Thread(target=self.drain, daemon=True).start()
        time.sleep(0.5)
        for key in keys:
            self.sock.sendall(rtmp_command("initChat", 0, key, user, "9999", name[0], name[1], "",
                                           True, "", "EVT_SAMPLE_1"))
        time.sleep(0.5)

    def drain(self):
        # What the server relays back is read and dropped, so that it never waits on us.
        self.sock.settimeout(0.5)
        while not self.stop:
            try:
                piece = self.sock.recv(65536)
            except socket.timeout:
                continue
            except OSError:
                return
            if not piece:
                return
            self.heard += len(piece)

    def say(self, text):
        for key in self.keys:
            self.sock.sendall(rtmp_command("msgFromClient", 0, key, text))

    def close(self):
        self.stop = True
        try:
            self.sock.close()
        except OSError:
            pass


class MediaPeer:
    """A media server's port: refusing (nothing listens) or silent after the handshake."""

    def __init__(self):
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        self.port = probe.getsockname()[1]
        probe.close()
        self.listener = None
        self.accepted = []      # when each connection came
        self.handshakes = 0     # handshakes completed
        self.closed_by_client = []
        self.stop = False

    def refuse(self):
        if self.listener:
            self.listener.close()
            self.listener = None

    def go_silent(self):
        self.refuse()
        s = socket.socket()
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", self.port))
        s.listen(16)
        self.listener = s
        threading.Thread(target=self.serve, args=(s,), daemon=True).start()

    def serve(self, listener):
        while not self.stop:
            try:
                conn, _ = listener.accept()
            except OSError:
                return
            self.accepted.append(time.monotonic())
            threading.Thread(target=self.hold, args=(conn,), daemon=True).start()

    def hold(self, conn):
        start = time.monotonic()
        try:
            conn.settimeout(1.0)
            got = b""
            while len(got) < 1537 and not self.stop:
                try:
                    piece = conn.recv(65536)
                except socket.timeout:
                    continue
                if not piece:
                    raise ConnectionResetError
                got += piece
            conn.sendall(b"\x03" + struct.pack(">I", 0) + b"\x00" * 4 + os.urandom(1528) + got[1:1537])
            self.handshakes += 1
            # From here on nothing is said; what comes is read until the client hangs up.
            while not self.stop:
                try:
                    piece = conn.recv(65536)
                except socket.timeout:
                    continue
                if not piece:
                    self.closed_by_client.append(time.monotonic() - start)
                    break
        except OSError:
            pass
        finally:
            conn.close()

    def close(self):
        self.stop = True
        self.refuse()
