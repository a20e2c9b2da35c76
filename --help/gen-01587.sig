%% random signature, 32 declarations
num : type.
nz : num.
s : num -> num.
m : num = s (s (s (s nz))).
k : num = s (s (s nz)).
two : num = s (s (s (s nz))).
dbl : num -> num = [x] s (s (s x)).
vect : num -> type.
vnil : vect nz.
cons : {n} num -> vect n -> vect (s n).
v : vect k = cons (s (s nz)) (s (s nz)) (cons _ nz (cons nz nz vnil)).
push : {n : num} vect n -> vect (s n) = [n] [w] cons _ (s (s nz)) w.
p1 : vect (s nz) = push nz vnil.
tm : type.
lit : tm.

ss : tm -> tm. ev : tm -> tm -> type.
evz : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).   %% comment
instr : type. done : instr.
push2 : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push2 E C1) C2 (push2 E C3). compile : ev E V -> instr -> type. compile/z : compile evz (push2 lit done).

comp_s : conc C1 (push2 lit done) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.

ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).

comp_op1 : conc C1 done C -> compile D1 C1 -> compile (ev/op1 D1) C.
dv : ev (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s evz).
