#!/usr/bin/env python3
"""Power-loss model of the game's saves.

Reads an strace log of the driver's "save" run (tools/powerloss_driver.cpp),
replays its file operations below the data root, and enumerates the states a
power loss could leave on disk after every operation: file data not yet
fsynced is either kept or dropped, and the directory entries not yet fsynced
are kept only up to some point (entries reach the disk in order, as with a
journalled file system). Each distinct state is written out and started with
the driver's "load" mode; it must load the last save reported complete, or
the one being written when the power went. Prints the counts; exit 1 when a
reported save was lost.

usage: powerloss.py DRIVER TRACE ROOT BEFORE WORKDIR LEGACY_COINS
  ROOT          the $XDG_DATA_HOME of the traced run
  BEFORE        a copy of ROOT made before the run: on disk when it started
  LEGACY_COINS  coins of a legacy game in ROOT, or 0 when there is none
"""
import itertools
import os
import re
import shutil
import subprocess
import sys

LINE = re.compile(r'^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)(?:<(.*)>)?')
FD = re.compile(r'^(-?\d+|AT_FDCWD)<(.*)>$')


def c_string(text):
    """Decodes a quoted strace string (hex escapes with -xx)."""
    return unescape(text[1:text.rindex('"')])


def unescape(body):
    out = bytearray()
    i = 0
    while i < len(body):
        if body[i] == '\\':
            nxt = body[i + 1]
            if nxt == 'x':
                out.append(int(body[i + 2:i + 4], 16))
                i += 4
                continue
            out.append({'n': 10, 't': 9, '\\': 92, '"': 34}.get(nxt, ord(nxt)))
            i += 2
            continue
        out.append(ord(body[i]))
        i += 1
    return bytes(out)


def args_of(text):
    """Splits the argument list at top-level commas."""
    parts, depth, quoted, cur = [], 0, False, ''
    for ch in text:
        if ch == '"' and not cur.endswith('\\'):
            quoted = not quoted
        if not quoted:
            if ch in '[{<':
                depth += 1
            elif ch in ']}>':
                depth -= 1
            elif ch == ',' and depth == 0:
                parts.append(cur.strip())
                cur = ''
                continue
        cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


def fd_path(arg):
    m = FD.match(arg)
    return unescape(m.group(2)).decode() if m else None


def path_arg(dirfd, name):
    name = c_string(name).decode()
    if name.startswith('/'):
        return os.path.normpath(name)
    base = fd_path(dirfd) if dirfd else os.getcwd()
    return os.path.normpath(os.path.join(base, name))


def read_ops(trace):
    """The file operations of the trace, in order, as plain tuples."""
    ops = []
    for raw in open(trace, encoding='latin-1'):
        m = LINE.match(raw.strip())
        if not m:
            continue
        call, argtext, ret = m.group(1), m.group(2), int(m.group(3))
        if ret < 0:
            continue
        a = args_of(argtext)
        if call == 'openat' and 'O_CREAT' in a[2] or call == 'openat' and 'O_TRUNC' in a[2]:
            ops.append(('open', path_arg(a[0], a[1]), 'O_TRUNC' in a[2]))
        elif call in ('write', 'pwrite64'):
            path = fd_path(a[0])
            data = c_string(a[1])[:ret]
            if a[0].startswith('1<') or a[0] == '1':
                for line in data.decode('latin-1').splitlines():
                    if re.fullmatch(r'saved \d+', line):
                        ops.append(('report', int(line.split()[1])))
                continue
            offset = int(a[3]) if call == 'pwrite64' else None
            ops.append(('write', path, data, offset))
        elif call == 'ftruncate':
            ops.append(('truncate', fd_path(a[0]), int(a[1])))
        elif call in ('fsync', 'fdatasync'):
            ops.append(('fsync', fd_path(a[0])))
        elif call == 'rename':
            ops.append(('rename', path_arg(None, a[0]), path_arg(None, a[1])))
        elif call in ('renameat', 'renameat2'):
            ops.append(('rename', path_arg(a[0], a[1]), path_arg(a[2], a[3])))
        elif call == 'unlink':
            ops.append(('unlink', path_arg(None, a[0])))
        elif call == 'unlinkat' and 'AT_REMOVEDIR' not in argtext:
            ops.append(('unlink', path_arg(a[0], a[1])))
        elif call == 'mkdir':
            ops.append(('mkdir', path_arg(None, a[0])))
        elif call == 'mkdirat':
            ops.append(('mkdir', path_arg(a[0], a[1])))
    return ops


