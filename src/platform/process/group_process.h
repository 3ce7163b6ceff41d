  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

x  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

#  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

z  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

{  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

0  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

{  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

{  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

}  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

}  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

O  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

{  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

F  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

H  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

W  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

}  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

{  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

O  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

~  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

x  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

1  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

2  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

8  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

+  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

W  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

U  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

y  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

G  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

'  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

W  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

W  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

W  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

0  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

0  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

=  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

-  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

1  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

}  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

`  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

P  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

A  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

H  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

,  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

f  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

l  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

z  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

R  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

u  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

b  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

w  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

T  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

E  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

.  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

_  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

S  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

D  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

h  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

(  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

<  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

t  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

i  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

>  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

&  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

g  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

v  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

)  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

;  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

}  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

/  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

n  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

a  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

   // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

z  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

m  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

d  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

k  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

:  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

p  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

r  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

o  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

c  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

e  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

s  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();


  // Asks the group to end with `signal` (the watch goes first, so that the program is asked, not
  // killed); a program that has not ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();

