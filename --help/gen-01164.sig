%% random signature, 42 declarations
peano : type.
z : peano.

suc : peano -> peano.

list : peano -> type.
nil : list z.
cons : peano -> list N -> list (suc N).
pair : list z = nil.
cat : list M -> list N -> list P -> type. an : cat nil V V.   %% comment
cat/cons : cat V W U -> cat (cons X V) W (cons X U).
apd : cat (cons (suc z) (cons z nil)) nil (cons (suc z) (cons z nil)) = cat/cons (cat/cons an).
e : type.
ez : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type. cnil : instr.
push : e -> instr -> instr.
app : instr -> instr -> instr -> type.   %% comment
app/n : app cnil C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {a : e} {b : e} eval a b -> instr -> type.
comp/z : comp _ _ evz (push ez cnil).
comp/s : app C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1). comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.
t2 : e -> e -> e. ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2). comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.

run : eval (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s evz).
tree : type.
red : tree.
leaf : tree -> tree. unit : type.
red2 : tree -> unit.
def : tree -> tree = [a] red.
