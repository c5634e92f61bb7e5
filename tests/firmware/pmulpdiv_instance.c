/* SPDX-FileCopyrightText: 2026 QX917 Tools
 * SPDX-License-Identifier: MIT */
/* The header's function as one external symbol, so that an object file shows its code and
 * whatever it calls (a static inline function alone emits nothing). */
#include "qx917/pmulpdiv.h"

qx917_pmulpdiv qx917_pmulpdiv_instance(int32_t amax, int32_t pulsdiv, int32_t rampdiv);

qx917_pmulpdiv qx917_pmulpdiv_instance(int32_t amax, int32_t pulsdiv, int32_t rampdiv) {
  return qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv);
}
