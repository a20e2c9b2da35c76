%% random signature, 39 declarations
nn : type.
o : nn.
s : nn -> nn.
list : nn -> type.

vnil : list o.
vcons : {m : nn} nn -> list m -> list (s m).
ys : list (s o) = vcons _ o vnil.
append : {i : nn} {n : nn} {p : nn} list i -> list n -> list p -> type.
append/nil : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
apd : append _ _ _ (vcons _ (s o) (vcons _ (s (s o)) vnil)) vnil (vcons _ (s (s o)) (vcons _ (s o) (vcons _ (s o) vnil))) = cat/c (cat/c append/nil).
eql : {m : nn} list m -> list m -> type.
er : {n : nn} {v} eql n v v.
eq1 : eql _ (vcons _ (s o) (vcons o o vnil)) (vcons _ (s o) (vcons o o vnil)) = er _ _.
e : type.
lit : e.
es : e -> e.
ev : e -> e -> type.
ev/z : ev lit lit.   %% comment
ev/s : ev E V -> ev (es E) (es V).
prog : type. done : prog.
op : e -> prog -> prog.
conc : prog -> prog -> prog -> type. apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : e} {v : e} ev a v -> prog -> type.
compile/z : compile _ _ ev/z (op lit done).
ccs : conc C1 (op lit done) C -> compile _ _ D1 C1 -> compile _ _ (ev/s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
compile/t1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev/t1 D1) C.
t2 : e -> e -> e.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V2 V1).
comp_t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/t2 D1 D2) C.

t3 : e -> e -> e -> e.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/t3 D1 D2 D3) C.
ev1 : ev (es (es lit)) (es (es lit)) = ev/s (ev/s ev/z).
