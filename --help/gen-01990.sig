num : type.
zero : num. suc : num -> num.   %% comment
c : num = suc zero.
c2 : num = suc c.
two : num = suc zero.

plus : num -> num -> num -> type. pz : plus zero N N.
ps : plus M N P -> plus (suc M) N (suc P).
sum : plus (suc (suc (suc zero))) (suc two) (suc (suc (suc (suc c)))) = ps (ps (ps pz)). der : plus (suc c) (suc zero) (suc (suc (suc zero))) = ps (ps pz). d : plus (suc (suc (suc zero))) (suc zero) (suc (suc (suc (suc (suc zero))))) = ps (ps (ps pz)).
double : num -> num -> type.
double/i : plus N1 N1 M' -> double N1 M'. db : double (suc (suc zero)) (suc (suc (suc c2))) = double/i (ps (ps pz)).
