/* setjmp and longjmp, which the compiler turns into the browser's exceptions (-mllvm -wasm-enable-sjlj), for the C
   libraries that use them to report errors. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* What Setjmp.c keeps of a setjmp: the call that made it, its label there, and longjmp's value on the way back. */
typedef struct {
    void* __invocation;
    unsigned __label;
    void* __target;
    int __value;
} jmp_buf[1];

int setjmp(jmp_buf) __attribute__((returns_twice));
_Noreturn void longjmp(jmp_buf, int);

#ifdef __cplusplus
}
#endif
