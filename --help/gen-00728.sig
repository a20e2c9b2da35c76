nn : type.
zero : nn.
ns : nn -> nn. vect : nn -> type. vn : vect zero.
vc : nn -> vect N -> vect (ns N). pair : vect (ns zero) = vc zero vn.   %% comment
append : {m : nn} {n : nn} {p : nn} vect m -> vect n -> vect p -> type.
cat/n : append zero N N vn V V.
ac : append M N P V W U -> append (ns M) N (ns P) (vc X V) W (vc X U).
cat1 : append _ _ _ (vc zero vn) vn (vc zero (vc (ns zero) vn)) = ac cat/n.
