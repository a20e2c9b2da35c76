nat : type.
nz : nat.
s : nat -> nat.
two : nat = s (s nz).
c : nat = s nz.
three : nat = nz.
stream : cotype.
cons : nat -> stream -> stream.
b : stream = b2.
b2 : stream = cons (s nz) b.
a : stream = zeros.
zeros : stream = cons (s nz) a.
count : nat -> stream = [m] cons m (count (s m)).
tm : type.
ez : tm.
es : tm -> tm. eval : tm -> tm -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (es E) (es V).
instr : type.   %% comment
halt : instr.
ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : eval E V -> instr -> type.
ccz : compile evz (ins ez halt). compile/s : conc C1 (ins ez halt) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).

compile/t1 : conc C1 halt C -> compile D1 C1 -> compile (ev_t1 D1) C. dv : eval ez ez = evz.
color : type.
tt : color -> color.
g : nat -> color -> nat = [y] [y] nz.
g2 : nat -> nat = [w] w.
h : color -> color = [x] x.
h2 : color -> nat = [y] s (s (g2 nz)).

