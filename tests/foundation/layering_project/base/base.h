/*
 * Declares base() so that headers in other folders can call it.
 */
#pragma once
int base();
