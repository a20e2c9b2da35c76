peano : type. o : peano.
suc : peano -> peano.
v : peano -> type.
vn : v o.
cons : peano -> v N -> v (suc N).
w : v (suc (suc (suc o))) = cons (suc (suc o)) (cons o (cons o vn)).
app : {i : peano} {n : peano} {p : peano} v i -> v n -> v p -> type.
app/nil : app o N N vn V V.
app/cons : app M N P V W U -> app (suc M) N (suc P) (cons X V) W (cons X U).
cat1 : app _ _ _ vn vn vn = app/nil.
same : v N -> v N -> type.
eqv/r : {n : peano} {y1} same y1 y1.

e : same (cons (suc (suc o)) (cons (suc o) vn)) (cons (suc (suc o)) (cons (suc o) vn)) = eqv/r _ _.
push : {m : peano} v m -> v (suc m) = [m] [x1] cons (suc (suc o)) x1.
pushed : v (suc o) = push o vn.
colist : cotype.
sc : peano -> colist -> colist.

ones : colist = sc (suc (suc o)) ones.
st : colist = sc o ones2.
ones2 : colist = evens.
evens : colist = st.
a : colist = sc (suc (suc o)) st2.
st2 : colist = sc (suc (suc o)) zeros.
zeros : colist = odds.
odds : colist = sc o a.
tl : colist -> colist = [y] sc o y.

loop : colist = tl loop.
unit : type.
red : unit -> unit.
g : peano -> unit -> unit = [y] [y] red y.
h : unit -> peano = [x] o.
