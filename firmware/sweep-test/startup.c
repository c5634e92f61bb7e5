/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT */
/* The vector table of the Cortex-M3: the first two words are the initial stack pointer and the
 * reset handler. newlib's _start (the semihosting "rdimon" start-up) does the C run-time set-up
 * and calls main, whose return value ends the program through semihosting. */
#include <stdint.h>

extern uint32_t __stack_top; /* end of SRAM, from lm3s6965.ld */
void _start(void);
void _exit(int status);

/* A fault ends the run with a status of its own instead of hanging the emulator. */
static void Fault(void) { _exit(70); }

typedef union Vector {
  uint32_t *stack;
  void (*handler)(void);
} Vector;

__attribute__((section(".vectors"), used)) static const Vector kVectors[] = {
    {.stack = &__stack_top}, /* initial stack pointer */
    {.handler = _start},     /* reset */
    {.handler = Fault},      /* NMI */
    {.handler = Fault},      /* HardFault */
    {.handler = Fault},      /* MemManage */
    {.handler = Fault},      /* BusFault */
    {.handler = Fault},      /* UsageFault */
};
