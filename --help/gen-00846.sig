num : type.
zero : num. succ : num -> num.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> num -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).   %% comment
sl : ({y : term} sz y (succ zero) -> sz (F y) N) -> sz (fn F) (succ N).
idt : term = fn ([y] fn ([w] y)).
sz1 : sz idt (succ (succ (succ zero))) = sl ([y] [k] sl ([w] [g] k)). sz1'2 : sz (fn ([v] apply (fn ([q] q)) v)) (succ (succ (succ (succ zero)))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
sz1'3 : sz (fn ([y] apply y y)) (succ (succ (succ zero))) = sl ([y] [k] sz/a k k).
same : num -> num -> type.
rf : {m : num} same m m.

eq1 : same (succ (succ (succ zero))) (succ (succ zero)) = rf _.
pf : same (succ (succ zero)) (succ (succ zero)) = rf _. e : same (succ zero) (succ zero) = rf _.
