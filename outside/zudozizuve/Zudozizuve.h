#pragma once
/* Zudozizuve: conversion between simplified-Chinese text in the GB code page (936) and
 * traditional-Chinese text in the Big5 code page (950), in the Taiwan standard forms.
 *
 * Buffers: every function takes its input as a pointer and a length in bytes, and writes its
 * result into a buffer the caller owns, of `outCapacity` bytes. It returns the number of bytes
 * of the whole result, which may be larger than `outCapacity`: then only the first
 * `outCapacity` bytes were written and the caller calls again with a buffer of that size.
 * Nothing is NUL-terminated and nothing is allocated for the caller. A negative result is an
 * error (a negative length or a null buffer with a non-zero capacity). Functions are safe to
 * call from several threads at once.
 *
 * A character whose converted form has no code in the target code page keeps its source form
 * when that has one there; a character that neither form can hold becomes "?". Byte sequences
 * that are not valid in the source code page convert as "?".
 */

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define ZUDOZIZUVE_API __declspec(dllexport)
#else
#define ZUDOZIZUVE_API __attribute__((visibility("default")))
#endif

/* GB (936) text to Big5 (950) text of the same meaning. */
ZUDOZIZUVE_API int GBtoBIG5(const char *in, int inLength, char *out, int outCapacity);
/* Big5 (950) text to GB (936) text of the same meaning. */
ZUDOZIZUVE_API int BIG5toGB(const char *in, int inLength, char *out, int outCapacity);
/* The library keeps no stored tables of its own: both answer an empty result (0). */
ZUDOZIZUVE_API int GetBIG5Data(char *out, int outCapacity);
ZUDOZIZUVE_API int GetGBData(char *out, int outCapacity);
/* Nothing to save: accepts any input and answers 0. */
ZUDOZIZUVE_API int SaveOrder(const char *in, int inLength);

#ifdef __cplusplus
}
#endif
