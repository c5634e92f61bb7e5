/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT */
/* The Stellaris LM3S6965 as QEMU's lm3s6965evb board models it. QEMU's ELF loader writes every
 * section at its own address and flash refuses writes at run time, so .data and .bss live in SRAM
 * only (no load copy: nothing copies one), and whatever start-up code reads stays in flash. */
MEMORY
{
  FLASH (rx)  : ORIGIN = 0x00000000, LENGTH = 256K
  SRAM  (rwx) : ORIGIN = 0x20000000, LENGTH = 64K
}

ENTRY(_start)
__stack_top = ORIGIN(SRAM) + LENGTH(SRAM);

SECTIONS
{
  .text :
  {
    KEEP(*(.vectors))
    *(.text .text.*)
    *(.rodata .rodata.*)
    KEEP(*(.init))
    KEEP(*(.fini))
  } > FLASH

  .preinit_array :
  {
    PROVIDE_HIDDEN(__preinit_array_start = .);
    KEEP(*(.preinit_array))
    PROVIDE_HIDDEN(__preinit_array_end = .);
  } > FLASH
  .init_array :
  {
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    PROVIDE_HIDDEN(__init_array_end = .);
  } > FLASH
  .fini_array :
  {
    PROVIDE_HIDDEN(__fini_array_start = .);
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array))
    PROVIDE_HIDDEN(__fini_array_end = .);
  } > FLASH
  .ARM.exidx : { *(.ARM.exidx* .gnu.linkonce.armexidx.*) } > FLASH
  .eh_frame : { KEEP(*(.eh_frame)) } > FLASH

  .data : { *(.data .data.*) } > SRAM
  .bss :
  {
    __bss_start__ = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(4);
    __bss_end__ = .;
  } > SRAM
  /* The heap (newlib's sbrk and its start-up) begins here and grows towards the stack. */
  end = .;
  __end__ = .;
}
