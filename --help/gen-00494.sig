%% random signature, 17 declarations
nat : type.
zero : nat.   %% comment
suc : nat -> nat.
k : nat = zero.
add : nat -> nat = [x] suc x.
dbl : nat -> nat = [v] suc (suc (suc (add v))).
vect : nat -> type.
nil : vect zero.
vcons : nat -> vect N -> vect (suc N).   %% comment
pair : vect (suc (suc zero)) = vcons (add (suc zero)) (vcons (suc k) nil).
ys : vect (add zero) = vcons k nil.
cat : {i : nat} {j : nat} {p : nat} vect i -> vect j -> vect p -> type. cat/n : cat zero N N nil V V.   %% comment
cat/c : cat M N P V W U -> cat (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : cat _ _ _ nil nil nil = cat/n.
push : {n : nat} vect n -> vect (suc n) = [n] [v] vcons zero v.
p1 : vect (suc (suc zero)) = push (suc zero) (vcons zero nil).
