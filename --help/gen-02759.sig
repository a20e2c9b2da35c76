num : type.

zero : num.
ns : num -> num.

list : num -> type.
nil : list zero.
vcons : {n : num} {_ : num} list n -> list (ns n).
pair : list (ns (ns (ns zero))) = vcons (ns (ns zero)) (ns zero) (vcons (ns zero) zero (vcons _ zero nil)). 