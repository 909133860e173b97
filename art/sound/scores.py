"""The music. Every section is eight bars long; orchestra.py explains the notation."""
from sound.orchestra import DESK, Section, Track


def players(line_up):
    """Names the drums, bass, rhythm, pad, lead, answer and double, in that order."""
    return dict(zip(DESK, line_up.split(), strict=True))


# The menu: a crooked, tiptoeing swing in D minor.
LAST_SAFE_HOUSE = Track(
    "主页BGM0", 96, players("jazz upright_bass pizzicato strings vibraphone clarinet celesta"), swing=0.28,
    theme=Section(
        "Dm Dm Gm A7 Dm Bb Gm,A7 Dm",
        """D4:3 F4:1 A4:2 G#4 A4:4 r:2 D5 | C5:3 A4:1 F4:2 G4 A4:6 r:2 | Bb4:3 A4:1 G4:2 D4 G4:4 Bb4:2 D5 |
           C#5:3 Bb4:1 A4:2 G4 E4:6 r:2 | D4:3 F4:1 A4:2 G#4 A4:4 D5:2 E5 | F5:3 E5:1 D5:2 Bb4 F4:6 Bb4:2 |
           D5:3 Bb4:1 G4:4 C#5:3 A4:1 E5:4 | D5:10 r:6""",
        "1--.5--.8--.5-.5", "1.x.5.x.1.x.5.xx", dict(kick="x......ox.......", rim="....x...", hat="x.xo")),
    bridge=Section(
        "F C Gm Dm Bb F E7 A7",
        """A4:6 C5:2 F5:4 E5:2 F5 | G5:4 E5 C5:6 r:2 | D5:6 Bb4:2 G4:4 A4:2 Bb4 | A4:4 F4 D4:6 r:2 |
           F4:2 Bb4 D5 F5:6 E5:2 D5 | C5:4 A4:3 C5:1 F5:6 r:2 | E5:3 D5:1 B4:2 G#4 E4:4 D5 | C#5:4 E5:2 C#5 A4:4 r""",
        "1--.3--.5--.3--.", "1.5.8.5.t.8.5.8.", dict(kick="x.....x.x.......", snare="....x..o", ride="x.xo")))

# Hard rock in E minor.
ROAD_CREW = Track(
    "战斗音乐0", 148, players("power pick_bass distortion rock_organ overdrive saw_lead rock_organ"),
    reprise=True, rhythm_from="E2",
    theme=Section(
        "Em Em C D Em Em C,D Em",
        """E4:3 G4 B4:2 A4:4 G4:2 A4 | B4:6 D5:2 B4:6 r:2 | C5:3 B4 G4:2 E4:4 G4 | A4:6 F#4:2 D4:6 r:2 |
           E4:3 G4 B4:2 A4:4 G4:2 A4 | B4:4 D5 E5:6 D5:2 | E5:3 C5 G4:2 F#5:3 D5 A4:2 | E5:12 r:4""",
        "1-1-1-1-1-1-8-1-", "p--p--p-1.1.p-1.", dict(kick="X..x..x.x.x.....", snare="....X...", hat="x.")),
    bridge=Section(
        "Am Am Em Em C G B B7",
        """A4:8 C5:4 E5 | D5:2 C5 B4 C5 A4:8 | G4:8 B4:4 E5 | D5:2 B4 A4 B4 G4:8 |
           E5:6 G5 E5:4 | D5:6 B4 D5:4 | D#5:4 F#5 B5:8 | A5:2 F#5 D#5 B4 A4 F#4 D#4:4""",
        "1-1-1-5-", "p-----p-----p---", dict(kick="X.x...x.", snare="....X...", ride="x.", open_hat="x...")))

