#!/usr/bin/env python3
"""Runs clang-tidy with the checks in .clang-tidy over every source file of a build folder.

A file that passed is remembered by the hash of its preprocessed text, of its compile command, of every .clang-tidy
and of clang-tidy's version, so that the next run checks again only what a change can have touched, headers
included. The checkout's own path is left out of the hash, so that every checkout on a machine shares what passed,
under ${XDG_CACHE_HOME:-~/.cache}/vyx-revenax/tidy-passed.

    tools/tidy.py BUILD_FOLDER
"""

import concurrent.futures
import hashlib
import json
import os
import pathlib
import random
import shlex
import subprocess
import sys

TIDY = "clang-tidy-19"
CHECKED = ("src", "tools", "tests")


def checked_sources(root, build):
    with open(build / "compile_commands.json", encoding="utf-8") as commands:
        entries = json.load(commands)
    folders = tuple(str(root / folder) + os.sep for folder in CHECKED)
    return [entry for entry in entries if entry["file"].startswith(folders)]


def tidy_configs(root):
    """Every .clang-tidy that a checked file can be read under, the checkout's own and its folders'."""
    below = (config for folder in CHECKED for config in (root / folder).rglob(".clang-tidy"))
    return [root / ".clang-tidy"] + sorted(below)


def preprocessing(command):
    """The compile command, turned into one that prints the preprocessed text with its comments, which
    NOLINT and argument comments make count: a precompiled header is read as the headers that it was made of."""
    words, kept = shlex.split(command), []
    skip = 0
    for index, word in enumerate(words):
        if skip:
            skip -= 1
        elif word == "-Xclang" and words[index + 1 : index + 2] == ["-include-pch"]:
            skip = 3
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
        elif word not in ("-c", "-MD", "-MMD"):
            kept.append(word)
    return kept + ["-E", "-C", "-o", "-"]


def fingerprint(entry, root, salt):
    text = subprocess.run(preprocessing(entry["command"]), cwd=entry["directory"], capture_output=True, check=True)
    here = str(root).encode()
    seen = (entry["file"] + "\n" + entry["command"]).encode() + text.stdout
    return hashlib.sha256(salt + seen.replace(here, b"")).hexdigest()


def tidy(entry, root, build, salt, passed):
    stamp = passed / fingerprint(entry, root, salt)
    if stamp.exists():
        return None
    found = subprocess.run([TIDY, "-p", str(build), "-quiet", entry["file"]], capture_output=True, text=True)
    if found.returncode != 0:
        return found.stdout + found.stderr
    stamp.touch()
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    root = pathlib.Path(__file__).resolve().parent.parent
    build = pathlib.Path(sys.argv[1]).resolve()
    cache = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache")
    passed = cache / "vyx-revenax" / "tidy-passed"
    passed.mkdir(parents=True, exist_ok=True)
    version = subprocess.run([TIDY, "--version"], capture_output=True, check=True).stdout
    salt = version + b"".join(config.read_bytes() for config in tidy_configs(root))

    sources = checked_sources(root, build)
    random.shuffle(sources)  # so that checkouts checked at once share their work rather than repeat it
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        findings = [found for found in pool.map(lambda entry: tidy(entry, root, build, salt, passed), sources) if found]
    for found in findings:
        print(found, end="")
    print(f"clang-tidy: {len(sources)} files, {len(findings)} with findings")
    sys.exit(1 if findings else 0)


if __name__ == "__main__":
    main()
