# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# find_package(qx917): the target qx917::pmulpdiv, the header qx917/pmulpdiv.h.
include("${CMAKE_CURRENT_LIST_DIR}/qx917Targets.cmake")
