%% random signature, 36 declarations
peano : type.
nz : peano. s : peano -> peano.
plus : peano -> peano -> peano -> type.
pz : plus nz N1 N1.
plus/s : plus M N P -> plus (s M) N (s P).
d : plus (s (s nz)) nz (s (s nz)) = plus/s (plus/s pz) nz.
one+one : plus (s (s nz)) nz (s (s nz)) = plus/s (plus/s pz).
pf : plus (s (s (s nz))) (s (s nz)) (s (s (s (s (s nz))))) = plus/s (plus/s (plus/s pz)).
vec : peano -> type.
nil : vec nz.
vcons : peano -> vec N -> vec (s N). v : vec nz = nil.

ys : vec (s nz) = vcons nz nil.
same : {n : peano} vec n -> vec n -> type.
same/refl : {n : peano} {w} same n w w.
e : same (s (s nz)) (vcons nz (vcons nz nil)) (vcons nz (vcons nz nil)) = same/refl _ _.
exp : type.
lit : exp.   %% comment
inc : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
code : type.
halt : code.
ins : exp -> code -> code.
app : code -> code -> code -> type.   %% comment
app_nil : app halt C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : eval E V -> code -> type.
ccz : cc evz (ins lit halt).
comp_s : app C1 (ins lit halt) C -> cc D1 C1 -> cc (evs D1) C.
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : app C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
run : eval (inc (inc lit)) (inc (inc lit)) = evs (evs evz).
