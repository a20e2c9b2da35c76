nn : type.
o : nn.
succ : nn -> nn.
three : nn = succ (succ o).
k : nn = succ (succ o).
c : nn = succ o.
add : nn -> nn = [w] succ w.
dbl : nn -> nn = [w] succ (succ (succ w)). vect : nn -> type.
nil : vect o.
cons : {n : nn} nn -> vect n -> vect (succ n).
pair : vect o = nil.
append : {m : nn} {n : nn} {p : nn} vect m -> vect n -> vect p -> type.
cat/n : append _ _ _ nil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (cons _ X V) W (cons _ X U).
cat1 : append (add (succ o)) o (succ (succ o)) (cons _ (succ (succ o)) (cons _ (succ (succ o)) nil)) nil (cons _ (succ (succ o)) (cons _ (succ (succ o)) nil)) = append/cons (append/cons cat/n).
pad : {n : nn} vect n -> vect (succ n) = [n] [w] cons _ o w.
pushed : vect (succ o) = pad o nil. exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
sz/l : ({y : exp} depth y (succ o) -> depth (F y) N) -> depth (fn F) (succ N).
term1 : exp = fn ([v] v).
sz1 : depth term1 (succ (succ o)) = sz/l ([v] [h] h).
ex_t : exp = fn ([y] at (fn ([q] q)) y).
ex : depth ex_t (add (succ (succ c))) = sz/l ([y] [h] depth/ap (sz/l ([q] [g] g)) h).

bool : type.
mk : bool -> bool.
unit : type.
ff : bool -> unit.
mk2 : unit.
f : nn -> nn = [w] o.
g : unit = mk2.
