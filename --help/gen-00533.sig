nn : type.
zero : nn.
succ : nn -> nn.
sum : nn -> nn -> nn -> type.   %% comment
sum/z : {y : nn} sum zero y y.
sum/s : {m : nn} {n : nn} {p} sum m n p -> sum (succ m) n (succ p).
d : sum (succ (succ zero)) (succ zero) (succ (succ (succ zero))) = sum/s _ _ _ (sum/s _ _ _ (sum/z (succ zero))).
sum2 : sum zero (succ (succ (succ zero))) (succ (succ (succ zero))) = sum/z _.
double : nn -> nn -> type.   %% comment
twice/i : sum N N M -> double N M.
d2 : double (succ (succ (succ zero))) (succ (succ (succ (succ (succ (succ zero)))))) = twice/i (sum/s (succ (succ zero)) (succ (succ (succ zero))) (succ (succ (succ (succ (succ zero))))) (sum/s _ _ _ (sum/s zero (succ (succ (succ zero))) (succ (succ (succ zero))) (sum/z _)))).
vect : nn -> type.
vnil : vect zero.
vc : {m} nn -> vect m -> vect (succ m).
xs : vect zero = vnil.
app : vect M -> vect N -> vect P -> type.
app/nil : app vnil V V.
ac : app V W U -> app (vc _ X V) W (vc _ X U).
ap : app (vc _ zero (vc _ (succ zero) vnil)) vnil (vc _ zero (vc _ (succ zero) vnil)) = ac (ac app/nil).
exp : type.
zz : exp.
es : exp -> exp.
eval : exp -> exp -> type.
evz : eval zz zz.
eval/s : eval E V -> eval (es E) (es V).
code : type.
cnil : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : exp} {v : exp} eval a v -> code -> type.
comp/z : comp _ _ evz (push zz cnil).
comp_s : cat C1 (push zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
f1 : exp -> exp. eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.
dv : eval (es (es zz)) (es (es zz)) = eval/s (eval/s evz).
