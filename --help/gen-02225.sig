peano : type.   %% comment
nz : peano.
succ : peano -> peano. v : peano -> type.
vnil : v nz.
cons : peano -> v N -> v (succ N). pair : v nz = vnil.   %% comment
w : v (succ (succ (succ nz))) = cons (succ nz) (cons nz vnil).
app : {i : peano} {n : peano} {p : peano} v i -> v n -> v p -> type.
cat/n : app nz N N vnil V V.
app/cons : app M N P V W U -> app (succ M) N (succ P) (cons X V) W (cons X U). ap : app (succ nz) nz (succ nz) (cons (succ nz) vnil) vnil (cons (succ nz) vnil) = app/cons cat/n.
same : {m : peano} v m -> v m -> type. er : same _ V V.
ev : same (succ (succ nz)) (cons nz (cons (succ (succ nz)) vnil)) (cons nz (cons (succ (succ nz)) vnil)) = er.
colist : cotype.   %% comment
sc : peano -> colist -> colist.
zeros : colist = sc (succ (succ nz)) zeros.
bad : peano = succ bad.
f : peano -> peano = [b] succ b.
k : peano -> peano -> peano = [b] [a] succ nz nz.
k2 : peano = k nz nz.
