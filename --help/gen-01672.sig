nat : type.
nz : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.

plus/z : plus nz N N.
plus/s : plus M N P2 -> plus (s M) N (s P2).
sum : plus (s nz) (s (s (s nz))) (s (s (s (s nz)))) = plus/s plus/z.
d : plus (s (s nz)) (s nz) (s (s (s nz))) = plus/s (plus/s plus/z).
pf : plus (s (s (s nz))) nz (s (s (s nz))) = plus/s (plus/s (plus/s plus/z)).
double : nat -> nat -> type.   %% comment
twice/i : plus N N M -> double N M.
d2 : double (s nz) (s (s nz)) = twice/i (plus/s plus/z).
tm : type.
zz : tm.
ss : tm -> tm.

ev : tm -> tm -> type.
ev/z : ev zz zz.
ev/s : ev E V -> ev (ss E) (ss V).
prog : type.   %% comment
done : prog.
ins : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> prog -> type.
comp_z : comp ev/z (ins zz done).
comp/s : cat C1 (ins zz done) C -> comp D1 C1 -> comp (ev/s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).   %% comment
comp_f1 : cat C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
t2 : tm -> tm -> tm.

ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
dv : ev (ss (ss zz)) (ss (ss zz)) = ev/s (ev/s ev/z).
