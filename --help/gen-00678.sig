%% random signature, 33 declarations
peano : type.   %% comment
z : peano.
s : peano -> peano.

stream : cotype.

scons : peano -> stream -> stream.
b : stream = evens.
evens : stream = scons (s z) (scons (s (s z)) b).
a : stream = ones.
ones : stream = scons (s z) zeros.
zeros : stream = zeros2.
zeros2 : stream = a.
evens2 : stream = scons (s (s z)) (scons (s (s z)) evens2).

up : peano -> stream = [x] scons x (up (s x)).
from0 : stream = up z.
tm : type.
ez : tm.
es : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
step/s : step E V -> step (es E) (es V).
instr : type.
cnil : instr.
op : tm -> instr -> instr.
cat : instr -> instr -> instr -> type. apn : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : step E V -> instr -> type.
cc/z : cc evz (op ez cnil).
comp_s : cat C1 (op ez cnil) C -> cc D1 C1 -> cc (step/s D1) C.
f1 : tm -> tm.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> cc D1 C1 -> cc (ev_f1 D1) C.
run : step (es (es ez)) (es (es ez)) = step/s (step/s evz).
