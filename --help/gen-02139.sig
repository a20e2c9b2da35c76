num : type.
zero : num.
succ : num -> num.
plus : num -> num -> num -> type.
plus_z : plus zero N1 N1.
plus_s : plus M N P -> plus (succ M) N (succ P).

one+one : plus (succ zero) (succ (succ zero)) (succ (succ (succ zero))) = plus_s plus_z.
twice : num -> num -> type.
twice/i : plus N N M -> twice N M.   %% comment
db : twice (succ (succ zero)) (succ (succ (succ (succ zero)))) = twice/i (plus_s (plus_s plus_z)).
id : num -> num -> type.
refl : {m : num} id m m.
q : id (succ (succ (succ zero))) (succ (succ (succ (succ (succ zero))))) = refl (succ (succ (succ zero))).
