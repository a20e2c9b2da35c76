nat : type.
z : nat.
ns : nat -> nat.
vect : nat -> type.
nil : vect z.
vcons : nat -> vect N -> vect (ns N).
ys : vect (ns z) = vcons z nil.
append : {i : nat} {j : nat} {p : nat} vect i -> vect j -> vect p -> type.
cat/n : append _ _ _ nil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
apd : append _ _ _ nil nil nil = cat/n. colist : cotype.
sc : nat -> colist -> colist.
ones : colist = sc (ns (ns z)) b.
b : colist = sc z st.
st : colist = ones.
bad : nat = ns bad. tree : type.   %% comment
mk : nat -> tree.
color : type.
node : tree -> nat -> color.
tt : nat -> color -> color.
h : tree -> nat = [y] ns (ns z).
