/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT */
/* A firmware's use of every function and macro of qx917/pmulpdiv.h, for the MISRA C check: what
 * the checker finds here, it finds in the header or in a plain use of it. No #error: cppcheck
 * passes over a file whose configuration stops at one, without a word. */
#include <stdint.h>

#include "qx917/pmulpdiv.h"

typedef struct motor_registers {
  int32_t pmul;
  int32_t pdiv;
} motor_registers;

const char *motor_header_version(void);
int32_t motor_header_release(uint8_t part);
int32_t motor_set_amax(motor_registers *registers, int32_t amax, int32_t pulsdiv, int32_t rampdiv);

const char *motor_header_version(void) {
  static const char text[] = QX917_PMULPDIV_VERSION_STRING;
  return text;
}

int32_t motor_header_release(uint8_t part) {
  static const int32_t parts[3] = {QX917_PMULPDIV_VERSION_MAJOR, QX917_PMULPDIV_VERSION_MINOR,
                                   QX917_PMULPDIV_VERSION_PATCH};
  int32_t value = -1;
  if (part < 3u) {
    value = parts[part];
  }
  return value;
}

/* Writes the pair for the new settings, or keeps the registers as they are when there is none;
 * returns PBest in Q16.16. */
int32_t motor_set_amax(motor_registers *registers, int32_t amax, int32_t pulsdiv, int32_t rampdiv) {
  const qx917_pmulpdiv result = qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv);
  if ((result.status == QX917_PAIR) && (result.pmul >= QX917_PMULPDIV_PMUL_MIN) &&
      (result.pmul <= QX917_PMULPDIV_PMUL_MAX)) {
    registers->pmul = result.pmul;
    registers->pdiv = result.pdiv;
  }
  return qx917_pbest_q16_16(result);
}
