#!/usr/bin/env python3
"""Fails on an include that crosses the layers of docs/architecture.md.

The targets already keep a layer from linking what lies above it, but every target sees all of src/, so a header of
a higher layer would still compile. The check reads what the compiler opens: every compilation of the build, with
its own switches (so the configuration's macros decide which includes count), the generated sources among them, and
every header of ours alone with the switches of its nearest source. Each opened file is known by its real path, so a
link names what it points to, and by its folder, not by how its name ends.

    check-layers.py <source dir> <build dir>            checks the build
    check-layers.py --plants <source dir> <build dir>   plants crossings in a copy and expects each to be caught
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# What the files of each top-level folder may reach, by folder. The rows follow the targets of src/CMakeLists.txt.
BASE = ["base"]
COMMON = ["log", "utils", "base"]
LIBRARY = ["lang", "api", "resource", "asset", "sound", "extensions", *COMMON, "platform"]
GAME = ["game", "poker", "records", *LIBRARY]
ALL_FOLDERS = ["base", "records", "platform", "log", "utils", "lang", "api", "resource", "asset", "sound",
               "extensions", "poker", "game", "main"]
SEES = {"base": BASE, "records": ["records", *BASE], "platform": ["platform", *BASE], "poker": ["poker", "records",
                                                                                               *COMMON],
        "game": GAME, "main": GAME,
        # The tests, the tools and the build's own sources (cmake/, such as the sanitizers' settings) may take what they
        # like from src/, but nothing of src/ reaches them.
        "tests": [*ALL_FOLDERS, "tests"], "bench": [*ALL_FOLDERS, "tests", "bench"], "tools": [*ALL_FOLDERS, "tools"],
        "cmake": [*ALL_FOLDERS, "cmake"]}
for folder in ("log", "utils"):
    SEES[folder] = COMMON
for folder in ("lang", "api", "resource", "asset", "sound", "extensions"):
    SEES[folder] = LIBRARY

# Outside platform/ (and the tests and tools, which drive it) a file reaches no foreign header but the standard
# library's and, for the layers that link them, the two data formats.
FOREIGN_ANYWHERE = {"platform", "tests", "bench", "tools", "cmake"}
DATA_FORMATS = ["nlohmann/json.hpp", "nlohmann/json_fwd.hpp", "pugixml.hpp"]
FOREIGN = {folder: DATA_FORMATS for folder in ("lang", "api", "resource", "asset", "sound", "extensions", "game",
                                               "main")}

# Inside game/, the views lie above the topics. A topic (its proxies, commands and records) reaches no view but the
# records and name lists that both share; only the facade and the runner, which register the mediators, see them all.
VIEWS = "game/view/"
UI = "game/view/ui/"
MEDIATORS = "game/view/med/"
VIEW_HEADERS_TOPICS_SEE = {
    "game/view/ui/TutorialPopupDataVO.hpp",
    "game/view/med/ControlledTriggerList.hpp",
    "game/view/med/popup/InteractiveInformationParams.hpp",
    "game/view/med/popup/PopupQueueParamVO.hpp",
    # What a phone's services would draw themselves: the links and services show notices there.
    "game/view/med/popup/ServicePanels.hpp",
}
FILES_THAT_WIRE_VIEWS = {"game/GameFacade.cpp", "game/GameRunner.cpp"}
# A view of view/ui retrieves no proxy, runs no command, knows no mediator and keeps no betting rule: its mediator
# hands it values and hears its events, and its fonts and colours are in game/asset/Theme.hpp. These are what it may
# see of its mediator.
MEDIATOR_HEADERS_VIEWS_SEE = {"game/view/med/ControlledTriggerList.hpp",
                              "game/view/med/popup/InteractiveInformationParams.hpp"}
# The framework's kinds: a header that declares a class of one of these, however far down its bases, is of it.
KINDS = {"Proxy": "a view retrieves no proxy", "Command": "a view runs no command",
         "Mediator": "a view knows no mediator"}
SOURCE_SUFFIXES = (".cpp", ".hpp", ".h", ".inc")


def folder_of(relative):
    """The folder whose rules a file of ours follows: src/<folder>/..., or tests, tools, bench."""
    parts = relative.split("/")
    if parts[0] == "src":
        return parts[1] if len(parts) > 2 else "main"
    return parts[0]


class Kinds:
    """Which of our headers declare a proxy, a command or a mediator, from the classes and their bases."""

    DECLARATION = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{")

    def __init__(self, root, headers):
        bases, declared = {}, {}
        for header in headers:
            with open(os.path.join(root, header), encoding="utf-8", errors="replace") as text:
                for name, base_list in self.DECLARATION.findall(text.read()):
                    names = re.findall(r"(?:public|protected|private)?\s*([\w:]+)(?:<[^>]*>)?", base_list)
                    bases[name] = [base.split("::")[-1] for base in names if base]
                    declared.setdefault(header, []).append(name)
        self._bases = bases
        self.of = {}
        for header, names in declared.items():
            kinds = {kind for name in names for kind in self._kinds(name, set())}
            if kinds:
                self.of[header] = kinds

    def _kinds(self, name, seen):
        if name in seen:
            return set()
        seen.add(name)
        found = {name} & set(KINDS)
        for base in self._bases.get(name, []):
            found |= self._kinds(base, seen)
        return found


def game_problem(relative, header, kinds):
    short, short_header = relative[len("src/"):], header[len("src/"):]
    if short.startswith(UI):
        if header in kinds.of and not short_header.startswith(UI):
            return KINDS[sorted(kinds.of[header])[0]]
        if short_header.startswith(MEDIATORS) and short_header not in MEDIATOR_HEADERS_VIEWS_SEE:
            return "a view knows no mediator"
        if short_header.startswith("poker/table/"):
            return "a view keeps no betting rule: the engine's table is its mediator's to ask"
        if short_header == "game/GameFacade.hpp":
            return "a view sends nothing through the facade: its mediator does"
    elif (not short.startswith(VIEWS) and short_header.startswith(VIEWS)
          and short_header not in VIEW_HEADERS_TOPICS_SEE and short not in FILES_THAT_WIRE_VIEWS):
        return "game topics see no view"
    return None


def compiler_arguments(entry):
    """The compilation of an entry of compile_commands.json, without its launcher."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    index = 0
    if os.path.basename(arguments[0]) == "env":
        index = 1
        while "=" in arguments[index]:
            index += 1
    if os.path.basename(arguments[index]) == "ccache":
        index += 1
    return arguments[index:]


