#!/usr/bin/env python3
"""The game's three network services for development, on 127.0.0.1.

  GET  /remote-config.json   remote settings (JSON)
  GET  /feed.xml, /icons/*, /banners/*   the cross-promotion feed and its pictures
  POST /analytics            analytics batches; each is printed and appended to
                             <out>/analytics-received.jsonl

Files come from assets/data/crosspromo/server. Usage:
  tools/dev_services/serve.py [--port 8765] [--root DIR] [--out DIR]
"""
import argparse
import json
import os
import sys
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
MAX_BODY = 1 << 20


class Handler(SimpleHTTPRequestHandler):
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, ".svg": "image/svg+xml", ".xml": "application/xml",
                      ".json": "application/json"}
    out_dir = "."

    def do_POST(self):
        if self.path.split("?")[0] != "/analytics":
            self.send_error(404)
            return
        length = int(self.headers.get("Content-Length", "0") or 0)
        if length <= 0 or length > MAX_BODY:
            self.send_error(413 if length > MAX_BODY else 400)
            return
        try:
            batch = json.loads(self.rfile.read(length))
            events = batch["events"]
        except (ValueError, KeyError, TypeError):
            self.send_error(400)
            return
        with open(os.path.join(self.out_dir, "analytics-received.jsonl"), "a", encoding="utf-8") as f:
            for event in events:
                f.write(json.dumps(event) + "\n")
        print(f"analytics: {len(events)} events from offset {batch.get('first')}", flush=True)
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"{}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--root", default=os.path.join(REPO, "assets", "data", "crosspromo", "server"))
    parser.add_argument("--out", default=os.path.join(REPO, "build"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    Handler.out_dir = os.path.abspath(args.out)
    handler = lambda *a, **k: Handler(*a, directory=args.root, **k)  # noqa: E731
    server = ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"dev services on http://127.0.0.1:{args.port}/ serving {args.root}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
