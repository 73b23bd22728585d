#!/usr/bin/env python3
"""Fails when a program carries any piece of the test support.

    no_test_support.py NM PROGRAM ROOT

The test support is tests/support and every testing library of the platform layer (a
folder named testing under platform/). Every class, struct, union, enum and function that
their files declare at namespace scope is looked for, by its qualified name, among the
symbols that `nm -C --defined-only` lists for PROGRAM (a name the program only imports, such
as the C library's open that a test seam replaces, is not carried by it). Helpers in an unnamed namespace are left out: they
come into a program only with the named parts of their file."""

import pathlib
import re
import subprocess
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\S")
# Comments, literals and preprocessor lines hold no declarations, and their braces and
# parentheses must not count.
NOISE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(\s]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'|^[ \t]*#(?:\\\n|[^\n])*",
    re.S | re.M)
KEYWORDS = {"class", "struct", "union", "enum"}


def without_template_heads(tokens):
    while tokens[:2] == ["template", "<"]:
        depth, i = 0, 1
        for i in range(1, len(tokens)):
            depth += {"<": 1, ">": -1}.get(tokens[i], 0)
            if depth == 0:
                break
        tokens = tokens[i + 1:]
    return tokens


def declared_name(tokens, opens_block):
    """The type or function that a statement at namespace scope declares, if any."""
    tokens = without_template_heads(tokens)
    if not tokens or tokens[0] in ("using", "typedef", "static_assert", "friend"):
        return None
    # The first parenthesis outside template arguments: a function's parameters.
    paren, depth = len(tokens), 0
    for i, t in enumerate(tokens):
        depth += {"<": 1, ">": -1}.get(t, 0)
        if t == "(" and depth == 0:
            paren = i
            break
    if opens_block and tokens[0] in KEYWORDS:
        # "class Name", "enum class Name", then the block, a base list or final; anything
        # else (struct tm* localTime() {) is a function.
        j = 2 if tokens[0] == "enum" and tokens[1:2] in (["class"], ["struct"]) else 1
        if j < len(tokens) and re.fullmatch(r"[A-Za-z_]\w*", tokens[j]) and (
                j + 1 == len(tokens) or tokens[j + 1] in (":", "final")):
            return tokens[j]
    if 0 < paren < len(tokens) and "=" not in tokens[:paren]:
        name = tokens[paren - 1]
        qualified = paren > 1 and tokens[paren - 2] in ("::", "~")
        if re.fullmatch(r"[A-Za-z_]\w*", name) and not qualified and name != "operator":
            return name
    return None


def support_names(text):
    """Qualified names declared at namespace scope outside unnamed namespaces."""
    tokens = TOKEN.findall(NOISE.sub(" ", text))
    scopes = []  # per open brace: the namespace's name, "" for an unnamed one, None for others
    statement, names = [], set()

    def at_namespace_scope():
        return all(scopes)

    for t in tokens:
        if t == "{":
            if "namespace" in statement[:2]:  # also an inline one
                scopes.append("".join(statement[statement.index("namespace") + 1:]))
            elif statement == ["extern"]:
                scopes.append("::")  # extern "C": adds nothing to the names inside
            else:
                if at_namespace_scope():
                    name = declared_name(statement, True)
                    if name:
                        names.add("::".join(s for s in scopes + [name] if s != "::"))
                scopes.append(None)
            statement = []
        elif t == "}":
            if scopes:
                scopes.pop()
            statement = []
        elif t == ";":
            if at_namespace_scope():
                name = declared_name(statement, False)
                if name:
                    names.add("::".join(s for s in scopes + [name] if s != "::"))
            statement = []
        else:
            statement.append(t)
    return names


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    nm, program, root = argv[1], argv[2], pathlib.Path(argv[3])
    folders = [root / "tests" / "support"]
    folders += sorted(d for d in (root / "platform").rglob("testing") if d.is_dir())
    names, files = set(), 0
    for folder in folders:
        for f in sorted(folder.rglob("*")):
            if f.suffix in (".h", ".cpp"):
                files += 1
                names |= support_names(f.read_text(encoding="utf-8"))
    if not names:
        sys.exit(f"no names found in the test support folders {folders}")
    symbols = subprocess.run([nm, "-C", "--defined-only", program], capture_output=True,
                             text=True, check=True).stdout
    if "vomakl::" not in symbols:
        sys.exit(f"{program} lists no symbols of the game to look through")
    found = []
    for name in sorted(names):
        hit = re.search(r"^.*(?<![\w:])" + re.escape(name) + r"(?!\w).*$", symbols, re.M)
        if hit:
            found.append(f"{name}, in: {hit.group(0).strip()}")
    if found:
        sys.exit(f"{program} carries test support:\n  " + "\n  ".join(found))
    print(f"no test support in {program}: {len(names)} names from {files} files of "
          f"{len(folders)} folders looked for")


if __name__ == "__main__":
    main(sys.argv)
