%% random signature, 31 declarations
num : type.   %% comment
nz : num.

ns : num -> num. tm : type. ez : tm. es : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V). code : type.
halt : code.
ins : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : {a : tm} {v : tm} eval a v -> code -> type.
comp_z : comp _ _ eval/z (ins ez halt). comp_s : conc C1 (ins ez halt) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.   %% comment
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).   %% comment
comp/op1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/op1 D1) C.
op2 : tm -> tm -> tm.

ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).

comp_op2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
ev1 : eval ez ez = eval/z.
same : num -> num -> type. same/refl : same N N.
pf : same (ns nz) (ns nz) = same/refl.
eq1 : same (ns (ns nz)) (ns (ns nz)) = same/refl. e : same (ns (ns (ns nz))) (ns (ns (ns nz))) = same/refl.
kk : num -> type -> type.   %% comment
