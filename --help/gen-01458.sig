nn : type.
z : nn.
succ : nn -> nn.
c : nn = succ (succ (succ (succ z))). two : nn = c.

tm : type.

fn : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1).
sl : ({y} size y (succ z) -> size (F y) N) -> size (fn F) (succ N).
sz1 : size (fn ([v : nn] apply (fn ([q] q)) v)) (succ (succ (succ (succ z)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
sz1'2 : size (fn ([v] apply v v)) (succ (succ (succ z))) = sl ([v] [h] sa h h).
