%% check_bench shape machine 1: a compiler's soundness rule whose implicit parameters are typed
%% by machine states built of other implicit parameters, all reconstructed and printed in order.
nat : type.
z : nat.
s : nat -> nat.
tm : type.
lit : nat -> tm.
var : nat -> tm.
val : type.
num : nat -> val.
env : type.
enil : env.
econs : env -> val -> env.
lookup : env -> nat -> val -> type.
lk_z : lookup (econs E V) z V.
lk_s : lookup E N V -> lookup (econs E W) (s N) V.
eval : env -> tm -> val -> type.
ev_lit : eval E (lit N) (num N).
ev_var : lookup E N V -> eval E (var N) V.
instr : type.
code : type.
halt : code.
seq : instr -> code -> code.
run : tm -> instr.
stack : type.
snil : stack.
spush : stack -> val -> stack.
state : type.
st : env -> code -> stack -> state.
step : state -> state -> type.
s_lit : step (st E (seq (run (lit N)) C) S) (st E C (spush S (num N))).
s_var : lookup E N V -> step (st E (seq (run (var N)) C) S) (st E C (spush S V)).
steps : state -> state -> type.
done : steps X X.
then : step X Y -> steps Y Z -> steps X Z.
append : steps X Y -> steps Y Z -> steps X Z -> type.
ap_done : append done R R.
ap_then : append R1 R2 R3 -> append (then Q R1) R2 (then Q R3).
sound : eval E T V -> steps (st E (seq (run T) C) S) (st E C (spush S V)) -> type.
so_lit : sound ev_lit (then s_lit done).
so_var : sound (ev_var L) (then (s_var L) done).
op1 : tm -> tm.
tup1 : val -> val.
mk1 : instr.
ev_op1 : eval E T1 V1 -> eval E (op1 T1) (tup1 V1).
s_op1 : step (st E (seq (run (op1 T1)) C) S) (st E (seq (run T1) (seq mk1 C)) S).
s_mk1 : step (st E (seq mk1 C) (spush S V1)) (st E C (spush S (tup1 V1))).
so_op1 : append R1 (then s_mk1 done) R -> sound D1 R1 -> sound (ev_op1 D1) (then s_op1 R).
