nn : type.
nz : nn.
s : nn -> nn. two : nn = s (s (s nz)).
two2 : nn = s nz. add : nn -> nn -> nn -> type.
add_z : {y : nn} add nz y y.
ps : {m : nn} {n : nn} {p : nn} add m n p -> add (s m) n (s p).
sum : add nz (s nz) two2 = add_z _.
d : add (s nz) (s (s (s nz))) (s (s (s (s nz)))) = ps _ _ _ (add_z (s (s (s nz)))).
twice : nn -> nn -> type.
di : add N N M -> twice N M. d2 : twice nz nz = di (add_z _).
tm : type.
lam : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type. sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (s N1).   %% comment
sl : ({y : tm} size y (s nz) -> size (F y) N) -> size (lam F) (s N).
d3 : size (lam ([v] lam ([w] v))) (s (s (s nz))) = sl ([v] [k] sl ([w] [g] k)).
idt : tm = lam ([v] at v v).

sz1 : size idt (s (s two2)) = sl ([v] [k] sa k k). 