"""Runs the real program on a virtual X display, and presses real keys."""
import os
import subprocess
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build/release"


def wait_until(condition, what, seconds=60, meanwhile=lambda: time.sleep(0.01)):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds} s for {what}")
        meanwhile()


SCREEN = (1920, 1080)


@contextmanager
def display(window_manager=True):
    """A 1920x1080 screen, with a window manager unless told otherwise, named by DISPLAY while this lasts."""
    quiet = {"stderr": subprocess.DEVNULL}
    with ExitStack() as running:
        server = running.enter_context(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "x".join(map(str, SCREEN)) + "x24", "-noreset"],
            stdout=subprocess.PIPE, text=True, **quiet))
        running.callback(server.terminate)
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        if window_manager:
            manager = running.enter_context(
                subprocess.Popen(["openbox", "--startup", "echo ready"], stdout=subprocess.PIPE, **quiet))
            running.callback(manager.terminate)
            manager.stdout.readline()
        yield


def press(*keys):
    for key in keys:
        subprocess.run(["xdotool", "keydown", key, "sleep", "0.06", "keyup", key, "sleep", "0.14"], check=True)


class Program:
    """An SDL program with a user folder of its own, whose pictures are timed from outside."""

    def __init__(self, *command):
        self.home = tempfile.TemporaryDirectory()
        self.pictures_file = Path(self.home.name) / "pictures"
        self.log_file = Path(self.home.name) / "gorvane/debug.log"
        # The display is an X server, whichever video driver the desktop around it asks SDL for.
        environment = os.environ | {"XDG_DATA_HOME": self.home.name, "SDL_AUDIODRIVER": "dummy", "LANG": "C",
                                    "SDL_VIDEODRIVER": "x11", "LD_PRELOAD": str(BUILD / "libpresent-probe.so")}
        with self.pictures_file.open("w") as pictures:
            self.started = time.time()
            self.process = subprocess.Popen(command, env=environment, stdout=pictures, cwd="/")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.home.cleanup()

    def pictures(self):
        """For each picture: when its frame began, and when it was presented."""
        return [(began, presented) for began, presented, _ in self.pictures_and_sleeps()]

    def pictures_and_sleeps(self):
        """The same, with the frames that were on time since the last picture."""
        lines = self.pictures_file.read_text().splitlines()
        # The last line may be half written.
        fields = [line.split() for line in lines]
        return [(float(began), float(presented), int(sleeps)) for began, presented, sleeps in fields if sleeps]

    def picture_times(self):
        return [presented for _, presented in self.pictures()]

    def window_size(self, title="Gorvane"):
        """Of its window as the display has it."""
        command = ["xdotool", "search", "--sync", "--name", f"^{title}$", "getwindowgeometry", "--shell"]
        fields = dict(line.split("=") for line in subprocess.run(command, capture_output=True, text=True,
                                                                  check=True).stdout.split())
        return int(fields["WIDTH"]), int(fields["HEIGHT"])

    def log(self):
        return self.log_file.read_text().splitlines() if self.log_file.exists() else []

    def scene(self):
        return next((line.split()[-1] for line in reversed(self.log()) if "[Scene] loaded" in line), None)

    def press_until(self, scene, *keys):
        wait_until(lambda: self.scene() == scene, f"the scene {scene}", meanwhile=lambda: press(*keys))
        time.sleep(1)

    def play_to_title(self):
        wait_until(self.picture_times, "the first picture")
        self.press_until("Title", "Return")

    def play_to_map(self):
        """A new game, as the first lord of the list."""
        press("Left")
        self.press_until("MainMap", "Return")

    def close_window(self):
        press("alt+F4")
        return self.process.wait(timeout=20)