# A western gallop in A minor.
DUST_AND_BONES = Track(
    "战斗音乐1", 132, players("room finger_bass steel_guitar choir trumpet whistle clean_guitar"), reprise=True,
    theme=Section(
        "Am Am G Am F C E7 Am",
        """E4:2 A4 B4 C5 E5:8 | D5:2 C5 B4 C5 A4:6 r:2 | B4:4 D5:3 B4:1 G4:4 B4 | A4:12 r:4 |
           F4:2 A4 C5 E5 F5:8 | E5:3 D5:1 C5:4 G4:6 C5:2 | B4:3 C5:1 D5:4 B4 G#4 | A4:12 r:4""",
        "1-.15-.5", "x-xx", dict(kick="X...x...", snare="o.oox.oo", block="..x.....")),
    bridge=Section(
        "Dm Am Dm Am F G E E7",
        """A5:2 D6 A5:8 F5:4 | E5:2 A5 E5:8 C5:4 | D5:4 F5 A5 D6 | C6:3 B5:1 A5:10 r:2 |
           A5:6 C6:2 A5:4 F5 | B5:6 D6:2 B5:4 G5 | G#5:6 A5:2 B5:8 | E5:12 r:4""",
        "1-115-55", "15853585", dict(kick="X..xx...", snare="....X...", tambourine="x.oo", floor_tom="x.......")))

# A swamp blues shuffle in G minor.
BAYOU_SHAMBLE = Track(
    "战斗音乐2", 108, players("standard fretless_bass banjo drawbar_organ harmonica tenor_sax honky_tonk"), steps=12,
    theme=Section(
        "Gm Gm Cm Gm Eb7 D7 Gm D7",
        """G4:2 Bb4:1 C5:2 Db5:1 D5:5 F5:1 | D5:2 C5:1 Bb4:2 G4:4 r:3 | C5:2 Eb5:1 F5:2 G5:4 Eb5:2 C5:1 | D5:8 r:4 |
           G5:3 Eb5:2 Db5:4 Bb4:3 | A4:2 C5:1 D5:2 F#5:4 D5:3 | Db5:1 C5 Bb4 G4:6 Bb4:3 | A4:6 r:6""",
        "1-13-35-57-5", "1.5x.81.5x.5", dict(kick="X....xX.....", snare="...X..", hat="x.o")),
    bridge=Section(
        "Cm7 Cm7 Gm7 Gm7 Bb C7 Eb7 D7",
        """r:2 G3:1 C4:2 Eb4:1 G4:6 | Bb4:2 G4:1 F4:2 Eb4:1 C4:6 | r:2 G3:1 Bb3:2 D4:1 F4:6 |
           G4:2 F4:1 D4:2 Bb3:1 G3:6 | D4:3 F4 Bb4:6 | E4:3 G4 C5:6 | Db5:3 Bb4:2 G4:4 Eb4:3 |
           F#4:2 A4:1 C5:2 A4:1 D4:4 r:2""",
        "1--5--8--5-3", "158t85", dict(kick="X.x...X....x", snare="...X.o", ride="x.x", tambourine="...x..")))

# Night-drive synthesisers in F sharp minor.
DEAD_NEON = Track(
    "战斗音乐3", 118, players("electronic synth_bass polysynth warm_pad saw_lead synth_brass square_lead"),
    theme=Section(
        "F#m D A E F#m D Bm C#",
        """C#5:6 A4:2 F#4:4 A4:2 C#5 | D5:6 C#5:2 A4:8 | E5:6 C#5:2 A4:4 C#5:2 E5 | B4:10 G#4:2 A4 B4 |
           C#5:6 A4:2 F#4:4 C#5:2 E5 | F#5:6 E5:2 D5:8 | D5:3 C#5 B4:2 F#5:4 D5 | C#5:8 F5:4 G#5""",
        "1.118.11", "158t8585", dict(kick="X...", snare="....X...", hat="oox.")),
    bridge=Section(
        "D E C#m F#m Bm D C#sus C#",
        """F#4:3 A4 D5:6 C#5:2 D5 | E5:3 B4 G#4:8 r:2 | E4:3 G#4 C#5:6 B4:2 C#5 | A4:3 G#4 F#4:8 r:2 |
           B4:3 D5 F#5:6 E5:4 | F#5:3 D5 A4:6 D5:4 | C#5:8 F#4 | G#4:12 r:4""",
        "1.8.", "x-.x-.x-", dict(kick="X...", clap="....X...", open_hat="..x.", shaker="xo")))

