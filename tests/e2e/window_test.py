"""The program in a real window, under a window manager, with real input."""

import json
import os
import re
import struct
import subprocess
import unittest
from dataclasses import dataclass

from harness import STARTED, ProgramTest, wait_for

# The test finds controls as a player does, by their colour on the screen (app/window/theme.h).
PRIMARY = (20, 116, 204)
BUTTON = (52, 72, 100)
FIELD = (36, 51, 72)
DIALOG = (28, 40, 58)
BAR = (92, 184, 255)

# Only the sizes that the display lists can be stored, so the display is given a second one.
SMALL = ("800", "600")


@dataclass(order=True)
class Box:
    left: int
    top: int
    right: int
    bottom: int


def layout_of(screen):
    """An XWD image's height, the length of its rows and the offset of the first."""
    header = struct.unpack(">25I", screen[:100])
    return header[5], header[12], header[0] + 12 * header[19]


def run_of(colour, length):
    return re.compile(b"(?:%s.){%d,}" % (re.escape(bytes(reversed(colour))), length), re.DOTALL)


def text_touches(screen, box):
    """Whether there is anything as red as text just left of the box."""
    _, stride, first_row = layout_of(screen)
    return any(screen[first_row + y * stride + 4 * x + 2] > 100
               for y in range(box.top, box.bottom) for x in (box.left - 2, box.left - 1))


