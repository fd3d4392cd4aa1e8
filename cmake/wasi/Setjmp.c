/* The functions that the compiler's setjmp through exceptions calls: setjmp records where it was made, and longjmp
   throws to there with the C longjmp tag. */
#include <setjmp.h>
#include <stdint.h>
#include <stdlib.h>

/* The tag of the compiler's C longjmp exception; 0 is C++'s. */
enum { LongjmpTag = 1 };

void __wasm_setjmp(void* buffer, uint32_t label, void* invocation) {
    if (label == 0 || !invocation) abort();
    jmp_buf* made = buffer;
    (*made)->__invocation = invocation;
    (*made)->__label = label;
}

uint32_t __wasm_setjmp_test(void* buffer, void* invocation) {
    jmp_buf* made = buffer;
    return (*made)->__invocation == invocation ? (*made)->__label : 0;
}

void __wasm_longjmp(void* buffer, int value) {
    jmp_buf* made = buffer;
    (*made)->__target = buffer;
    (*made)->__value = value == 0 ? 1 : value;
    __builtin_wasm_throw(LongjmpTag, &(*made)->__target);
}
