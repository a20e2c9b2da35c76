nat : type.
z : nat.   %% comment
s : nat -> nat.
one : nat = s z.
k : nat = z.
three : nat = one.   %% comment
dbl : nat -> nat = [b] s (s (s b)).

dbl2 : nat -> nat = [x] s (s (s (dbl x))).
term : type.
fn : (term -> term) -> term. apply : term -> term -> term.   %% comment
sz : term -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1). sz/lam : ({x : term} sz x (s z) -> sz (F x) N) -> sz (fn F) (s N).
term1 : term = fn ([y] fn ([w] y)).
sz1 : sz term1 (s (s one)) = sz/lam ([y] [h] sz/lam ([w] [g] h)).
unit : type.

mk : nat -> nat -> unit.
g : nat = z.
def : nat = s (s g).
