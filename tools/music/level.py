# Scales each definition's master volume so its peak lands on the target in targets.txt.
import re, subprocess, sys, os
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
root = os.path.join(REPO, 'content/sounds/')
tool = os.path.join(REPO, 'build/h-sounds-tool/soundtool')
targets = dict(l.split() for l in open(os.path.dirname(__file__) + '/targets.txt') if l.strip())
for name, target in targets.items():
    path = root + name + '.json'
    for _ in range(3):
        out = subprocess.run([tool, path, '-m'], capture_output=True, text=True).stdout
        peak = float(re.search(r'peak\s+(-?[\d.]+)', out).group(1))
        diff = float(target) - peak
        if abs(diff) < 0.3: break
        text = open(path).read()
        m = re.search(r'^  "volume": ([\d.]+)', text, re.M)
        vol = float(m.group(1))
        new = min(1.0, vol * 10 ** (diff / 20))
        text = text[:m.start(1)] + f'{new:.3g}' + text[m.end(1):]
        open(path, 'w').write(text)
    print(name, target, peak, out.strip().split('dBFS  rms')[1] if 'rms' in out else out)
