/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT */
/* The sweep test's console on an ATmega: standard output goes to USART0, whose bytes simavr
 * prints, and the end of the program stops the simulated core, which ends the simulation. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <stdio.h>

static int UartPut(char c, FILE *stream) {
  (void)stream;
  loop_until_bit_is_set(UCSR0A, UDRE0);
  UDR0 = (uint8_t)c;
  return 0;
}

static FILE uart = FDEV_SETUP_STREAM(UartPut, NULL, _FDEV_SETUP_WRITE);

/* .init8 runs after the C start-up has set up .data and .bss, before main. */
void ConsoleStart(void) __attribute__((naked, used, section(".init8")));
void ConsoleStart(void) {
  UCSR0B = _BV(TXEN0);
  stdout = &uart;
}

/* exit() runs the .fini sections on its way to the endless loop of avr-libc; a core asleep with
 * interrupts off is simavr's sign to stop. */
void Halt(void) __attribute__((naked, used, section(".fini8")));
void Halt(void) {
  cli();
  sleep_enable();
  sleep_cpu();
}
