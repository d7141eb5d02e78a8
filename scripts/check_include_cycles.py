#!/usr/bin/env python3
"""Fails when folders of src/ include each other in a cycle (a includes b, b includes ... a).

A folder is a file's directory below src/ (puzzle, state, engine/core, ...). An edge a -> b means
some file in a includes "b/...". Prints every edge and each cycle with one include line per edge,
so the file that closes the loop is easy to find.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}


def folder_edges(src: Path):
    """Maps (from_folder, to_folder) to one example 'file: include' line."""
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        here = path.parent.relative_to(src).as_posix()
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if not (src / target).is_file():
                continue  # generated headers and includes relative to the file itself
            there = Path(target).parent.as_posix()
            if there != here:
                edges.setdefault((here, there), f"{path.relative_to(src)}: #include \"{target}\"")
    return edges


def strongly_connected(nodes, successors):
    """Tarjan's algorithm; returns the components with more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in successors.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


def main() -> int:
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    edges = folder_edges(src)
    successors = {}
    for a, b in edges:
        successors.setdefault(a, set()).add(b)
    nodes = {a for a, _ in edges} | {b for _, b in edges}
    for a in sorted(successors):
        print(f"{a} -> {', '.join(sorted(successors[a]))}")
    cycles = strongly_connected(nodes, successors)
    for component in cycles:
        print(f"\nCYCLE between folders: {' '.join(component)}")
        members = set(component)
        for (a, b), example in sorted(edges.items()):
            if a in members and b in members:
                print(f"  {a} -> {b}  ({example})")
    if cycles:
        print(f"\n{len(cycles)} folder cycle(s) found")
        return 1
    print(f"\nno folder cycles among {len(nodes)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