# Factory metal in C Phrygian.
FOUNDRY = Track(
    "战斗音乐4", 104, players("power rubber_bass distortion halo_pad synth_brass square_lead tubular_bells"),
    rhythm_from="G1",
    theme=Section(
        "Cm Cm Db Cm Cm Eb Db Cm",
        """C4:2 r:1 C4 r:2 Db4 C4:4 G4 | F4:2 Eb4 Db4 Eb4 C4:6 r:2 | Db4:2 r:1 Db4 r:2 F4 Ab4:4 F4 | G4:10 r:6 |
           C4:2 r:1 C4 r:2 Db4 C4:4 C5 | Bb4:3 G4 Eb4:2 G4:4 Bb4 | Ab4:3 F4 Db4:2 F4 Eb4 Db4:4 | C4:10 r:6""",
        "11.1..1.11.1.8.1", "pp.p..p.pp.p.p-.",
        dict(kick="Xx.x..x.Xx.x....", snare="....X...", cowbell="..o....o..o...o.", hat="x.")),
    bridge=Section(
        "Fm Fm Cm Cm Ab Bbm Db G",
        """F5:1 C5 Ab4 C5 F5:4 G5:2 Ab5:6 | G5:2 F5 Eb5 Db5 C5:8 | Eb5:1 C5 G4 C5 Eb5:4 F5:2 G5:6 |
           F5:2 Eb5 Db5 Eb5 C5:8 | C5:4 Eb5 Ab5:8 | Db5:4 F5 Bb5:8 | Ab5:6 F5 Db5:4 | D5:4 B4 G4 r""",
        "1181", "p-------p--p--p-", dict(kick="X.xx", snare="....X...", ride="x.", clap="............x...")))

# An orchestral charge through the snow in B minor.
WHITE_PASS = Track(
    "战斗音乐5", 138, players("room contrabass strings choir horns flute glockenspiel"),
    reprise=True, steps=12, quality=4.5,
    theme=Section(
        "Bm Bm G D Em Bm F# Bm",
        """B3:3 F#4:6 E4:1 D4 E4 | F#4:3 B4 F#4:6 | G4:5 A4:1 B4:3 G4 | A4:5 F#4:1 D4:6 |
           E4:3 B4:6 A4:1 G4 A4 | B4:3 D5 F#4:6 | C#5:5 B4:1 A#4:3 F#4 | B4:9 r:3""",
        "1--1-1", "811511", dict(kick="X.....", floor_tom="x..x.o", snare="...x.....xoo", sleigh_bells="x..")),
    bridge=Section(
        "G A F#m Bm G Em C F#",
        """D5:2 G5:1 B5:6 A5:2 G5:1 | E5:2 A5:1 C#6:6 B5:2 A5:1 | C#6:3 A5 F#5 A5 | B5:2 C#6:1 D6:6 r:3 |
           D6:5 B5:1 G5:6 | B5:5 G5:1 E5:6 | E5:3 G5 C6 E6 | C#6:6 A#5:3 r""",
        "1-----5-----", "158t85", dict(kick="X..x..", snare="xooX.o", low_tom=".....x", sleigh_bells="xoo")))

# Horror funk in B flat Dorian.
GRAVEYARD_SHIFT = Track(
    "战斗音乐6", 112, players("standard slap_bass clavinet electric_piano brass rock_organ clean_guitar"), swing=0.14,
    theme=Section(
        "Bbm7 Eb7 Bbm7 Eb7 Bbm7 Eb7 Gbmaj7 F7",
        """Bb3:2 r:1 Db4 r:2 Eb4:1 E4 F4:3 Ab4 F4:2 | G4:3 Eb4:1 r:2 Db4 Eb4:4 r |
           Bb3:2 r:1 Db4 r:2 Eb4:1 E4 F4:3 Ab4 Bb4:2 | Db5:3 Bb4:1 r:2 G4 Bb4:4 r |
           F4:1 F4 r Ab4 r:2 Bb4 Db5:3 C5 Bb4:2 | G4:3 Bb4 Eb5:2 Db5:4 r | Db5:3 Bb4 Gb4:2 F4:4 Gb4 |
           A4:2 r:1 A4 r:2 C5 F4:4 r""",
        "1-.8..1.5.78.1.8", "x.1x.1x.1x.x1.x.", dict(kick="X..x..x...x..x..", snare="....X..o.o..X...", hat="xoxo")),
    bridge=Section(
        "Ebm7 Ab7 Dbmaj7 Gbmaj7 Ebm7 Cdim F7 F7",
        """Gb5:6 F5:2 Eb5 Db5 Bb4:4 | C5:3 Eb5 Gb5:6 r:4 | F5:6 Eb5:2 Db5 C5 Ab4:4 | Bb4:3 Db5 F5:6 r:4 |
           Eb5:2 Gb5 Bb5:6 Ab5:2 Gb5:4 | Gb5:3 Eb5 C5:6 Eb5:4 | F5:1 Eb5 C5 Eb5 F5:4 A5 C6 | A5:2 F5 Eb5 C5 A4:4 r""",
        "1-.15-.8", "..x..x.x", dict(kick="X...", clap="....X...", open_hat="..x.", conga="...x..x.o..x..o.")))

