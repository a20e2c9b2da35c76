nn : type. zero : nn.
ns : nn -> nn.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
size : term -> nn -> type.

sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (ns N1).
sl : ({x : term} size x (ns zero) -> size (F x) N) -> size (fn F) (ns N).
sz1 : size (fn ([v] v)) (ns (ns zero)) = sl ([v] [h] h).
