"""Writing (or checking) the committed output of a content generator.

Every generator under tools/ makes a dict {path: text}; this keeps those files equal to it.
With check set nothing is written: the files that differ, are missing or are no longer made
(under `owned`, the folders whose JSON files belong to the generator) are listed, and the
return value is 1, so a test can run `--check`.
"""
import pathlib


def sync(files, *, root, label, rerun, check, owned=()):
    stale = []
    for path, text in files.items():
        if path.exists() and path.read_text() == text:
            continue
        if check:
            stale.append(str(path.relative_to(root)))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    for folder in map(pathlib.Path, owned):
        for path in sorted(folder.rglob("*.json")) if folder.exists() else []:
            if path in files:
                continue
            if check:
                stale.append(str(path.relative_to(root)) + " (no longer made)")
            else:
                path.unlink()
                if not any(path.parent.iterdir()):
                    path.parent.rmdir()
    if stale:
        print(f"{label} out of date (run {rerun}):", *stale, sep="\n  ")
        return 1
    return 0
