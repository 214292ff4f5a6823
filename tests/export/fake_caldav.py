"""A small CalDAV server for the tests, on 127.0.0.1, that misbehaves as it is told.

Usage: fake_caldav.py PORT OTHER_PORT FOLDER MAX_REQUESTS

It listens on PORT, and on OTHER_PORT as "another host" (localhost) that only counts what it
is sent. Its behaviour is the word in FOLDER/mode, read at every request:
  honest     a plain collection at /cal/: REPORT, PROPFIND, PUT, DELETE
  elsewhere  as honest, but every href of its answers names http://localhost:OTHER_PORT
  forgetful  answers 201 as honest does, but keeps only every other item written; removes
             only every other item deleted, and answers 404 for the others, which it keeps
  drip       sends each answer a byte at a time, 0.2 s apart
  endless    sends a listing that never ends, fast
Each request is a line of FOLDER/log: the port, the method, the path and whether it carried an
Authorization header. It serves at most MAX_REQUESTS requests, then stops.
"""
import http.server
import os
import sys
import threading
import time
from xml.sax.saxutils import escape

port, other_port, folder, max_requests = (int(sys.argv[1]), int(sys.argv[2]), sys.argv[3],
                                          int(sys.argv[4]))
items = {}  # path -> (etag, text)
counts = {'requests': 0, 'puts': 0, 'deletes': 0, 'etag': 0}
lock = threading.Lock()
done = threading.Event()


def mode():
    try:
        with open(os.path.join(folder, 'mode')) as f:
            return f.read().strip()
    except OSError:
        return 'honest'


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def record(self):
        with lock:
            counts['requests'] += 1
            with open(os.path.join(folder, 'log'), 'a') as log:
                auth = 'auth' if self.headers.get('Authorization') else 'no-auth'
                log.write(f'{self.server.server_port} {self.command} {self.path} {auth}\n')
            if counts['requests'] >= max_requests:
                done.set()
        length = int(self.headers.get('Content-Length') or 0)
        return self.rfile.read(length)

    def answer(self, status, body=b'', headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        how = mode()
        if how == 'endless':
            self.send_header('Content-Type', 'application/xml')
            self.end_headers()
            self.wfile.write(b'<?xml version="1.0"?><d:multistatus xmlns:d="DAV:">')
            while not done.is_set():
                self.wfile.write(b'<!-- more -->' * 100)
                self.wfile.flush()
                time.sleep(0.05)
            return
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if how == 'drip':
            for byte in body:
                if done.is_set():
                    return
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(0.2)
        else:
            self.wfile.write(body)

    def href(self, path):
        if mode() == 'elsewhere':
            return f'http://localhost:{other_port}{path}'
        return path

    def multistatus(self, with_data):
        parts = []
        for path, (etag, text) in sorted(items.items()):
            data = f'<c:calendar-data>{escape(text)}</c:calendar-data>' if with_data else ''
            parts.append(f'<d:response><d:href>{escape(self.href(path))}</d:href><d:propstat>'
                         f'<d:prop><d:getetag>{escape(etag)}</d:getetag>{data}</d:prop>'
                         '<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>')
        body = ('<?xml version="1.0" encoding="utf-8"?><d:multistatus xmlns:d="DAV:" '
                'xmlns:c="urn:ietf:params:xml:ns:caldav">' + ''.join(parts) +
                '</d:multistatus>')
        return body.encode()

    def do_REPORT(self):
        self.record()
        if self.server.server_port != port:
            return self.answer(404)
        self.answer(207, self.multistatus(True), [('Content-Type', 'application/xml')])

    def do_PROPFIND(self):
        self.record()
        if self.server.server_port != port:
            return self.answer(404)
        if self.headers.get('Depth') == '0':
            # The server's root: its user's principal, whose calendar home is /cal/'s parent.
            body = ('<?xml version="1.0"?><d:multistatus xmlns:d="DAV:" '
                    'xmlns:c="urn:ietf:params:xml:ns:caldav"><d:response><d:href>'
                    f'{escape(self.path)}</d:href><d:propstat><d:prop><d:current-user-principal>'
                    f'<d:href>{escape(self.href("/principal/"))}</d:href>'
                    '</d:current-user-principal><c:calendar-home-set><d:href>'
                    f'{escape(self.href("/"))}</d:href></c:calendar-home-set></d:prop>'
                    '<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>'
                    '</d:multistatus>').encode()
            return self.answer(207, body, [('Content-Type', 'application/xml')])
        self.answer(207, self.multistatus(False), [('Content-Type', 'application/xml')])

    def do_PUT(self):
        text = self.record().decode()
        if self.server.server_port != port:
            return self.answer(404)
        with lock:
            counts['puts'] += 1
            counts['etag'] += 1
            etag = f'"e{counts["etag"]}"'
            if mode() != 'forgetful' or counts['puts'] % 2 == 1:
                items[self.path] = (etag, text)
        self.answer(201, headers=[('ETag', etag)])

    def do_DELETE(self):
        self.record()
        if self.server.server_port != port or self.path not in items:
            return self.answer(404)
        with lock:
            counts['deletes'] += 1
            if mode() == 'forgetful' and counts['deletes'] % 2 == 0:
                return self.answer(404)
            del items[self.path]
        self.answer(204)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


servers = [Server(('127.0.0.1', p), Handler) for p in (port, other_port)]
for server in servers:
    threading.Thread(target=server.serve_forever, daemon=True).start()
done.wait()
for server in servers:
    server.shutdown()
