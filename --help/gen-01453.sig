num : type. zero : num.
succ : num -> num.
k : num = succ (succ (succ (succ zero))).
f : num -> num = [b] succ (succ b). f2 : num -> num = [x] succ (succ (succ x)).
tm : type.
fn : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
sz : tm -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1). sl : ({x} sz x (succ zero) -> sz (F x) N) -> sz (fn F) (succ N).
sz1 : sz (fn ([y] fn ([w] y))) (succ (succ (succ zero))) = sl ([y] [h] sl ([w] [g] h)).
sz1'2 : sz (fn ([y] y)) (succ (succ zero)) = sl ([y] [h] h).
ex_t : tm = fn ([v] ap (fn ([q] q)) v).
sz1'3 : sz ex_t (succ (succ (succ (succ zero)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
