"""Where the joints of a whole figure lie. A figure faces left, stands on its origin and is about 620 tall."""
from typing import NamedTuple


class Stance(NamedTuple):
    """The waist, and either the knee and ankle of each leg or the outline and folds of a lap."""
    waist: tuple
    far: str = ""
    near: str = ""
    lap: str = ""
    folds: tuple = ()


class Gesture(NamedTuple):
    """The elbow and wrist of each arm, measured from the waist."""
    far: str
    near: str


STAND = Stance((0, -320), "-30,-168 -42,-26", "32,-165 52,-18")
WALK = Stance((0, -312), "-62,-175 -96,-24", "36,-165 112,-30")
LUNGE = Stance((0, -262), "-128,-172 -140,-24", "88,-135 196,-22")
RUN = Stance((0, -290), "-118,-190 -92,-30", "56,-140 190,-150")
KNEEL = Stance((20, -160), "-112,-160 -108,-24", "-14,-36 128,-30")
PERCH = Stance((0, -205), "-118,-168 -108,-22", "82,-150 78,-16")
SIT = Stance((14, -104), lap="-30,-116! -104,-84 -150,-48 -146,-4! -30,8 104,2! 110,-44 66,-116!",
             folds=("-20,-88 -76,-54 -100,-2", "10,-80 -36,-52 -52,-6", "88,-40 30,-30 -20,-10",
                    "-50,-94 -110,-60 -132,-24"))
CROSS = Stance((0, -88), lap="-44,-100! -130,-78 -186,-44 -160,-4 -10,8! 150,6 188,-34 140,-76 50,-100!",
               folds=("-150,-40 -70,-34 30,4", "150,-34 70,-36 -10,-14", "-30,-76 -84,-58 -140,-60",
                      "30,-76 90,-58 140,-56"))

REST = Gesture("-72,-78 -74,4", "84,-76 62,4")
LAP = Gesture("-80,-74 -104,4", "80,-66 6,-2")
KNEES = Gesture("-100,-80 -112,6", "112,-80 100,10")
OFFER = Gesture("-96,-92 -176,-112", "10,-66 -104,-76")
REACH = Gesture("-112,-104 -200,-112", "84,-70 20,-8")
STAFF = Gesture("-92,-84 -152,-124", "88,-76 46,-8")
RAISE = Gesture("-122,-168 -150,-262", "104,-82 56,-16")
STRIKE = Gesture("-96,-84 -150,-34", "128,-186 112,-282")
PRAY = Gesture("-82,-66 -52,-96", "66,-56 -16,-88")
BOW = Gesture("-116,-112 -178,-50", "-40,-92 -150,-6")
GUARD = Gesture("-90,-78 -158,-82", "30,-62 -96,-46")
READ = Gesture("-120,-92 -216,-120", "72,-62 -10,-84")
SHOULDER = Gesture("-104,-92 -112,-146", "92,-76 70,6")
DANCE = Gesture("-136,-128 -226,-146", "140,-112 214,-92")
AIM = Gesture("-110,-104 -178,-150", "64,-90 -34,-130")