def find_boxes(screen, colour):
    """The control-sized patches of a colour in an XWD image, from left to right and downwards."""
    height, stride, first_row = layout_of(screen)
    run = run_of(colour, 4)
    boxes = []
    for y in range(height):
        row = first_row + y * stride
        for match in run.finditer(screen, row, row + stride):
            left, right = (match.start() - row) // 4, (match.end() - row) // 4
            for box in boxes:
                if box.bottom >= y - 1 and left < box.right and right > box.left:
                    box.left, box.right, box.bottom = min(box.left, left), max(box.right, right), y
                    break
            else:
                boxes.append(Box(left, y, right, y))
    return sorted(box for box in boxes if box.bottom - box.top > 20 and box.right - box.left > 20)


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-noreset",
                    "-nolisten", "tcp", "-fbdir", self.folder], pass_fds=[write_end])
        os.close(write_end)
        with open(read_end) as display:
            self.environment["DISPLAY"] = ":" + display.readline().strip()
        self.environment.pop("WAYLAND_DISPLAY", None)
        # No graphics driver is needed. SDL loads the D-Bus library, which never frees its state.
        self.environment.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
        (self.folder / "leaks").write_text("leak:libdbus-1.so\n")
        self.environment["LSAN_OPTIONS"] = f'suppressions="{self.folder}/leaks"'

        self.run_tool("xrandr", "--newmode", "small", "0", SMALL[0], "0", "0", "0", SMALL[1], "0", "0", "0")
        self.run_tool("xrandr", "--addmode", "screen", "small")
        self.environment["HOME"] = self.environment["XDG_CONFIG_HOME"] = str(self.folder)
        self.spawn(["openbox", "--startup", "touch managed"], cwd=self.folder)
        wait_for("the window manager", (self.folder / "managed").exists)

    def run_tool(self, *command):
        return subprocess.check_output(list(map(str, command)), env=self.environment, text=True).strip()

    def screen(self):
        return (self.folder / "Xvfb_screen0").read_bytes()

    def see(self, what, counts):
        """Waits for a still screen with that many boxes of each colour, and gives them by colour."""
        self.run_tool("xdotool", "mousemove", 0, 0)  # a control under the pointer has another colour
        sightings = [None]

        def look():
            screen = self.screen()
            boxes = {colour: find_boxes(screen, colour) for colour in (PRIMARY, BUTTON, FIELD, DIALOG)}
            sightings.append(boxes)
            as_expected = all(len(boxes[colour]) == count for colour, count in counts.items())
            return as_expected and sightings[-3:] == [boxes] * 3 and boxes

        return wait_for(what, look)

    def click(self, box):
        x, y = (box.left + box.right) // 2, (box.top + box.bottom) // 2
        self.run_tool("xdotool", "mousemove", x, y, "click", 1)

    def wait_for_log(self, text):
        wait_for(text, lambda: text in self.log.read_text())

    def preferences(self):
        return json.loads((self.data / "preferences.json").read_text())

    def stored(self, setting):
        return json.loads(self.preferences()["Sorvane:Player"])[setting]

    def window_size(self):
        geometry = self.run_tool("xdotool", "getactivewindow", "getwindowgeometry")
        return re.search(r"(\d+)x(\d+)", geometry).groups()

    def quit(self, program):
        self.run_tool("xdotool", "key", "alt+F4")
        self.finish(program, 0)
        self.assertNotRegex(self.log.read_text(), r"\[(warning|error|exception)\]")

    def test_a_players_choices_are_there_at_the_next_start(self):
        sign_in = {DIALOG: 1, PRIMARY: 1, BUTTON: 1}
        home = {DIALOG: 0, PRIMARY: 0, BUTTON: 2, FIELD: 0}

        program = self.start()
        self.click(self.see("the sign-in", sign_in)[BUTTON][0])
        self.wait_for_log("用户取消登录")
        self.click(self.see("the retry button", {DIALOG: 0, PRIMARY: 1})[PRIMARY][0])
        self.click(self.see("the sign-in again", sign_in)[PRIMARY][0])
        self.wait_for_log(STARTED)

        self.click(self.see("the privacy panel", {DIALOG: 1, PRIMARY: 1, BUTTON: 0})[PRIMARY][0])
        for line in ("QuickSDK onLoginSuccess", "visit number 1", "Event logged successfully"):
            self.wait_for_log(line)

        self.click(self.see("the home screen", home)[BUTTON][0])
        fields = self.see("the settings", {FIELD: 19, PRIMARY: 0})[FIELD]
        _full_screen, vertical_sync, *_ = (box for box in fields if box.right - box.left < 50)
        self.click(vertical_sync)
        apply = self.see("the apply button", {PRIMARY: 1})[PRIMARY][0]
        self.assertFalse(self.stored("vsync"))
        self.click(apply)
        wait_for("the setting to be stored", lambda: self.stored("vsync"))

        self.run_tool("xdotool", "getactivewindow", "windowsize", *SMALL)
        wait_for("the size to be stored", lambda: self.stored("resolutionIndex") == 0)
        fields = self.see("the settings in the small window", {PRIMARY: 0})[FIELD]
        lined_up = [box for box in fields if sum(box.left == other.left for other in fields) > 1]
        self.assertGreater(len(lined_up), 10)
        self.assertEqual([box for box in lined_up if text_touches(self.screen(), box)], [])
        self.quit(program)
        chosen = self.preferences()
        self.assertEqual(chosen["PrivacyPolicy"], 1)

        program = self.start()
        self.wait_for_log("visit number 2")  # past the sign-in and the panel, with no click
        wait_for("the stored size", lambda: self.window_size() == SMALL)
        self.click(self.see("the home screen", home)[BUTTON][1])
        self.click(self.see("the harbour", {PRIMARY: 1, BUTTON: 0})[PRIMARY][0])
        self.wait_for_log("visit number 3")
        self.quit(program)
        self.assertEqual(self.preferences(), chosen)

    def sign_in(self):
        program = self.start()
        self.click(self.see("the sign-in", {DIALOG: 1, PRIMARY: 1, BUTTON: 1})[PRIMARY][0])
        return program

    def test_full_screen_switched_by_the_window_manager_is_taken_over(self):
        program = self.sign_in()
        self.wait_for_log(STARTED)
        for action in ("add", "remove", "add"):
            self.run_tool("wmctrl", "-r", "Slipway", "-b", f"{action},fullscreen")
            wait_for(f"the {action}", lambda: self.stored("fullscreen") == (action == "add"))
        self.quit(program)

    def test_a_launch_that_fails_does_not_go_on_showing_a_full_bar(self):
        self.publish_tampered_module()
        program = self.sign_in()
        self.wait_for_log("digest does not match")
        wait_for("the bar to go", lambda: not run_of(BAR, 100).search(self.screen()))
        self.run_tool("xdotool", "key", "alt+F4")
        self.finish(program, 1)


if __name__ == "__main__":
    unittest.main()