# A gothic chase in F minor, over a breakbeat.
CATHEDRAL_RUN = Track(
    "战斗音乐7", 168, players("room synth_bass harpsichord choir church_organ violin strings"), reprise=True,
    theme=Section(
        "Fm C Fm Bbm Db Bbm C7 Fm",
        """F4:4 C5 Ab4:2 G4 F4 Ab4 | G4:4 C5 E4:8 | F4:2 G4 Ab4 Bb4 C5:4 F5 | Db5:6 C5:2 Bb4:8 |
           Ab4:4 Db5 F5:2 Eb5 Db5 C5 | Bb4:4 Db5 F5:2 Db5 C5 Bb4 | G4:2 Bb4 E5:4 G5 E5 | F5:12 r:4""",
        "1-----1---1-5---", "8.5.3.5.", dict(kick="X.........X.....", snare="....X..o.o..X...", hat="x.")),
    bridge=Section(
        "Bbm Eb Ab Db Gdim C Fm C7",
        """F5:8 Db5:4 Bb4 | G5:8 Eb5:4 Bb4 | Eb5:8 C5:4 Ab4 | F5:8 Db5:4 Ab4 |
           Db5:4 G5 Bb5:8 | G5:4 E5 C5 E5 | F5:4 Ab5 C6:8 | Bb5:4 G5 E5 C5""",
        "1--1--8-", "1358t853", dict(kick="X.x.......Xx....", snare="....X..o....X..x", ride="x.", shaker="ox")))

# A desert war dance in D Phrygian dominant, in a limping 3 + 3 + 2.
SCORPION_MARKET = Track(
    "战斗音乐8", 126, players("machine finger_bass dulcimer tremolo_strings oboe sitar marimba"),
    theme=Section(
        "D D Eb D Gm Cm Eb D",
        """D4:2 Eb4:1 F#4:3 G4:2 A4:6 Bb4:1 A4 | G4:3 F#4 Eb4:2 F#4:6 r:2 | G4:2 A4:1 Bb4:3 G4:2 Eb4:4 G4 |
           F#4:1 G4 F#4 Eb4 D4:8 r:4 | G4:2 A4:1 Bb4:3 C5:2 D5:6 Eb5:1 D5 | C5:3 Eb5 C5:2 G4:6 r:2 |
           Bb4:3 A4 G4:2 Bb4:1 A4 G4 F#4 Eb4:4 | D4:12 r:4""",
        "1--1--5-", "1.18.15.",
        dict(kick="X..x..x.", clap="....x...", bongo="..xo.x.o", low_conga="x..x....", shaker="xo")),
    bridge=Section(
        "Gm Gm Cm D Bb Cm Eb D",
        """D5:1 D5 D5:2 Bb4 D5 G5:4 F#5:2 G5 | A5:2 G5 F#5 G5 D5:8 | C5:1 C5 C5:2 G4 C5 Eb5:4 D5:2 C5 |
           D5:2 C5 Bb4 C5 A4:8 | Bb4:3 D5 F5:2 D5:8 | C5:3 Eb5 G5:2 Eb5:8 | G5:2 F#5 Eb5 D5 Eb5 C5 Bb4 G4 |
           A4:2 F#4 D4:8 r:4""",
        "1-.18-5.", "x..x..x.", dict(kick="X...", snare="...x..x.", conga="xo.xo.xo", tambourine="..x.")))

TRACKS = {track.name: track for track in (
    LAST_SAFE_HOUSE, ROAD_CREW, DUST_AND_BONES, BAYOU_SHAMBLE, DEAD_NEON, FOUNDRY, WHITE_PASS, GRAVEYARD_SHIFT,
    CATHEDRAL_RUN, SCORPION_MARKET)}
