peano : type.
z : peano.
succ : peano -> peano.
plus : peano -> peano -> peano -> type.
plus/z : plus z N N.
ps : plus M N P2 -> plus (succ M) N (succ P2).

sum : plus z (succ (succ (succ z))) (succ (succ (succ z))) = plus/z.
one+one : plus (succ z) (succ (succ (succ z))) (succ (succ (succ (succ z)))) = ps plus/z. list : peano -> type.
nil : list z.
cons : {m : peano} {q : peano} list m -> list (succ m).
v : list (succ z) = cons _ z nil.
cat : {m : peano} {j : peano} {k : peano} list m -> list j -> list k -> type.
an : cat z N N nil V V.
cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (cons _ X V) W (cons _ X U).
apd : cat _ _ _ (cons _ (succ z) nil) nil (cons _ (succ z) nil) = cat/cons an. same : list N -> list N -> type.
er : {n : peano} {w} same w w.
ev : same (cons _ (succ (succ z)) (cons _ (succ z) nil)) (cons _ (succ (succ z)) (cons _ (succ z) nil)) = er _ _.
push : {n : peano} list n -> list (succ n) = [n] [w] cons _ (succ z) w.
pushed : list (succ z) = push z nil.
e : type. zz : e.
es : e -> e.
eval : e -> e -> type.
evz : eval zz zz.
ev_s : eval E V -> eval (es E) (es V). code : type.
done : code.
op : e -> code -> code. app : code -> code -> code -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : eval E V -> code -> type.
ccz : compile evz (op zz done).
comp_s : app C1 (op zz done) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : e -> e.   %% comment
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C. f2 : e -> e -> e. eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/f2 D1 D2) C.
f3 : e -> e -> e -> e. ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C.
dv : eval zz zz = evz.
