%% random signature, 29 declarations
peano : type.
zero : peano.
succ : peano -> peano.   %% comment
colist : cotype.
scons : peano -> colist -> colist.
odds : colist = scons (succ (succ zero)) odds. odds2 : colist = scons (succ zero) ones.
ones : colist = scons (succ (succ zero)) odds3.
odds3 : colist = scons (succ zero) st.

st : colist = odds2.
tm : type.
zz : tm.
inc : tm -> tm. step : tm -> tm -> type.
ev_z : step zz zz.
step/s : step E V -> step (inc E) (inc V).
code : type.
halt : code.
ins : tm -> code -> code.
conc : code -> code -> code -> type.
apn : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). compile : {e : tm} {v : tm} step e v -> code -> type. comp_z : compile _ _ ev_z (ins zz halt).   %% comment
comp_s : conc C1 (ins zz halt) C -> compile _ _ D1 C1 -> compile _ _ (step/s D1) C.
f1 : tm -> tm. step/f1 : step E1 V1 -> step (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile _ _ D1 C1 -> compile _ _ (step/f1 D1) C.
ev1 : step zz zz = ev_z. 