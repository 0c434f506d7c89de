#!/usr/bin/python3
"""Serves the web page's folder on 127.0.0.1: scripts/web.sh serve [PORT]."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # A new build is seen at once: nothing is cached between reloads.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if "--quiet" not in sys.argv:
            super().log_message(fmt, *args)


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: serve.py FOLDER PORT [--quiet]")
    folder, port = sys.argv[1], sys.argv[2]
    if not port.isdigit() or not 0 < int(port) < 65536:
        sys.exit(f"serve: the port must be a number from 1 to 65535, not {port!r}")
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler)
    except OSError as e:
        sys.exit(f"serve: cannot listen on 127.0.0.1:{port}: {e.strerror}")
    print(f"Facility Run: http://127.0.0.1:{port}/  (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
