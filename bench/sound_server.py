"""The game's sound through a real sound server of the benchmark's own, a PulseAudio null sink as a desktop has one:
the idle main menu, the game and the server together, beside the dummy driver and the least that the menu's music
costs on it; and the wait from a tap to its sound.
Each through the game's own stream and through SDL's, in turns. See docs/performance.md."""

import json
import os
import select
import signal
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

MENU_LINE = "[object ChangeScreenCompletedCMD] | MainMenuScreenMed"
# Long enough for the menu's sign-in question to come to rest, and for the server to settle on its stream.
SETTLING = 4.0
# Music without its frames is decoded 2.7 s at a time: many such batches, so that the window does not catch one more by
# chance.
WATCHED = 20.0
SINK = "bench"
SINK_FORMAT = "format=float32le rate=48000 channels=2"


class SoundServer:
    """A PulseAudio server in a folder of its own, with one null sink at the game's own format."""

    def __init__(self, folder):
        socket = Path(folder) / "native"
        # What a client needs to find it; it lets anyone in, so that no cookie need be shared.
        self.environment = {"PULSE_SERVER": f"unix:{socket}"}
        command = ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--log-target=stderr", "--log-level=error", "-L", f"module-null-sink sink_name={SINK} {SINK_FORMAT}",
                   "-L", f"module-native-protocol-unix auth-anonymous=1 socket={socket}"]
        own = {"HOME": folder, "XDG_RUNTIME_DIR": folder}
        self.process = subprocess.Popen(command, env={**os.environ, **own}, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        for _ in range(100):
            if self.run("pactl", "info", check=False).returncode == 0:
                return
            time.sleep(0.05)
        self.stop()
        sys.exit("The sound server did not start")

    def run(self, *command, check=True):
        return subprocess.run(command, env={**os.environ, **self.environment}, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, check=check)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


@contextmanager
def sound_server():
    with tempfile.TemporaryDirectory(prefix="sound-server-") as folder:
        server = SoundServer(folder)
        try:
            yield server
        finally:
            server.stop()


class Usage:
    """Processor time and wake-ups of one process, all its threads, as the kernel counts them."""

    def __init__(self, pid):
        self.pid = pid
        self.start = self.read()

    def read(self):
        nanoseconds = switches = 0
        for task in Path(f"/proc/{self.pid}/task").iterdir():
            try:
                nanoseconds += int((task / "schedstat").read_text().split()[0])
                for line in (task / "status").read_text().splitlines():
                    # A thread that sleeps gives the processor up once, and wakes once.
                    if line.startswith("voluntary_ctxt_switches:"):
                        switches += int(line.split()[1])
            except FileNotFoundError:
                pass
        return time.monotonic(), nanoseconds, switches

    def since(self):
        """Percent of a core and wake-ups a second since the start."""
        (then, cpu_then, switches_then), (now, cpu_now, switches_now) = self.start, self.read()
        return 100 * (cpu_now - cpu_then) / 1e9 / (now - then), (switches_now - switches_then) / (now - then)


def read_until(stream, part, timeout=30):
    end = time.monotonic() + timeout
    buffer = b""
    while time.monotonic() < end:
        if select.select([stream], [], [], max(end - time.monotonic(), 0))[0]:
            chunk = os.read(stream.fileno(), 65536)
            if not chunk:
                break
            buffer += chunk
            if part.encode() in buffer:
                return
    sys.exit(f"The game never logged {part}")


def ogg_seconds(path):
    """The length of an Ogg Vorbis file: the sample count of its last page at the rate of its first header."""
    data = Path(path).read_bytes()
    rate = struct.unpack_from("<I", data, data.find(b"\x01vorbis") + 12)[0]
    return struct.unpack_from("<q", data, data.rfind(b"OggS") + 6)[0] / rate


def idle_menu(game, environment, server=None, come_round=False):
    """The game's share of a core and wake-ups a second at the idle main menu with its music, and the server's;
    with `come_round`, also once the music has played through once and starts again."""
    with tempfile.TemporaryDirectory(prefix="idle-menu-") as storage:
        variables = {"XDG_DATA_HOME": storage, "SDL_VIDEODRIVER": "offscreen", "BOXCAR_LOG": "1", **environment}
        # The music starts as the menu is built, a little before it is shown.
        again = ogg_seconds(game.parent / "sounds" / "music" / "menu.ogg") + SETTLING if come_round else None
        return idle([game], MENU_LINE, variables, server, again)


def idle(command, ready_line, environment, server, again=None):
    """Started with `environment` and watched once it has logged `ready_line` and settled; and with `again`, once more
    that many seconds after the line."""
    process = subprocess.Popen(command, env={**os.environ, **environment}, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    drain = None
    try:
        read_until(process.stderr, ready_line)
        ready = time.monotonic()
        # The log goes on; it must not fill its pipe.
        drain = subprocess.Popen(["cat"], stdin=process.stderr, stdout=subprocess.DEVNULL)
        time.sleep(SETTLING)
        server_pid = server.process.pid if server and "PULSE_SERVER" in environment else None
        measured = watch(process.pid, server_pid)
        if again:
            time.sleep(max(0.0, ready + again - time.monotonic()))
            measured.update({f"{part} come round": value for part, value in watch(process.pid, server_pid).items()})
        return measured
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=20)
        if drain:
            drain.wait(timeout=20)


def watch(game_pid, server_pid):
    game = Usage(game_pid)
    server = Usage(server_pid) if server_pid else None
    time.sleep(WATCHED)
    measured = {"game": game.since()}
    if server:
        measured["server"] = server.since()
    return measured


def ways(server):
    """The ways to reach a sound server measured side by side: the game's own stream, and SDL's with and without a
    stream latency asked through the environment; and beside them the dummy driver, which nothing hears."""
    through = {**server.environment, "SDL_AUDIODRIVER": "pulseaudio"}
    sdl = {**through, "BOXCAR_SOUND_OUTPUT": "sdl"}
    return {
        "dummy": {"SDL_AUDIODRIVER": "dummy"},
        "stream": through,
        "sdl": sdl,
        "sdl-latency": {**sdl, "PULSE_LATENCY_MSEC": "128"},
    }


def idle_menus(build, server):
    """For each way, the medians of the game's and the server's share of a core and wake-ups a second, and beside
    them the floor program's on the dummy driver. All take turns, twice, so that the machine's moods fall on all."""
    game = build / "app" / "boxcar-holdem"
    floor = [build / "bench" / "sound-floor", build / "app" / "sounds" / "music" / "menu.ogg"]
    runs = {}
    for _ in range(2):
        for name, environment in ways(server).items():
            print(f"Measuring the idle main menu, {name}", file=sys.stderr)
            runs.setdefault(name, []).append(idle_menu(game, environment, server, come_round=name == "stream"))
        print("Measuring the idle menu's floor", file=sys.stderr)
        runs.setdefault("floor", []).append(idle(floor, "playing", {"SDL_AUDIODRIVER": "dummy"}, None))

    def median(name, part, index):
        values = sorted(run[part][index] for run in runs[name] if part in run)
        return values[len(values) // 2] if values else 0.0

    return {name: {f"{part}{round_}{suffix}": median(name, f"{part}{round_}", index)
                   for part in ("game", "server") for round_ in ("", " come round")
                   for index, suffix in ((0, ""), (1, "Wakes"))}
            for name in runs}


def taps_to_sound(bench, server):
    """From a request to the sink's taking its sound, each way, by `sound-bench`."""
    print("Measuring from a tap to its sound", file=sys.stderr)
    command = [bench, "--benchmark_format=json"]
    environment = {**os.environ, **server.environment, "BOXCAR_BENCH_MONITOR": SINK + ".monitor"}
    output = subprocess.run(command, env=environment, stdout=subprocess.PIPE, check=True).stdout
    results = json.loads(output)["benchmarks"]
    for result in results:
        if result.get("error_occurred"):
            sys.exit(f"{result['name']}: {result['error_message']}")
    return {result["name"].split("/")[1]: result for result in results}


def figures(build):
    """Rows of bench/run: a figure's name, value, target and whether that is met (None where there is no target)."""
    with sound_server() as server:
        idle = idle_menus(build, server)
        taps = taps_to_sound(build / "bench" / "sound-bench", server)

    def note(name, value):
        return "  " + name, value, "", None

    def both(way, round_=""):
        measured = idle[way]
        return measured[f"game{round_}"] + measured[f"server{round_}"]

    def usage(way, round_=""):
        measured = idle[way]
        return (f"{measured[f'game{round_}']:.2f} + {measured[f'server{round_}']:.2f} %, "
                f"{measured[f'game{round_}Wakes']:.0f} + {measured[f'server{round_}Wakes']:.0f} a s")

    stream, sdl = taps["0"], taps["1"]
    # No longer than through SDL's stream in the same run, within what the means of one run's taps vary.
    slack = 2
    than_sdl = f"SDL's + {slack} ms or less"
    return [
        ("Idle menu through a sound server", f"{both('stream'):.2f} %", "1.5 % or less", both("stream") <= 1.5),
        note("game + server, wake-ups", usage("stream")),
        ("The same once the music has come round", f"{both('stream', ' come round'):.2f} %", "1.5 % or less",
         both("stream", " come round") <= 1.5),
        note("game + server, wake-ups", usage("stream", " come round")),
        note("dummy driver, same run", f"{idle['dummy']['game']:.2f} %, {idle['dummy']['gameWakes']:.0f} a s"),
        note("its floor: the music alone", f"{idle['floor']['game']:.2f} %, {idle['floor']['gameWakes']:.0f} a s"),
        note("SDL's stream", usage("sdl")),
        note("SDL's, 128 ms asked", usage("sdl-latency")),
        ("Tap to the sound server, mean", f"{stream['takenMs']:.0f} ms", than_sdl,
         stream["takenMs"] <= sdl["takenMs"] + slack),
        ("Tap to the sound server, slowest", f"{stream['takenMaxMs']:.0f} ms", than_sdl,
         stream["takenMaxMs"] <= sdl["takenMaxMs"] + slack),
        note("SDL's stream, same run", f"{sdl['takenMs']:.0f} ms, {sdl['takenMaxMs']:.0f} ms"),
        note("SDL's, 128 ms asked", f"{taps['2']['takenMs']:.0f} ms, {taps['2']['takenMaxMs']:.0f} ms"),
        note("played, ours and SDL's", f"{stream['playedMs']:.0f} and {sdl['playedMs']:.0f} ms, "
                                       f"slowest {stream['playedMaxMs']:.0f} and {sdl['playedMaxMs']:.0f} ms"),
        ("Taps not heard", f"{stream['missed']:.0f} of {stream['taps']:.0f}", "none", stream["missed"] == 0),
    ]


if __name__ == "__main__":
    # These figures alone, of a release build already made.
    for row in figures(Path(__file__).resolve().parent.parent / "build" / "release"):
        print(row)
