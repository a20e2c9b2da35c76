nat : type.
o : nat.
succ : nat -> nat.
c : nat = o.
three : nat = succ (succ (succ (succ o))).
dbl : nat -> nat = [x] succ (succ x).
inc : nat -> nat = [b] succ (succ (dbl b)).
stream : cotype.
scons : nat -> stream -> stream.
b : stream = scons o b.
ones : stream = scons (succ c) b2.
b2 : stream = st.
st : stream = ones.
count : nat -> stream = [m] scons m (count (succ m)).
tm : type.

ez : tm.
ss : tm -> tm.
step : tm -> tm -> type.
evz : step ez ez.
ev_s : step E V -> step (ss E) (ss V).
instr : type. cnil : instr.

push : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc cnil C C.

conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).

compile : step E V -> instr -> type.
ccz : compile evz (push ez cnil).
ccs : conc C1 (push ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.   %% comment
op1 : tm -> tm.
ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
compile/op1 : conc C1 cnil C -> compile D1 C1 -> compile (ev_op1 D1) C.
f2 : tm -> tm -> tm.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V2 V1).
compile/f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
run : step (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s evz).
