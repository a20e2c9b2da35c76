%% random signature, 32 declarations
nat : type.
z : nat.
s : nat -> nat. two : nat = s z.

inc : nat -> nat = [x : nat] s (s (s x)).
plus2 : nat -> nat = [y] s (inc y). e : type.
ez : e.
ss : e -> e.
step : e -> e -> type.
evz : step ez ez.
ev_s : step E V -> step (ss E) (ss V).

prog : type.
done : prog.
ins : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app done C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : step E V -> prog -> type.
ccz : cc evz (ins ez done).
ccs : app C1 (ins ez done) C -> cc D1 C1 -> cc (ev_s D1) C. op1 : e -> e. ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 done C -> cc D1 C1 -> cc (ev_op1 D1) C.
op2 : e -> e -> e.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).   %% comment
cc/op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
cc/f3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/f3 D1 D2 D3) C.
dv : step ez ez = evz.
cd : cc evz (ins ez done) = ccz.
