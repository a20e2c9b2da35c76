%% An unknown name is searched in the definitions still to come before it becomes an implicit variable.
nat : type.
c : Q.
_ : nat = c.