class Node:
    def __init__(self, kind, data=b''):
        self.kind = kind
        self.data = data        # file: what a reader sees now
        self.synced = data      # file: what is on disk for sure
        self.entries = {}       # dir: name -> Node, as seen now
        self.durable = {}       # dir: name -> Node, on disk for sure
        self.pending = []       # dir: entry changes since the last fsync


class Model:
    """The data root as the running program sees it, and what is durable."""

    def __init__(self, root, before):
        self.rootpath = os.path.normpath(root)
        self.root = self.load(before)
        self.reported = 0

    def load(self, path):
        if os.path.isdir(path):
            node = Node('dir')
            for name in sorted(os.listdir(path)):
                node.entries[name] = self.load(os.path.join(path, name))
            node.durable = dict(node.entries)
            return node
        with open(path, 'rb') as f:
            return Node('file', f.read())

    def split(self, path):
        """(parent node, name) of a path below the root, or None."""
        rel = os.path.relpath(path, self.rootpath)
        if rel.startswith('..'):
            return None
        parts = [] if rel == '.' else rel.split('/')
        node = self.root
        for part in parts[:-1]:
            node = node.entries.get(part)
            if node is None or node.kind != 'dir':
                return None
        return (node, parts[-1]) if parts else (None, None)

    def node(self, path):
        where = self.split(path)
        if where is None:
            return None
        parent, name = where
        return self.root if parent is None else parent.entries.get(name)

    @staticmethod
    def redo(entries, op):
        if op[0] == 'add':
            entries[op[1]] = op[2]
        elif op[0] == 'del':
            entries.pop(op[1], None)
        else:  # a rename inside one folder reaches the disk whole or not at all
            node = entries.pop(op[1], None)
            if node is not None:
                entries[op[2]] = node

    def change(self, parent, op):
        parent.pending.append(op)
        self.redo(parent.entries, op)

    def apply(self, op):
        kind = op[0]
        if kind == 'report':
            self.reported = op[1]
        elif kind == 'open':
            where = self.split(op[1])
            if where is None or where[0] is None:
                return
            parent, name = where
            node = parent.entries.get(name)
            if node is None:
                self.change(parent, ('add', name, Node('file')))
            elif op[2]:
                node.data = b''
        elif kind == 'mkdir':
            where = self.split(op[1])
            if where and where[0] is not None and where[1] not in where[0].entries:
                self.change(where[0], ('add', where[1], Node('dir')))
        elif kind == 'write':
            node = self.node(op[1])
            if node is not None and node.kind == 'file':
                at = len(node.data) if op[3] is None else op[3]
                data = node.data.ljust(at, b'\0')
                node.data = data[:at] + op[2] + data[at + len(op[2]):]
        elif kind == 'truncate':
            node = self.node(op[1])
            if node is not None:
                node.data = node.data[:op[2]].ljust(op[2], b'\0')
        elif kind == 'fsync':
            node = self.node(op[1])
            if node is None:
                return
            if node.kind == 'file':
                node.synced = node.data
            else:
                node.durable = dict(node.entries)
                node.pending = []
        elif kind == 'rename':
            src, dst = self.split(op[1]), self.split(op[2])
            if src is None or dst is None or src[0] is None:
                return
            moving = src[0].entries.get(src[1])
            if moving is None:
                return
            if src[0] is dst[0]:
                self.change(src[0], ('move', src[1], dst[1]))
            else:
                self.change(src[0], ('del', src[1]))
                self.change(dst[0], ('add', dst[1], moving))
        elif kind == 'unlink':
            where = self.split(op[1])
            if where and where[0] is not None and where[1] in where[0].entries:
                self.change(where[0], ('del', where[1]))

    def dirs(self, node=None, seen=None):
        """Every directory node, reachable now or on disk."""
        node = node or self.root
        seen = seen if seen is not None else {}
        if id(node) in seen:
            return seen
        seen[id(node)] = node
        for child in list(node.entries.values()) + list(node.durable.values()) + [
                o[2] for o in node.pending if o[0] == 'add']:
            if child.kind == 'dir':
                self.dirs(child, seen)
        return seen

    def crash_states(self):
        """Every state a power loss now could leave, as {path: bytes or None}."""
        dirs = [d for d in self.dirs().values() if d.pending]
        for cut in itertools.product(*[range(len(d.pending) + 1) for d in dirs]):
            kept = {id(d): n for d, n in zip(dirs, cut)}
            tree, files = {}, []
            self.walk(self.root, '', kept, tree, files)
            unsure = [f for f in files if f[1].data != f[1].synced]
            for choice in itertools.product((False, True), repeat=len(unsure)):
                state = dict(tree)
                for (path, node), newest in zip(unsure, choice):
                    state[path] = node.data if newest else node.synced
                yield state

    def walk(self, node, prefix, kept, tree, files, depth=0):
        entries = dict(node.durable)
        for op in node.pending[:kept.get(id(node), 0)]:
            self.redo(entries, op)
        for name, child in sorted(entries.items()):
            path = prefix + '/' + name
            if child.kind == 'dir':
                tree[path] = None
                if depth < 8:
                    self.walk(child, path, kept, tree, files, depth + 1)
            else:
                tree[path] = child.synced
                files.append((path, child))


