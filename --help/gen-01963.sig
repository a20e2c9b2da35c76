%% random signature, 39 declarations
nat : type.
z : nat. succ : nat -> nat.
inc : nat -> nat = [v] succ (succ (succ v)).
plus : nat -> nat -> nat -> type.
pz : plus z N N.   %% comment
plus/s : plus Mx N Px -> plus (succ Mx) N (succ Px).
one+one : plus (succ (succ z)) (inc z) (inc (succ (succ z))) = plus/s (plus/s pz).
v : nat -> type.
nil : v z.
cons : nat -> v N -> v (succ N). ys : v (inc z) = cons z (cons (succ z) (cons (succ (succ z)) nil)).
w : v (succ (succ z)) = cons z (cons (succ (succ z)) nil).
cat : {i : nat} {n : nat} {k : nat} v i -> v n -> v k -> type.
cat/n : cat z N N nil V V.
cat/c : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U).
cat1 : cat _ _ _ nil (cons (succ z) (cons (succ (succ z)) nil)) (cons (succ z) (cons (succ (succ z)) nil)) = cat/n. exp : type.
zz : exp. es : exp -> exp.

eval : exp -> exp -> type.

evz : eval zz zz.

evs : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
push : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app cnil C C. apo : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : eval E V -> prog -> type.
ccz : cc evz (push zz cnil). comp_s : app C1 (push zz cnil) C -> cc D1 C1 -> cc (evs D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : app C1 cnil C -> cc D1 C1 -> cc (ev_t1 D1) C.

f2 : exp -> exp -> exp.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/f2 D1 D2) C.
dv : eval zz zz = evz.   %% comment
