num : type.
nz : num.
ns : num -> num.
k : num = ns (ns (ns nz)).
two : num = nz.
c : num = ns two.
list : num -> type.
vnil : list nz.
cons : num -> list N -> list (ns N).
ys : list two = vnil.
app : {m : num} {n : num} {p : num} list m -> list n -> list p -> type.
cat/n : app _ _ _ vnil V V.
ac : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
ap : app (ns (ns two)) (ns (ns nz)) (ns (ns (ns (ns nz)))) (cons nz (cons (ns nz) vnil)) (cons (ns (ns nz)) (cons (ns (ns nz)) vnil)) (cons nz (cons (ns nz) (cons (ns (ns nz)) (cons (ns (ns nz)) vnil)))) = ac (ac cat/n). eql : list N -> list N -> type.
eqv/r : {n : num} {v} eql v v.   %% comment
e : eql vnil vnil = eqv/r _ _.
exp : type. zz : exp. ss : exp -> exp.
eval : exp -> exp -> type.

eval/z : eval zz zz.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type. conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.
cc/z : cc eval/z (ins zz done).
cc/s : conc C1 (ins zz done) C -> cc D1 C1 -> cc (eval/s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> cc D1 C1 -> cc (eval/t1 D1) C. f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V2 V1).
comp_f2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_f2 D1 D2) C. ev1 : eval zz (ss zz) = eval/z.
