# One-off helper kept for new files: wraps every constant table whose rows clang-format would
# re-lay in "clang-format off/on", so aligned rows stay readable row by row.
# usage: python3 tools/guardtables.py FILE...
import re
import subprocess
import sys

START = re.compile(r'^(\s*)(static\s+)?(constexpr\s+|const\s+)*[\w:<>,\s]+?\s+\w+(\[[^\]]*\])+'
                   r'\s*=\s*\{\s*(//.*)?$')


def formatted(text, path):
    return subprocess.run(['clang-format', '--assume-filename=' + path], input=text,
                          capture_output=True, text=True, check=True).stdout


def guard(path):
    lines = open(path).read().split('\n')
    pretty = formatted('\n'.join(lines), path)
    out, i, changed = [], 0, False
    while i < len(lines):
        m = START.match(lines[i])
        guarded = i > 0 and 'clang-format off' in lines[i - 1]
        if m and not guarded:
            indent = m.group(1)
            j = i + 1
            while j < len(lines) and not lines[j].startswith(indent + '}'):
                j += 1
            table = '\n'.join(lines[i:j + 1])
            if j < len(lines) and table not in pretty:
                out += [indent + '// clang-format off'] + lines[i:j + 1] + [indent + '// clang-format on']
                i, changed = j + 1, True
                continue
        out.append(lines[i])
        i += 1
    if changed:
        text = '\n'.join(out)
        # Neighbouring tables, apart only by blank lines and comments, share one guard.
        text = re.sub(r'\n([ \t]*)// clang-format on\n((?:[ \t]*\n|[ \t]*//[^\n]*\n)*?)\1// clang-format off\n',
                      r'\n\2', text)
        open(path, 'w').write(text)
        print('guarded', path)


for p in sys.argv[1:]:
    guard(p)
