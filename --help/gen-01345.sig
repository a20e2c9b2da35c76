nat : type.
o : nat.
s : nat -> nat.
three : nat = s (s (s o)).
two : nat = o.
plus2 : nat -> nat = [x] s (s x). str : cotype.
sc : nat -> str -> str. ones : str = ones2.
ones2 : str = odds. odds : str = sc (s (s o)) ones.
up : nat -> str = [x] sc x (up (s x)).
from0 : str = up o.
e : type.   %% comment
lit : e. es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (es E) (es V).
code : type.
cnil : code.
op : e -> code -> code. cat : code -> code -> code -> type. apn : cat cnil C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : ev E V -> code -> type. cc/z : cc ev/z (op lit cnil).
comp_s : cat C1 (op lit cnil) C -> cc D1 C1 -> cc (evs D1) C.
f1 : e -> e.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1). cc/f1 : cat C1 cnil C -> cc D1 C1 -> cc (ev/f1 D1) C.
dv : ev (es (es lit)) (es (es lit)) = evs (evs ev/z).
