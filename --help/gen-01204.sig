peano : type.
z : peano.
ns : peano -> peano.

vec : peano -> type.
vnil : vec z.
vcons : peano -> vec N -> vec (ns N).
ys : vec (ns (ns (ns z))) = vcons (ns z) (vcons z (vcons (ns (ns z)) vnil)).
pair : vec (ns (ns (ns z))) = vcons z (vcons (ns (ns z)) (vcons (ns z) vnil)).
append : vec M -> vec N -> vec P -> type.
append/nil : append vnil V V. cat/c : append V W U -> append (vcons X V) W (vcons X U).
cat1 : append (vcons (ns z) (vcons (ns z) vnil)) vnil (vcons (ns z) (vcons (ns z) vnil)) = cat/c (cat/c append/nil).
seq : cotype.
sc : peano -> seq -> seq.
st : seq = sc (ns (ns z)) st. b : seq = sc z b.
st2 : seq = ones.
$ones : seq = sc z st2. 