num : type.   %% comment
o : num.
suc : num -> num.
seq : cotype. cons : num -> seq -> seq.

zeros : seq = cons o zeros.
