%% random signature, 26 declarations
nn : type.
z : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type. add_z : add z N N.
ps : add M' N P2 -> add (s M') N (s P2).
pf : add z (s z) (s z) = add_z.
pf2 : add z z z = add_z.
sum : add z (s (s (s z))) (s (s (s z))) = add_z.
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.

sz : tm -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/l : ({x : tm} sz x (s z) -> sz (F x) N) -> sz (fn F) (s N).
d : sz (fn ([y] fn ([w] y))) (s (s (s z))) = sz/l ([y] [k] sz/l ([w] [g] k)).
ex : sz (fn ([v] ap v v)) (s (s (s z))) = sz/l ([v] [k] sa k k).
idt : tm = fn ([v] ap v v).
ex2 : sz idt (s (s (s z))) = sz/l ([v] [k] sa k k).
bool : type.
tt : bool -> bool -> bool. unit : type.
ff : unit.
leaf : bool -> unit -> unit.
g : bool -> nn = [x] s z.
f : nn -> unit = [a] ff.
