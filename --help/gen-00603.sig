nn : type.
o : nn.
ns : nn -> nn.
c : nn = ns (ns o).
inc : nn -> nn = [y] ns (ns (ns y)).
sum : nn -> nn -> nn -> type.
sum/z : {n : nn} sum o n n.
sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (ns m) n (ns p).
one+one : sum (ns c) o (ns (ns (ns o))) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (sum/z _))).
pf : sum o (ns o) (ns o) = sum/z (ns o).   %% comment
d : sum (ns (ns o)) (ns c) (ns (ns (ns (ns (ns o))))) = sum_s _ _ _ (sum_s o (ns (ns (ns o))) (ns (ns (ns o))) (sum/z _)).

vect : nn -> type.
vnil : vect o.

vcons : {m : nn} nn -> vect m -> vect (ns m).
pair : vect o = vnil.
append : {i : nn} {n : nn} {p : nn} vect i -> vect n -> vect p -> type.
append/nil : append _ _ _ vnil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
apd : append o o o vnil vnil vnil = append/nil.
unit : type.
node : nn -> unit -> unit.
tree : type.
red : tree.
g : nn -> nn = [a] o.
