%% random signature, 32 declarations
nn : type.
nz : nn.
suc : nn -> nn.   %% comment
vec : nn -> type.
vnil : vec nz.
vcons : nn -> vec N -> vec (suc N).
v : vec nz = vnil.
append : vec M1 -> vec N2 -> vec P -> type.
cat/n : append vnil V V.
append/cons : append V W U -> append (vcons X V) W (vcons X U). apd : append (vcons nz vnil) vnil (vcons nz vnil) = append/cons cat/n. push : {n : nn} vec n -> vec (suc n) = [n] [w] vcons (suc nz) w.
p1 : vec (suc nz) = push nz vnil. e : type.
lit : e.
es : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit.
ev_s : eval E V -> eval (es E) (es V).
prog : type.
done : prog. push2 : e -> prog -> prog.
app : prog -> prog -> prog -> type.
apn : app done C C.
app_op : app C1 C2 C3 -> app (push2 E C1) C2 (push2 E C3).
compile : eval E V -> prog -> type. comp_z : compile eval/z (push2 lit done).
ccs : app C1 (push2 lit done) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : e -> e. ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).

comp_t1 : app C1 done C -> compile D1 C1 -> compile (ev_t1 D1) C.
ev1 : eval lit lit = eval/z.
