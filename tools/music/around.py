import sys, wave, array, math
p, t2 = sys.argv[1], float(sys.argv[2])
w = wave.open(p); ch = w.getnchannels(); n = w.getnframes(); rate = w.getframerate()
a = array.array('h', w.readframes(n)); x = [sum(a[i*ch:(i+1)*ch])/ch/32768.0 for i in range(n)]
y = x + x
win = int(0.002*rate)
def trace(c):
    out = []
    for k in range(-10, 10):
        s = y[c+k*win:c+(k+1)*win]
        out.append(20*math.log10(max(1e-9, math.sqrt(sum(v*v for v in s)/len(s)))))
    return " ".join(f"{v:5.0f}" for v in out)
print("seam  ", trace(n))
print("t=%.2f" % t2, trace(n + int(t2*rate)))
