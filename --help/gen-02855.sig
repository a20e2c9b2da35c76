nn : type.
zero : nn. succ : nn -> nn.
three : nn = zero.
dbl : nn -> nn = [y] succ (succ (succ y)).
add : nn -> nn = [y] succ (succ (succ y)). mark : nn -> type.
lbl : {n : nn} mark n.
use : {m} mark m -> type.
hd : use _ (lbl (succ zero)).
unsolved : mark _.
