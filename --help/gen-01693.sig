peano : type.
z : peano.
succ : peano -> peano.
f : peano -> peano = [y] succ (succ y).
inc : peano -> peano = [y] succ y.   %% comment
vec : peano -> type.
vnil : vec z. vcons : {m : peano} {q : peano} vec m -> vec (succ m).
w : vec (succ z) = vcons z (succ (succ z)) vnil.
pair : vec (succ z) = vcons _ (succ (succ z)) vnil.
append : {i : peano} {n : peano} {p : peano} vec i -> vec n -> vec p -> type. an : append _ _ _ vnil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
apd : append _ _ _ (vcons _ z vnil) vnil (vcons _ z vnil) = ac an.
pad : {n : peano} vec n -> vec (succ n) = [n] [v] vcons _ (succ (succ z)) v.
gv : vec (succ z) = pad z vnil.
stream : cotype.

sc : peano -> stream -> stream.
st : stream = sc (succ (succ z)) st.
from : peano -> stream = [n] sc n (from (succ n)).
from0 : stream = from z.
mark : peano -> type.

tagged : {x} mark x.
holds : {m} mark m -> type.
hd : holds _ (tagged z).
