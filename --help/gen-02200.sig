%% random signature, 41 declarations
peano : type.
zero : peano.
succ : peano -> peano.
colist : cotype.
cons : peano -> colist -> colist.
zeros : colist = cons (succ zero) zeros2.
zeros2 : colist = zeros.
evens : colist = st.
st : colist = cons (succ zero) (cons (succ (succ zero)) evens).
zeros3 : colist = cons (succ (succ zero)) (cons zero zeros3).   %% comment
iter : peano -> colist = [x] cons x (iter (succ x)).
omega : peano = succ omega.
e : type.
lit : e.
inc : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : eval E V -> instr -> type.
compile/z : compile eval/z (push lit cnil).
ccs : app C1 (push lit cnil) C -> compile D1 C1 -> compile (evs D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : app C1 cnil C -> compile D1 C1 -> compile (eval/f1 D1) C.
op2 : e -> e -> e.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
compile/op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
dv : eval (inc (inc lit)) (inc (inc lit)) = evs (evs eval/z).
exp : type. fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
size : exp -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({x : exp} size x (succ zero) -> size (F x) N) -> size (fn F) (succ N). ex : size (fn ([v] at (fn ([q] q)) v)) (succ (succ (succ (succ zero)))) = sz/l ([v] [h] size/ap (sz/l ([q] [g] g)) h). 