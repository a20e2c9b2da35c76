nn : type. zero : nn.
suc : nn -> nn.
add : nn -> nn = [x] suc (suc x).
add2 : nn -> nn = [a] suc a.
plus : nn -> nn -> nn -> type.
plus/z : plus zero N1 N1.
plus/s : plus M' N P -> plus (suc M') N (suc P).
pf : plus (suc zero) (suc zero) (suc (suc zero)) = plus/s plus/z.
double : nn -> nn -> type.
double/i : plus N' N' M -> double N' M.   %% comment
dd : double (add2 (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = double/i (plus/s (plus/s (plus/s plus/z))). exp : type.
zz : exp.
es : exp -> exp.
eval : exp -> exp -> type.

ev_z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
push : exp -> prog -> prog.   %% comment
app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).   %% comment
comp : eval E V -> prog -> type.
comp/z : comp ev_z (push zz cnil).
comp/s : app C1 (push zz cnil) C -> comp D1 C1 -> comp (eval/s D1) C.
f1 : exp -> exp.

ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp D1 C1 -> comp (ev_f1 D1) C.
f2 : exp -> exp -> exp.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C.
ev1 : eval (es (es zz)) (es (es zz)) = eval/s (eval/s ev_z). lab : nn -> type.
tagged : {n : nn} lab n.

chk : {y} lab y -> type.
hd : chk _ (tagged (suc (suc zero))).
unsolved : lab _.
