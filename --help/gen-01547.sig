%% random signature, 26 declarations
nn : type.
z : nn.   %% comment
ns : nn -> nn.
plus2 : nn -> nn = [b] ns (ns (ns b)).
plus2'2 : nn -> nn = [a] ns a.
plus : nn -> nn -> nn -> type.
plus_z : plus z N N.
plus_s : plus M N P -> plus (ns M) N (ns P).
one+one : plus z (plus2'2 (plus2'2 z)) (ns (ns z)) = plus_z.
twice : nn -> nn -> type.
twice/i : plus N N M' -> twice N M'.
d2 : twice (ns (ns z)) (ns (ns (ns (ns z)))) = twice/i (plus_s (plus_s plus_z)).
term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).   %% comment
sz/l : ({y : term} size y (ns z) -> size (F y) N) -> size (abs F) (ns N).
idt : term = abs ([v] ap v v).
d : size idt (ns (ns (ns z))) = sz/l ([v] [k] sa k k).
unit : type.   %% comment
node : unit.
red : unit. h : unit -> nn -> unit = [w] [x] red.
g : unit = red.   %% comment
h2 : unit = h red z.
