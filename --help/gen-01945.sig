%% random signature, 24 declarations
peano : type.
nz : peano.
succ : peano -> peano. stream : cotype.
scons : peano -> stream -> stream.
a : stream = scons nz (scons (succ nz) st).   %% comment
st : stream = a.
up : peano -> stream = [m] scons m (up (succ m)).
pre : stream -> stream = [y] scons nz y.
hh : stream = pre hh.
exp : type. abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> peano -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({x} depth x (succ nz) -> depth (F x) N) -> depth (abs F) (succ N).
idt : exp = abs ([v] v).
sz1 : depth idt (succ (succ nz)) = depth/lam ([v] [h] h).
sz1'2 : depth (abs ([v] at v v)) (succ (succ (succ nz))) = depth/lam ([v] [h] depth/ap h h).
d : depth (abs ([y] y)) (succ (succ nz)) = depth/lam ([y] [h] h).
eq : peano -> peano -> type.   %% comment
rf : {m : peano} eq m m.   %% comment
q : eq nz nz = rf nz.
q2 : eq (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = rf (succ (succ (succ (succ nz)))).
