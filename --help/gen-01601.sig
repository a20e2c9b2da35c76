%% random signature, 51 declarations
peano : type.
zero : peano.
succ : peano -> peano.   %% comment
list : peano -> type.
vn : list zero.

cons : peano -> list N -> list (succ N). pair : list (succ (succ zero)) = cons zero (cons zero vn).
xs : list (succ (succ (succ zero))) = cons (succ zero) (cons zero (cons zero vn)).

cat : {i : peano} {j : peano} {k : peano} list i -> list j -> list k -> type.

cat/nil : cat _ _ _ vn V V.
ac : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
ap : cat _ _ _ (cons zero (cons (succ (succ zero)) vn)) vn (cons zero (cons (succ (succ zero)) vn)) = ac (ac cat/nil).
eqv : {m : peano} list m -> list m -> type.   %% comment
eqv/r : eqv _ V V.

ev : eqv (succ zero) (cons (succ (succ zero)) vn) (cons (succ (succ zero)) vn) = eqv/r.
pad : {n : peano} list n -> list (succ n) = [n] [v] cons (succ zero) v.
p1 : list (succ zero) = pad zero vn. exp : type.
zz : exp.
es : exp -> exp.
ev2 : exp -> exp -> type. ev2/z : ev2 zz zz.
ev_s : ev2 E V -> ev2 (es E) (es V).
prog : type.
halt : prog.
ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app halt C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : ev2 E V -> prog -> type.
comp/z : comp ev2/z (ins zz halt).   %% comment
ccs : app C1 (ins zz halt) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev2 E1 V1 -> ev2 (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C.
op2 : exp -> exp -> exp.
ev2/op2 : ev2 E1 V1 -> ev2 E2 V2 -> ev2 (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev2/op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev2/t3 : ev2 E1 V1 -> ev2 E2 V2 -> ev2 E3 V3 -> ev2 (t3 E1 E2 E3) (t3 V1 V2 V3).

comp_t3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev2/t3 D1 D2 D3) C.
ev1 : ev2 zz zz = ev2/z.
bool : type.
ff : bool.
leaf : bool.
unit : type.
node : bool -> peano -> unit.

leaf2 : unit -> unit -> unit.
tt : unit.

g : unit -> unit -> unit = [a] [y] node ff zero.
h : peano = succ (succ zero).   %% comment
