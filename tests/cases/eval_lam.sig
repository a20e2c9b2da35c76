%% A type that mentions a metavariable solved after it was computed gets the solution before unification.
sort : type. arrow : sort -> sort -> sort. trm : sort -> type. lam : (trm A -> trm B) -> trm (arrow A B). eval : trm A -> trm A -> type. eval_lam : eval (lam E) (lam E).