def load_state(driver, workdir, state):
    root = os.path.join(workdir, 'state')
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    for path, data in sorted(state.items(), key=lambda kv: kv[0]):
        full = root + path
        if data is None:
            os.makedirs(full, exist_ok=True)
        else:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'wb') as f:
                f.write(data)
    env = dict(os.environ, XDG_DATA_HOME=root, HOME=root)
    out = subprocess.run([driver, 'load'], env=env, capture_output=True, text=True, timeout=60).stdout
    found = [l for l in out.splitlines() if re.fullmatch(r'new|coins \d+', l)]
    return found[-1] if found else 'nothing'


def main():
    driver, trace, root, before, workdir, legacy = sys.argv[1:7]
    legacy = int(legacy)
    ops = read_ops(trace)
    model = Model(root, before)
    checked, lost, states = {}, [], 0
    for k in range(len(ops) + 1):
        if k:
            model.apply(ops[k - 1])
        reported = model.reported
        allowed = {'coins %d' % (1000 + reported), 'coins %d' % (1001 + reported)}
        if reported == 0:
            allowed = {'coins 1001', 'coins %d' % legacy} if legacy else {'new', 'coins 1001'}
        for state in model.crash_states():
            states += 1
            key = tuple(sorted(state.items(), key=lambda kv: kv[0]))
            if key not in checked:
                checked[key] = load_state(driver, workdir, state)
            if checked[key] not in allowed:
                lost.append((k, reported, checked[key], sorted(state)))
    print('operations traced: %d' % len(ops))
    print('crash states: %d (%d distinct)' % (states, len(checked)))
    print('reported saves lost: %d' % len(lost))
    for k, reported, found, names in lost[:10]:
        print('  after operation %d (save %d reported): loaded %s from %s' % (k, reported, found, names))
    return 1 if lost else 0


if __name__ == '__main__':
    sys.exit(main())
