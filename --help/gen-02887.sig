nn : type.

z : nn.
ns : nn -> nn.
v : nn -> type.
vnil : v z.
vc : nn -> v N -> v (ns N).
w : v z = vnil.
pair : v (ns (ns z)) = vc z vnil.   %% comment
append : v M -> v N -> v P -> type.
an : append vnil V V. cat/c : append V W U -> append (vc X V) W (vc X U).
cat1 : append vnil vnil vnil = an.

eqv : {n : nn} v n -> v n -> type.
er : eqv _ V V.
e : eqv (ns z) (vc z vnil) (vc z vnil) = er.
e2 : type. zz : e2.
es : e2 -> e2.
eval : e2 -> e2 -> type.
eval/z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V). instr : type.
done : instr. ins : e2 -> instr -> instr. conc : instr -> instr -> instr -> type.

apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : eval E V -> instr -> type.
ccz : comp eval/z (ins zz done).
comp/s : conc C1 (ins zz done) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : e2 -> e2.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp_t1 : conc C1 done C -> comp D1 C1 -> comp (eval/t1 D1) C.
f2 : e2 -> e2 -> e2.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V2 V1). comp_f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (eval/f2 D1 D2) C.
ev1 : eval (es (es zz)) (es (es zz)) = eval/s (eval/s eval/z).
