%% random signature, 46 declarations
nn : type.
z : nn.
ns : nn -> nn.
k : nn = ns z. k2 : nn = ns (ns (ns k)).
inc : nn -> nn = [b] ns b.
plus2 : nn -> nn = [y] ns (inc y).
vec : nn -> type.   %% comment
vn : vec z.
vcons : nn -> vec N -> vec (ns N). w : vec z = vn.
app : {i : nn} {n : nn} {p : nn} vec i -> vec n -> vec p -> type.   %% comment
cat/n : app _ _ _ vn V V. ac : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
cat1 : app _ _ _ vn vn vn = cat/n.
colist : cotype.

cons : nn -> colist -> colist.
b : colist = cons k odds.
odds : colist = cons (ns k) (cons (inc z) b). from : nn -> colist = [x] from (ns x).
e : type.
ez : e. es : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V).
prog : type. halt : prog.
ins : e -> prog -> prog.
cat : prog -> prog -> prog -> type. cat/n2 : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : eval E V -> prog -> type.
cc/z : cc ev_z (ins ez halt).
cc/s : cat C1 (ins ez halt) C -> cc D1 C1 -> cc (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : cat C1 halt C -> cc D1 C1 -> cc (eval/f1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (eval/f2 D1 D2) C.
t3 : e -> e -> e -> e.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/t3 D1 D2 D3) C.
run : eval ez ez = ev_z.
cd : cc ev_z (ins ez halt) = cc/z.
