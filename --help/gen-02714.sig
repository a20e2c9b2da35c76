%% random signature, 17 declarations
num : type.
zero : num.
suc : num -> num.
one : num = suc (suc (suc zero)).
c : num = suc zero.

k : num = one.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
sz : term -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).   %% comment
sl : ({y : term} sz y (suc zero) -> sz (F y) N) -> sz (abs F) (suc N).
sz1 : sz (abs ([v] at (abs ([q] q)) v)) (suc (suc (suc (suc zero)))) = sl ([v] [h] sz/ap (sl ([q] [g] g)) h). ex_t : term = abs ([y] abs ([w] y)).
ex : sz ex_t (suc (suc (suc zero))) = sl ([y] [h] sl ([w] [g] h)).
term1 : term = abs ([v] at (abs ([q] q)) v).
ex2 : sz term1 (suc (suc (suc (suc zero)))) = sl ([v] [h] sz/ap (sl ([q] [g] g)) h).