def preprocessing(arguments, file, header):
    """The same compilation, stopped after the preprocessor, with the tree of opened files on its error output."""
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
        elif argument in ("-c", "-MD", "-MMD", "-Werror") or argument == file:
            continue
        else:
            kept.append(argument)
    return [*kept, "-E", "-H", "-w", "-o", os.devnull, *(["-x", "c++"] if header else []), file]


class Checker:
    def __init__(self, root, build, jobs=3):
        self.root = os.path.realpath(root)
        self.build = os.path.realpath(build)
        self.jobs = jobs
        self.cache_file = os.path.join(self.build, "include-trees.json")
        self.crossings = []

    def ours(self, relative):
        return relative.split("/")[0] in ("src", "tests", "tools", "bench") and relative.endswith(SOURCE_SUFFIXES)

    def relative(self, path):
        return os.path.relpath(path, self.root)

    def is_inside(self, path, directory):
        return os.path.commonpath([path, directory]) == directory

    def units(self):
        """Every compilation of the build, and every file of ours that none compiles, each with its switches."""
        with open(os.path.join(self.build, "compile_commands.json"), encoding="utf-8") as commands:
            entries = json.load(commands)
        units, compiled = {}, set()
        by_area, searched = {}, []
        for entry in entries:
            file = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
            arguments = compiler_arguments(entry)
            for index, argument in enumerate(arguments):
                found = [argument] if argument.startswith("-I") else []
                if argument == "-isystem":
                    found = ["-I" + arguments[index + 1]]
                searched += [directory for directory in found if directory not in searched]
            units[(file, tuple(arguments))] = (entry["directory"], file, arguments, False)
            compiled.add(file)
            if self.is_inside(file, self.root) and not self.is_inside(file, self.build):
                by_area.setdefault(self.relative(file).split("/")[0], []).append((self.relative(file), entry,
                                                                                  arguments))
        for area in ("src", "tests", "tools", "bench"):
            for directory, _, names in os.walk(os.path.join(self.root, area)):
                for name in sorted(names):
                    path = os.path.join(directory, name)
                    relative = self.relative(path)
                    if not relative.endswith(SOURCE_SUFFIXES) or os.path.realpath(path) in compiled:
                        continue
                    # The nearest compiled source of the same area lends its switches.
                    candidates = by_area.get(area) or by_area["src"]
                    nearest = max(candidates, key=lambda candidate: len(os.path.commonprefix([candidate[0],
                                                                                              relative])))
                    # It also finds every header that the game's libraries offer, so that the check, not a missing
                    # directory, says which it may open.
                    arguments = [argument if argument != nearest[1]["file"] else path for argument in nearest[2]]
                    units[(path, ())] = (nearest[1]["directory"], path, [*arguments, *searched],
                                         not relative.endswith(".cpp"))
        return list(units.values())

    def tree(self, unit, cache):
        directory, file, arguments, header = unit
        command = preprocessing(arguments, file, header)
        key = hashlib.sha1(json.dumps([directory, command]).encode()).hexdigest()
        held = cache.get(key)
        if held and all(os.path.exists(path) and os.path.getmtime(path) == stamp for path, stamp in held["read"]):
            return key, held
        run = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"{file} does not preprocess:\n{run.stderr}")
        lines = [line for line in run.stderr.splitlines() if re.match(r"^\.+ ", line)]
        read = sorted({os.path.realpath(os.path.join(directory, line.split(" ", 1)[1])) for line in lines} | {file})
        return key, {"lines": lines, "read": [(path, os.path.getmtime(path)) for path in read]}

    def report(self, text):
        self.crossings.append(text)

    def check_unit(self, unit, lines, kinds, standard_library):
        directory, file, _, _ = unit
        if self.is_inside(file, self.build) or not self.is_inside(file, self.root):
            # A generated source follows the layer of the header of ours that it implements: the first it opens.
            first = next((os.path.realpath(os.path.join(directory, line.split(" ", 1)[1])) for line in lines
                          if line.startswith(". ")), None)
            if not first or not self.is_inside(first, self.root) or self.is_inside(first, self.build):
                return
            relative = self.relative(first)
            name = os.path.relpath(file, self.build)
        else:
            relative = self.relative(file)
            name = relative
        folder = folder_of(relative)
        if folder not in SEES:
            self.report(f"{name}: the folder {folder} belongs to no layer")
            return
        opened = {0: name}
        foreign_depth = None
        for line in lines:
            depth = line.index(" ")
            # What a foreign header opens in turn is its own affair.
            if foreign_depth is not None and depth > foreign_depth:
                continue
            foreign_depth = None
            parent = opened.get(depth - 1, name)
            raw = line[depth + 1:]
            written = os.path.normpath(os.path.join(directory, raw))
            path = os.path.realpath(written)
            if self.is_inside(path, self.build):
                # Made by the build from a list of ours: it is looked through, as a part of the file that opens it.
                opened[depth] = os.path.relpath(path, self.build)
                continue
            if self.is_inside(path, self.root) and self.ours(self.relative(path)):
                header = self.relative(path)
                opened[depth] = header
                if os.path.normpath(raw) != raw:
                    self.report(f"{parent}: includes {header} by {raw}: name a header straight from src/ or tests/")
                elif written != path:
                    self.report(f"{parent}: includes {header} by the link {self.relative(written)}: name the "
                                "header itself")
                top = folder_of(header)
                if top not in SEES[folder]:
                    self.report(f"{name}: reaches {header} (through {parent}): {folder}/ may not see {top}/")
                elif folder == "game" and relative != header:
                    problem = game_problem(relative, header, kinds)
                    if problem:
                        self.report(f"{name}: reaches {header} (through {parent}): {problem}")
            else:
                foreign_depth = depth
                opened[depth] = path
                if folder in FOREIGN_ANYWHERE or os.path.dirname(path) == standard_library:
                    continue
                if not any(path.endswith("/" + allowed) for allowed in FOREIGN.get(folder, [])):
                    self.report(f"{name}: reaches {path} (through {parent}): {folder}/ may not include it")

    def standard_library(self, compiler, directory):
        probe = subprocess.run([compiler, "-std=c++20", "-x", "c++", "-E", "-H", "-", "-o", os.devnull],
                               input="#include <vector>\n", capture_output=True, text=True, cwd=directory,
                               check=True)
        line = next(line for line in probe.stderr.splitlines() if line.startswith(". ") and line.endswith("/vector"))
        return os.path.dirname(os.path.realpath(line[2:]))

    def run(self, only=None):
        units = self.units()
        if only is not None:
            units = [unit for unit in units if only(unit[1])]
        headers = [self.relative(os.path.join(directory, name)) for area in ("src",)
                   for directory, _, names in os.walk(os.path.join(self.root, area)) for name in names
                   if name.endswith((".hpp", ".h"))]
        kinds = Kinds(self.root, headers)
        try:
            with open(self.cache_file, encoding="utf-8") as held:
                cache = json.load(held)
        except (OSError, ValueError):
            cache = {}
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            trees = list(pool.map(lambda unit: self.tree(unit, cache), units))
        fresh = dict(trees)
        if only is None:
            with open(self.cache_file, "w", encoding="utf-8") as held:
                json.dump(fresh, held)
        standard_library = self.standard_library(units[0][2][0], units[0][0])
        for unit, (key, _) in zip(units, trees):
            self.check_unit(unit, fresh[key]["lines"], kinds, standard_library)
        return sorted(set(self.crossings))


