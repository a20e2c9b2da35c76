nat : type.
o : nat.
succ : nat -> nat.
term : type. abs : (term -> term) -> term.
apply : term -> term -> term. sz : term -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (succ N1).   %% comment
sz/l : ({x} sz x (succ o) -> sz (F x) N) -> sz (abs F) (succ N). d : sz (abs ([v] apply (abs ([q] q)) v)) (succ (succ (succ (succ o)))) = sz/l ([v] [h] sz/ap (sz/l ([q] [g] g)) h).
