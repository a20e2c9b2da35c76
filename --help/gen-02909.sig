nat : type.
zero : nat.

ns : nat -> nat. str : cotype. cons : nat -> str -> str. odds : str = zeros.
zeros : str = cons zero (cons (ns zero) odds).
wrap : str -> str = [b] cons zero b.
h : str = wrap h.
zeros : str = cons zero (cons (ns zero) odds).
