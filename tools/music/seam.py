# Loop seam check: the clip played twice in a row, looking at the join.
import sys, wave, array, math
def load(p):
    w = wave.open(p); ch = w.getnchannels(); n = w.getnframes()
    a = array.array('h', w.readframes(n)); 
    x = [sum(a[i*ch:(i+1)*ch]) / ch / 32768.0 for i in range(n)]
    return x, w.getframerate()
for p in sys.argv[1:]:
    x, rate = load(p)
    n = len(x)
    diffs = sorted(abs(x[i+1]-x[i]) for i in range(n-1))
    p999 = diffs[int(0.999*(len(diffs)-1))]
    jump = abs(x[0]-x[-1])
    win = int(float(__import__("os").environ.get("WIN","0.005"))*rate)
    def rms(seg): return math.sqrt(sum(v*v for v in seg)/max(1,len(seg)))
    y = x[-win*20:] + x[:win*20]
    seam_rms = [rms(y[i:i+win]) for i in range(0, len(y)-win, win//2)]
    body = sorted(rms(x[i:i+win]) for i in range(0, n-win, win))
    med = body[len(body)//2]
    lo = body[int(0.05*len(body))]
    mn = min(seam_rms)
    db = lambda v: 20*math.log10(max(v,1e-9))
    print(f"{p.split('/')[-1]:28s} seam jump {jump:.4f} (99.9% step {p999:.4f})  "
          f"5ms rms near seam min {db(mn):6.1f} dB, clip median {db(med):6.1f}, clip 5th pct {db(lo):6.1f}")