# Each plant writes a crossing in a copy of the sources, in a way that some check has missed: its file, the text added
# to the file's end (or the link made there), and what the report must name.
# A plant under a macro is read only as the build's switches set it: under `#ifdef` where they define it, else under
# `#ifndef`, so that a check blind to the switches misses it in the build that defines it.
CONFIGURATION_MACROS = {
    "NDEBUG": lambda switches: "-DNDEBUG" in switches,
    "__OPTIMIZE__": lambda switches: any(re.fullmatch(r"-O[1-3sgz]?|-Ofast", switch) for switch in switches),
    "__SANITIZE_ADDRESS__": lambda switches: any(re.fullmatch(r"-fsanitize=.*address.*", switch)
                                                 for switch in switches),
}
PLANTS = [
    ("under a macro of the optimised builds", "src/poker/RoundObj.cpp", ("NDEBUG", "#include \"game/GameFacade.hpp\"\n"),
     "poker/ may not see game/"),
    ("under a macro that the optimiser sets", "src/records/CardDataVO.hpp",
     ("__OPTIMIZE__", "#include \"poker/PokerModel.hpp\"\n"), "records/ may not see poker/"),
    ("under a macro of the sanitized builds", "src/base/Numbers.cpp",
     ("__SANITIZE_ADDRESS__", "#include \"log/Logger.hpp\"\n"), "base/ may not see log/"),
    ("through a link", "src/game/view/ui/ColoredText.cpp", "#include \"game/view/ui/PlantedLink.hpp\"\n",
     "a view retrieves no proxy"),
    ("in the generated embedded files", "cmake/EmbeddedFiles.cpp.in", "#include \"game/GameFacade.hpp\"\n",
     "platform/ may not see game/"),
    ("of a mediator whose name says nothing", "src/game/view/ui/ColoredText.cpp",
     "#include \"game/view/med/PlantedWatcher.hpp\"\n", "a view knows no mediator"),
    ("of a mediator that lives among the topics", "src/game/view/ui/ColoredText.cpp",
     "#include \"game/tutorial/TutorialStepListener.hpp\"\n", "a view knows no mediator"),
    ("of a proxy whose name says nothing", "src/game/view/ui/ColoredText.cpp",
     "#include \"game/pokergame/PlantedTable.hpp\"\n", "a view retrieves no proxy"),
]
PLANTED_FILES = {
    "src/game/view/med/PlantedWatcher.hpp": "#pragma once\n#include \"platform/mvc/Mediator.hpp\"\n",
    "src/game/pokergame/PlantedTable.hpp": "#pragma once\n#include \"game/pokergame/PokerGameProxy.hpp\"\n"
                                           "namespace boxcar {\nclass PlantedTable : public PokerGameProxy {};\n}\n",
}
PLANTED_LINKS = {"src/game/view/ui/PlantedLink.hpp": "../../pokergame/PokerGameProxy.hpp"}


