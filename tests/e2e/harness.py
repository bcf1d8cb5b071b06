"""Runs the real program, with the sample's content on a loopback server."""

import hashlib
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ["SLIPWAY_BUILD"])
PROGRAM = [*os.environ.get("SLIPWAY_EMULATOR", "").splitlines(), BUILD / "slipway"]
STARTED = "The sample game has started."
PATIENCE = 90  # seconds; only a test that is failing waits this long


def wait_for(what, condition):
    """Gives the first true value of `condition`."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)
    return value


def object_name(text):
    return hashlib.sha256(text.encode()).hexdigest()


class Server(http.server.ThreadingHTTPServer):
    """Serves a folder and records the names asked for. The file `stalled` stops half-way."""

    request_queue_size = 64

    def __init__(self, folder):
        self.requests = []
        self.uncached = set()  # the names that a cache on the way must not answer for
        self.stalled = None
        self.stopping = threading.Event()
        super().__init__(("127.0.0.1", 0), lambda *args: Handler(*args, directory=folder))
        self.address = f"http://127.0.0.1:{self.server_port}"
        threading.Thread(target=self.serve_forever, args=[0.02]).start()

    def take_requests(self):
        taken, self.requests = self.requests, []
        return taken

    def stop(self):
        self.stopping.set()
        self.shutdown()
        self.server_close()

    def handle_error(self, request, client_address):
        """Clients that are killed hang up rudely."""


class Handler(http.server.SimpleHTTPRequestHandler):
    def copyfile(self, source, outputfile):
        if Path(self.path).name != self.server.stalled:
            return super().copyfile(source, outputfile)
        body = source.read()
        outputfile.write(body[: len(body) // 2])
        self.server.stopping.wait()

    def log_request(self, code="-", size="-"):
        self.server.requests.append(Path(self.path).name)
        if self.headers["Cache-Control"] == "no-cache":
            self.server.uncached.add(Path(self.path).name)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="slipway ")))
        self.data = self.folder / "data"
        self.package = self.folder / "package"
        self.log = self.folder / "log"
        self.server = Server(self.folder / "cdn")
        self.addCleanup(self.server.stop)
        self.environment = {**os.environ, "no_proxy": "127.0.0.1"}
        self.manifest = json.loads((SOURCE / "sample/content.json").read_text())
        self.module = Path(shutil.copy(BUILD / "sample/module/game.so", self.folder))
        self.publish("--create-keys")

    def publish(self, *options, package=None, status=0):
        """Publishes as the README does, and gives the script's complaint."""
        manifest = self.folder / "content.json"
        manifest.write_text(json.dumps(self.manifest))
        result = subprocess.run(
            [sys.executable, SOURCE / "scripts/publish", manifest, "--search", BUILD / "sample",
             "--keys", self.folder / "keys.json", "--cdn", self.folder / "cdn",
             "--package", package or self.package, "--host", self.server.address, *options],
            stderr=subprocess.PIPE, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def publish_tampered_module(self):
        """With the right key and a matching catalogue, so that only the package's digest tells."""
        self.module.write_bytes(self.module.read_bytes() + b"!")
        self.publish("--replace-module", package=self.folder / "unused")

    def spawn(self, command, **options):
        """Starts a process that does not outlive the test."""
        process = self.enterContext(subprocess.Popen(command, env=self.environment, **options))
        self.addCleanup(process.terminate)
        return process

    def start(self, *options, stdout=subprocess.PIPE):
        with self.log.open("w") as log:
            command = [*PROGRAM, "--data", self.data, "--package", self.package, *options]
            return self.spawn(command, stdout=stdout, stderr=log, text=True)

    def finish(self, program, status):
        """Waits for the program to end with that status, and gives its standard output."""
        output, _ = program.communicate(timeout=PATIENCE)
        self.assertEqual(program.returncode, status, self.log.read_text())
        return output
