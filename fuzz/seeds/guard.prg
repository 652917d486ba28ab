>greet_prog 100~
say hello~
>fight_prog 50~
kick~
|