def plant(root, build):
    """Copies the sources and the build's commands, plants each crossing alone and expects the check to name it."""
    root, build = os.path.realpath(root), os.path.realpath(build)
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = os.path.realpath(scratch)
        copy, copied_build = os.path.join(scratch, "source"), os.path.join(scratch, "build")
        for area in ("src", "cmake"):
            shutil.copytree(os.path.join(root, area), os.path.join(copy, area), symlinks=True)
        os.makedirs(copied_build)
        # The precompiled header that every compilation opens first.
        for directory, _, names in os.walk(build):
            for name in names:
                if name.startswith("cmake_pch.hxx") and not name.endswith(".gch"):
                    relative = os.path.relpath(os.path.join(directory, name), build)
                    os.makedirs(os.path.dirname(os.path.join(copied_build, relative)), exist_ok=True)
                    shutil.copy(os.path.join(directory, name), os.path.join(copied_build, relative))
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
            entries = json.load(commands)
        for entry in entries:
            for field in ("directory", "command", "file"):
                entry[field] = entry[field].replace(build, copied_build).replace(root, copy)
        for relative, text in PLANTED_FILES.items():
            with open(os.path.join(copy, relative), "w", encoding="utf-8") as planted:
                planted.write(text)
        for relative, target in PLANTED_LINKS.items():
            os.symlink(target, os.path.join(copy, relative))
        for directory in {entry["directory"] for entry in entries}:
            os.makedirs(directory, exist_ok=True)
        with open(os.path.join(copied_build, "compile_commands.json"), "w", encoding="utf-8") as commands:
            json.dump(entries, commands)
        embedded = os.path.join(copied_build, "src", "boxcar-embedded.cpp")
        os.makedirs(os.path.dirname(embedded), exist_ok=True)
        switches = next(compiler_arguments(entry) for entry in entries if "/src/" in entry["file"])
        for what, relative, text, expected in PLANTS:
            if isinstance(text, tuple):
                macro, include = text
                text = f"#if{'def' if CONFIGURATION_MACROS[macro](switches) else 'ndef'} {macro}\n{include}#endif\n"
            target = os.path.join(copy, relative)
            with open(target, encoding="utf-8") as original:
                before = original.read()
            with open(target, "a", encoding="utf-8") as planted:
                planted.write("\n" + text)
            # The build makes the embedded files' source from its template; so does the copy.
            with open(os.path.join(copy, "cmake", "EmbeddedFiles.cpp.in"), encoding="utf-8") as template:
                body = template.read().replace("@BLOBS@", "").replace("@ROWS@", "")
            with open(embedded, "w", encoding="utf-8") as source:
                source.write(body)
            planted_file = os.path.realpath(target) if not relative.endswith(".in") else embedded
            touched = {planted_file, *(os.path.join(copy, name) for name in (*PLANTED_FILES, *PLANTED_LINKS))}
            checker = Checker(copy, copied_build)
            crossings = checker.run(only=lambda file, touched=touched: file in touched or file.startswith(
                os.path.join(copy, "src", "game", "view", "ui", "ColoredText")))
            caught = [crossing for crossing in crossings if expected in crossing]
            print(f"{'caught' if caught else 'MISSED'}: an include {what}" + (f": {caught[0]}" if caught else ""))
            if not caught:
                failures.append(what)
            with open(target, "w", encoding="utf-8") as original:
                original.write(before)
    return failures


def main(arguments):
    if arguments[0] == "--plants":
        missed = plant(arguments[1], arguments[2])
        if missed:
            sys.exit(f"{len(missed)} planted crossings passed the check")
        return
    crossings = Checker(arguments[0], arguments[1]).run()
    for crossing in crossings:
        print(crossing)
    if crossings:
        sys.exit(f"{len(crossings)} includes cross the layers")


if __name__ == "__main__":
    main(sys.argv[1:])
