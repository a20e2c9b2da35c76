nn : type.
zero : nn.
s : nn -> nn.

plus : nn -> nn -> nn -> type.
plus/z : plus zero N N.
ps : plus Mx N P -> plus (s Mx) N (s P).
sum : plus (s zero) (s (s zero)) (s (s (s zero))) = ps plus/z.
pf : plus (s (s (s zero))) (s (s zero)) (s (s (s (s (s zero))))) = ps (ps (ps plus/z)).
d : plus zero (s (s (s zero))) (s (s (s zero))) = plus/z.
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M. db : twice (s (s zero)) (s (s (s (s zero)))) = twice/i (ps (ps plus/z)).
same : nn -> nn -> type.
rf : same N N.
eq1 : same zero zero = rf.
e : same (s zero) (s zero) = rf. eq1'2 : same (s (s (s (s zero)))) (s (s (s (s zero)))) = rf.
e : same (s zero) (s zero) = rf.
