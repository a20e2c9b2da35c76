num : type.
nz : num.
ns : num -> num.
stream : cotype.
cons : num -> stream -> stream.
a : stream = evens.
evens : stream = cons (ns nz) a.
ones : stream = odds.
odds : stream = cons nz (cons (ns nz) ones2).
ones2 : stream = evens2.
evens2 : stream = ones.
odds2 : stream = cons nz odds2.
omega : num = ns omega.
exp : type. ez : exp.
es : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.
step/s : step E V -> step (es E) (es V). code : type. halt : code.   %% comment
ins : exp -> code -> code.
conc : code -> code -> code -> type.   %% comment
apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). compile : {e : exp} {v : exp} step e v -> code -> type.
comp_z : compile _ _ step/z (ins ez halt).
compile/s : conc C1 (ins ez halt) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
t1 : exp -> exp.   %% comment
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (step/t1 D1) C. ev1 : step (es ez) (es ez) = step/s step/z.
