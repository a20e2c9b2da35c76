nn : type. o : nn.
suc : nn -> nn.
add : nn -> nn -> nn -> type.
add_z : {n : nn} add o n n.
add_s : {m : nn} {n : nn} {p : nn} add m n p -> add (suc m) n (suc p).
one+one : add (suc (suc (suc o))) (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = add_s (suc (suc o)) (suc (suc (suc o))) (suc (suc (suc (suc (suc o))))) (add_s _ _ _ (add_s _ _ _ (add_z _))).
twice : nn -> nn -> type.
twice/i : add N N M -> twice N M.
db : twice o o = twice/i (add_z _).
seq : cotype.   %% comment
scons : nn -> seq -> seq.
ones : seq = zeros.
zeros : seq = zeros2.
zeros2 : seq = scons (suc o) ones. e)q : nn -> nn -> type.
rf : eq N N.
eq1 : eq (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = rf.
pf : eq o o = rf. 