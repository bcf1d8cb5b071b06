"""The launch, headless."""

import json
import os
import pty
import signal
import unittest

from harness import STARTED, ProgramTest, object_name, wait_for


class LaunchTest(ProgramTest):
    def launch(self, status=0, *options):
        output = self.finish(self.start("--headless", *options), status)
        self.assertEqual(STARTED in self.log.read_text(), status == 0)
        return output

    def closing_line(self):
        return self.log.read_text().splitlines()[-1]

    def add_item(self, address, text):
        self.manifest["items"].append({"address": address, "text": text, "labels": ["scenes"]})

    def start_stalled_download(self):
        """Gives a program that has all but one item, and half of that one."""
        big = "x" * 1_000_000
        self.add_item("big", big)
        self.publish()
        self.server.stalled = object_name(big)
        program = self.start("--headless")
        objects = self.data / "content-cache/objects"
        wait_for("the small items", lambda: all(
            (objects / object_name(text)).exists() for text in ("StartScene", "HarbourScene")))
        wait_for("half of the big one", lambda: any(
            file.stat().st_size for file in objects.glob(f"{self.server.stalled}.partial-*")))
        return program

    def leftovers(self):
        return list(self.data.rglob("*.partial-*"))

    def test_each_launch_fetches_only_what_it_lacks(self):
        shown = self.launch()
        self.assertRegex(shown, r"\[#{24}\] Load Complete! \d+\.\d\d MB downloaded\.\n")
        log = self.log.read_text()
        self.assertIn("CopyStreamingAssetsToPersistent", log)
        self.assertNotRegex(log, r"\[(warning|error|exception)\]")
        settings = json.loads((self.package / "build_settings.json").read_text())
        for secret in ("module_key", "module_iv", "account_client_token", "analytics_app_key"):
            self.assertNotIn(settings[secret], log + shown)
        # The hash, the game-code module and two scenes. The package had the rest.
        self.assertEqual(len(self.server.take_requests()), 4)

        self.launch()
        self.assertEqual(self.server.take_requests(), ["catalog.hash"])

        self.add_item("news", "A new island!")
        self.publish(package=self.folder / "unused")
        self.launch()
        catalog = (self.data / "content-cache/catalog.hash").read_text().strip()
        self.assertEqual(self.server.take_requests(),
                         ["catalog.hash", catalog, object_name("A new island!")])
        self.assertEqual(self.server.uncached, {"catalog.hash"})

        self.server.stop()
        self.launch()

    def test_a_kill_in_mid_download_loses_only_the_unfinished_item(self):
        program = self.start_stalled_download()
        program.kill()
        self.finish(program, -signal.SIGKILL)

        unfinished, self.server.stalled = self.server.stalled, None
        self.server.take_requests()
        self.launch()
        self.assertEqual(self.server.take_requests(), ["catalog.hash", unfinished])
        self.assertEqual(self.leftovers(), [])

    def test_signals_end_a_download_cleanly(self):
        for number in (signal.SIGINT, signal.SIGTERM):
            self.data = self.folder / number.name
            self.manifest["items"] = [i for i in self.manifest["items"] if i["address"] != "big"]
            program = self.start_stalled_download()
            program.send_signal(number)
            self.finish(program, 128 + number)
            self.assertNotIn("no byte arrived", self.log.read_text())
            self.assertEqual(self.leftovers(), [])

    def test_a_tampered_module_never_runs(self):
        self.publish_tampered_module()
        self.launch(1)
        self.assertRegex(self.closing_line(), '"game.so.enc".* digest does not match')

    def test_a_first_launch_without_a_server_says_why_it_stops(self):
        self.server.stop()
        self.launch(1)
        self.assertIn("Failed to connect", self.log.read_text())
        self.assertIn('"game.so.enc" has not been fetched', self.closing_line())

    def test_the_stored_override_is_where_content_comes_from(self):
        self.data.mkdir()
        (self.data / "preferences.json").write_text('{"cdn_url": "nowhere"}')
        self.launch(1)
        self.assertIn('the base address "nowhere" is not', self.log.read_text())
        self.assertEqual(self.server.take_requests(), [])

    def test_a_publication_that_would_lock_players_out_is_refused(self):
        def seen_by_players():
            files = [*(self.folder / "cdn").rglob("catalog.hash"), *self.package.rglob("*")]
            return {file: file.read_bytes() for file in files if file.is_file()}

        def expect_refusal(complaint, *options):
            self.assertRegex(self.publish(*options, status=1), complaint)
            self.assertEqual(seen_by_players(), before)

        before = seen_by_players()
        items = self.manifest["items"]
        for spoilt, complaint in [
                ([*items, {"address": "a", "text": "", "labels": "l"}], "labels are a list"),
                ([*items, {"address": "a" * (16 << 20), "text": ""}], "clients accept"),
                ([*items, {"address": "[" * (1 << 20), "text": ""}], "clients accept"),
                *(([item for item in items if item["address"] != address], f'without "{address}"')
                  for address in ("Start", "game.so.enc", "core.so", "system.so", "system_core.so"))]:
            self.manifest["items"] = spoilt
            expect_refusal(complaint)
        self.manifest["items"] = items

        keys = (self.folder / "keys.json").rename(self.folder / "kept elsewhere")
        expect_refusal("no keys file.*--create-keys")
        expect_refusal("other keys.*--replace-module", "--create-keys")
        self.assertFalse((self.folder / "keys.json").exists())
        keys.rename(self.folder / "keys.json")

        self.module.write_bytes(b"the next version")
        expect_refusal("another module.*--replace-module")
        self.module.unlink()
        expect_refusal("no file game.so", "--replace-module")
        self.launch()

    def test_a_bad_set_up_exits_with_2(self):
        self.launch(2, "--fast")
        self.assertIn("--fast", self.log.read_text())

        self.data.write_text("a file")
        self.launch(2)
        self.assertIn("data folder", self.closing_line())

        self.manifest["settings"]["analytics_app_key"] = "too-short"
        self.publish()
        self.launch(2)
        self.assertIn('"analytics_app_key" must be', self.closing_line())

    def test_without_a_display_a_terminal_gets_one_redrawn_line(self):
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.environment.pop(name, None)
        ours, theirs = pty.openpty()
        self.finish(self.start(stdout=theirs), 0)
        os.close(theirs)
        shown = b""
        while not shown.endswith(b"\n"):
            shown += os.read(ours, 4096)
        os.close(ours)
        self.assertRegex(shown, rb"^\r\x1b\[K.*Checking for updates.*\r\x1b\[K.*Load Complete")


if __name__ == "__main__":
    unittest.main()
