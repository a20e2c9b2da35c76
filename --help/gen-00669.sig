peano : type.
z : peano.
s : peano -> peano.
c : peano = s z.
m : peano = z.
c2 : peano = s (s (s m)).
add : peano -> peano = [y] s (s (s y)).
dbl : peano -> peano = [y] s (s (s y)). str : cotype.
cons : peano -> str -> str.
odds : str = cons z (cons m evens).
evens : str = evens2.
evens2 : str = odds.
ones : str = ones2. ones2 : str = cons (s z) st.

st : str = b.
b : str = ones.
a : str = zeros.
zeros : str = cons (s c) b2. b2 : str = a.
tm : type.
ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval ez ez.   %% comment
eval/s : eval E V -> eval (es E) (es V).
instr : type.
done : instr. op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc_nil : conc done C C. conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : eval E V -> instr -> type.

ccz : compile eval/z (op ez done).

compile/s : conc C1 (op ez done) C -> compile D1 C1 -> compile (eval/s D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). compile/t1 : conc C1 done C -> compile D1 C1 -> compile (eval/t1 D1) C.
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/op2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (eval/t3 D1 D2 D3) C.
ev1 : eval (es ez) (es ez) = eval/s eval/z.
color : type.
ff : peano -> color -> color.
h : peano -> color -> peano = [w] [y] w. 