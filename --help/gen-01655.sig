%% random signature, 16 declarations
nn : type.
zero : nn.
succ : nn -> nn.
list : nn -> type.
vn : list zero. vcons : nn -> list N1 -> list (succ N1).
xs : list (succ (succ zero)) = vcons (succ zero) (vcons zero vn).
same : list N -> list N -> type.
same/refl : same V V.
ev : same vn vn = same/refl.
bool : type.
red : bool.
unit : type.
node : unit.
h : bool -> nn = [a] succ (succ zero).
def : bool -> unit = [y] y.
