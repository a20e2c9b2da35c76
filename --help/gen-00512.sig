nn : type.
zero : nn.
succ : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : sum zero N N.
ps : sum M N P -> sum (succ M) N (succ P).   %% comment
one+one : sum zero (succ (succ (succ zero))) (succ (succ (succ zero))) = sum_z.
der : sum (succ (succ (succ zero))) (succ (succ zero)) (succ (succ (succ (succ (succ zero))))) = ps (ps (ps sum_z)).
