nat : type.
nz : nat.
ns : nat -> nat.
f : nat -> nat = [w] ns (ns (ns w)).
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sz/l : ({y} depth y (ns nz) -> depth (F y) N) -> depth (fn F) (ns N).
sz1 : depth (fn ([v] apply v v)) (ns (ns (ns (ns nz)))) = sz/l ([v] [k] sa k k).
d : depth (fn ([v] fn ([w] v))) (ns (ns nz)) = sz/l ([v] [k] sz/l ([w] [g] k)). ex : depth (fn ([v] apply (fn ([q] q)) v)) (ns (ns (ns (ns nz)))) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
unit : type.
tt : unit.
leaf : nat -> nat -> unit.
ff : unit -> nat -> unit.
k : unit = tt.
k2 : nat -> nat -> nat = [x] [x] nz.
g : unit -> unit = [w] ff tt (ns (ns (k2 nz nz))).
