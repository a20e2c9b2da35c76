nat : type.
z : nat.
succ : nat -> nat.
m : nat = succ z.
one : nat = succ (succ (succ (succ z))).
three : nat = succ (succ (succ (succ z))).
list : nat -> type. vnil : list z. vc : {n : nat} nat -> list n -> list (succ n).   %% comment
w : list (succ z) = vnil.
ys : list m = vc _ z vnil.
app : list M -> list Nx -> list P -> type.
app/nil : app vnil V V.
ac : app V W U -> app (vc _ X V) W (vc _ X U).
ap : app (vc _ (succ (succ z)) (vc _ (succ (succ z)) vnil)) vnil (vc _ (succ (succ z)) (vc _ (succ (succ z)) vnil)) = ac (ac app/nil).
push : {n : nat} list n -> list (succ n) = [n] [v] vc _ z v.
pushed : list m = push z vnil.
seq : cotype.
cons : nat -> seq -> seq.
b : seq = cons (succ (succ z)) zeros.
zeros : seq = st.
st : seq = b. a : seq = ones.
ones : seq = cons (succ (succ z)) a.
odds : seq = evens. evens : seq = odds.   %% comment
omega : nat = succ omega.
lab : nat -> type.
lbl : {x} lab x.
chk : {y} lab y -> type.
used : chk m (lbl z).
unsolved : lab _.
vd : nat -> type.
impl2 : vd N = impl2.
