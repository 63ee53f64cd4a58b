import re
rows = [
 # source, file, description, loop, volume
 ('buttonClick','ButtonClick','soft wooden tock','no',0.8),
 ('upgradePlane','UpgradePlane','bright rising C-E-G-C chime','no',0.8),
 ('doorClosing','DoorClosing','metal doors roll shut, latch clunk','no',0.8),
 ('doorOpening','DoorOpening','latch clunk, doors roll apart','no',0.8),
 ('cloudsPassing','CloudsPassing','soft overlapping wind gusts','yes',0.5),
 ('fireBullet','FireBullet','short soft falling "pew"','no',0.35),
 ('launchBlades','LaunchBlades','metallic "shing" with swirling ring','no',0.8),
 ('launchBomb','LaunchBomb','big boom: deep thump, crack, long rumble','no',1.0),
 ('collectStar','CollectStar','two-note chime, B5 up to E6','no',0.5),
 ('collectPowerUp','CollectPowerUp','quick climbing run to a held high note','no',0.9),
 ('noMoreWeapons','NoMoreWeapons','two hollow falling bonks ("empty")','no',0.8),
 ('bossPlaneArrival','BossPlaneArrival','jet whoosh that swells in and ebbs','no',0.9),
 ('dialogPopupArrival','DialogPopupArrival','round upward bloop','no',0.7),
 ('dialogTextTyping','DialogTextTyping','light typing tick (hero)','no',0.5),
 ('shipExplode','ShipExplode','boom, rumble and a splash of spray','no',0.8),
 ('tankExplode','TankExplode','deep heavy boom, crunch, long rumble','no',0.8),
 ('dialogTextTypingBoss','DialogTextTypingBoss','lower, gruff typing blip (boss)','no',0.6),
 ('bossPlaneMovement','BossPlaneMovement','propeller drone, low chop, rush of air','yes',0.45),
 ('enemyPlaneExplode','EnemyPlaneExplode','quick pop-boom with a short rumble','no',0.6),
 ('turretExplode','TurretExplode','thump, ringing metal crack, dusty rumble','no',0.75),
 ('launchLaser','LaunchLaser','charging zap swelling into a humming beam','no',0.8),
 ('launchTesla','LaunchTesla','raspy electric buzz under a crackle','no',0.8),
 ('notEnoughStars','NotEnoughStars','buzzy "uh-uh", a minor third down','no',0.8),
 ('bossUniqueAttack','BossUniqueAttack','rising, wobbling warning sweep','no',0.9),
 ('logoGlow','LogoGlow','shimmering upward bell glissando','no',0.9),
 ('playerHit','PlayerHit','crunchy thud with a falling edge','no',0.8),
 ('enemyHit','EnemyHit','tiny dull "tk"','no',0.3),
 ('bossTankMovement','BossTankMovement','engine growl, tread clanks, wheel squeak','yes',0.45),
 ('meteorMovement','MeteorMovement','fiery roar rushing in and falling away','no',0.8),
 ('bossShipMovement','BossShipMovement','diesel chug, hull drone, water wash','yes',0.45),
 ('enemyFire','EnemyFire','low round goblin shot','no',0.35),
 ('bossMainGunFire','BossMainGunFire','heavy cannon "thoom"','no',0.6),
 ('missileLaunch','MissileLaunch','ignition pop, brightening whoosh','no',0.8),
 ('stageClear','StageClear','short victory fanfare ending on a held chord','no',0.9),
 ('gameOver','GameOver','"wah-wah-wah-waaah" on a muted horn','no',0.9),
 ('activateWeapon','ActivateWeapon','quick rising power-on','no',0.8),
 ('bossTime','BossTime','two-tone alarm over drum hits, brass hit','no',0.9),
 ('enemyLaser','EnemyLaser','dark wobbly falling zap, fading hum','no',0.6),
 ('planeResurrect','PlaneResurrect','hopeful rising sparkle over a swelling note','no',0.9),
 ('bossTurretHit','BossTurretHit','short armoured clink','no',0.35),
 ('bossTurretExplosion','BossTurretExplosion','big boom, metal clang, debris pings','no',0.85),
 ('mokiriPlaneExplode','MokiriPlaneExplode','big boom and a cartoon falling whistle','no',1.0),
 ('bossExplosion','BossExplosion','chain of six blasts, then a long rumble','no',1.0),
 ('goblinLaugh','GoblinLaugh','nasal "heh-heh-heh-haa" cackle','no',0.7),
 ('bombCountdown','BombCountdown','three beeps and a higher long one','no',0.7),
 ('bombLaunchMissiles','BombLaunchMissiles','three quick rocket whooshes','no',0.7),
 ('bombBroken','BombBroken','hissing fuse fizz, sparks, sputtering pops','yes',0.5),
 ('goblinTesla','GoblinTesla','electric hum with irregular crackles','yes',0.5),
 ('goblinMaceSwinging','GoblinMaceSwinging','two heavy "vwoom" passes a second','yes',0.5),
 ('goblinMaceHit','GoblinMaceHit','dull thud with a short iron clang','no',0.7),
 ('helicopterMoving','HelicopterMoving','rotor "whup-whup" over an engine whine','yes',0.45),
 ('BossUniqueBlades','BossUniqueBlades','run of fast metal swishes, fading','no',0.8),
 ('menuMusic','music/MenuMusic','cheerful G-major walking tune, 24 bars','yes',0.6),
 ('gameplayMusic','music/GameplayMusic','driving D-major adventure, 40 bars at 144 bpm','yes',0.55),
 ('bossMusic','music/BossMusic','tense E-minor gallop, 32 bars at 168 bpm','yes',0.55),
 ('comicMusic (comic scene)','music/ComicMusic','warm storybook waltz in F, 24 bars','yes',0.6),
]
meas = {}
for line in open('final.txt'):
    m = re.match(r'(\S+)\.json\s+(\w+)\s+([\d.]+) s\s+peak\s+(-?[\d.]+) dBFS\s+rms\s+(-?[\d.]+)', line)
    meas[m.group(1)] = m.groups()[1:]
out = ['| Source | File | Sounds like | Format | Loop | Volume | Length (s) | Peak (dBFS) | RMS (dBFS) |',
       '|---|---|---|---|---|---|---|---|---|']
for src, f, d, loop, vol in rows:
    kind, ln, pk, rms = meas[f.split('/')[-1]]
    fmt = 'tracker' if kind == 'music' else 'sound'
    out.append(f'| `{src}` | `{f}.json` | {d} | {fmt} | {loop} | {vol} | {float(ln):.3f} | {pk} | {rms} |')
assert len(meas) == len(rows), (len(meas), len(rows))
print('\n'.join(out))
