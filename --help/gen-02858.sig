%% random signature, 12 declarations
nn : type.
zero : nn.
succ : nn -> nn. id : nn -> nn -> type.
id/refl : {n : nn} id n n.
eq1 : id (succ (succ (succ zero))) (succ (succ (succ zero))) = id/refl _.
q : id (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = id/refl _.
q2 : id (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = id/refl _.   %% comment
unit : type.
node : unit -> unit -> unit.
red : unit -> unit.
g : nn -> nn = [b] succ zero.
